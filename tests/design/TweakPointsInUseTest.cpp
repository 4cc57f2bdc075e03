// A tweak's points by every route that brings them into use or reaches them
// after the entry: a rocker tweak in use meets the profile's rules wherever
// its points come into use (the switch, a command, the window leaving, the
// entry), told in one box and never kept untold; a tweak window opened after
// an entry finds nothing the entry did not decide, and a tweak the entry
// kept as it came is judged after every edit as its save would be as it
// opens; a short file's points of a tweak switched off are told, never
// dropped in silence, and a switch reading 2 is not told as switched off by
// the raise; a refused command puts back whose points they are with the
// points. Each design kept is what its save opens as.

#include "GeneratedDesignFiles.h"
#include "ReadDesignCheck.h"

#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "design/RockerTweakRules.h"
#include "design/SeamWidthTweakRules.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using W = WriteReadCore;

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);

QString caseFile(const char* name)
{
    return QDir(entered).filePath(QLatin1String(name));
}

class TweakPointsInUse : public ReadCheck::ReadDesignCheck {
protected:
    // What a command or an entry told: the texts of every box since `from`.
    QStringList toldSince(qsizetype from) const
    {
        QStringList out;
        for (const DialogService::Message& box : dialogs.boxes.mid(from))
            out << box.text;
        return out;
    }

    DesignDoor::Outcome command(const std::function<void(const DesignWrite&)>& change)
    {
        return DesignDoor::run(*app.Vorn, change);
    }

    TwkRckBez& rocker() { return *core().rockerCurve(); }
    TwkSmWthBez& seamWidth() { return *core().seamWidthCurve(); }
    int rockerSwitch() { return core().coreNow_Int.get2(W::iTwkRockInUse); }

    // The design held is what its save opens as: the values, both tweaks'
    // points and every figure the windows read, the save telling nothing
    // but the solver's report of its hull.
    void expectHeldAsSaved(const std::string& what)
    {
        SCOPED_TRACE(what);
        app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
        const std::vector<double> held = ReadCheck::figures(*app.Vorn);
        const DesignState state = DesignState::of(core());
        const QString saved = folder.filePath(QStringLiteral("saved-%1").arg(++saves));
        ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }))
            << toldSince(from).join('|').toStdString();
        for (const QString& text : toldSince(from)) {
            EXPECT_FALSE(text.contains(QStringLiteral("tweak")))
                << "the save opens telling of a tweak: " << text.toStdString();
        }
        ReadCheck::expectSameValues(DesignState::of(*fresh.kayakCore), state);
        EXPECT_EQ(DesignState::points(fresh.kayakCore->rockerCurve()->rockPoints()), state.rocker);
        EXPECT_EQ(DesignState::points(fresh.kayakCore->seamWidthCurve()->seamWidthPoints()), state.seamWidth);
        EXPECT_TRUE(ReadCheck::figures(fresh) == held) << "the save opens with other figures";
    }

    // The tutor with its entry 1 cm from the bow (as the curve of areas
    // holds an entry typed at 0.5 cm) and the rocker points the window
    // proposes for it: the curve the proposal makes there loops back at
    // 1 cm, which the profile's repairs do not mend.
    DesignFixtures::Design tutorWithLoopingProposal()
    {
        DesignFixtures::Design d = DesignFixtures::tutor();
        d.name = QStringLiteral("Petrel");
        d.values[W::iEnter] = 10;
        return GeneratedDesignFiles::withProposals(d);
    }

    int saves = 0;
};


