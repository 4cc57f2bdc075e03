#include "design/widgets/WindowHandlers.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

using Work = WindowHandlers::Work;

// Each form a window tells a failed handler in: the box the user reads and
// the lines the debug log gets first, as the windows have always given them.
struct FailureForm {
    const char* name;
    const char* className;
    std::function<void(WindowHandlers&, const Work&)> run;
    QString box;
    QStringList log;
};

const FailureForm Forms[] = {
    {"shown", "winSideview", [](WindowHandlers& h, const Work& w) { h.shown(QStringLiteral("DrawElement"), w); },
     QStringLiteral("Exception: winSideview DrawElement"), {}},
    {"reported", "winCurveArea",
     [](WindowHandlers& h, const Work& w) { h.reported(QStringLiteral("cnOrig MouseUp"), w); },
     QStringLiteral("Exception: winCurveArea cnOrig MouseUp"), {QStringLiteral("Exception: winCurveArea cnOrig MouseUp")}},
    {"control", "winBirdview",
     [](WindowHandlers& h, const Work& w) { h.control(QStringLiteral("pbRefresh"), QStringLiteral("Action"), w); },
     QStringLiteral("Exception -  CLASS: winBirdview * CONTROL: pbRefresh * EVENT: Action"),
     {QStringLiteral("Exception: winBirdview pbRefresh Action")}},
    {"controlBlock", "winCrossX",
     [](WindowHandlers& h, const Work& w) { h.controlBlock(QStringLiteral("cbShowLocation"), QStringLiteral("Open"), w); },
     QStringLiteral("--- Exception ---\nCLASS: winCrossX\nCONTROL: cbShowLocation\nEVENT: Open\n"
                    "winCrossX.cbShowLocation.Open"),
     {QStringLiteral("Exception: winCrossX.cbShowLocation.Open")}},
    {"method", "winTweakRocker", [](WindowHandlers& h, const Work& w) { h.method(QStringLiteral("drawElement"), w); },
     QStringLiteral("Exception - CLASS: winTweakRocker * METHOD: drawElement"),
     {QStringLiteral("Exception - CLASS: winTweakRocker * METHOD: drawElement")}},
    {"commit", "winCurveArea", [](WindowHandlers& h, const Work& w) { h.commit(QStringLiteral("tfLength"), w); },
     QStringLiteral("Exception: winCurveArea tfLength TellWindowLostFocus"),
     {QStringLiteral("Exception: winCurveArea tfLength TellWindowLostFocus")}},
    {"shownAs", "",
     [](WindowHandlers&, const Work& w) { WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbNew: Action"), w); },
     QStringLiteral("Exception: winBegin pbNew: Action"), {}},
    {"reportedAs", "",
     [](WindowHandlers&, const Work& w) { WindowHandlers::reportedAs(QStringLiteral("Drawing the axis failed."), w); },
     QStringLiteral("Drawing the axis failed."), {QStringLiteral("Drawing the axis failed.")}},
};

const Work failing = [] { throw std::runtime_error("handler failed"); };

// A handler that keeps going is told nothing; one that fails is told once,
// in the window's words, and goes no further.
TEST(WindowHandlersTest, EachFormTellsAFailureInTheWindowsWords)
{
    for (const FailureForm& form : Forms) {
        SCOPED_TRACE(form.name);
        WindowHandlers handlers{QLatin1String(form.className)};
        ScriptedDialogService dialogs;
        LogCapture log;
        int runs = 0;
        form.run(handlers, [&runs] { ++runs; });
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(LogCapture::lines().isEmpty());
        {
            const ExpectedFailureBoxes expected;
            form.run(handlers, failing);
        }
        EXPECT_EQ(dialogs.failures(), QStringList{form.box});
        EXPECT_EQ(LogCapture::lines(), form.log);
    }
}

// The open design the commands change, with the door's outcome shown.
struct DesignCommands : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;

    DesignCommands() { app.Vorn->defaultKayak(fixtureWrite()); }
};

// A change runs as one command, between the steps the window takes around
// its commands; plain work is no command and takes no steps.
TEST_F(DesignCommands, AChangeRunsAsOneCommandBetweenTheWindowsSteps)
{
    WindowHandlers handlers{QStringLiteral("winTweakRocker")};
    QStringList steps;
    handlers.aroundCommands([&steps] { steps << QStringLiteral("before"); },
                            [&steps](const DesignDoor::Outcome&) { steps << QStringLiteral("after"); });
    const DesignDoor::Change change = [&steps](const DesignWrite&) {
        steps << (DesignDoor::running() ? QStringLiteral("in a command") : QStringLiteral("beside the door"));
    };
    handlers.control(QStringLiteral("pbDeletePoint"), QStringLiteral("Action"), change);
    handlers.shown(QStringLiteral("Open"), change);
    handlers.reported(QStringLiteral("Open"), change);
    handlers.commit(QStringLiteral("tfLocation"), change);
    QStringList fourCommands;
    for (int command = 0; command < 4; ++command)
        fourCommands << QStringLiteral("before") << QStringLiteral("in a command") << QStringLiteral("after");
    EXPECT_EQ(steps, fourCommands);

    steps.clear();
    handlers.control(QStringLiteral("pbRefresh"), QStringLiteral("Action"), [&steps] {
        steps << (DesignDoor::running() ? QStringLiteral("in a command") : QStringLiteral("beside the door"));
    });
    EXPECT_EQ(steps, QStringList{QStringLiteral("beside the door")});
}

