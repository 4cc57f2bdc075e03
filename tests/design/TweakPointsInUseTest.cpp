// A tweak's points by every route that brings them into use or reaches them
// after the entry: a rocker tweak in use meets the profile's rules wherever
// its points come into use (the switch, a command, the window leaving, the
// entry), told in one box and never kept untold; a tweak window opened after
// an entry finds nothing the entry did not decide; a short file's points of
// a tweak switched off are told, never dropped in silence, and a switch
// reading 2 is not told as switched off by the raise; a refused command puts
// back whose points they are with the points. Each design kept is what its
// save opens as.

#include "GeneratedDesignFiles.h"
#include "ReadDesignCheck.h"

#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "design/RockerTweakRules.h"
#include "design/SeamWidthTweakRules.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
