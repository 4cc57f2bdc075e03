#pragma once

#include <QPoint>

class QTabWidget;
class QWidget;

// Places controls on the pages of a tab panel at the window positions their
// layout tables give, the way WindowLayout places the window's own
// controls: the page's origin inside the window is taken off.
class TabPageLayout {
public:
    // The tab panel is already at its window position.
    explicit TabPageLayout(QTabWidget* panel);

    // Where a page's (0, 0) lies in the panel's parent.
    QPoint pageOrigin() const { return origin; }
    void place(QWidget* control, QWidget* page, int left, int top, int width, int height) const;

private:
    QPoint origin;
};
