#include "core/AppFolders.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"

#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct TutorRow {
    int index;
    const char* name;
    int value;
};

// The tutor design as the designer knows it.
const TutorRow tutorRows[] = {
    {0, "FileVersion", 1},          {1, "Length", 5000},           {2, "Enter", 200},
    {3, "Leave", 4950},             {4, "CA_LocMaxArea", 3200},    {5, "CA_MaxArea", 51000},
    {6, "CA_B", 26},                {7, "CA_mB", 91},              {8, "CA_mS", 86},
    {9, "CA_S", 38},                {10, "SeamLocMaxWth", 3200},   {11, "SeamMaxWth", 580},
    {12, "SeamWth_B", 50},          {13, "SeamWth_mB", 170},       {14, "SeamWth_mS", 90},
    {15, "SeamWth_S", 55},          {16, "WtrLnLocMaxWth", 3000},  {17, "WtrLnMaxWth", 530},
    {18, "WtrLnWth_B", 35},         {19, "WtrLnWth_mB", 145},      {20, "WtrLnWth_mS", 85},
    {21, "WtrLnWth_S", 50},         {22, "SeamHtBow", 330},        {23, "SeamLocHtLow", 2900},
    {24, "SeamHtLow", 150},         {25, "SeamHtStern", 180},      {26, "SeamHt_B", 60},
    {27, "SeamHt_mB", 80},          {28, "SeamHt_mS", 220},        {29, "SeamHt_S", 50},
    {30, "RockLocMaxDrft", 2700},   {31, "RockMaxDrft", 140},      {32, "Rock_B", 50},
    {33, "Rock_mB", 140},           {34, "Rock_mS", 140},          {35, "Rock_S", 130},
    {36, "SideType", 2},            {37, "FairStraightSide", 100}, {38, "MinSeamHalf", 0},
    {39, "SideCP", 5},              {40, "DeckType", 0},           {41, "DeckPeak", 0},
    {42, "FairArchDeck", 100},      {43, "DeckCP", 5},             {45, "MinKeelHalf", 0},
    {46, "MaxWatAngDeg", 90},       {47, "MaxKeelAngDeg", 90},     {48, "AreaTooSmallForAng", 1500},
    {49, "AddAngSide", 0},          {50, "totDeckPoint", 6},       {51, "totRockPoint", 0},
    {52, "totSmHtPoint", 0},        {53, "totSmWthPoint", 0},      {54, "totWtrPoint", 0},
    {55, "totCrvArPoint", 0},       {56, "twkRockInUse", 0},       {57, "twkSmHtInUse", 0},
    {58, "twkSmWthInUse", 0},       {59, "twkWtrInUse", 0},        {60, "twkCrvArInUse", 0},
};

const int tutorDeck[6][2] = {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}};

void expectTutor(const WriteReadCore& core)
{
    ASSERT_EQ(core.coreNow_Int.uBound(), 60);
    for (const TutorRow& row : tutorRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core.coreNow_Int.get1(row.index), QString::fromLatin1(row.name));
        EXPECT_EQ(core.coreNow_Int.get2(row.index), row.value);
    }
    ASSERT_EQ(core.coreNow_Str.uBound(), 1);
    EXPECT_EQ(core.coreNow_Str.get1(0), QStringLiteral("Name"));
    EXPECT_EQ(core.coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
    EXPECT_EQ(core.coreNow_Str.get1(1), QStringLiteral("DesignNote"));
    EXPECT_EQ(core.coreNow_Str.get2(1), QStringLiteral("This is the Tutor design"));
    ASSERT_EQ(core.coreNowDeck.UBound(), 5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(core.coreNowDeck.get1(i), tutorDeck[i][0]);
        EXPECT_EQ(core.coreNowDeck.get2(i), tutorDeck[i][1]);
    }
}

