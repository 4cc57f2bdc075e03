// The note typed in File > Save As is the design's note from then on: the
// particulars window open behind the save shows it, leaving that window keeps
// it, and the next File > Save writes it again.

#include "CommandLog.h"
#include "DesignRoundTrip.h"
#include "WindowDrive.h"

#include "analysis/widgets/winParticular.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/winSave.h"
#include "persistence/DesignFolders.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString savedNote = QStringLiteral("Typed when saving");

class SaveAsNote : public ::testing::Test {
protected:
    SaveAsNote() { app.Vorn->kayakCore->rsqlDB.createMemory(); }
    ~SaveAsNote() override { DesignRoundTrip::closeAllWindows(); }

    WriteReadCore& core() { return *app.Vorn->kayakCore; }
    QString heldNote() { return core().coreNow_Str.get2(1); }
    bool changed() { return !core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")); }

    // Create in the start window: "Noted", 500 cm, 100 kg, no note.
    void create()
    {
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        ASSERT_TRUE(WindowDrive::activate(start));
        WindowDrive::settle(start);
        log.run(QStringLiteral("Create"), [&] {
            WindowDrive::type(start, start->efName, QStringLiteral("Noted"));
            WindowDrive::type(start, start->tfLength, QStringLiteral("500"));
            WindowDrive::type(start, start->tfDisplacement, QStringLiteral("100"));
            QTest::mouseClick(start->pbNew, Qt::LeftButton);
            QApplication::processEvents();
        });
        ASSERT_EQ(app.designName(), QStringLiteral("Noted"));
        ASSERT_EQ(heldNote(), QString());
    }

    // File > Save As from the front window, the note typed into its note
    // area, then Save.
    void saveAs(const QString& note)
    {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            winSave* save = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<winSave*>(window); found && found->isVisible())
                    save = found;
            }
            if (!save)
                return;
            answered = true;
            save->taNote()->setFocus();
            save->taNote()->selectAll();
            QTest::keyClicks(save->taNote(), note);
            QTest::mouseClick(save->pbSaveXML(), Qt::LeftButton);
        });
        menu("FileSaveAs");
        ASSERT_TRUE(answered) << "no Save As window came";
        ASSERT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), app.designName() + QStringLiteral(" saved."));
    }

    void menu(const char* item)
    {
        Menu::EnableMenuItems();
        QAction* action = app.menuItem(QLatin1String(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        log.run(QLatin1String(item), [action] { action->trigger(); });
    }

    // The saved design file of the open design.
    QString savedText()
    {
        QFile file(QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(app.designName()));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file %1)").arg(file.fileName());
        return QString::fromUtf8(file.readAll());
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    CommandLog log{dialogs};
    WindowDrive drive{log};
};

}  // namespace

TEST_F(SaveAsNote, ANoteTypedWhenSavingOutlivesTheParticularsWindow)
{
    create();
    auto* particulars = static_cast<winParticular*>(drive.openFromMenu(app, "ToolParticular", WindowManager::Particular));
    ASSERT_NE(particulars, nullptr);
    ASSERT_FALSE(particulars->taNote->isVisible()) << "no note to show";

    saveAs(savedNote);
    EXPECT_EQ(heldNote(), savedNote);
    EXPECT_TRUE(savedText().contains(savedNote));
    EXPECT_FALSE(changed());
    // The window behind the save shows the note the design now holds.
    EXPECT_TRUE(particulars->taNote->isVisible());
    EXPECT_EQ(particulars->taNote->text(), savedNote);

    auto* curve = static_cast<winCurveArea*>(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(heldNote(), savedNote);
    EXPECT_FALSE(changed()) << "leaving the particulars changed nothing";

    // One change, a fuller bow, then File > Save: the file keeps the note.
    log.run(QStringLiteral("bow factor up"), [curve] { WindowDrive::press(curve->laAb, true); });
    ASSERT_TRUE(changed());
    menu("FileSave");
    EXPECT_FALSE(changed());
    EXPECT_TRUE(savedText().contains(savedNote)) << qPrintable(savedText());
    EXPECT_EQ(log.failures(), QStringList());
}

// A note the user changed in the particulars window is still what leaving
// the window keeps, over the note the last save wrote.
TEST_F(SaveAsNote, ANoteChangedInTheParticularsIsKeptWhenTheWindowIsLeft)
{
    create();
    saveAs(QStringLiteral("first"));
    auto* particulars = static_cast<winParticular*>(drive.openFromMenu(app, "ToolParticular", WindowManager::Particular));
    ASSERT_NE(particulars, nullptr);
    ASSERT_EQ(particulars->taNote->text(), QStringLiteral("first"));
    particulars->taNote->setFocus();
    QTest::keyClick(particulars->taNote, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(particulars->taNote, QStringLiteral(" and second"));
    ASSERT_NE(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea), nullptr);
    EXPECT_EQ(heldNote(), QStringLiteral("first and second"));
    EXPECT_TRUE(changed());
}
