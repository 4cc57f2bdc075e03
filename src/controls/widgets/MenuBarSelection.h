#pragma once

class QFocusEvent;
class QLineEdit;

// A line edit's selection as the focus leaves it. A line edit drops its
// selection when the menu bar takes the keyboard (Alt, or a menu opened from
// the keyboard), though it keeps it for a menu opened by mouse: an Edit item
// chosen from the keyboard would then find nothing selected to cut, copy,
// replace or clear. Read before the line edit handles its loss of focus, and
// put back after it when the menu bar took the focus.
class MenuBarSelection {
public:
    explicit MenuBarSelection(const QLineEdit& line);

    // Puts the selection back, its caret at the end it stood at, when the
    // menu bar is what took the focus.
    void keepFor(QLineEdit& line, const QFocusEvent& event) const;

private:
    int start = -1;
    int length = 0;
    bool caretAtStart = false;
};
