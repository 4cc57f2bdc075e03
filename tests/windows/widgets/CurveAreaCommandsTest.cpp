#include "windows/widgets/CurveAreaWindowFixture.h"

#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"

#include <QAction>

namespace {

// The window as the running program reaches it: through the menu commands,
// with the application shell routing keys and menus.
struct CurveAreaCommands : CurveAreaWindow {
    AppShell shell{app};

    ~CurveAreaCommands() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void expectOpenOnTheTutor()
    {
        QApplication::processEvents();
        w = winCurveArea::instance();
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Curve of Areas"));
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("content"))->size(), QSize(1020, 722));
        EXPECT_EQ(w->pos(), QPoint(1, 44));
        EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
        EXPECT_EQ(app.WM->getCurrentWindow(), 1);
    }
};

TEST_F(CurveAreaCommands, TheMenusOpenTheWindowOnTheTutor)
{
    shell._DesignCurveOfAreas_Action();
    expectOpenOnTheTutor();
    Menu::EnableMenuItems();
    EXPECT_FALSE(app.menuItem(QStringLiteral("DesignCurveOfAreas"))->isEnabled());

    dialogs.answerNext(true);
    shell._ToolRestoreTutor_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectOpenOnTheTutor();
    EXPECT_EQ(WindowList::windows(), QList<QWidget*>{w.data()});
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// Typing in a field passes the shortcut check of every key; only a shortcut
// key runs the menu pass, so the field keeps the focus until it is left.
TEST_F(CurveAreaCommands, TypingStaysInTheFieldUntilItIsLeft)
{
    open();
    ASSERT_TRUE(focus(w->efAmb));
    w->efAmb->selectAll();
    QTest::keyClicks(w->efAmb, QStringLiteral("120"));
    EXPECT_TRUE(w->efAmb->hasFocus());
    EXPECT_EQ(stored(7), 91);
    ASSERT_TRUE(focus(w->efAms));
    EXPECT_EQ(stored(7), 120);
}

}  // namespace
