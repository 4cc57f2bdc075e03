/*
 * Sorts failure boxes by whether an expectation is alive, with counts and a list shared by the
 * whole program.
 */
#include "support/ExpectedFailureBoxes.h"

#include <gtest/gtest.h>

namespace {

int expecting = 0;
int expectedSeen = 0;
QStringList unexpected;

}  // namespace

ExpectedFailureBoxes::ExpectedFailureBoxes() : seenBefore(expectedSeen)
{
    ++expecting;
}

ExpectedFailureBoxes::~ExpectedFailureBoxes()
{
    --expecting;
    // Measured against the count at construction, so one box shown within nested expectations
    // satisfies them all.
    EXPECT_GT(expectedSeen, seenBefore) << "an expected failure box did not appear";
}

void ExpectedFailureBoxes::note(const QString& text)
{
    if (expecting > 0)
        ++expectedSeen;
    else
        unexpected.append(text);
}

QStringList ExpectedFailureBoxes::takeUnexpected()
{
    QStringList texts;
    texts.swap(unexpected);
    return texts;
}
