// Hulls at the least length a design keeps (400 mm) and shorter: the
// shortest the start window's Create makes as a user types and clicks, and
// a shorter one read from a design file, which opens at 400 mm and says so.
// Every window then opened over them from each design window's menu shows no
// failure, the program goes on, and the hull stays 400 mm long. Create
// refuses a shorter hull by name. Also: a failure that no handler caught is
// shown and the program goes on.

#include "support/ScriptedOpenChooser.h"
#include "CommandLog.h"
#include "support/DesignWriteFixture.h"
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
#include "geometry/Sideview.h"
#include "persistence/DesignFileChooser.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"
#include "windows/StartDesign.h"
#include "design/widgets/DesignCommand.h"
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
using FileAnswer = ScriptedOpenChooser;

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

    // A design of that length saved to a file and read from it: laid out as
    // Create lays a design out, which it no longer makes this short.
    void openFile(int cm)
    {
        Kayak maker(Kayak::Memory::None);
        maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), cm * 10, StartDesign::Average,
                                   5000);
        // The deck as Create repairs it, counted.
        maker.SV->BezDeckUpdate(fixtureWrite());
        maker.kayakCore->keepCountsWithPoints(fixtureWrite());
        files.file = QDir(folder.path()).filePath(QStringLiteral("Tiny"));
        ASSERT_TRUE(maker.kayakCore->saveCurrentKayakData(files.file));
        // Read as the start window reads a design it lists, one entry
        // through the door; the menu then offers the design windows, as
        // WindowsOverDesigns has them.
        WriteReadCore& core = *app.Vorn->kayakCore;
        bool read = false;
        log.run(QStringLiteral("read the file"), [&] {
            bool wasRead = false;
            const bool entered = DesignCommand::open([&](const DesignWrite& write) {
                wasRead = core.openSP(write, files.file) && core.GetNewKayakReady(write);
            });
            read = entered && wasRead;
        });
        ASSERT_TRUE(read) << log.all().join(QLatin1Char('\n')).toStdString();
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
    // Made or read, the hull is as long as a design keeps; the shorter file
    // says it opened longer.
    EXPECT_EQ(length(), leastLength);
    if (hull.fromFile) {
        EXPECT_EQ(log.all().filter(QStringLiteral("it opens 40 cm long")).size(), 1)
            << log.all().join(QLatin1Char('\n')).toStdString();
    }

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
// tell its solver's report once more, and its saved copy, a file of a shorter
// hull too, enters again without a refusal.
TEST_P(ShortHulls, ADesignDroppedForANewOneTellsNothingMore)
{
    const ShortHull& hull = GetParam();
    if (hull.fromFile) {
        ASSERT_NO_FATAL_FAILURE(openFile(hull.cm));
    } else {
        create(hull.cm);
    }
    ASSERT_NE(choose({"DesignBirdview", WindowManager::Birdview}), nullptr);
    ASSERT_NE(choose({"DesignSideview", WindowManager::Sideview}), nullptr);
    ASSERT_NE(choose({"DesignBirdview", WindowManager::Birdview}), nullptr);
    const qsizetype from = dialogs.boxes.size();
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    ASSERT_EQ(WindowList::front(), winBegin::instance());
    WindowDrive::settle(winBegin::instance());
    EXPECT_EQ(dialogs.texts(from), QStringList());
}

INSTANTIATE_TEST_SUITE_P(CreatedOrRead, ShortHulls,
                         ::testing::Values(ShortHull{"Created40cm", 40, false}, ShortHull{"FileOf300mm", 30, true},
                                           ShortHull{"FileOf211mm", 21, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Create makes no hull shorter than a design keeps: the start window says so,
// naming the least length, and stays open with the design as it was.
TEST(CreateTooShort, IsRefusedByNameAndNothingIsMade)
{
    for (const int cm : {20, 21, 30, 39}) {
        SCOPED_TRACE(cm);
        ScriptedDialogService dialogs;
        App app;
        AppShell shell{app};
        app.Vorn->kayakCore->rsqlDB.createMemory();
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        ASSERT_TRUE(WindowDrive::activate(start));
        WindowDrive::type(start, start->efName, QStringLiteral("Tiny"));
        WindowDrive::type(start, start->tfLength, QString::number(cm));
        WindowDrive::type(start, start->tfDisplacement, QStringLiteral("5"));
        dialogs.messages.clear();
        QTest::mouseClick(start->pbNew, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dialogs.messages.first(),
                  QStringLiteral("The new design cannot be made: a hull %1 cm long is shorter than the least length a "
                                 "design keeps, 40 cm.")
                      .arg(cm));
        EXPECT_EQ(WindowList::front(), start);
        EXPECT_NE(app.Vorn->kayakCore->coreNow_Str.get2(0), QStringLiteral("Tiny"));
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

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