void expectTutorNamesWithLength(const WriteReadCore& core, int length)
{
    ASSERT_EQ(core.coreNow_Int.uBound(), 60);
    for (const TutorRow& row : tutorRows) {
        EXPECT_EQ(core.coreNow_Int.get1(row.index), QString::fromLatin1(row.name));
        EXPECT_EQ(core.coreNow_Int.get2(row.index), row.index == 1 ? length : row.value);
    }
    EXPECT_EQ(core.coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
    EXPECT_EQ(core.coreNowDeck.UBound(), 5);
}

}  // namespace

TEST(DesignCore, ANewCoreHoldsTheEmptyDesignInAllThreeCopies)
{
    ScriptedDialogService dialogs;
    WriteReadCore core;
    // No memory file: the user is told once, and the design works without it.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("A file, HVMemory or HVMemory.rsd, is expected"));
    EXPECT_FALSE(core.rsqlDB.hasDatabaseFile());
    ASSERT_EQ(core.coreNow_Int.uBound(), 60);
    for (int i = 0; i <= 60; ++i) {
        EXPECT_TRUE(core.coreNow_Int.get1(i).isEmpty());
        EXPECT_EQ(core.coreNow_Int.get2(i), 0);
    }
    ASSERT_EQ(core.coreNow_Str.uBound(), 1);
    EXPECT_TRUE(core.coreNow_Str.get2(0).isEmpty());
    EXPECT_TRUE(core.coreNow_Str.get2(1).isEmpty());
    EXPECT_EQ(core.coreStart_Int, QList<int>(61, 0));
    EXPECT_EQ(core.coreSnap_Int, QList<int>(61, 0));
    EXPECT_EQ(core.coreStart_Str, QStringList({QString(), QString()}));
    EXPECT_EQ(core.coreSnap_Str, QStringList({QString(), QString()}));
    EXPECT_EQ(core.coreNowDeck.UBound(), -1);
    EXPECT_EQ(core.proDeckOriginal.UBound(), -1);
    EXPECT_EQ(core.secondKayakSnap, 0.0);
    EXPECT_EQ(core.proDeckSoft, 0);
    EXPECT_FALSE(core.designCameFromHalvorenDesigns);
}

TEST(DesignCore, ACoreConnectsToTheMemoryFile)
{
    ScriptedDialogService dialogs;
    const QString file = QDir(AppFolders::dataFolder()).filePath("HVMemory");
    {
        MemoryDatabase memory;
        memory.createMemory();
    }
    dialogs.messages.clear();
    {
        WriteReadCore core;
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(core.rsqlDB.isUsable());
        EXPECT_EQ(core.rsqlDB.dbf(), file);
    }
    QFile::remove(file);
}

TEST(DesignCore, TheTutorDesignHasEveryValueOfTheTable)
{
    ScriptedDialogService dialogs;
    WriteReadCore core;
    dialogs.messages.clear();  // the missing memory file
    core.defaultCore(fixtureWrite());
    expectTutor(core);
    // The day stamp of a file read is not part of the tutor design.
    EXPECT_TRUE(core.coreNow_Int.get1(44).isEmpty());
    EXPECT_EQ(core.coreNow_Int.get2(44), 0);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "snap"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(DesignCore, EmptyingKeepsTheDesignAndAlignsTheCopies)
{
    ScriptedDialogService dialogs;
    WriteReadCore core;
    dialogs.messages.clear();  // the missing memory file
    core.defaultCore(fixtureWrite());
    core.nowInts(fixtureWrite()).set2(1, 4400);
    core.emptyCore(fixtureWrite());
    expectTutorNamesWithLength(core, 4400);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "snap"));
}

TEST(DesignCore, TheTutorDesignReplacesALoadedDesignButItsDayStamp)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.nowInts(fixtureWrite()).set(44, "DaysSince2010", 4321);
    core.nowInts(fixtureWrite()).set(56, "twkRockInUse", 1);
    core.nowInts(fixtureWrite()).set(1, "Length", 6100);
    core.nowDeck(fixtureWrite()).myRedim(8);
    kayak.SV->rockerTwk->rockPoints(fixtureWrite()).append(1000, -20);
    kayak.SV->rockerTwk->setRockPointCount(fixtureWrite(), 1);

    core.defaultCore(fixtureWrite());
    core.defaultCore(fixtureWrite());

    expectTutor(core);
    EXPECT_EQ(core.coreNow_Int.get1(44), QStringLiteral("DaysSince2010"));
    EXPECT_EQ(core.coreNow_Int.get2(44), 4321);
    // The curves keep their points; only the in-use flag is reset.
    EXPECT_EQ(kayak.SV->rockerTwk->rockPoints().uBound(), 0);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("start", "now"));
}

