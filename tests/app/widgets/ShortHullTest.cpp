// Hulls shorter than the least length a design keeps (400 mm): made by the
// start window's Create as a user types and clicks, or read from a design
// file. Leaving a design window raises them to 400 mm; every window then
// opened over them from each design window's menu shows no failure, the
// program goes on, and the hull is as long as the consistency rule makes it.
// Also: a failure that no handler caught is shown and the program goes on.

#include "CommandLog.h"
#include "WindowDrive.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "core/CheckedFailure.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFileChooser.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int leastLength = 400;

// The open dialog answers with the file of the case.
class FileAnswer final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return file; }
    QString chooseAnyFile() override { return file; }
    QString chooseSaveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void closeFrontWindow() override {}

    QString file;
};

struct ShortHull {
    const char* name;
    int cm;
    bool fromFile;
};

void PrintTo(const ShortHull& h, std::ostream* out)
{
    *out << h.name;
}

struct Target {
    const char* item;
    int code;
};

// The plan view first: it is the window whose fields are filled before the
// hull is made longer as the profile is left.
const Target designWindows[] = {{"DesignBirdview", WindowManager::Birdview},
                                {"DesignCurveOfAreas", WindowManager::CurveArea},
                                {"DesignSideview", WindowManager::Sideview}};

const Target everyWindow[] = {
    {"DesignCurveOfAreas", WindowManager::CurveArea},
    {"DesignBirdview", WindowManager::Birdview},
    {"DesignSideview", WindowManager::Sideview},
    {"DesignCrossX", WindowManager::CrossX},
    {"ToolConstrainCrossSection", WindowManager::Constraint},
    {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet},
    {"ToolParticular", WindowManager::Particular},
    {"VisualizeSlice", WindowManager::Slice},
    {"ToolWettedSurface", WindowManager::WettedSurface},
    {"FileOutput", WindowManager::Output},
    {"VisualizeThreeD", WindowManager::ThreeD},
    {"AnalysisStable", WindowManager::Stable},
    {"AnalysisStableCompare", WindowManager::StableCompare},
    {"AnalysisKAPER", WindowManager::Kaper},
    {"AnalysisCB_VeloCompare", WindowManager::CB_Vel},
    {"AnalysisFrictionCompare", WindowManager::Friction},
    {"TweakRocker", WindowManager::TweakRocker},
    {"TweakBirdSeamline", WindowManager::TweakSmWth},
};

class ShortHulls : public ::testing::TestWithParam<ShortHull> {
protected:
    ShortHulls()
    {
        DesignFileChooser::install(&files);
        app.Vorn->kayakCore->rsqlDB.createMemory();
    }

    ~ShortHulls() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignFileChooser::install(nullptr);
    }

    int length() const { return app.Vorn->kayakCore->coreNow_Int.get2(WriteReadCore::iLength); }

    // The length a design window's field shows, mm; -1 for a window without one.
    static int lengthShown(int code)
    {
        switch (code) {
        case WindowManager::CurveArea: return winCurveArea::instance()->tfLength->Value;
        case WindowManager::Birdview: return winBirdview::instance()->tfLength->Value;
        case WindowManager::Sideview: return winSideview::instance()->tfLength->Value;
        default: return -1;
        }
    }

    winBegin* startWindow()
    {
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        EXPECT_TRUE(WindowDrive::activate(start));
        WindowDrive::settle(start);
        return start;
    }

    // Name, length and displacement typed into the start window, then Create.
    void create(int cm)
    {
        winBegin* start = startWindow();
        log.run(QStringLiteral("Create %1 cm").arg(cm), [&] {
            WindowDrive::type(start, start->efName, QStringLiteral("Tiny"));
            WindowDrive::type(start, start->tfLength, QString::number(cm));
            WindowDrive::type(start, start->tfDisplacement, QStringLiteral("5"));
            QTest::mouseClick(start->pbNew, Qt::LeftButton);
            QApplication::processEvents();
        });
    }

    // A design of that length saved to a file and read from it.
    void openFile(int cm)
    {
        Kayak maker(Kayak::Memory::None);
        ASSERT_EQ(StartDesign::createNew(maker, QStringLiteral("Tiny"), QString(), cm * 10, StartDesign::Average,
                                         5000),
                  QString());
        files.file = QDir(folder.path()).filePath(QStringLiteral("Tiny"));
        ASSERT_TRUE(maker.kayakCore->saveCurrentKayakData(files.file));
        // Read as the start window reads a design it lists; the menu then
        // offers the design windows, as WindowsOverDesigns has them.
        WriteReadCore& core = *app.Vorn->kayakCore;
        log.run(QStringLiteral("read the file"), [&] {
            ASSERT_TRUE(core.openSP(files.file));
            ASSERT_TRUE(core.GetNewKayakReady());
        });
        app.WM->NewWindowIs(WindowManager::CrossX);
    }

    // The window's item chosen from the front window's menu.
    QWidget* choose(const Target& target)
    {
        Menu::EnableMenuItems();
        QAction* item = app.menuItem(QLatin1String(target.item));
        if (!item->isEnabled()) {
            ADD_FAILURE() << target.item << " is not offered";
            return nullptr;
        }
        log.run(QStringLiteral("menu ") + QLatin1String(target.item), [item] { item->trigger(); });
        QWidget* window = WindowList::front();
        if (!window || app.WM->getCurrentWindow() != target.code) {
            ADD_FAILURE() << target.item << " did not open";
            return nullptr;
        }
        WindowDrive::activate(window);
        log.run(QStringLiteral("settling ") + QLatin1String(target.item), [window] { WindowDrive::settle(window); });
        Menu::EnableMenuItems();
        return window;
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    FileAnswer files;
    QTemporaryDir folder;
    CommandLog log{dialogs};
};

