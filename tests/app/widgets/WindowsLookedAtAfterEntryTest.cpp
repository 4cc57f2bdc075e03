// Files whose tweak points a window would make something else of as it is
// looked at: points whose fixed points no longer stand where the design's
// lines put them (the tweak's window starts over as it opens, switching a
// tweak in use off) and seam-width points the seam's rules refuse, the tweak
// off (reverted to the first points proposed as the window is left). Each is
// opened by File > Open from every window the menus open, over a design that
// changed nothing: the entry tells what it made of the points once, in its
// one box; a tweak off shaped no hull, so the design does not count as
// changed, while one switched off changes the hull the file held, so it
// does. Then every window is looked at in turn, and none changes the design,
// the tweak points it holds included, or tells anything; File > New tells
// nothing, and asks only whether to save a design the entry changed.
// Driven by mouse through the menus and the program's own open dialog; any
// failure box fails.

#include "OpenRoutes.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/DesignFixtures.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFolders.h"
#include "support/DesignWriteFixture.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winSideview.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using ReadCheck::Design;
using W = WriteReadCore;

enum class Kind { RockerBowEndOff, RockerLowPointOff, SeamWidthWidestOff, SeamWidthNearTheMidline, RockerLeftOut };

struct TweakFile {
    const char* name;
    Kind kind;
    bool inUse;
    // What the entry tells of the points, once.
    const char* told;
};

const TweakFile tweakFiles[] = {
    {"rocker_bow_end_under_the_seam", Kind::RockerBowEndOff, false,
     "The rocker tweak's points no longer fit the design's rocker: its bow end point is at height 32 cm, where the "
     "design's rocker puts it at height 33 cm. The tweak is off, and its points are proposed anew."},
    {"rocker_low_point_above_the_draft", Kind::RockerLowPointOff, false,
     "The rocker tweak's points no longer fit the design's rocker: its low point is at height -13 cm, where the "
     "design's rocker puts it at height -14 cm. The tweak is off, and its points are proposed anew."},
    {"seam_widest_narrower", Kind::SeamWidthWidestOff, false,
     "The seam-width tweak's points no longer fit the design's seam: its widest point is 28 cm wide on each side, "
     "where the design's seam is 29 cm wide on each side. The tweak is off, and its points are proposed anew."},
    {"seam_near_the_midline", Kind::SeamWidthNearTheMidline, false,
     "A location was too close to the midline, reverted to initial points -- Location: "},
    // No inner point at the greatest draft: the reader leaves the points
    // out and the tweak is off, which is a change from the file.
    {"in_use_rocker_left_out", Kind::RockerLeftOut, true,
     "The rocker tweak points of this design cannot be used: no inner point stands at the greatest draft, station "
     "285 cm. They have been left out and the rocker tweak is off."},
    // In use, the file's hull is judged first, as it came; a tweak in use
    // drawn near the midline puts the seam inside the waterline, which the
    // entry refuses, so it has no row here.
    {"in_use_rocker_bow_end_under_the_seam", Kind::RockerBowEndOff, true,
     "The rocker tweak's points no longer fit the design's rocker: its bow end point is at height 32 cm, where the "
     "design's rocker puts it at height 33 cm. The tweak is switched off, and its points are proposed anew."},
    {"in_use_rocker_low_point_above_the_draft", Kind::RockerLowPointOff, true,
     "The rocker tweak's points no longer fit the design's rocker: its low point is at height -13 cm, where the "
     "design's rocker puts it at height -14 cm. The tweak is switched off, and its points are proposed anew."},
    {"in_use_seam_widest_narrower", Kind::SeamWidthWidestOff, true,
     "The seam-width tweak's points no longer fit the design's seam: its widest point is 28 cm wide on each side, "
     "where the design's seam is 29 cm wide on each side. The tweak is switched off, and its points are proposed "
     "anew."},
};

