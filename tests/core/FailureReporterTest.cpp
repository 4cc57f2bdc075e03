/*
 * Pins the wording of failure texts and the way they reach the user. The builder functions only
 * return strings and are compared with literal text. The report functions and show pass their text
 * to the dialog service, where a ScriptedDialogService in scope records each box with its text and
 * kind. Other code can thus tell failures from notices without reading the words.
 */
#include "core/FailureReporter.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using Kind = DialogService::MessageKind;

TEST(FailureReporter, BuildsTheStandardForms)
{
    EXPECT_EQ(FailureReporter::exceptionText("Sideview", "HighestDeckDetermine"),
              QStringLiteral("Exception: Sideview HighestDeckDetermine"));
    EXPECT_EQ(FailureReporter::classMethodText("TwkRckBez", "calcAllControlPointsSmooth"),
              QStringLiteral("Exception - CLASS: TwkRckBez * METHOD: calcAllControlPointsSmooth"));
    EXPECT_EQ(FailureReporter::containerText("Str1Int1Array", "get2"), QStringLiteral("Exception:Str1Int1Array:get2"));
    EXPECT_EQ(FailureReporter::blockText("winTweakRocker", "Open", "cbTwkRockerOn", "Action"),
              QStringLiteral("--- Exception ---\nCLASS: winTweakRocker\nMETHOD: Open\nCONTROL: cbTwkRockerOn\nEVENT: Action"));
    // Without a control and an event, their two lines are left out entirely, and the text ends
    // after METHOD with no line end.
    EXPECT_EQ(FailureReporter::blockText("A", "b"), QStringLiteral("--- Exception ---\nCLASS: A\nMETHOD: b"));
}

// The blocks the windows show, line by line as each window spelled them.
TEST(FailureReporter, BuildsTheWindowsBlocks)
{
    struct Case {
        QString built;
        const char* expected;
    };
    // In moduleBlock a third argument changes the METHOD line only: the last line still reads
    // TwkRckBez.initial. controlBlock and handlerBlock take their last line as a finished text, so
    // it can differ from the CLASS line, as winShapshot and winSnapshot do.
    const Case cases[] = {
        {FailureReporter::moduleBlock("winCrossX", "DrawWater"),
         "--- Exception ---\nCLASS: winCrossX\nMETHOD: DrawWater\nwinCrossX.DrawWater"},
        {FailureReporter::moduleBlock("TwkRckBez", "initial", "initialValues"),
         "--- Exception ---\nCLASS: TwkRckBez\nMETHOD: initialValues\nTwkRckBez.initial"},
        {FailureReporter::controlBlock("winTweakRocker", "cbTwkRockerOn", "Action", "winTweakRocker.cbTwkRockerOn.Action"),
         "--- Exception ---\nCLASS: winTweakRocker\nCONTROL: cbTwkRockerOn\nEVENT: Action\n"
         "winTweakRocker.cbTwkRockerOn.Action"},
        {FailureReporter::handlerBlock("winShapshot", "lbSnapshot", "Open", "winSnapshot.lbSnapshot.Open"),
         "--- Exception ---\nCLASS: winShapshot\nEVENT HANDLER: lbSnapshot\nEVENT NAME: Open\n"
         "winSnapshot.lbSnapshot.Open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, QString::fromLatin1(c.expected));
}

TEST(FailureReporter, ShowsTheTextThroughTheDialogService)
{
    ScriptedDialogService dialogs;
    // report shows its text exactly as given, while reportModule and reportControl first build the
    // block from their parts.
    FailureReporter::report(QStringLiteral("Exception: Dou2Array set"));
    FailureReporter::reportModule(QStringLiteral("MathMethods"), QStringLiteral("realsTwoEqual"));
    FailureReporter::reportControl(QStringLiteral("win3D"), QStringLiteral("squWater"), QStringLiteral("MouseUp"),
                                   QStringLiteral("win3D.squWater.MouseUp"));
    // Stops the test on any other count, since the three boxes are read by index below.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Exception: Dou2Array set"));
    EXPECT_EQ(dialogs.messages[1],
              QStringLiteral("--- Exception ---\nCLASS: MathMethods\nMETHOD: realsTwoEqual\nMathMethods.realsTwoEqual"));
    EXPECT_EQ(dialogs.messages[2], QStringLiteral("--- Exception ---\nCLASS: win3D\nCONTROL: squWater\nEVENT: "
                                                  "MouseUp\nwin3D.squWater.MouseUp"));
}

// A failure is told apart by its kind, not by its words: a failure box
// without "Exception" is one, a notice that says "exception" is none.
TEST(FailureReporter, ItsBoxesAreFailuresAndNoticesStayNotices)
{
    ScriptedDialogService dialogs;
    FailureReporter::show(QStringLiteral("Logical Error winTweakRocker laMove Up"));
    // With no kind given, showMessage records a notice, even though the text contains the word
    // exception.
    DialogService::instance().showMessage(QStringLiteral("One exception might be a skin drawn by hand"));
    FailureReporter::report(QStringLiteral("Database Error: 1"));
    FailureReporter::reportModule(QStringLiteral("MathMethods"), QStringLiteral("riEvenTen"));
    DialogService::instance().showMessage(QStringLiteral("Not converging properly"), Kind::SolverReport);

    ASSERT_EQ(dialogs.boxes.size(), 5);
    // Expected kinds in the order of the five calls. The solver's report is a kind of its own,
    // neither notice nor failure.
    const QList<Kind> kinds{Kind::Failure, Kind::Notice, Kind::Failure, Kind::Failure, Kind::SolverReport};
    for (qsizetype i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(dialogs.boxes[i].kind, kinds[i]) << dialogs.boxes[i].text.toStdString();
    // failures() keeps the three failure boxes in the order shown, leaving out the notice between
    // the first two and the solver's report at the end.
    EXPECT_EQ(dialogs.failures(),
              QStringList({QStringLiteral("Logical Error winTweakRocker laMove Up"), QStringLiteral("Database Error: 1"),
                           FailureReporter::moduleBlock(QStringLiteral("MathMethods"), QStringLiteral("riEvenTen"))}));
    EXPECT_EQ(dialogs.messages.size(), 5) << "every box keeps its text in order";
}
