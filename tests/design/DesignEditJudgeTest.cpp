#include "design/DesignEditJudge.h"
#include "design/DesignDoor.h"
#include "support/DesignWriteFixture.h"

#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/LengthChange.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileContent.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "core/MeasureText.h"
#include "core/Int2Array.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <random>
#include <utility>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

using W = WriteReadCore;

// The tutor with a tweak curve on through its own points: the rocker through
// bow, entry, low point, leave and stern; the seam width through bow, widest
// point and stern.
DesignFileContent tutorWith(bool rocker)
{
    Kayak source;
    DesignSet::apply(source, {QStringLiteral("tutor"), {}, {}});
    DesignFileContent c;
    for (int row = 0; row <= W::iLastParameter; ++row)
        c.values[static_cast<size_t>(row)] = source.kayakCore->coreNow_Int.get2(row);
    c.name = QStringLiteral("Tern");
    for (int i = 0; i <= source.kayakCore->coreNowDeck.UBound(); ++i)
        c.deck.append(QPoint(source.kayakCore->coreNowDeck.get1(i), source.kayakCore->coreNowDeck.get2(i)));
    c.values[W::iTotDeckPoint] = static_cast<int>(c.deck.size());
    if (rocker) {
        c.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
        c.values[W::iTotRockPoint] = static_cast<int>(c.rocker.size());
        c.values[W::iTwkRockInUse] = 1;
    } else {
        c.seamWidth = {{0, 5}, {1500, 240}, {3200, 290}, {4200, 250}, {5000, 5}};
        c.values[W::iTotSmWthPoint] = static_cast<int>(c.seamWidth.size());
        c.values[W::iTwkSmWthInUse] = 1;
    }
    return c;
}

struct DesignEditJudgeTest : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    W& core = *kayak.kayakCore;

    void open(const DesignFileContent& content)
    {
        DesignFileReader::apply(fixtureWrite(), core, content, QString());
        ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));
        dialogs.boxes.clear();
        dialogs.messages.clear();
    }

    // An edit that sets design values and derives the design from them.
    std::function<void(const DesignWrite&)> setting(std::vector<std::pair<int, int>> rows)
    {
        return [this, rows](const DesignWrite& write) {
            for (const auto& [row, value] : rows)
                core.nowInts(write).set2(row, value);
            kayak.UM->UpdateEverything();
        };
    }

    // An edit as a window makes it, one command through the door: the
    // refusal, and the design as it was before when there is one.
    QString judged(const std::function<void(const DesignWrite&)>& edit)
    {
        const W::CopyParts before = core.keepNow();
        const QString refusal = DesignDoor::run(kayak, edit).refusal;
        if (!refusal.isEmpty()) {
            EXPECT_TRUE(core.nowEquals(before)) << "the refused edit is undone whole";
        }
        for (const DialogService::Message& box : dialogs.boxes) {
            EXPECT_NE(box.kind, DialogService::MessageKind::Failure) << box.text.toStdString();
        }
        return refusal;
    }

    // The length commit of the design windows: the store, the deck's stern
    // and every section solved at once.
    void lengthTo(const DesignWrite& write, int length)
    {
        LengthChange change(kayak);
        change.store(write, length);
        kayak.LocationConsistent(write);
        change.moveDeckStern(write);
        change.solveSections();
        kayak.UM->UpdateEverything();
    }
};

}  // namespace