// The tutor with the seam-width points its window proposes, one point moved
// as `shape` says, the tweak switched as given.
DesignFixtures::Design tutorWithSeamWidth(const std::function<void(QList<QPoint>&)>& shape, int onOff)
{
    DesignFixtures::Design d = GeneratedDesignFiles::tutorWithProposals();
    d.name = QStringLiteral("Petrel");
    d.seamWidth = {{0, 0},      {28, 9},     {330, 90},   {1040, 214}, {1700, 268}, {3200, 290},
                   {3840, 249}, {4100, 213}, {4470, 145}, {4810, 62},  {4973, 11},  {5000, 0}};
    shape(d.seamWidth);
    d.values[W::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    d.values[W::iTwkSmWthInUse] = onOff;
    return d;
}

// Seam-width points in use that break a rule of the seam, each with the
// rule's words: a curve that loops back next to the bow, one that bulges
// past the designated wide point by more than the seam's repair takes
// back, and one drawn in to the centreline.
struct SeamRuleCase {
    const char* what;
    std::function<void(QList<QPoint>&)> shape;
    const char* rule;
};

const SeamRuleCase seamRuleCases[] = {
    {"a loop next to the bow", [](QList<QPoint>& p) { p.insert(2, QPoint(32, 60)); },
     "A loop was present, reverted to initial points -- Location: 29."},
    {"a bulge past the wide point", [](QList<QPoint>& p) { p[6].setY(400); },
     "A location was wider than the designated wide point, reverted to initial points -- Location: "},
    {"a point drawn in to the centreline", [](QList<QPoint>& p) { p[2].setY(20); },
     "A location was too close to the midline, reverted to initial points -- Location: "},
};

// The tweak's own proposal for the tutor, as the rules' start-over gives it.
QList<QPoint> seamWidthProposal()
{
    return tutorWithSeamWidth([](QList<QPoint>&) {}, 0).seamWidth;
}

const QString loopTold = QStringLiteral("Rocker tweak not in use: a loop was present -- Location: 1");

// The switch turned on over the looping proposal, as the window's check box
// turns it, then the window left: the tweak is taken out of force as the
// switch is committed, told once with the rule and its station; leaving the
// window tells nothing more; the points stay for the designer to mend.
TEST_F(TweakPointsInUse, ARockerTweakSwitchedOnOverALoopIsTakenOutOfForceAndTold)
{
    ASSERT_TRUE(open(write(DesignFixtures::document(tutorWithLoopingProposal(), DesignFixtures::Form::Version1)),
                     ReadCheck::Reader::DesignFile));
    const QList<QPoint> points = DesignState::points(rocker().rockPoints());
    ASSERT_GT(points.size(), 4);
    const qsizetype from = dialogs.boxes.size();
    const DesignDoor::Outcome on = command([&](const DesignWrite& w) { core().nowInts(w).set2(W::iTwkRockInUse, 1); });
    ASSERT_FALSE(on.refused()) << on.refusal.toStdString();
    const QString box = on.boxWith(on.notice);
    const DesignDoor::Outcome left
        = command([&](const DesignWrite& w) { RockerTweakRules::windowLeaves(*app.Vorn, w); });
    ASSERT_FALSE(left.refused()) << left.refusal.toStdString();
    EXPECT_EQ(rockerSwitch(), 0);
    // One box in all: the switch's.
    QStringList told = toldSince(from);
    for (const QString& b : {box, left.boxWith(left.notice)}) {
        if (!b.isEmpty())
            told << b;
    }
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_EQ(told[0].count(loopTold), 1) << told[0].toStdString();
    EXPECT_TRUE(box.contains(loopTold)) << box.toStdString();
    EXPECT_EQ(DesignState::points(rocker().rockPoints()), points);
    expectHeldAsSaved("switched on over a loop");
}

// A file whose rocker tweak is in use over a curve that loops: it opens
// with the tweak out of force, told in its one box with the rule and its
// station, the file's points kept.
TEST_F(TweakPointsInUse, AFileWhoseRockerTweakInUseBreaksARuleOpensWithItOutOfForceTold)
{
    DesignFixtures::Design d = tutorWithLoopingProposal();
    d.values[W::iTwkRockInUse] = 1;
    const qsizetype from = dialogs.boxes.size();
    ASSERT_TRUE(
        open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)), ReadCheck::Reader::DesignFile));
    const QStringList told = toldSince(from);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_EQ(told[0].count(loopTold), 1) << told[0].toStdString();
    EXPECT_EQ(rockerSwitch(), 0);
    EXPECT_EQ(DesignState::points(rocker().rockPoints()), d.rocker);
    expectHeldAsSaved("a file in use over a loop");
}

// The tutor with both tweaks in use whose rocker points lift the keel above
// the water inside the waterline: the entry takes the rocker tweak out of
// force with its rule told, in the one box that tells the seam-width
// tweak's start-over, and its hull is the one without it.
TEST_F(TweakPointsInUse, AFileWhoseRockerTweakLiftsTheKeelAboveTheWaterOpensWithItOutOfForce)
{
    const qsizetype from = dialogs.boxes.size();
    ASSERT_TRUE(open(caseFile("seam-width-kept-then-started-over.xml"), ReadCheck::Reader::DesignFile));
    const QStringList told = toldSince(from);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_EQ(told[0].count(QStringLiteral("Rocker tweak not in use: ")), 1) << told[0].toStdString();
    EXPECT_EQ(rockerSwitch(), 0);
    // No station of the hull held is lifted out of the water inside the
    // waterline.
    for (int station = app.Vorn->storedNow(W::iEnter) + 10; station < app.Vorn->storedNow(W::iLeave); station += 10)
        ASSERT_GE(app.Vorn->SV->rDraftAtPoint(station), -0.5) << "at station " << station;
    expectHeldAsSaved("seam-width-kept-then-started-over.xml");
}

