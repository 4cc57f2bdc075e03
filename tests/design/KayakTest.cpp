/*
 * Checks the object that holds one design: how it starts, how its parts are replaced, how a design
 * is loaded into it and how it reports figures at a station. Calls that change the stored design
 * take the write permission from the fixture, and the derived parts are then read through the
 * design object. The tests plant values that differ from the expected result, so a reset or a copy
 * that did not happen shows up. Stored lengths and stations are in millimetres, while the sections
 * stand on a 10 mm grid and the displayed figures are in centimetres.
 */
#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "core/CheckedFailure.h"
#include "core/Location.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Kayak, ANewDesignObjectStartsAtTheBowWithNothingMarked)
{
    // The dialog service is declared before the design object, so it is there for messages told
    // during construction and is destroyed after the design.
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    EXPECT_FALSE(kayak.fDirty);
    EXPECT_EQ(kayak.iLocation, 0);
    EXPECT_FALSE(kayak.fLocationLine);
    EXPECT_EQ(kayak.LOC->iLocation, 0);
    EXPECT_EQ(kayak.XG->iLenCM, 0);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_EQ(kayak.SV->iStartBowMultiplyDelta, -1);
    ASSERT_TRUE(kayak.PAL);
}

// The station and its line mark belong to the design object and survive, while the location part
// is made anew and so starts again at 0. The new core holds no design yet, so its length row reads
// 0.
TEST(Kayak, RunningTheConstructorAgainReplacesThePartsButKeepsTheStation)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.defaultKayak(fixtureWrite());
    kayak.iLocation = 1500;
    kayak.fLocationLine = true;
    kayak.fDirty = true;
    // These addresses are only compared later, never read through, because the parts they point to
    // may be gone after the second construction.
    const WriteReadCore* oldCore = kayak.kayakCore.get();
    const XsecGroup* oldSections = kayak.XG.get();

    kayak.Constructor(fixtureWrite());

    EXPECT_NE(kayak.kayakCore.get(), oldCore);
    EXPECT_NE(kayak.XG.get(), oldSections);
    EXPECT_FALSE(kayak.fDirty);
    EXPECT_EQ(kayak.iLocation, 1500);
    EXPECT_TRUE(kayak.fLocationLine);
    EXPECT_EQ(kayak.LOC->iLocation, 0);
    EXPECT_EQ(kayak.kayakCore->coreNow_Int.get2(1), 0);
}

TEST(Kayak, ItsCurvesReadTheDesignCoreItHoldsNow)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    const int tutorLength = kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength);

    // A core that replaces the design's core is the one read from then on,
    // also when the old one goes after it was replaced.
    auto replacement = std::make_unique<WriteReadCore>(&kayak);
    // Filling the replacement changes nothing for the design until it is handed over in the next
    // step, which also passes its ownership.
    replacement->nowInts(fixtureWrite()).set2(WriteReadCore::iLength, tutorLength + 700);
    kayak.kayakCore.replace(fixtureWrite(), std::move(replacement));
    EXPECT_EQ(kayak.storedNow(WriteReadCore::iLength), tutorLength + 700);

    // A core made for another design does not become this one's.
    Kayak other;
    // Building a core takes a pointer to its design; doing so for another design must leave the
    // reads of this one where they were.
    WriteReadCore foreign(&other);
    EXPECT_EQ(kayak.storedNow(WriteReadCore::iLength), tutorLength + 700);

    // Without a core there is nothing to read.
    kayak.kayakCore.replace(fixtureWrite(), nullptr);
    EXPECT_EQ(kayak.nowCopy(), nullptr);
    // With no core the copy is a null pointer, but reading a single row throws instead of giving a
    // number that could pass for a length.
    EXPECT_THROW(kayak.storedNow(WriteReadCore::iLength), CheckedFailure);
    dialogs.messages.clear();  // the missing memory file
}

TEST(Kayak, TheRedundantUpdateRoundsTheLengthToWholeCentimetres)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.iLocation = 700;
    // Halves go up, not to the even number: 4995 mm is 499.5 cm and gives 500, and 5005 mm is
    // 500.5 cm and gives 501, while 4994 mm gives 499.
    const int lengths[][2] = {{5000, 500}, {4994, 499}, {4995, 500}, {5005, 501}};
    for (const auto& c : lengths) {
        kayak.kayakCore->nowInts(fixtureWrite()).set2(1, c[0]);
        // Both deltas are set again in each pass, since the update puts them back to -1 and a
        // later pass would otherwise prove nothing.
        kayak.SV->iStartBowMultiplyDelta = 3;
        kayak.SV->iStartSternMultiplyDelta = 4;
        kayak.redundantUpdate();
        EXPECT_EQ(kayak.XG->iLenCM, c[1]) << c[0];
        EXPECT_EQ(kayak.SV->iStartBowMultiplyDelta, -1);
        EXPECT_EQ(kayak.SV->iStartSternMultiplyDelta, -1);
    }
    EXPECT_EQ(kayak.LOC->iLocation, 700);
    // The sections themselves are not resized here.
    EXPECT_TRUE(kayak.XG->axXS.empty());
}

