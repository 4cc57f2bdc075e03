#pragma once

#include <QTimer>
#include <QToolButton>

// One arrow of the up/down arrows: a tool button that repeats while held, as
// an auto-repeating button does (each repeat tells released, clicked and
// pressed while it stays down), but times each repeat from the end of the
// step before it. A step that takes longer than the repeat's delay so never
// finds a repeat already due when it ends: a click is one step however long
// its step takes, and a held arrow goes on stepping at the repeat's pace.
// A box shown while the arrow is down takes the release, which the arrow's
// window, blocked by the box, never gets: once the pointer's button is seen
// up, the arrow is let go as that release would have let it go.
class ArrowButton : public QToolButton {
    Q_OBJECT
public:
    ArrowButton(Qt::ArrowType type, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repeat();
    // Waits `ms` from now for the next repeat while the arrow is held.
    void waitForRepeat(int ms);
    // True while the arrow is down and the pointer's button too; an arrow
    // down whose release went elsewhere is let go here.
    bool stillHeld();

    // A child of the button, so that it is among its window's timers.
    QTimer repeat_;
};