// The tutor's proposal in use, its window opened, its second point pushed
// down to (28, 1) mm, under the bow's bulge, and the window left: the profile's repairs move it
// as the window's commit brings it into use, told in the leaving's box, and
// the save opens with the points as repaired.
TEST_F(TweakPointsInUse, ARockerPointInUsePushedUnderTheBulgeIsRepairedAndToldAsTheWindowIsLeft)
{
    DesignFixtures::Design d = GeneratedDesignFiles::tutorWithProposals();
    d.name = QStringLiteral("Petrel");
    d.values[W::iTwkRockInUse] = 1;
    ASSERT_TRUE(
        open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)), ReadCheck::Reader::DesignFile));
    ASSERT_EQ(rockerSwitch(), 1);
    ASSERT_FALSE(command([&](const DesignWrite& w) { RockerTweakRules::windowOpens(*app.Vorn, w); }).refused());
    ASSERT_FALSE(rocker().isIndexFixed(1));
    const DesignDoor::Outcome pushed = command([&](const DesignWrite& w) {
        rocker().rockX_Change(w, 1, 28 - rocker().getRockX(1));
        rocker().rockY_Change(w, 1, 1 - rocker().getRockY(1));
        rocker().reDoControlPoints();
    });
    ASSERT_FALSE(pushed.refused()) << pushed.refusal.toStdString();
    ASSERT_EQ(QPoint(rocker().getRockX(1), rocker().getRockY(1)), QPoint(28, 1));
    const DesignDoor::Outcome left
        = command([&](const DesignWrite& w) { RockerTweakRules::windowLeaves(*app.Vorn, w); });
    ASSERT_FALSE(left.refused()) << left.refusal.toStdString();
    EXPECT_NE(QPoint(rocker().getRockX(1), rocker().getRockY(1)), QPoint(28, 1));
    EXPECT_TRUE(left.boxWith(left.notice)
                    .contains(QStringLiteral("The rocker tweak's points are moved as the profile's rules move them")))
        << left.boxWith(left.notice).toStdString();
    expectHeldAsSaved("a point pushed under the bulge");
}

// A file whose seam-width tweak is in use over points that break a rule of
// the seam: it opens with the tweak out of force and its points reverted to
// those first proposed, told in its one box with the rule and its station.
TEST_F(TweakPointsInUse, AFileWhoseSeamWidthTweakInUseBreaksARuleOpensWithItOutOfForceTold)
{
    for (const SeamRuleCase& c : seamRuleCases) {
        SCOPED_TRACE(c.what);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(open(write(DesignFixtures::document(tutorWithSeamWidth(c.shape, 1), DesignFixtures::Form::Version1)),
                         ReadCheck::Reader::DesignFile));
        const QStringList told = toldSince(from);
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        EXPECT_EQ(told[0].count(QLatin1String(c.rule)), 1) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("The seam-width tweak is switched off."))) << told[0].toStdString();
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 0);
        EXPECT_EQ(DesignState::points(seamWidth().seamWidthPoints()), seamWidthProposal());
        expectHeldAsSaved(c.what);
    }
}

// The proposal in use, its window opened, one point moved with the tweak on
// into each shape (each move a command of its own, none told: a nudge is
// settled as the window is left), then the window left: its commit takes
// the tweak out of force, told once with the rule, and reverts the points.
TEST_F(TweakPointsInUse, SeamWidthPointsInUseMovedToBreakARuleAreTakenOutOfForceAsTheWindowIsLeft)
{
    const QList<QPoint> proposal = seamWidthProposal();
    for (const SeamRuleCase& c : seamRuleCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(write(DesignFixtures::document(tutorWithSeamWidth([](QList<QPoint>&) {}, 1),
                                                        DesignFixtures::Form::Version1)),
                         ReadCheck::Reader::DesignFile));
        ASSERT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
        ASSERT_FALSE(command([&](const DesignWrite& w) { SeamWidthTweakRules::windowOpens(*app.Vorn, w); }).refused());
        QList<QPoint> target = proposal;
        c.shape(target);
        // A loop's inserted point is reached by moving the proposal's second
        // inner point there; the others move the point the shape moves.
        const qsizetype from = dialogs.boxes.size();
        for (int i = 0; i < proposal.size(); ++i) {
            const QPoint to = target.size() == proposal.size() ? target[i] : (i == 2 ? target[2] : proposal[i]);
            if (to == proposal[i])
                continue;
            const DesignDoor::Outcome moved = command([&](const DesignWrite& w) {
                seamWidth().smWthX_Change(w, i, to.x() - seamWidth().getSmWthX(i));
                seamWidth().smWthY_Change(w, i, to.y() - seamWidth().getSmWthY(i));
                seamWidth().reDoControlPoints();
            });
            ASSERT_FALSE(moved.refused()) << moved.refusal.toStdString();
        }
        EXPECT_EQ(toldSince(from), QStringList()) << "a nudge was told before the window was left";
        ASSERT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
        const DesignDoor::Outcome left
            = command([&](const DesignWrite& w) { SeamWidthTweakRules::windowLeaves(*app.Vorn, w); });
        ASSERT_FALSE(left.refused()) << left.refusal.toStdString();
        // One box, the leaving's.
        const QStringList told = toldSince(from);
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        const QString& box = told[0];
        EXPECT_EQ(box.count(QLatin1String(c.rule)), 1) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("The seam-width tweak is switched off."))) << box.toStdString();
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 0);
        EXPECT_EQ(DesignState::points(seamWidth().seamWidthPoints()), proposal);
        expectHeldAsSaved(c.what);
    }
}

