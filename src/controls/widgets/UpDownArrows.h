#pragma once

#include <QWidget>

class QToolButton;

// The small up/down arrows control that stands beside a number field: two
// arrow buttons that repeat while held. A press of the up arrow runs
// Event_Up, of the down arrow Event_Down; the steppers derive from it and
// give those their meaning. The arrows never take the keyboard focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up; }
    QToolButton* downButton() const { return down; }

    QSize sizeHint() const override;

protected:
    virtual void Event_Up() {}
    virtual void Event_Down() {}

private:
    QToolButton* up;
    QToolButton* down;
};
