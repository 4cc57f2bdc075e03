// File > New and "Don't Save" puts the design back as it was last opened:
// an entry of the design as read, not an edit judged against the changes it
// drops. A design that came with a wetted surface beyond its bound, edited to
// one within it, goes back to the one it came with, told nothing and refused
// nothing. Driven through the windows with real events; any failure box
// fails.

#include "CommandLog.h"
#include "WindowDrive.h"
#include "support/ScriptedOpenChooser.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/ReadDesignCheck.h"
#include "persistence/DesignFileChooser.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winSideview.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ReadCheck;

class DroppedDesign : public ::testing::Test {
protected:
    DroppedDesign() { DesignFileChooser::install(&files); }
    ~DroppedDesign() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignFileChooser::install(nullptr);
    }

    int stored(int row) const { return app.Vorn->kayakCore->coreNow_Int.get2(row); }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    ScriptedOpenChooser files;
    QTemporaryDir folder;
    CommandLog log{dialogs};
    WindowDrive drive{log};
};

TEST_F(DroppedDesign, DontSaveTakesBackTheDesignAsItOpenedWithoutARefusal)
{
    // The tutor with its first rocker factor at 1: its wetted surface is
    // beyond the bound, told as it opens.
    Design d = DesignFixtures::tutor();
    d.values[DesignStore::iRock_B] = 1;
    d.name = QStringLiteral("Fulmar");
    files.file = folder.filePath(QStringLiteral("Fulmar"));
    QFile file(files.file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DesignFixtures::document(d, Form::Version1));
    file.close();

    shell.createDefaultWindow();
    winBegin* start = winBegin::instance();
    ASSERT_TRUE(QTest::qWaitFor([start] { return start->pbOpenDesign->isEnabled(); }, 6000));
    log.run(QStringLiteral("Open Design"), [start] { QTest::mouseClick(start->pbOpenDesign, Qt::LeftButton); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app.designName(), QStringLiteral("Fulmar")) << log.all().join('\n').toStdString();
    ASSERT_EQ(stored(DesignStore::iRock_B), 1);

    // The profile's first rocker factor typed to 50: within the bound, kept.
    // A design read opens in the profile.
    ASSERT_EQ(app.WM->getCurrentWindow(), WindowManager::Sideview);
    auto* profile = static_cast<winSideview*>(WindowList::front());
    ASSERT_TRUE(WindowDrive::activate(profile));
    WindowDrive::settle(profile);
    log.run(QStringLiteral("type 50"), [&] { WindowDrive::type(profile, profile->tfRb, QStringLiteral("50")); });
    ASSERT_EQ(stored(DesignStore::iRock_B), 50) << log.all().join('\n').toStdString();

    const qsizetype from = log.all().size();
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    EXPECT_EQ(WindowList::front(), winBegin::instance());
    EXPECT_EQ(stored(DesignStore::iRock_B), 1) << "the design as it opened is back";
    EXPECT_EQ(log.all().mid(from), QStringList()) << "nothing is refused or told again";
    EXPECT_EQ(log.failures(), QStringList());
}

}  // namespace