// Points a file holds switched off whose curve bulges a few millimetres past
// the seam's widest, which the seam's repair takes back: they stay as the
// file holds them while the tweak is off; switched on, the switch's commit
// pulls them under the widest, told in the switch's box, and the tweak
// stays on. Only looked at, the window then tells nothing more.
TEST_F(TweakPointsInUse, SeamWidthPointsSwitchedOnAreRepairedAndToldWithTheSwitch)
{
    const DesignFixtures::Design d = tutorWithSeamWidth([](QList<QPoint>& p) { p[6].setY(300); }, 0);
    ASSERT_TRUE(
        open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)), ReadCheck::Reader::DesignFile));
    ASSERT_EQ(DesignState::points(seamWidth().seamWidthPoints()), d.seamWidth);
    const qsizetype from = dialogs.boxes.size();
    const DesignDoor::Outcome on
        = command([&](const DesignWrite& w) { core().nowInts(w).set2(W::iTwkSmWthInUse, 1); });
    ASSERT_FALSE(on.refused()) << on.refusal.toStdString();
    const QString box = on.boxWith(on.notice);
    EXPECT_TRUE(box.contains(QStringLiteral("The seam-width tweak's points are moved as the seam's rules move them")))
        << box.toStdString();
    EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
    // The point is pulled down, by no more than the repair's passes, and
    // now lies within the half seam's allowance.
    const int y = seamWidth().getSmWthY(6);
    EXPECT_LT(y, 300);
    EXPECT_GE(y, 300 - 71);
    for (int x = 3200; x <= 5000; x += 10)
        ASSERT_LE(seamWidth().rY_AtPointX(x), 290.1 + 1e-9) << "at station " << x;
    for (const bool opens : {true, false}) {
        const DesignDoor::Outcome looked = command([&](const DesignWrite& w) {
            if (opens)
                SeamWidthTweakRules::windowOpens(*app.Vorn, w);
            else
                SeamWidthTweakRules::windowLeaves(*app.Vorn, w);
        });
        EXPECT_FALSE(looked.refused());
        EXPECT_TRUE(looked.reportAloneWith(looked.notice)) << looked.boxWith(looked.notice).toStdString();
    }
    EXPECT_EQ(toldSince(from), QStringList());
    expectHeldAsSaved("switched on over a small bulge");
}

