/*
 * Asks the panel's style where its page contents begin and turns positions in the panel's parent
 * into positions on a page. The origin is worked out once, so a panel moved later needs a new
 * object.
 */
#include "core/widgets/TabPageLayout.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

TabPageLayout::TabPageLayout(QTabWidget* panel)
{
    // The contents rectangle the panel gives its pages, worked out from its
    // style before the panel has been laid out.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(panel);
    option.rect = QRect(QPoint(0, 0), panel->size());
    option.shape = panel->tabBar()->shape();
    option.tabBarSize = panel->tabBar()->sizeHint();
    option.lineWidth = panel->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, panel);
    const QRect tabBar = panel->style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, panel);
    option.tabBarRect = tabBar;
    // This query comes second because it gets the option with the tab bar's rectangle filled in.
    const QRect contents = panel->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, panel);
    origin = panel->pos() + contents.topLeft();
}

void TabPageLayout::place(QWidget* control, QWidget* page, int left, int top, int width, int height) const
{
    control->setParent(page);
    // With an origin of (10, 40), window position (25, 100) becomes (15, 60) on the page.
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}