// The tweak points stay where they are when the length changes, so a length
// that leaves one off the hull, or leaves the stern without the curve's end
// point, would make a file that its reader refuses or opens without the
// tweak: while the tweak is on, the length is refused by the tweak, in the
// length fields' unit, with the way to change it. Switched off, the tweak
// does not hold the length: its points, which no longer fit, go with the
// change, and the tweak window proposes new ones when it opens.
TEST_F(DesignEditJudgeTest, ALengthATweakInUseCannotFollowIsRefusedWithTheWayOut)
{
    const struct {
        const char* what;
        bool rocker;
        int length;
        const char* refusal;
    } cases[] = {
        {"rocker, shorter", true, 4960,
         "The hull cannot be made 496 cm long while the rocker tweak is on, whose points are set for the hull as it "
         "is, 500 cm long: the design puts rocker tweak point 5 at station 500 cm, outside the hull (0 to 496 cm). "
         "To change the length, first switch the rocker tweak off in its window (Tweak > Rocker)."},
        // The leave follows the shorter hull to 480 cm, where no rocker point
        // stands either: the length typed is what the refusal names, with
        // the first point the hull no longer reaches, the leave point.
        {"rocker, shorter than the leave", true, 4900,
         "The hull cannot be made 490 cm long while the rocker tweak is on, whose points are set for the hull as it "
         "is, 500 cm long: the design puts rocker tweak point 4 at station 495 cm, outside the hull (0 to 490 cm). "
         "To change the length, first switch the rocker tweak off in its window (Tweak > Rocker)."},
        {"rocker, longer", true, 9985,
         "The hull cannot be made 998.5 cm long while the rocker tweak is on, whose points are set for the hull as it "
         "is, 500 cm long: the design's rocker tweak points could not be used once it is opened again: the end points "
         "are missing (the last, point 5, stands at station 500 cm, and the hull is 998.5 cm long). To change the "
         "length, first switch the rocker tweak off in its window (Tweak > Rocker)."},
        {"seam width, shorter", false, 4960,
         "The hull cannot be made 496 cm long while the seam-width tweak is on, whose points are set for the hull as "
         "it is, 500 cm long: the design puts seam width tweak point 5 at station 500 cm, outside the hull (0 to "
         "496 cm). To change the length, first switch the seam-width tweak off in its window (Tweak > Seam Width)."},
        {"seam width, longer", false, 5200,
         "The hull cannot be made 520 cm long while the seam-width tweak is on, whose points are set for the hull as "
         "it is, 500 cm long: the design's seam width tweak points could not be used once it is opened again: the end "
         "points are missing (the last, point 5, stands at station 500 cm, and the hull is 520 cm long). To change "
         "the length, first switch the seam-width tweak off in its window (Tweak > Seam Width)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(tutorWith(c.rocker));
        const QString refusal = judged([&](const DesignWrite& write) { lengthTo(write, c.length); });
        EXPECT_EQ(refusal.toStdString(), std::string(c.refusal));
        EXPECT_EQ(core.coreNow_Int.get2(W::iLength), 5000);
    }
}

TEST_F(DesignEditJudgeTest, ALengthIsKeptOnceTheTweakIsSwitchedOff)
{
    for (const bool rocker : {true, false}) {
        for (const int length : {4960, 5200}) {
            SCOPED_TRACE((rocker ? "rocker " : "seam width ") + std::to_string(length));
            DesignFileContent c = tutorWith(rocker);
            c.values[rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse] = 0;
            open(c);
            EXPECT_EQ(judged([&](const DesignWrite& write) { lengthTo(write, length); }).toStdString(), "");
            EXPECT_EQ(core.coreNow_Int.get2(W::iLength), length);
            // The file's points, set for the hull as it was, are proposed
            // anew for the hull as it is, told: never dropped in silence.
            const DesignFileContent saved = DesignFileWriter::contentToSave(core);
            const QList<QPoint>& points = rocker ? saved.rocker : saved.seamWidth;
            ASSERT_FALSE(points.isEmpty());
            EXPECT_EQ(points.last().x(), length);
            EXPECT_EQ(dialogs.messages.join('|').count(QStringLiteral("points are proposed anew")), 1)
                << dialogs.messages.join('|').toStdString();
            dialogs.messages.clear();
        }
    }
}

// A tweak in use keeps the stations its points are set for: moving the
// waterline's ends, the greatest draft or the seam's greatest width away
// from the point set there is refused by the tweak, with the point and the
// way out. Switched off, the tweak holds nothing: the move is kept, and the
// points set for the old station are proposed anew, told.
TEST_F(DesignEditJudgeTest, AStationATweakIsSetForMovesOnlyOnceTheTweakIsOff)
{
    const struct {
        const char* what;
        bool rocker;
        int row;
        int station;
        const char* refusal;
    } cases[] = {
        {"entry", true, W::iEnter, 300,
         "The waterline's entry cannot move to 30 cm while the rocker tweak is on, whose points are set for it as it "
         "is, at 20 cm: its entry point stays at 20 cm. To move it, first switch the rocker tweak off in its window "
         "(Tweak > Rocker)."},
        {"greatest draft", true, W::iRockLocMaxDrft, 2500,
         "The greatest draft cannot move to 250 cm while the rocker tweak is on, whose points are set for it as it "
         "is, at 270 cm: its low point stays at 270 cm. To move it, first switch the rocker tweak off in its window "
         "(Tweak > Rocker)."},
        {"leave", true, W::iLeave, 4800,
         "The waterline's leave cannot move to 480 cm while the rocker tweak is on, whose points are set for it as it "
         "is, at 495 cm: its leave point stays at 495 cm. To move it, first switch the rocker tweak off in its "
         "window (Tweak > Rocker)."},
        {"seam's greatest width", false, W::iSeamLocMaxWth, 3000,
         "The seam's greatest width cannot move to 300 cm while the seam-width tweak is on, whose points are set for "
         "it as it is, at 320 cm: its widest point stays at 320 cm. To move it, first switch the seam-width tweak "
         "off in its window (Tweak > Seam Width)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesignFileContent on = tutorWith(c.rocker);
        open(on);
        EXPECT_EQ(judged(setting({{c.row, c.station}})).toStdString(), std::string(c.refusal));
        EXPECT_EQ(core.coreNow_Int.get2(c.row), on.values[static_cast<size_t>(c.row)]);

        DesignFileContent off = on;
        off.values[c.rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse] = 0;
        open(off);
        EXPECT_EQ(judged(setting({{c.row, c.station}})).toStdString(), "");
        EXPECT_EQ(core.coreNow_Int.get2(c.row), c.station);
        const DesignFileContent saved = DesignFileWriter::contentToSave(core);
        const QList<QPoint>& points = c.rocker ? saved.rocker : saved.seamWidth;
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const QPoint& p) { return p.x() == c.station; }))
            << "the points are proposed anew for the new station";
        EXPECT_EQ(dialogs.messages.join('|').count(QStringLiteral("points are proposed anew")), 1)
            << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
        Kayak reopened(Kayak::Memory::None);
        DesignFileReader::apply(fixtureWrite(), *reopened.kayakCore, saved, QString());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}