TEST(Kayak, TheTutorDesignOpensAtItsWaterlineStation)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.fLocationLine = true;
    kayak.fDirty = true;
    kayak.XG->iSideConstraint = 1;
    kayak.defaultKayak(fixtureWrite());
    EXPECT_EQ(kayak.iLocation, 2300);
    EXPECT_EQ(kayak.LOC->iLocation, 2300);
    EXPECT_FALSE(kayak.fLocationLine);
    EXPECT_FALSE(kayak.fDirty);
    EXPECT_EQ(kayak.XG->iSideConstraint, 0);
    EXPECT_EQ(kayak.XG->iLenCM, 500);
    EXPECT_TRUE(kayak.kayakCore->rfDesignChange());

    // Up to 40 the station is half the argument. Above that the half is cut down to a whole
    // hundred: 199 gives 0, 200 gives 100, and 4750 has the half 2375 and gives 2300, the station
    // the tutor design opens at.
    const int stations[][2] = {{40, 20}, {41, 0}, {199, 0}, {200, 100}, {4750, 2300}};
    for (const auto& c : stations)
        EXPECT_EQ(Kayak::riStationForWaterline(c[0]), c[1]) << c[0];
}

TEST(Kayak, ReadyingBeforeALoadResetsTheStationAndTheMarks)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.defaultKayak(fixtureWrite());
    kayak.fLocationLine = true;
    kayak.fDirty = true;
    kayak.readyForKayak();
    EXPECT_EQ(kayak.iLocation, 0);
    EXPECT_FALSE(kayak.fLocationLine);
    EXPECT_FALSE(kayak.fDirty);
    // Readying resets only the design's own station; the location part keeps the old one until a
    // later update carries the new station over.
    EXPECT_EQ(kayak.LOC->iLocation, 2300);
}

TEST(Kayak, ALoadedDesignIsReadiedAndTheProfileShown)
{
    ScriptedDialogService dialogs;
    App app;
    dialogs.messages.clear();  // the missing memory file
    int shown = 0;
    app.showSideview = [&] { ++shown; };
    Kayak& kayak = *app.Vorn;
    WriteReadCore& core = *kayak.kayakCore;
    core.defaultCore(fixtureWrite());
    // A length off the 10 mm grid: 499.5 cm rounds up to 500, which makes 501 sections counting
    // the one at 0. The last would fall at 5000, so it is set at the hull's end, 4995.
    core.nowInts(fixtureWrite()).set2(1, 4995);
    core.nowInts(fixtureWrite()).set2(WriteReadCore::iAddAngSide, 4);
    core.UpdateSnapAndStartAfterSave();
    // From here on, leftovers of an earlier design are planted, each unlike what the load must
    // leave behind.
    kayak.iLocation = 2300;
    kayak.LOC->iLocation = 2300;
    kayak.fLocationLine = true;
    kayak.fDirty = true;
    kayak.XG->iSideConstraint = 0;
    kayak.PolyVorn->polyNum = 40;
    kayak.PolyVorn->TotalVolumeCM3 = 250000;
    kayak.PolyVorn->totalDisplacementKG = 250.0;
    kayak.PolyVorn->VolWaterlineMM3.Append(5, 100);
    kayak.UM->seamWaterOverlapUp2D = true;

    EXPECT_TRUE(core.GetNewKayakReady(fixtureWrite()));

    EXPECT_EQ(kayak.iLocation, 0);
    EXPECT_EQ(kayak.LOC->iLocation, 0);
    EXPECT_FALSE(kayak.fLocationLine);
    EXPECT_FALSE(kayak.fDirty);
    EXPECT_EQ(kayak.XG->iLenCM, 500);
    ASSERT_EQ(kayak.XG->axXS.size(), 501u);
    EXPECT_EQ(kayak.XG->axXS.back().iPoint, 4995);  // no section stands beyond the hull
    // The side-angle switch comes with the design: its additional angle is
    // above 0.
    EXPECT_EQ(kayak.XG->iSideConstraint, 1);
    EXPECT_EQ(kayak.PolyVorn->polyNum, 0);
    EXPECT_EQ(kayak.PolyVorn->TotalVolumeCM3, 0);
    EXPECT_EQ(kayak.PolyVorn->totalDisplacementKG, 0.0);
    EXPECT_EQ(kayak.PolyVorn->VolWaterlineMM3.UBound(), -1);
    // The load solves the sections and the highest deck at once, but leaves the single section and
    // the total volume marked as out of date.
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
    EXPECT_TRUE(kayak.UM->highestDeckUp2D);
    EXPECT_FALSE(kayak.UM->specificXS_Up2D);
    EXPECT_FALSE(kayak.UM->totalVolumeUp2D);
    // The deck line was rebuilt from the loaded deck points and the anchors;
    // the tutor's first point stands at 50 mm, so a bow point came before it.
    EXPECT_EQ(kayak.SV->deckBL->BezXY.UBound(), 8);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Kayak, AFailedReadyingIsToldToTheCaller)
{
    ScriptedDialogService dialogs;
    // With no design object to ready, the call fails inside; it catches that itself, tells it as a
    // message and returns false, so a caller has to look at the result.
    WriteReadCore core;  // a core outside any design object
    dialogs.messages.clear();  // the missing memory file
    EXPECT_FALSE(core.GetNewKayakReady(fixtureWrite()));
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: WriteReadCore GetNewKayakReady"}));
}