// An edit of the lines a tweak in use must keep inside, its points left
// where they are, over start designs with either tweak in use (the tutor,
// and the tutor with its other side and deck families): where the edit
// makes the curve newly break a rule of the profile or of the seam, it is
// refused with the rule, where, and the way out, and the design stays as it
// was; otherwise it is kept, and its save opens with the tweak in use as
// held.
TEST_F(TweakPointsInUse, AnEditThatMakesATweakInUseNewlyBreakARuleIsRefusedWithTheWayOut)
{
    struct Start {
        const char* what;
        bool rocker;
        int sideType;
        int deckType;
    };
    const Start starts[] = {
        {"the tutor, its rocker tweak in use", true, -1, -1},
        {"the tutor, its seam-width tweak in use", false, -1, -1},
        {"the tutor with side family 0 and deck family 1, its rocker tweak in use", true, 0, 1},
        {"the tutor with side family 0 and deck family 1, its seam-width tweak in use", false, 0, 1},
    };
    struct Edit {
        const char* what;
        bool rocker;  // the tweak whose rules it reaches
        int row;
        int to;
        const char* rule;  // empty: kept
    };
    const Edit edits[] = {
        {"the bow seam height's shape factor 260", true, W::iSeamHt_B, 260,
         "the rocker rises above the seam ahead of the waterline at station 0 cm"},
        {"the stern seam height's shape factor 550", true, W::iSeamHt_S, 550,
         "the rocker rises above the seam aft of the waterline at station 500 cm"},
        {"the mid-bow seam height's shape factor 280", true, W::iSeamHt_mB, 280, ""},
        {"the bow seam width's shape factor 110", false, W::iSeamWth_B, 110,
         "the seam would come too close to the midline at station "},
        {"the stern seam width's shape factor 115", false, W::iSeamWth_S, 115,
         "the seam would come too close to the midline at station "},
        {"the mid-bow seam width's shape factor 230", false, W::iSeamWth_mB, 230, ""},
    };
    for (const Start& start : starts) {
        for (const Edit& edit : edits) {
            if (edit.rocker != start.rocker)
                continue;
            const std::string what = std::string(start.what) + ", " + edit.what;
            SCOPED_TRACE(what);
            DesignFixtures::Design d = start.rocker ? GeneratedDesignFiles::tutorWithProposals()
                                                    : tutorWithSeamWidth([](QList<QPoint>&) {}, 1);
            d.name = QStringLiteral("Petrel");
            if (start.rocker)
                d.values[W::iTwkRockInUse] = 1;
            if (start.sideType >= 0)
                d.values[W::iSideType] = start.sideType;
            if (start.deckType >= 0)
                d.values[W::iDeckType] = start.deckType;
            ASSERT_TRUE(open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)),
                             ReadCheck::Reader::DesignFile));
            const int switchRow = start.rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse;
            ASSERT_EQ(core().coreNow_Int.get2(switchRow), 1);
            const DesignState before = DesignState::of(core());
            const DesignDoor::Outcome edited
                = command([&](const DesignWrite& w) { core().nowInts(w).set2(edit.row, edit.to); });
            if (*edit.rule) {
                ASSERT_TRUE(edited.refused()) << "kept: " << edited.boxWith(edited.notice).toStdString();
                const QString tweak = start.rocker ? QStringLiteral("rocker tweak") : QStringLiteral("seam-width tweak");
                EXPECT_TRUE(edited.refusal.startsWith(QStringLiteral("The %1 is on, and its points would break a rule "
                                                                     "of the design's %2: ")
                                                          .arg(tweak, start.rocker ? "profile" : "seam")))
                    << edited.refusal.toStdString();
                EXPECT_TRUE(edited.refusal.contains(QLatin1String(edit.rule))) << edited.refusal.toStdString();
                EXPECT_TRUE(edited.refusal.contains(
                    QStringLiteral("To make this change, first switch the %1 off in its window (%2).")
                        .arg(tweak, start.rocker ? "Tweak > Rocker" : "Tweak > Seam Width")))
                    << edited.refusal.toStdString();
                ReadCheck::expectSameValues(DesignState::of(core()), before);
                EXPECT_EQ(DesignState::of(core()).rocker, before.rocker);
                EXPECT_EQ(DesignState::of(core()).seamWidth, before.seamWidth);
            } else {
                ASSERT_FALSE(edited.refused()) << edited.refusal.toStdString();
                EXPECT_EQ(core().coreNow_Int.get2(edit.row), edit.to);
            }
            EXPECT_EQ(core().coreNow_Int.get2(switchRow), 1);
            expectHeldAsSaved(what);
        }
    }
}

// The same edits over the same points with their tweak switched off: the
// points shape nothing, so whatever rule they would break in use, every edit
// is kept, the tweak stays off, and the design held is what its save opens
// as.
TEST_F(TweakPointsInUse, AnEditUnderATweakSwitchedOffIsKeptWhateverRuleItsPointsWouldBreak)
{
    const struct {
        const char* what;
        bool rocker;
        int row;
        int to;
    } edits[] = {
        {"the bow seam height's shape factor 260", true, W::iSeamHt_B, 260},
        {"the stern seam height's shape factor 550", true, W::iSeamHt_S, 550},
        {"the bow seam width's shape factor 110", false, W::iSeamWth_B, 110},
        {"the stern seam width's shape factor 115", false, W::iSeamWth_S, 115},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        DesignFixtures::Design d = edit.rocker ? GeneratedDesignFiles::tutorWithProposals()
                                               : tutorWithSeamWidth([](QList<QPoint>&) {}, 0);
        d.name = QStringLiteral("Petrel");
        d.values[W::iTwkRockInUse] = 0;
        d.values[W::iTwkSmWthInUse] = 0;
        ASSERT_TRUE(open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)),
                         ReadCheck::Reader::DesignFile));
        const DesignState before = DesignState::of(core());
        ASSERT_GE(edit.rocker ? before.rocker.size() : before.seamWidth.size(), 3);
        const DesignDoor::Outcome edited
            = command([&](const DesignWrite& w) { core().nowInts(w).set2(edit.row, edit.to); });
        ASSERT_FALSE(edited.refused()) << edited.refusal.toStdString();
        EXPECT_EQ(core().coreNow_Int.get2(edit.row), edit.to);
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkRockInUse), 0);
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 0);
        expectHeldAsSaved(edit.what);
    }
}