TEST_P(ShortHulls, EveryWindowOpensFromEveryDesignWindowWithoutAFailure)
{
    const ShortHull& hull = GetParam();
    if (hull.fromFile) {
        ASSERT_NO_FATAL_FAILURE(openFile(hull.cm));
    } else {
        create(hull.cm);
    }
    ASSERT_EQ(app.Vorn->kayakCore->coreNow_Str.get2(0), QStringLiteral("Tiny"))
        << "the design is not open: " << log.all().join(QLatin1Char('\n')).toStdString();
    // Create shows the hull as made; a read one is already made consistent.
    EXPECT_EQ(length(), hull.fromFile ? leastLength : hull.cm * 10);

    for (const Target& from : designWindows) {
        for (const Target& to : everyWindow) {
            // A window's own item is off while it is in front.
            if (to.code == from.code)
                continue;
            SCOPED_TRACE(std::string(from.item) + " -> " + to.item);
            for (const Target* target : {&from, &to}) {
                if (target == &from && app.WM->getCurrentWindow() == from.code)
                    continue;
                ASSERT_NE(choose(*target), nullptr);
                EXPECT_EQ(length(), leastLength);
                if (const int shown = lengthShown(target->code); shown != -1) {
                    EXPECT_EQ(shown, leastLength) << target->item << " shows a length the design no longer has";
                }
            }
        }
    }
    EXPECT_EQ(log.failures(), QStringList()) << "every box shown:\n"
                                                  << log.all().join(QLatin1Char('\n')).toStdString();
}

// The design dropped by File > New and "Don't Save" is not computed again to
// tell its solver's report once more.
TEST_P(ShortHulls, ADesignDroppedForANewOneTellsNothingMore)
{
    const ShortHull& hull = GetParam();
    if (hull.fromFile)
        GTEST_SKIP() << "a read design is made consistent as it is read";
    create(hull.cm);
    ASSERT_NE(choose({"DesignBirdview", WindowManager::Birdview}), nullptr);
    const qsizetype from = dialogs.boxes.size();
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    ASSERT_EQ(WindowList::front(), winBegin::instance());
    WindowDrive::settle(winBegin::instance());
    QStringList told;
    for (qsizetype i = from; i < dialogs.boxes.size(); ++i)
        told.append(dialogs.boxes[i].text);
    EXPECT_EQ(told, QStringList());
}

INSTANTIATE_TEST_SUITE_P(CreatedOrRead, ShortHulls,
                         ::testing::Values(ShortHull{"Created20cm", 20, false}, ShortHull{"Created30cm", 30, false},
                                           ShortHull{"Created39cm", 39, false},
                                           ShortHull{"FileOf300mm", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An object whose events fail as a handler that catches nothing would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw CheckedFailure("a handler's failure");
        if (e->type() == QEvent::User + 1)
            ++handled;
        return QObject::event(e);
    }
    int handled = 0;
};

TEST(UncaughtFailure, IsShownAsTheFailureBoxAndTheEventLoopGoesOn)
{
    ScriptedDialogService dialogs;
    FailingReceiver receiver;
    receiver.setObjectName(QStringLiteral("receiver"));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(static_cast<QEvent::Type>(QEvent::User + 1)));
    {
        const ExpectedFailureBoxes failure;
        QApplication::processEvents();
    }

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Exception: QObject User")});
    EXPECT_EQ(receiver.handled, 1) << "the event after the failure was not delivered";
}

}  // namespace
