#include "EventLoopRun.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/ThreeAxis.h"
#include "core/AppFolders.h"
#include "core/BundlePictures.h"
#include "design/WriteReadCore.h"
#include "persistence/MemoryDatabase.h"
#include "support/DesignWriteFixture.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void closeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The start routine's order: the application object's Open event has built
// the shared objects before the start window opens, the start window then
// announces itself, shows the full menu bar and creates the memory database
// that was missing.
TEST(StartUp, TheStartWindowOpensOnTheSharedObjects)
{
    ScriptedDialogService dialogs;
    const QString memoryFile = QDir(AppFolders::dataFolder()).filePath(QLatin1String(MemoryDatabase::fileName));
    QFile::remove(memoryFile);
    {
        App app;
        AppShell shell(app);
        shell.createDefaultWindow();
        QApplication::processEvents();

        winBegin* start = winBegin::instance();
        ASSERT_TRUE(start->isVisible());
        EXPECT_EQ(WindowList::front(), start);
        EXPECT_EQ(app.WM->getCurrentWindow(), 101);
        EXPECT_EQ(app.WM->lastWindow, 101);
        EXPECT_TRUE(QFile::exists(memoryFile)) << "the start window creates a missing memory database";
        EXPECT_TRUE(app.Vorn->kayakCore->rsqlDB.hasDatabaseFile());

        const QMenuBar* bar = start->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->actions().size(), 7);
        EXPECT_EQ(start->cnHV_Icon->geometry(), QRect(412, 14, 48, 48));
        EXPECT_EQ(start->cnHV_Icon->pixmap().toImage(),
                  BundlePictures::HalvorenIcon48().convertToFormat(start->cnHV_Icon->pixmap().toImage().format()));

        // With the start window in front only Preferences, About and Quit.
        EXPECT_TRUE(app.menuItem(QStringLiteral("FilePref"))->isEnabled());
        EXPECT_TRUE(app.menuItem(QStringLiteral("FileQuit"))->isEnabled());
        EXPECT_FALSE(app.menuItem(QStringLiteral("FileOpen"))->isEnabled());
        EXPECT_FALSE(app.menuItem(QStringLiteral("DesignCurveOfAreas"))->isEnabled());
        closeAllWindows();
    }
}

// The rotation control's picture, once its resource is there, is the one
// picture of the run.
TEST(StartUp, TheAxisPictureComesFromTheRotationControlsResource)
{
    ThreeAxis::bundlePicture();
    const QImage& axis = BundlePictures::Axis();
    EXPECT_EQ(axis.size(), QSize(67, 173));
    EXPECT_EQ(&axis, &BundlePictures::Axis());
}

// The program quits from the File menu's Quit item through its event loop:
// the platform's quit request asks the application, which lets it go when
// nothing is unsaved.
TEST(StartUp, QuitFromTheMenuEndsTheEventLoop)
{
    ScriptedDialogService dialogs;
    App app;
    AppShell shell(app);
    shell.createDefaultWindow();

    // The loop is to end by itself; should the quit not go through, the
    // run's ceiling still ends it, and the test fails.
    EventLoopRun run;
    const int result = run.until([&] { app.menuItem(QStringLiteral("FileQuit"))->trigger(); }, {});
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_EQ(result, 0);
    EXPECT_GE(run.quitsAsked(), 1) << "the loop ended without a quit";
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(WindowList::windows().isEmpty()) << "quitting closes every window";
    closeAllWindows();
}

// A design with unsaved changes keeps the program running when the user
// cancels the question; the curve-of-areas window comes to the front.
TEST(StartUp, ACancelledQuitKeepsTheProgramRunning)
{
    ScriptedDialogService dialogs;
    App app;
    AppShell shell(app);
    app.Vorn->defaultKayak(fixtureWrite());
    WriteReadCore& core = *app.Vorn->kayakCore;
    core.nowTexts(fixtureWrite()).set2(0, QStringLiteral("Tern"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.nowInts(fixtureWrite()).set2(1, core.nowInts(fixtureWrite()).get2(1) + 20);
    shell.createDefaultWindow();
    dialogs.answerNextConfirmation(0);

    // The loop ends from here once the refused quit has shown a window.
    EventLoopRun run;
    // A known fault, left for now: the deck of the default design made 20 mm
    // longer is read, while the program runs and as its window closes, before
    // it is built again for the new length ("rBezDeckHeightAtPoint asked to
    // provide a deck point at a time it has inadequate information",
    // "Sideview HighestDeckDetermine", "WriteReadCore
    // UpdateCoreDeckDataFromSV_DeckBL").
    const ExpectedFailureBoxes failures;
    const int result = run.until([&] { app.menuItem(QStringLiteral("FileQuit"))->trigger(); },
                                 [&] { return run.quitRefused(); });
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_EQ(result, 3) << "the quit went on";
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].kind, DialogService::Question::ConfirmQuit);
    ASSERT_NE(WindowList::front(), nullptr);
    EXPECT_STREQ(WindowList::front()->metaObject()->className(), "winCurveArea");
    closeAllWindows();
}

}  // namespace