// The seam-width tweak's fixed points also hold the seam's widths: the ends
// at its end width, the widest point at half its greatest width. A width
// they cannot follow is refused while the tweak is on, typed or brought by a
// wider waterline, naming every value the edit changed; a width they still
// fit (an odd one, half in whole mm) and any width with the tweak off is
// kept.
TEST_F(DesignEditJudgeTest, ASeamWidthTheTweakInUseCannotFollowIsRefusedWithTheWayOut)
{
    const char* const wayOut = " To change it, first switch the seam-width tweak off in its window (Tweak > Seam Width).";
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> edit;
        std::string refusal;
    } cases[] = {
        {"greatest width typed", {{W::iSeamMaxWth, 600}},
         std::string("The seam's greatest width cannot be made 60 cm while the seam-width tweak is on, whose points "
                     "are set for it as it is, 58 cm: its widest point, at station 320 cm, stays 29 cm wide on each "
                     "side.")
             + wayOut + " It comes with the seam's greatest width at 60 cm (it was 58 cm)."},
        {"greatest width with the waterline", {{W::iWtrLnMaxWth, 580}, {W::iSeamMaxWth, 590}},
         std::string("The seam's greatest width cannot be made 59 cm while the seam-width tweak is on, whose points "
                     "are set for it as it is, 58 cm: its widest point, at station 320 cm, stays 29 cm wide on each "
                     "side.")
             + wayOut
             + " It comes with the seam's greatest width at 59 cm (it was 58 cm) and the waterline's greatest width "
               "at 58 cm (it was 53 cm)."},
        {"end width", {{W::iMinSeamHalf, 10}},
         std::string("The minimum seam width cannot be made 2 cm while the seam-width tweak is on, whose points are "
                     "set for it as it is, 1 cm: its end points stay 0.5 cm wide on each side.")
             + wayOut + " It comes with the minimum seam width at 2 cm (it was 1 cm)."},
        {"an odd width the points still fit", {{W::iSeamMaxWth, 581}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The seam's ends as wide as the tweak's end points.
        DesignFileContent on = tutorWith(false);
        on.values[W::iMinSeamHalf] = 5;
        ASSERT_EQ(on.values[W::iSeamMaxWth], 580);
        ASSERT_EQ(on.values[W::iWtrLnMaxWth], 530);
        open(on);
        EXPECT_EQ(judged(setting(c.edit)).toStdString(), c.refusal);
        for (const auto& [row, value] : c.edit)
            EXPECT_EQ(core.coreNow_Int.get2(row), c.refusal.empty() ? value : on.values[static_cast<size_t>(row)]);
        EXPECT_EQ(DesignFileWriter::contentToSave(core).seamWidth, on.seamWidth) << "the points stay as they were";

        DesignFileContent off = on;
        off.values[W::iTwkSmWthInUse] = 0;
        open(off);
        EXPECT_EQ(judged(setting(c.edit)).toStdString(), "");
        for (const auto& [row, value] : c.edit)
            EXPECT_EQ(core.coreNow_Int.get2(row), value);
    }
}

// The rocker tweak's fixed points hold the rocker's heights: the ends at the
// seam's end heights, the low point at the greatest draft. While the tweak
// is on, a height they cannot follow is refused, naming every value the
// edit changed, with the way out: kept, its window would switch the tweak
// off and start over as it opens, and the design would open again so. With
// the tweak off, or a height its point already stands at, the edit is kept.
TEST_F(DesignEditJudgeTest, ARockerHeightTheTweakInUseCannotFollowIsRefusedWithTheWayOut)
{
    const char* const wayOut = " To change it, first switch the rocker tweak off in its window (Tweak > Rocker).";
    const struct {
        const char* what;
        int row;
        int value;
        std::string refusal;
    } cases[] = {
        {"draft deeper", W::iRockMaxDrft, 150,
         std::string("The draft cannot be made 15 cm while the rocker tweak is on, whose points are set for it as "
                     "it is, 14 cm: its low point, at station 270 cm, stays 14 cm deep.")
             + wayOut + " It comes with the draft at 15 cm (it was 14 cm)."},
        {"draft shallower", W::iRockMaxDrft, 130,
         std::string("The draft cannot be made 13 cm while the rocker tweak is on, whose points are set for it as "
                     "it is, 14 cm: its low point, at station 270 cm, stays 14 cm deep.")
             + wayOut + " It comes with the draft at 13 cm (it was 14 cm)."},
        {"bow seam lower", W::iSeamHtBow, 320,
         std::string("The bow seam height cannot be made 32 cm while the rocker tweak is on, whose points are set for "
                     "it as it is, 33 cm: its bow end point stays 33 cm high.")
             + wayOut + " It comes with the bow seam height at 32 cm (it was 33 cm)."},
        {"stern seam higher", W::iSeamHtStern, 190,
         std::string("The stern seam height cannot be made 19 cm while the rocker tweak is on, whose points are set "
                     "for it as it is, 18 cm: its stern end point stays 18 cm high.")
             + wayOut + " It comes with the stern seam height at 19 cm (it was 18 cm)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesignFileContent on = tutorWith(true);
        open(on);
        EXPECT_EQ(judged(setting({{c.row, c.value}})).toStdString(), c.refusal);
        EXPECT_EQ(core.coreNow_Int.get2(c.row), on.values[static_cast<size_t>(c.row)]);
        EXPECT_EQ(DesignFileWriter::contentToSave(core).rocker, on.rocker) << "the points stay as they were";
        EXPECT_EQ(core.coreNow_Int.get2(W::iTwkRockInUse), 1);

        DesignFileContent off = on;
        off.values[W::iTwkRockInUse] = 0;
        open(off);
        EXPECT_EQ(judged(setting({{c.row, c.value}})).toStdString(), "");
        EXPECT_EQ(core.coreNow_Int.get2(c.row), c.value);
    }
    // The bow seam lowered to where the tweak's bow end already stands.
    DesignFileContent lowBow = tutorWith(true);
    lowBow.rocker.front().setY(320);
    open(lowBow);
    EXPECT_EQ(judged(setting({{W::iSeamHtBow, 320}})).toStdString(), "");
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamHtBow), 320);
}