// The file whose rocker tweak in use misfits its stern seam (its stern end
// point at 17.5 cm, the seam at 18 cm) and whose seam-width tweak in use
// misfits its 5 mm least seam, both kept as they came by the entry: the
// settling of either tweak's rules, as the rocker window's Test button and a
// tweak window's commit run it, leaves a tweak whose fixed points are off
// their places to the entry and the edits: nothing is told or refused, both
// tweaks stay in use with their points as they came.
TEST_F(TweakPointsInUse, SettlingATweakKeptAsItCameWithItsFixedPointsOffLeavesItAsItCame)
{
    const struct {
        const char* what;
        const TweakRules& rules;
    } tweaks[] = {{"the rocker tweak", RockerTweakRules::rules()},
                  {"the seam-width tweak", SeamWidthTweakRules::rules()}};
    for (const auto& tweak : tweaks) {
        SCOPED_TRACE(tweak.what);
        ASSERT_TRUE(open(caseFile("looked-at-rocker-window-switches-off-tweak-the-entry-kept.xml"),
                         ReadCheck::Reader::DesignFile));
        ASSERT_EQ(rockerSwitch(), 1);
        ASSERT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
        ASSERT_FALSE(tweak.rules.fixedPointsMisfit(*app.Vorn).isEmpty());
        const DesignState entered = DesignState::of(core());
        const qsizetype from = dialogs.boxes.size();
        const DesignDoor::Outcome settled
            = command([&](const DesignWrite& w) { tweak.rules.settleInUse(*app.Vorn, w, true); });
        EXPECT_FALSE(settled.refused()) << settled.refusal.toStdString();
        EXPECT_EQ(toldSince(from).join('|').toStdString(), "");
        EXPECT_EQ(settled.notice.toStdString(), "");
        EXPECT_EQ(rockerSwitch(), 1);
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
        EXPECT_EQ(DesignState::of(core()).rocker, entered.rocker);
        EXPECT_EQ(DesignState::of(core()).seamWidth, entered.seamWidth);
        ReadCheck::expectSameValues(DesignState::of(core()), entered);
    }
}

// Seam-width points in use nudged inside its window to the centreline (a
// nudge is not refused: it is settled as the window is left), then the
// seam's bow shape factor edited, which would break the same rule had the
// curve kept it: the design breaking the rule before the edit is still
// edited; the window's leaving then takes the tweak out of force, told.
TEST_F(TweakPointsInUse, AnEditOfADesignWhoseTweakInUseAlreadyBreaksARuleIsKept)
{
    ASSERT_TRUE(open(write(DesignFixtures::document(tutorWithSeamWidth([](QList<QPoint>&) {}, 1),
                                                    DesignFixtures::Form::Version1)),
                     ReadCheck::Reader::DesignFile));
    ASSERT_FALSE(command([&](const DesignWrite& w) { SeamWidthTweakRules::windowOpens(*app.Vorn, w); }).refused());
    const DesignDoor::Outcome nudged = command([&](const DesignWrite& w) {
        seamWidth().smWthY_Change(w, 2, 20 - seamWidth().getSmWthY(2));
        seamWidth().reDoControlPoints();
    });
    ASSERT_FALSE(nudged.refused()) << nudged.refusal.toStdString();
    const DesignDoor::Outcome edited
        = command([&](const DesignWrite& w) { core().nowInts(w).set2(W::iSeamWth_B, 110); });
    ASSERT_FALSE(edited.refused()) << edited.refusal.toStdString();
    EXPECT_EQ(core().coreNow_Int.get2(W::iSeamWth_B), 110);
    EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
    const qsizetype from = dialogs.boxes.size();
    ASSERT_FALSE(command([&](const DesignWrite& w) { SeamWidthTweakRules::windowLeaves(*app.Vorn, w); }).refused());
    const QStringList told = toldSince(from);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("The seam-width tweak is switched off."))) << told[0].toStdString();
    EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 0);
    expectHeldAsSaved("edited with the tweak already breaking a rule");
}