TEST(Kayak, StationValuesTakeTheGirthFromTheSectionOnTheBowSide)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.defaultKayak(fixtureWrite());
    // Sizes the section list to the design's length, so that entries 235 and 236 exist to be
    // written.
    kayak.XG->myRedim();
    kayak.XG->axXS[235].rWetSurOneSec = 812.4;
    kayak.XG->axXS[236].rWetSurOneSec = 999.0;
    // Station 2355 lies midway between section 235 at 2350 and section 236 at 2360. The girth is
    // taken from 235, without rounding up or interpolating, so 812.4 is expected and not 999.0.
    kayak.iLocation = 2355;
    kayak.LOC->iLocation = 1234;
    kayak.LocationValues();
    EXPECT_DOUBLE_EQ(kayak.LOC->rWetSur, 812.4);
    EXPECT_EQ(kayak.LOC->sWetSur, "81.2");
    EXPECT_EQ(kayak.LOC->iLocation, 1234);
    // The area comes from the curve of areas at the exact station.
    EXPECT_DOUBLE_EQ(kayak.LOC->rUW_Area, kayak.CA->rAreaAtPoint(2355));
    EXPECT_GT(kayak.LOC->rUW_Area, 0.0);

    // The simple read takes its figures from the section's stored fields. Half widths are doubled
    // and turned into centimetres, so 290 mm shows as 58.0; the area goes from square millimetres
    // to square centimetres, so 51000 shows as 510.0.
    CrossSection& section = kayak.XG->axXS[235];
    section.rDraft = -4;
    section.rSeamHalfWth = 290;
    section.rWatHalfWth = 265;
    section.rSeamHt = 150;
    section.rDeckHt = 260;
    section.rArea = 51000;
    kayak.LocationValuesSimplyRead();
    EXPECT_EQ(kayak.LOC->sDraft, "-0.4");
    EXPECT_EQ(kayak.LOC->sSeamWth, "58.0");
    EXPECT_EQ(kayak.LOC->sWatWth, "53.0");
    EXPECT_EQ(kayak.LOC->sSeamHt, "15.0");
    EXPECT_EQ(kayak.LOC->sDeckHt, "26.0");
    EXPECT_EQ(kayak.LOC->sUW_Area, "510.0");
    EXPECT_EQ(kayak.LOC->sWetSur, "81.2");
}

TEST(Kayak, AStationOutsideTheSectionsChangesNothing)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.defaultKayak(fixtureWrite());
    kayak.XG->myRedim();
    // The 5000 mm hull has sections 0 to 500, and 5010 would need number 501. The draft of 7 is a
    // mark showing that the throw comes before that figure is overwritten.
    kayak.iLocation = 5010;
    kayak.LOC->rDraft = 7;
    EXPECT_THROW(kayak.LocationValues(), std::exception);
    EXPECT_THROW(kayak.LocationValuesSimplyRead(), std::exception);
    EXPECT_EQ(kayak.LOC->rDraft, 7);
}

TEST(Kayak, TheCurveOfAreasTakesTheEditedValueFromThePreferences)
{
    ScriptedDialogService dialogs;
    App app;
    dialogs.messages.clear();  // the missing memory file
    // The preference has to be set before the constructor runs again, because the curve of areas
    // made there picks the value up.
    app.Prefer->Disp_MaxArea = 1;
    app.Vorn->Constructor(fixtureWrite());
    EXPECT_EQ(app.Vorn->CA->iDispOrMaxArea, 1);
}