// Every value of the design, a step either way and a seeded random run of
// such steps, from the tutor with either tweak in use and with both: a
// command the door keeps leaves each tweak in use with its fixed points
// where the design's lines put them, so its window, opening, keeps it as it
// is; a command it refuses leaves the design as it was.
TEST_F(DesignEditJudgeTest, NoKeptEditLeavesATweakInUseWhereItsWindowWouldStartOver)
{
    std::vector<int> rows;
    for (int row = W::iLength; row < W::iTotDeckPoint; ++row) {
        if (row != W::iDaysSince2010)
            rows.push_back(row);
    }
    const auto fits = [this] {
        QStringList misfits;
        if (core.coreNow_Int.get2(W::iTwkRockInUse) == 1 && kayak.SV->rockerTwk->rockPointCount() > 0)
            misfits << kayak.SV->rockerTwk->fixedPointsMisfit();
        if (core.coreNow_Int.get2(W::iTwkSmWthInUse) == 1 && kayak.BV->smWthTwk->seamWidthPointCount() > 0)
            misfits << kayak.BV->smWthTwk->fixedPointsMisfit();
        misfits.removeAll(QString());
        return misfits.join(QStringLiteral("; "));
    };
    const auto step = [this](int row, int by) {
        return [this, row, by](const DesignWrite& write) {
            core.nowInts(write).set2(row, core.coreNow_Int.get2(row) + by);
            kayak.UM->UpdateEverything();
        };
    };
    // The seam's ends as wide as the seam-width tweak's end points.
    DesignFileContent seamWidth = tutorWith(false);
    seamWidth.values[W::iMinSeamHalf] = 5;
    DesignFileContent both = tutorWith(true);
    both.values[W::iMinSeamHalf] = 5;
    both.seamWidth = seamWidth.seamWidth;
    both.values[W::iTotSmWthPoint] = seamWidth.values[W::iTotSmWthPoint];
    both.values[W::iTwkSmWthInUse] = 1;
    const struct {
        const char* name;
        DesignFileContent content;
    } starts[] = {{"rocker in use", tutorWith(true)}, {"seam width in use", seamWidth}, {"both in use", both}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        for (const int row : rows) {
            for (const int by : {-10, -1, 1, 10}) {
                SCOPED_TRACE(W::parameterName(row).toStdString() + " " + std::to_string(by));
                open(start.content);
                ASSERT_EQ(fits().toStdString(), "");
                judged(step(row, by));
                EXPECT_EQ(fits().toStdString(), "");
            }
        }
        // A run of steps, each from where the last left the design.
        std::mt19937 random(20261229);
        open(start.content);
        for (int i = 0; i < 200; ++i) {
            const int row = rows[random() % rows.size()];
            const int by = static_cast<int>(random() % 21) - 10;
            SCOPED_TRACE("step " + std::to_string(i) + ": " + W::parameterName(row).toStdString() + " "
                         + std::to_string(by));
            judged(step(row, by));
            ASSERT_EQ(fits().toStdString(), "");
        }
    }
}