// Files the entry keeps with a tweak in use (the hull without it is
// refused), each tweak window opened after it, only looked at, then left:
// nothing is told and nothing changes, the designer's points and the switch
// included.
TEST_F(TweakPointsInUse, ATweakWindowOnlyLookedAtAfterTheEntryFindsNothingTheEntryDidNotDecide)
{
    for (const char* name : {"looked-at-rocker-window-switches-off-tweak-the-entry-kept.xml",
                             "looked-at-seam-width-window-tells-waterline-outside-seam.xml"}) {
        for (const bool rockerWindow : {true, false}) {
            const std::string what = std::string(name) + (rockerWindow ? ", the rocker window" : ", the seam width's");
            SCOPED_TRACE(what);
            ASSERT_TRUE(open(caseFile(name), ReadCheck::Reader::DesignFile));
            const DesignState entered = DesignState::of(core());
            const qsizetype from = dialogs.boxes.size();
            QStringList told;
            for (const bool opens : {true, false}) {
                const DesignDoor::Outcome looked = command([&](const DesignWrite& w) {
                    if (rockerWindow && opens)
                        RockerTweakRules::windowOpens(*app.Vorn, w);
                    else if (rockerWindow)
                        RockerTweakRules::windowLeaves(*app.Vorn, w);
                    else if (opens)
                        SeamWidthTweakRules::windowOpens(*app.Vorn, w);
                    else
                        SeamWidthTweakRules::windowLeaves(*app.Vorn, w);
                });
                EXPECT_FALSE(looked.refused()) << looked.refusal.toStdString();
                if (!looked.reportAloneWith(looked.notice))
                    told << looked.boxWith(looked.notice);
            }
            EXPECT_EQ(told + toldSince(from), QStringList());
            EXPECT_EQ(DesignState::of(core()).rocker, entered.rocker);
            EXPECT_EQ(DesignState::of(core()).seamWidth, entered.seamWidth);
            ReadCheck::expectSameValues(DesignState::of(core()), entered);
            expectHeldAsSaved(what);
        }
    }
}

// The file whose seam-width tweak in use misfits its 5 mm least seam (its
// bow end point at 0 mm) and whose hull without that tweak is refused, so
// the entry keeps it as it came. Edits that touch nothing its fit reads,
// one after another, each held as its save opens: the rocker tweak switched
// off (its points, which no longer fit either, proposed anew) still leaves
// the hull without the seam-width tweak refused, so that tweak stays as it
// came; the entry then moved to 200 cm makes that hull one the design
// takes, so the command starts the tweak over, told once with the edit, as
// the save's opening would; a note typed judges nothing anew.
TEST_F(TweakPointsInUse, ATweakKeptAsItCameIsJudgedAfterEveryEditAsItsSaveOpens)
{
    const QString startedOver = QStringLiteral(
        "The seam-width tweak's points no longer fit the design's seam: its bow end point is 0 cm wide on each side, "
        "where the design's seam is 0.5 cm wide on each side. The tweak is switched off, and its points are proposed "
        "anew.");
    const auto rockerOff = [this](const DesignWrite& w) { app.Vorn->SV->setTweakActive(w, false); };
    const auto enterAt200cm = [this](const DesignWrite& w) { core().nowInts(w).set2(W::iEnter, 2000); };
    const auto noteTyped = [this](const DesignWrite& w) { core().nowTexts(w).set2(1, QStringLiteral("A note")); };
    struct Step {
        const char* what;
        std::function<void(const DesignWrite&)> change;
        // The seam-width switch after it.
        int seamWidthInUse;
        bool toldStartedOver;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } sequences[] = {
        {"the rocker switched off, then the entry at 200 cm",
         {{"the rocker off", rockerOff, 1, false}, {"the entry at 200 cm", enterAt200cm, 0, true}}},
        {"a note typed, the rocker switched off, a note typed again, the entry at 200 cm",
         {{"a note typed", noteTyped, 1, false},
          {"the rocker off", rockerOff, 1, false},
          {"a note typed again", noteTyped, 1, false},
          {"the entry at 200 cm", enterAt200cm, 0, true}}},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        ASSERT_TRUE(open(caseFile("looked-at-rocker-window-switches-off-tweak-the-entry-kept.xml"),
                         ReadCheck::Reader::DesignFile));
        ASSERT_EQ(rockerSwitch(), 1);
        ASSERT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), 1);
        const QList<QPoint> seamWidthRead = DesignState::of(core()).seamWidth;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(step.what);
            const qsizetype from = dialogs.boxes.size();
            const DesignDoor::Outcome edited = command(step.change);
            ASSERT_FALSE(edited.refused()) << edited.refusal.toStdString();
            // Without windows the door shows what its steps told itself.
            QStringList told = toldSince(from);
            if (const QString box = edited.boxWith(edited.notice);
                !edited.reportAloneWith(edited.notice) && !told.contains(box))
                told << box;
            EXPECT_EQ(static_cast<int>(told.join('|').count(startedOver)), step.toldStartedOver ? 1 : 0)
                << told.join('|').toStdString();
            EXPECT_EQ(core().coreNow_Int.get2(W::iTwkSmWthInUse), step.seamWidthInUse);
            if (step.seamWidthInUse == 1) {
                EXPECT_EQ(DesignState::of(core()).seamWidth, seamWidthRead) << "the designer's points moved";
            } else {
                EXPECT_EQ(seamWidth().fixedPointsMisfit(), QString());
            }
            expectHeldAsSaved(step.what);
        }
    }
}

