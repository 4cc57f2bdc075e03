#include "core/FailureReporter.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

TEST(FailureReporter, BuildsTheStandardForms)
{
    EXPECT_EQ(FailureReporter::exceptionText("Sideview", "HighestDeckDetermine"),
              QStringLiteral("Exception: Sideview HighestDeckDetermine"));
    EXPECT_EQ(FailureReporter::classMethodText("TwkRckBez", "calcAllControlPointsSmooth"),
              QStringLiteral("Exception - CLASS: TwkRckBez * METHOD: calcAllControlPointsSmooth"));
    EXPECT_EQ(FailureReporter::containerText("Str1Int1Array", "get2"), QStringLiteral("Exception:Str1Int1Array:get2"));
    EXPECT_EQ(FailureReporter::blockText("winTweakRocker", "Open", "cbTwkRockerOn", "Action"),
              QStringLiteral("--- Exception ---\nCLASS: winTweakRocker\nMETHOD: Open\nCONTROL: cbTwkRockerOn\nEVENT: Action"));
    EXPECT_EQ(FailureReporter::blockText("A", "b"), QStringLiteral("--- Exception ---\nCLASS: A\nMETHOD: b"));
}

TEST(FailureReporter, ShowsTheTextThroughTheDialogService)
{
    ScriptedDialogService dialogs;
    FailureReporter::report(QStringLiteral("Exception: Dou2Array set"));
    FailureReporter::reportModule(QStringLiteral("MathMethods"), QStringLiteral("realsTwoEqual"));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Exception: Dou2Array set"));
    EXPECT_EQ(dialogs.messages[1],
              QStringLiteral("--- Exception ---\nCLASS: MathMethods\nMETHOD: realsTwoEqual\nMathMethods.realsTwoEqual"));
}
