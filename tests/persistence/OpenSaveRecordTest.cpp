#include "SavingFixture.h"

#include "persistence/OpenSaveRecord.h"

namespace {

using OpenSaveRecordTest = SavingFixture;

// A design the memory does not recall gets a row with its overall length,
// its waterline's length (leave minus enter) and its two greatest widths,
// in millimetres.
TEST_F(OpenSaveRecordTest, ANewRowHoldsTheLengthsAndWidthsOfTheDesign)
{
    const struct {
        int enter;
        int leave;
        int waterline;
    } cases[] = {{200, 4950, 4750}, {300, 4700, 4400}, {1000, 4000, 3000}};
    for (const auto& c : cases) {
        MemoryFolder::clear();
        withMemory();
        core().nowInts(fixtureWrite()).set2(WriteReadCore::iEnter, c.enter);
        core().nowInts(fixtureWrite()).set2(WriteReadCore::iLeave, c.leave);
        OpenSaveRecord::recordSave(core().rsqlDB, core().coreNow_Int, core().coreNow_Str, QStringLiteral("Tern"));
        EXPECT_EQ(openSaveRows(), QStringList{QStringLiteral("Tern|2026-12-17 14:30:00|2026-12-17 14:30:00|1|5000|%1|"
                                                             "530|580|This is the Tutor design")
                                                  .arg(c.waterline)})
            << c.enter << " " << c.leave;
    }
}

// A design the memory recalls by one row has that row brought up to date,
// its opening time kept; two rows of the name are told and neither changes.
TEST_F(OpenSaveRecordTest, TheOneRowOfARecalledDesignIsUpdatedAndTwoAreTold)
{
    withMemory();
    addRow(QStringLiteral("Other"), QStringLiteral("kept"));
    addRow(QStringLiteral("Tern"), QStringLiteral("old note"));
    OpenSaveRecord::recordSave(core().rsqlDB, core().coreNow_Int, core().coreNow_Str, QStringLiteral("Tern"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(openSaveRows(), (QStringList{QStringLiteral("Other|2001-01-01 00:00:00|2001-01-01 00:00:00|0|4000||||kept"),
                                           QStringLiteral("Tern|2001-01-01 00:00:00|2026-12-17 14:30:00|1|5000|4750|"
                                                          "530|580|This is the Tutor design")}));

    addRow(QStringLiteral("Tern"), QStringLiteral("second"));
    const QStringList before = openSaveRows();
    OpenSaveRecord::recordSave(core().rsqlDB, core().coreNow_Int, core().coreNow_Str, QStringLiteral("Tern"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("There should not be more than one design with the same name")});
    EXPECT_EQ(openSaveRows(), before);
}

}  // namespace
