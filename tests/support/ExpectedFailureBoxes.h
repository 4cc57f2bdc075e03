#pragma once

#include <QString>
#include <QStringList>

// Failure boxes in a widget test. Every failure box shown through the
// installed dialog service is noted here; the widget test main fails a test
// in which a failure box appeared that the test did not say it expects. A
// test says so with an object of this class: the failure boxes shown while
// it lives are expected, and at least one must appear before it goes.
class ExpectedFailureBoxes {
public:
    ExpectedFailureBoxes();
    ~ExpectedFailureBoxes();
    ExpectedFailureBoxes(const ExpectedFailureBoxes&) = delete;
    ExpectedFailureBoxes& operator=(const ExpectedFailureBoxes&) = delete;

    // A failure box with the text was shown.
    static void note(const QString& text);
    // The texts of the failure boxes shown, while no expectation lived, since
    // the last call; the list is emptied.
    static QStringList takeUnexpected();

private:
    int seenBefore;
};
