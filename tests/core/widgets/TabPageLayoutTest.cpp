/*
 * Checks that a control given in window coordinates ends up at those pixels on a tab page. The
 * layout is made from a panel that already has its position, tab edge and pages; it then places a
 * label on each page, and the shown label is mapped back to the window and compared.
 */
#include "core/widgets/TabPageLayout.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct PanelCase {
    const char* name;
    QRect panel;  // in the window
    QTabWidget::TabPosition tabs;
    // Relative to the window, not to the panel or the page.
    QRect control;  // the control's window rectangle
};

// A control given its window rectangle lands there on every page, wherever
// the panel stands in its window and whichever edge carries its tabs.
TEST(TabPageLayout, EveryPageShowsItsControlsAtTheirWindowPixels)
{
    const PanelCase cases[] = {
        {"panel at the window's corner", QRect(0, 0, 400, 300), QTabWidget::North, QRect(20, 40, 50, 20)},
        {"panel inset", QRect(815, 70, 180, 240), QTabWidget::North, QRect(943, 146, 15, 15)},
        {"panel inset, tabs below", QRect(30, 120, 300, 200), QTabWidget::South, QRect(60, 150, 62, 20)},
        {"panel inset, tabs at the left", QRect(200, 10, 260, 180), QTabWidget::West, QRect(300, 50, 26, 20)},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(1100, 700);
        auto* panel = new QTabWidget(&window);
        panel->setTabPosition(c.tabs);
        panel->setGeometry(c.panel);
        QWidget* pages[] = {new QWidget, new QWidget};
        panel->addTab(pages[0], QStringLiteral("Edge"));
        panel->addTab(pages[1], QStringLiteral("Fill"));
        // One layout serves both pages and is made before the window is first shown.
        const TabPageLayout layout(panel);
        QLabel* controls[2];
        for (int i = 0; i < 2; ++i) {
            controls[i] = new QLabel(QStringLiteral("Port"));
            // In the second case the label stands 128 right of and 76 below the panel's corner
            // (943 - 815, 146 - 70). The page starts further in than that corner, so its position
            // on the page is smaller still.
            layout.place(controls[i], pages[i], c.control.x(), c.control.y(), c.control.width(), c.control.height());
        }
        window.show();
        for (int i = 0; i < 2; ++i) {
            // A tab widget shows one page at a time, so each page is made current before it is
            // measured.
            panel->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(pages[i]->mapTo(&window, QPoint(0, 0)), layout.pageOrigin()) << "page " << i;
            EXPECT_EQ(QRect(controls[i]->mapTo(&window, QPoint(0, 0)), controls[i]->size()), c.control)
                << "page " << i;
            EXPECT_EQ(controls[i]->parentWidget(), pages[i]);
        }
    }
}

}  // namespace