// The tutor as Petrel, with the points its tweak windows propose for it,
// changed as the kind has it, the tweak in use or off: the rocker's bow end
// 1 cm under the bow seam, or its low point 1 cm above the greatest draft;
// the seam width's widest point 1 cm narrower than half the seam's widest,
// or the second point ahead of it drawn in to a tenth of its half width,
// near the midline; or, the greatest draft moved to 285 cm and the rocker's
// end factors at 1, five rocker points with their low point at 270 cm.
Design fileOfKind(const TweakFile& f)
{
    Design d = DesignFixtures::tutor();
    d.name = QStringLiteral("Petrel");
    if (f.kind == Kind::RockerLeftOut) {
        d.values[W::iRockLocMaxDrft] = 2850;
    d.values[W::iRock_B] = 1;
    d.values[W::iRock_S] = 1;
    d.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
        d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
        d.values[W::iTwkRockInUse] = f.inUse ? 1 : 0;
        return d;
    }
    Kayak proposer(Kayak::Memory::None);
    W& core = *proposer.kayakCore;
    for (int row = 0; row <= W::iLastParameter; ++row)
        core.nowInts(fixtureWrite()).set2(row, d.values[static_cast<size_t>(row)]);
    proposer.redundantUpdate();
    if (f.kind == Kind::RockerBowEndOff || f.kind == Kind::RockerLowPointOff) {
        TwkRckBez& rocker = *proposer.SV->rockerTwk;
        rocker.initialValuesProposed(fixtureWrite());
        d.rocker = DesignState::points(rocker.rockPoints());
        QPoint& moved = d.rocker[f.kind == Kind::RockerBowEndOff ? 0 : rocker.fixLowIndex];
        moved.setY(moved.y() + (f.kind == Kind::RockerBowEndOff ? -10 : 10));
        d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
        d.values[W::iTwkRockInUse] = f.inUse ? 1 : 0;
    } else {
        TwkSmWthBez& seamWidth = *proposer.BV->smWthTwk;
        seamWidth.initialValuesProposed(fixtureWrite());
        d.seamWidth = DesignState::points(seamWidth.seamWidthPoints());
        const int widest = seamWidth.fixWideIndex;
        if (f.kind == Kind::SeamWidthWidestOff) {
            d.seamWidth[widest].setY(d.seamWidth[widest].y() - 10);
        } else {
            QPoint& ahead = d.seamWidth[widest - 2];
            ahead.setY(ahead.y() / 10);
        }
        d.values[W::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
        d.values[W::iTwkSmWthInUse] = f.inUse ? 1 : 0;
    }
    return d;
}

struct EntryCase {
    const TweakFile* file;
    const MenuWindow* from;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.file->name << ", from " << c.from->item.toStdString();
}

std::string entryCaseName(const ::testing::TestParamInfo<EntryCase>& info)
{
    return std::string(info.param.file->name) + "__" + info.param.from->item.toStdString();
}

std::vector<EntryCase> entryCases()
{
    std::vector<EntryCase> all;
    for (const TweakFile& f : tweakFiles) {
        for (const MenuWindow& w : menuWindows())
            all.push_back({&f, &w});
    }
    return all;
}

class WindowsLookedAtAfterEntry : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<EntryCase> {
protected:
    W& core() { return *app.Vorn->kayakCore; }
};

TEST_P(WindowsLookedAtAfterEntry, TheEntryMakesWhatTheWindowsWouldAndTheyChangeNothing)
{
    const EntryCase& c = GetParam();
    // The tutor's values as Tern, which tells nothing and holds no tweak
    // points, in the window the file is chosen from.
    Design tern = DesignFixtures::tutor();
    tern.name = QStringLiteral("Tern");
    startWindow();
    openDesignFromTheStartWindow(fileOf(tern));
    ASSERT_EQ(app.designName(), QStringLiteral("Tern")) << dialogs.texts().join('|').toStdString();
    if (c.from->code != WindowManager::Sideview)
        ASSERT_NE(showFromMenu(*c.from), nullptr);
    ASSERT_EQ(app.WM->getCurrentWindow(), c.from->code);

    const Design file = fileOfKind(*c.file);
    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    fileOpenByMouse(fileOf(file));
    ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(dialogs.questions.size(), asked) << "a design that changed nothing was asked about";
    const QStringList told = dialogs.texts(before);
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n||\n")).toStdString();
    EXPECT_EQ(told[0].count(QLatin1String(c.file->told)), 1) << told[0].toStdString();
    // The points held are the ones the tweak's window shows as it opens.
    const bool rocker = c.file->kind == Kind::RockerBowEndOff || c.file->kind == Kind::RockerLowPointOff
        || c.file->kind == Kind::RockerLeftOut;
    EXPECT_EQ(stored(rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse), 0);
    if (c.file->kind == Kind::RockerLeftOut) {
        EXPECT_EQ(core().rockerCurve()->rockPointCount(), 0);
        EXPECT_EQ(stored(W::iTotRockPoint), 0);
    } else if (rocker) {
        EXPECT_GT(core().rockerCurve()->rockPointCount(), 1);
        EXPECT_EQ(core().rockerCurve()->fixedPointsMisfit(), QString());
    } else {
        EXPECT_GT(core().seamWidthCurve()->seamWidthPointCount(), 1);
        EXPECT_EQ(core().seamWidthCurve()->fixedPointsMisfit(), QString());
    }
    // The points the entry told it settled or started over are a change
    // from the file, as every change an entry tells is, switched on or off.
    const Held entered = Held::of(core());
    EXPECT_FALSE(entered.unchanged);

    // Every window in turn, the one the file was chosen from last.
    std::vector<const MenuWindow*> visits;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code != c.from->code)
            visits.push_back(&w);
    }
    visits.push_back(c.from);
    for (const MenuWindow* w : visits) {
        SCOPED_TRACE(w->item.toStdString());
        const qsizetype shownBefore = dialogs.boxes.size();
        if (app.WM->getCurrentWindow() != w->code)
            ASSERT_NE(showFromMenu(*w), nullptr);
        WindowDrive::passTime(1000);
        EXPECT_EQ(dialogs.texts(shownBefore), QStringList());
        Held now = Held::of(core());
        // A tweak the file held no points for gets the points its window
        // proposes for the user to edit, as loaded: they are no points a
        // file held.
        if (entered.rocker.isEmpty()) {
            now.rocker.clear();
            now.values[W::iTotRockPoint] = 0;
        }
        if (entered.seamWidth.isEmpty()) {
            now.seamWidth.clear();
            now.values[W::iTotSmWthPoint] = 0;
        }
        EXPECT_EQ(now.values, entered.values);
        EXPECT_EQ(now.rocker, entered.rocker);
        EXPECT_EQ(now.seamWidth, entered.seamWidth);
        EXPECT_EQ(now.unchanged, entered.unchanged);
        if (HasFailure())
            break;
    }

    // Leaving the design tells nothing, and asks only whether to save the
    // change the entry made. Don't Save writes a snapshot of the design
    // first; the case takes away the snapshots it wrote, so that the cases
    // after it, of the same name in the same hour, find names free.
    const auto snapshots = [] {
        QStringList files;
        QDirIterator it(DesignFolders::rfolderHalvorenSnapshot(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    };
    const QStringList snapshotsBefore = snapshots();
    const qsizetype leaving = dialogs.boxes.size();
    dialogs.answerNextConfirmation(2);
    choose(QStringLiteral("FileNew"));
    EXPECT_EQ(WindowList::front(), winBegin::instance());
    EXPECT_EQ(dialogs.questions.size(), asked + 1);
    EXPECT_EQ(dialogs.texts(leaving), QStringList());
    EXPECT_EQ(dialogs.failures(before), QStringList());
    for (const QString& file : snapshots()) {
        if (!snapshotsBefore.contains(file))
            QFile::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(TweakFiles, WindowsLookedAtAfterEntry, ::testing::ValuesIn(entryCases()), entryCaseName);

}  // namespace

namespace {

class ProposalLeftByAnEdit : public OpenFromEveryWindowBase {
protected:
    W& core() { return *app.Vorn->kayakCore; }
};

// The rocker window's proposal for a design with no tweak points, the tweak
// off, then the profile's Bow Seam Height typed 1 cm lower: the proposal's
// bow end no longer stands at the bow seam, so the edit leaves it out, as
// the entry and the window would start over from it. Saved and opened again
// by File > Open, the design is the one saved, told nothing; the rocker
// window shows a proposal of its own and the design still counts as saved.
TEST_F(ProposalLeftByAnEdit, ASavedDesignOpensAgainAsSavedAndItsWindowsChangeNothing)
{
    const MenuWindow* rockerWindow = nullptr;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::TweakRocker)
            rockerWindow = &w;
    }
    ASSERT_NE(rockerWindow, nullptr);
    Design tern = DesignFixtures::tutor();
    tern.name = QStringLiteral("Tern");
    startWindow();
    openDesignFromTheStartWindow(fileOf(tern));
    ASSERT_EQ(app.designName(), QStringLiteral("Tern"));
    ASSERT_NE(showFromMenu(*rockerWindow), nullptr);
    ASSERT_GT(core().rockerCurve()->rockPointCount(), 1) << "the rocker window proposed no points";
    auto* profile = qobject_cast<winSideview*>(showFromMenu(profileWindow()));
    ASSERT_NE(profile, nullptr);
    WindowDrive::type(profile, profile->tfSeamHtBow, QStringLiteral("32"));
    ASSERT_EQ(stored(W::iSeamHtBow), 320);
    EXPECT_EQ(core().rockerCurve()->rockPoints().uBound(), -1);
    EXPECT_EQ(stored(W::iTotRockPoint), 0);

    const QString path = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(QStringLiteral("Tern"));
    inTheDesignsFolder << path;
    Menu::EnableMenuItems();
    QAction* save = app.menuItem(QStringLiteral("FileSave"));
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    settle();
    ASSERT_TRUE(QFileInfo(path).size() > 0);
    const Held saved = Held::of(core());

    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    fileOpenByMouse(path);
    EXPECT_EQ(dialogs.questions.size(), asked);
    EXPECT_EQ(dialogs.texts(before), QStringList());
    Held reopened = Held::of(core());
    reopened.values[W::iDaysSince2010] = saved.values[W::iDaysSince2010];
    EXPECT_EQ(reopened.values, saved.values);
    EXPECT_EQ(reopened.rocker, saved.rocker);
    EXPECT_EQ(reopened.seamWidth, saved.seamWidth);
    EXPECT_TRUE(reopened.unchanged);

    ASSERT_NE(showFromMenu(*rockerWindow), nullptr);
    EXPECT_GT(core().rockerCurve()->rockPointCount(), 1);
    EXPECT_EQ(core().rockerCurve()->fixedPointsMisfit(), QString());
    ASSERT_NE(showFromMenu(profileWindow()), nullptr);
    EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_EQ(dialogs.texts(before), QStringList());
    EXPECT_EQ(dialogs.failures(), QStringList());
}

}  // namespace