// A seam-width tweak point nudged inward until the seam lies inside the
// waterline there: the design would open again with a narrower waterline
// than the one the edit left. The edit takes the narrowed waterline at once,
// as the plan view's own rule would, and says so; the design then opens
// again as it is held.
TEST_F(DesignEditJudgeTest, AnEditTakesTheWaterlineTheRuleWouldNarrowItToOnOpening)
{
    open(tutorWith(false));
    const int width = core.coreNow_Int.get2(W::iWtrLnMaxWth);
    TwkSmWthBez& curve = *kayak.BV->smWthTwk;
    QString applied;
    const W::CopyParts before = core.keepNow();
    // The point ahead of the widest drawn in by 40 mm: the seam then lies
    // inside the waterline there.
    curve.seamWidthPoints(fixtureWrite()).set2(1, 200);
    curve.setNeedToRecalcCP(true);
    curve.calcAllControlPointsSmoothKnife();
    kayak.UM->ItemChanged(QStringLiteral("twkSmWth"));
    kayak.UM->UpdateEverything();
    const QString refusal = DesignEditJudge::judge(kayak, before, fixtureWrite(), &applied);
    ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    const int narrowed = core.coreNow_Int.get2(W::iWtrLnMaxWth);
    EXPECT_LT(narrowed, width);
    // In centimetres, as the plan view shows widths, and the point moved
    // named with where it was: 240 mm on each side drawn in to 200 mm.
    EXPECT_EQ(applied.toStdString(), QStringLiteral("The waterline was wider than the seam line, so its greatest width "
                                                    "was narrowed from %1 cm to %2 cm. It came with seam-width tweak "
                                                    "point 2, at station 150 cm, at 20 cm wide on each side (it was 24 "
                                                    "cm wide on each side).")
                                         .arg(width / 10.0)
                                         .arg(narrowed / 10.0)
                                         .toStdString());
    EXPECT_EQ(curve.seamWidthPoints().get2(1), 200) << "the edit itself stays";

    // What a save writes opens again at the width held, with no word.
    const DesignFileContent saved = DesignFileWriter::contentToSave(core);
    const DesignGate::Verdict reopened =
        DesignGate::judge(saved);
    EXPECT_TRUE(reopened.refusal.isEmpty()) << reopened.refusal.toStdString();
    EXPECT_EQ(reopened.waterlineWidth, narrowed);
    EXPECT_TRUE(reopened.notices.isEmpty()) << reopened.notices.join(QLatin1Char('|')).toStdString();
}