// The 20.7 cm file, raised to 40 cm as it enters, with both tweaks'
// switches reading 0, 2 (admitted as off) and 1: the points of a tweak
// switched off are proposed anew, told in its rules' words with the raise's
// box, never dropped in silence, and only a switch reading 1 is told as
// switched off by the raise.
TEST_F(TweakPointsInUse, AShortFilesTweakPointsAreToldAtTheRaiseByTheirSwitch)
{
    const DesignFixtures::Design read
        = GeneratedDesignFiles::designOfFile(caseFile("length-20.7cm-both-tweaks-on.xml"));
    ASSERT_EQ(read.values[W::iLength], 207);
    for (const int flag : {0, 2, 1}) {
        SCOPED_TRACE("switches " + std::to_string(flag));
        DesignFixtures::Design d = read;
        d.values[W::iTwkRockInUse] = flag;
        d.values[W::iTwkSmWthInUse] = flag;
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(
            open(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)), ReadCheck::Reader::DesignFile));
        const QStringList told = toldSince(from);
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        const QString& box = told[0];
        EXPECT_TRUE(box.contains(QStringLiteral("it opens 40 cm long"))) << box.toStdString();
        if (flag == 1) {
            EXPECT_TRUE(box.contains(QStringLiteral("Its rocker tweak and its seam-width tweak are switched off")))
                << box.toStdString();
        } else {
            EXPECT_FALSE(box.contains(QStringLiteral("switched off"))) << box.toStdString();
            EXPECT_TRUE(box.contains(QStringLiteral("The rocker tweak's points no longer fit the design's rocker")))
                << box.toStdString();
            EXPECT_TRUE(box.contains(QStringLiteral("The seam-width tweak's points no longer fit the design's seam")))
                << box.toStdString();
            EXPECT_EQ(core().coreNow_Int.get2(W::iTwkRockInUse), flag);
        }
        expectHeldAsSaved("the raised file");
    }
}

// The tutor's rocker proposal, switched off as the window proposes it, and
// a stern seam height edit the door refuses: the refusal puts the points
// back as the program's proposal, so the next edit that leaves the proposal
// unfit drops it quietly (the window proposes anew as it opens) as it does
// with no refused edit between, never telling the program's own points as
// someone's.
TEST_F(TweakPointsInUse, ARefusedCommandPutsBackWhoseTheTweakPointsAre)
{
    for (const bool refusedBetween : {false, true}) {
        SCOPED_TRACE(refusedBetween ? "a refused edit between" : "no edit between");
        ASSERT_TRUE(open(write(DesignFixtures::document(DesignFixtures::tutor(), DesignFixtures::Form::Version1)),
                         ReadCheck::Reader::DesignFile));
        ASSERT_FALSE(command([&](const DesignWrite& w) { RockerTweakRules::windowOpens(*app.Vorn, w); }).refused());
        ASSERT_TRUE(rocker().holdsItsProposal());
        const int stern = app.Vorn->storedNow(W::iSeamHtStern);
        if (refusedBetween) {
            const DesignDoor::Outcome refused
                = command([&](const DesignWrite& w) { core().nowInts(w).set2(W::iSeamHtStern, stern + 12); });
            ASSERT_TRUE(refused.refused());
            EXPECT_TRUE(rocker().holdsItsProposal());
        }
        const qsizetype from = dialogs.boxes.size();
        const DesignDoor::Outcome lowered
            = command([&](const DesignWrite& w) { core().nowInts(w).set2(W::iSeamHtStern, stern - 12); });
        ASSERT_FALSE(lowered.refused()) << lowered.refusal.toStdString();
        EXPECT_TRUE(lowered.reportAloneWith(lowered.notice)) << lowered.boxWith(lowered.notice).toStdString();
        EXPECT_EQ(toldSince(from), QStringList());
        EXPECT_EQ(rocker().rockPointCount(), 0);
        expectHeldAsSaved("the stern seam lowered");
    }
}

} // namespace