TEST_F(DesignCommands, AChangeThatFailsIsToldInTheFormItRanUnder)
{
    WindowHandlers handlers{QStringLiteral("winConstraint")};
    {
        const ExpectedFailureBoxes expected;
        handlers.shown(QStringLiteral("pbApply Action"),
                       [](const DesignWrite&) { throw std::runtime_error("change failed"); });
    }
    EXPECT_EQ(dialogs.failures(), QStringList{QStringLiteral("Exception: winConstraint pbApply Action")});
    EXPECT_FALSE(DesignDoor::running());
}

// A handler out of memory is told in the machine's words, not as a failure
// of its control, in every form; and a command whose change, or whose
// window's steps once it was told (the window showing the design kept), ran
// out of memory leaves the design as it was before it.
TEST_F(DesignCommands, AHandlerOutOfMemoryIsToldInTheMachinesWordsAndKeepsNothing)
{
    Kayak& design = *app.Vorn;
    // The tutor as the windows hold it: its figures made from the store.
    design.deriveFromStore(fixtureWrite());
    const int seamWidth = design.storedNow(WriteReadCore::iSeamMaxWth);
    WriteReadCore::CopyParts before = design.kayakCore->keepNow();
    const DesignDoor::Change widened = [&](const DesignWrite& write) {
        design.kayakCore->nowInts(write).set2(WriteReadCore::iSeamMaxWth, seamWidth + 10);
    };
    const DesignDoor::Change failing = [&](const DesignWrite& write) {
        widened(write);
        throw std::bad_alloc();
    };
    for (const FailureForm& form : Forms) {
        SCOPED_TRACE(form.name);
        WindowHandlers handlers{QLatin1String(form.className)};
        dialogs.messages.clear();
        dialogs.boxes.clear();
        {
            const ExpectedFailureBoxes expected;
            form.run(handlers, [] { throw std::bad_alloc(); });
        }
        EXPECT_EQ(dialogs.failures(), QStringList{OutOfMemory::commandTold()});
    }
    const struct {
        const char* name;
        DesignDoor::Change change;
        bool stepsFail;
    } commands[] = {
        {"the change", failing, false},
        {"the window's steps after it", widened, true},
        // A class the change computes through tells the failure its own
        // catch met: the change stops there all the same.
        {"a class's own catch within the change",
         [&](const DesignWrite& write) {
             widened(write);
             try {
                 throw std::bad_alloc();
             } catch (const std::exception&) {
                 FailureReporter::show(QStringLiteral("Exception: Sideview BezDrawDeckIso"));
             }
         },
         false},
        // A window's redraw, run through a handler of its own within the
        // change, leaves the want of memory to the command's handler.
        {"a handler within the change",
         [&](const DesignWrite& write) {
             widened(write);
             WindowHandlers{QStringLiteral("winSideview")}.shown(QStringLiteral("DrawElement"),
                                                                  [] { throw std::bad_alloc(); });
         },
         false},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        WindowHandlers handlers{QStringLiteral("winBirdview")};
        handlers.aroundCommands({}, [&](const DesignDoor::Outcome&) {
            if (command.stepsFail)
                throw std::bad_alloc();
        });
        dialogs.messages.clear();
        dialogs.boxes.clear();
        {
            const ExpectedFailureBoxes expected;
            handlers.commit(QStringLiteral("tfSeamMaxWth"), command.change);
        }
        EXPECT_EQ(dialogs.failures(), QStringList{OutOfMemory::commandTold()});
        EXPECT_EQ(design.storedNow(WriteReadCore::iSeamMaxWth), seamWidth);
        EXPECT_TRUE(design.kayakCore->nowEquals(before));
        EXPECT_FALSE(DesignDoor::running());
        // The next command, with memory to spare, is kept.
        WindowHandlers{QStringLiteral("winBirdview")}.commit(QStringLiteral("tfSeamMaxWth"), widened);
        EXPECT_EQ(design.storedNow(WriteReadCore::iSeamMaxWth), seamWidth + 10);
        WindowHandlers{QStringLiteral("winBirdview")}.commit(
            QStringLiteral("tfSeamMaxWth"), [&](const DesignWrite& write) {
                design.kayakCore->nowInts(write).set2(WriteReadCore::iSeamMaxWth, seamWidth);
            });
        EXPECT_EQ(design.storedNow(WriteReadCore::iSeamMaxWth), seamWidth);
        before = design.kayakCore->keepNow();
    }
}

}  // namespace