// A design read with its greatest section larger than its box (the tutor
// saved with a waterline 50 mm wide: 51000 mm² over 50 by 140 mm) opened
// with a notice; it stays editable, and only an edit that makes its midship
// section coefficient larger is refused.
TEST_F(DesignEditJudgeTest, ADesignThatOpenedBeyondItsBoxStaysEditableButGetsNoWorse)
{
    DesignFileContent narrow = tutorWith(true);
    narrow.values[W::iWtrLnMaxWth] = 50;
    open(narrow);
    EXPECT_TRUE(judged([&](const DesignWrite& write) {
                    core.nowInts(write).set2(W::iSeamHt_B, 70);
                    kayak.UM->ItemChanged(QStringLiteral("iSb"));
                    kayak.UM->UpdateEverything();
                }).isEmpty());
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamHt_B), 70);
    const QString refusal = judged([&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iCA_MaxArea, 52000);
        kayak.UM->ItemChanged(QStringLiteral("iMaxArea"));
        kayak.UM->UpdateEverything();
    });
    // 52000 / (50 * 140) = 7.4286; the box holds 50 x 140 = 7000 mm².
    EXPECT_TRUE(refusal.startsWith(QStringLiteral(
        "The design's greatest section, at station 320 cm, would hold 520 cm², more than its waterline beam (5 cm) "
        "times its draft (14 cm): a midship section coefficient of 7.429. Make the greatest section area no larger "
        "than 70 cm² (a lighter displacement makes it smaller), or give the waterline more beam or the hull more "
        "draft.")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("the greatest section area at 520 cm² (it was 510 cm²)")))
        << refusal.toStdString();
}

