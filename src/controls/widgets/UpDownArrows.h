#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

// The small up/down arrows control that stands beside a number field: two
// arrow buttons that repeat while held, each repeat timed from the end of
// the step before it, so a click is one step however long it takes. A press
// of the up arrow runs Event_Up, of the down arrow Event_Down, then tells
// `stepped`; the steppers derive from it and give those their meaning. A step is not entered again
// while one runs: a step whose computation waits on a box lets the held
// arrow's repeat, which then steps nothing. The arrows never take the
// keyboard focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    ~UpDownArrows() override;

    // True while an arrow of any of these controls is held down.
    static bool anyHeld();
    // The arrow held down now steps no more until it is let go; `atRelease`
    // runs once it is (a later call replaces an earlier one's). Without an
    // arrow held, `atRelease` runs at once.
    static void stopHeldArrow(const std::function<void()>& atRelease);
    // Runs `atRelease` once the arrow held down now is let go, without
    // stopping it; at once without an arrow held, and at once while what
    // runs before an arrow's step runs (beforeEachPress), the arrow not yet
    // held by its press however the press came.
    static void whenLetGo(const std::function<void()>& atRelease);
    // True while the button steps no more: from the stop until it is
    // pressed again, so the click that ends the stopped press steps nothing.
    static bool isStopped(const QToolButton* button);

    // Runs as an arrow's press begins, before it steps: a press of the
    // mouse or one with no mouse (a click by the program, the accessibility
    // "press"), whose step would otherwise run before anything else the
    // press begins. One for the program.
    static void beforeEachPress(std::function<void(QToolButton* arrow)> action);

    QToolButton* upButton() const { return up; }
    QToolButton* downButton() const { return down; }

    QSize sizeHint() const override;

signals:
    // After each step, upward or not.
    void stepped(bool up);

protected:
    virtual void Event_Up() {}
    virtual void Event_Down() {}

private:
    void pressed(bool upward);
    void step(bool upward);
    void released(QToolButton* button);
    static void waitForRelease(const std::function<void()>& atRelease, bool stop);

    QToolButton* up;
    QToolButton* down;
};
