#include "core/widgets/WindowLayout.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// A window gives its menu bar the height the bar takes as the window lays it
// out, and nothing where it has none: with no layout, and with a layout that
// holds no bar.
TEST(WindowLayout, AWindowGivesItsMenuBarTheBarsHeightAndNothingWithoutOne)
{
    QWidget bare;
    EXPECT_EQ(WindowLayout::menuBarHeight(&bare), 0);

    QWidget laidOut;
    auto* layout = new QVBoxLayout(&laidOut);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QWidget);
    EXPECT_EQ(WindowLayout::menuBarHeight(&laidOut), 0);

    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("&File"));
    layout->setMenuBar(bar);
    laidOut.resize(300, 200);
    layout->activate();
    ASSERT_GT(bar->height(), 0);
    EXPECT_EQ(WindowLayout::menuBarHeight(&laidOut), bar->height());
}