// A station a tweak in use is set for, moved with the tweak on: one refusal
// in one sentence, with the point that stays and the way out, whether no
// point stands at the new station or a point stands there that does not fit
// (at the wrong height or width). Which of the two it is cannot be seen in
// the window the station is typed in.
TEST_F(DesignEditJudgeTest, AStationATweakIsSetForIsRefusedAlikeWhateverStandsAtItsNewStation)
{
    const QString sentence = QStringLiteral(
        "%1 cannot move to %2 while the %3 is on, whose points are set for it as it is, at %4: its %5 stays at %4. "
        "To move it, first switch the %3 off in its window (%6).");
    const QString rocker = QStringLiteral("rocker tweak");
    const QString seam = QStringLiteral("seam-width tweak");
    const struct {
        const char* what;
        bool rocker;
        int row;
        // A station where no point stands, and one where a point stands
        // that does not fit there.
        int none;
        int unfit;
        QString refusal;
    } cases[] = {
        {"entry", true, W::iEnter, 300, 240,
         sentence.arg("The waterline's entry", "%1", rocker, "20 cm", "entry point", "Tweak > Rocker")},
        {"greatest draft", true, W::iRockLocMaxDrft, 2600, 2500,
         sentence.arg("The greatest draft", "%1", rocker, "270 cm", "low point", "Tweak > Rocker")},
        {"leave", true, W::iLeave, 4850, 4800,
         sentence.arg("The waterline's leave", "%1", rocker, "495 cm", "leave point", "Tweak > Rocker")},
        {"seam's greatest width", false, W::iSeamLocMaxWth, 3000, 4200,
         sentence.arg("The seam's greatest width", "%1", seam, "320 cm", "widest point", "Tweak > Seam Width")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignFileContent on = tutorWith(c.rocker);
        if (c.rocker) {
            on.rocker = {{0, 330}, {200, 0}, {240, -5}, {2500, -130}, {2700, -140}, {4800, -10}, {4950, 0},
                         {5000, 180}};
            on.values[W::iTotRockPoint] = static_cast<int>(on.rocker.size());
        }
        for (const int station : {c.none, c.unfit}) {
            SCOPED_TRACE(station);
            open(on);
            ASSERT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(judged(setting({{c.row, station}})).toStdString(),
                      c.refusal.arg(MeasureText::centimetres(station)).toStdString());
            EXPECT_EQ(core.coreNow_Int.get2(c.row), on.values[static_cast<size_t>(c.row)]);
        }
    }
}

// What a rule moved is named point by point with where it stood and how
// high, then and now: a point moved along the hull and up names both, one
// moved one way names that way alone.
TEST_F(DesignEditJudgeTest, APointMovedIsNamedByEveryWayItMoved)
{
    open(tutorWith(true));
    const struct {
        const char* name;
        QPoint to;
        const char* told;
    } cases[] = {
        {"along and up", {260, 40}, "rocker tweak point 2 at station 26 cm, 4 cm high (it was station 20 cm, 0 cm high)"},
        {"along alone", {260, 0}, "rocker tweak point 2 at station 26 cm (it was station 20 cm)"},
        {"up alone", {200, -25}, "rocker tweak point 2, at station 20 cm, at -2.5 cm high (it was 0 cm high)"},
    };
    const W::CopyParts before = core.keepNow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core.putBackNow(fixtureWrite(), before);
        Int2Array points = kayak.SV->rockerTwk->rockPoints();
        points.set1(1, c.to.x());
        points.set2(1, c.to.y());
        kayak.SV->rockerTwk->takePoints(fixtureWrite(), points);
        EXPECT_EQ(DesignEditJudge::valuesChangedFrom(kayak, before).toStdString(), c.told);
    }
}