TEST(DesignCore, DeckPointsComeBackFromTheProfileWithoutTheAnchors)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.defaultCore(fixtureWrite());
    core.nowInts(fixtureWrite()).set1(50, "deck count");
    BezierStartEndY0& line = *kayak.SV->deckBL;

    line.BezXY.myRedim(-1);
    const int points[6][2] = {{0, 340}, {400, 300}, {1500, 250}, {3000, 230}, {4500, 260}, {5000, 190}};
    for (const auto& p : points)
        line.BezXY.Append(p[0], p[1]);
    line.numBez = 6;
    core.UpdateCoreDeckDataFromSV_DeckBL(fixtureWrite());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(core.coreNowDeck.UBound(), 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(core.coreNowDeck.get1(i), points[i + 1][0]);
        EXPECT_EQ(core.coreNowDeck.get2(i), points[i + 1][1]);
    }
    EXPECT_EQ(core.coreNow_Int.get2(50), 4);
    EXPECT_EQ(core.coreNow_Int.get1(50), QStringLiteral("deck count"));

    // A count that disagrees with the rows: the rows decide.
    line.numBez = 7;
    core.UpdateCoreDeckDataFromSV_DeckBL(fixtureWrite());
    EXPECT_EQ(dialogs.messages, QStringList({"Problem in UpdateCoreDeckDataFromSV_DeckBL: the number of Bez points "
                                             "does not correspond to the size of the BezXY array"}));
    EXPECT_EQ(core.coreNowDeck.UBound(), 3);

    // Only the two anchors: no deck points.
    line.BezXY.myRedim(1);
    line.numBez = 2;
    core.UpdateCoreDeckDataFromSV_DeckBL(fixtureWrite());
    EXPECT_EQ(core.coreNowDeck.UBound(), -1);
    EXPECT_EQ(core.coreNow_Int.get2(50), 0);
}

TEST(DesignCore, AFailedDeckHandOverKeepsTheDeckPoints)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.defaultCore(fixtureWrite());
    kayak.SV->deckBL->BezXY.myRedim(0);
    kayak.SV->deckBL->numBez = 1;
    core.UpdateCoreDeckDataFromSV_DeckBL(fixtureWrite());
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: WriteReadCore UpdateCoreDeckDataFromSV_DeckBL"}));
    EXPECT_EQ(core.coreNowDeck.UBound(), 5);
    EXPECT_EQ(core.coreNow_Int.get2(50), 6);
}

TEST(DesignCore, TheDeckTablesAreShownSideBySide)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.defaultCore(fixtureWrite());  // start: the six tutor points
    core.nowDeck(fixtureWrite()).myRedim(3);
    core.copyCore("now", "snap");  // snap: four points
    core.nowDeck(fixtureWrite()).myRedim(4);
    core.nowDeck(fixtureWrite()).set(4, -5, 12);  // now: five points
    core.displayCoreDeck();

    ASSERT_EQ(dialogs.messages.size(), 1);
    const QStringList lines = dialogs.messages[0].split('\r');
    ASSERT_EQ(lines.size(), 8);  // the head line, six rows, and nothing after the last return
    EXPECT_EQ(lines[0], "Start\t\t\tSnap\t\t\tNow");
    EXPECT_EQ(lines[1], "0050\t0390\t0050\t0390\t0050\t0390");
    EXPECT_EQ(lines[5], "3000\t0270\t\t \t\t \t-0005\t0012");
    EXPECT_EQ(lines[6], "4980\t0200\t\t \t\t \t\t \t\t ");
    EXPECT_EQ(lines[7], "");
}
