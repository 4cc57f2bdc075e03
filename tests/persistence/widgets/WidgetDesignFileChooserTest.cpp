#include "persistence/widgets/WidgetDesignFileChooser.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

TEST(WidgetDesignFileChooser, ClosesTheFrontWindowOnly)
{
    WidgetDesignFileChooser chooser;
    // No window open: nothing to close, nothing fails.
    chooser.closeFrontWindow();

    auto back = std::make_unique<QWidget>();
    auto front = std::make_unique<QWidget>();
    back->show();
    front->show();
    front->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(front.get()));

    chooser.closeFrontWindow();
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
}
