// A design that entered stays as it entered until the user changes it: a
// file whose stations lie where no design window keeps them (a greatest
// section at the waterline's end, a leave within 1 cm of the stern, an entry
// off the bow) opens with them moved and told in the entry's one box, from
// whatever window it was opened; showing and leaving every design window
// after that changes nothing, tells nothing, and leaves nothing to save.

#include "FileOpeningFixture.h"

#include "design/DesignState.h"

#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "support/DesignSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using namespace ReadCheck;

struct StationFile {
    const char* what;
    int row;
    int inFile;
    // Where the windows keep the station: worked from the tutor's waterline,
    // 20 cm to 495 cm on its 500 cm hull.
    int kept;
};

const StationFile stationFiles[] = {
    // Within 1 cm of the leave: the middle of the waterline, rounded down to
    // 1 cm, (20 + 495) / 2 = 257.5 to 257 cm.
    {"a greatest section at the waterline's leave", DesignStore::iCA_LocMaxArea, 4945, 2570},
    // Within 1 cm of the stern: 1 cm before it.
    {"a leave within 1 cm of the stern", DesignStore::iLeave, 4995, 4990},
    // Less than 1 cm from the bow: 1 cm from it.
    {"an entry less than 1 cm from the bow", DesignStore::iEnter, 5, 10},
};

struct StartWindow {
    const char* item;
    int code;
};

// The windows a file is opened from: none for the start window.
const StartWindow startWindows[] = {
    {nullptr, WindowManager::Begin},
    {"DesignSideview", WindowManager::Sideview},
    {"DesignBirdview", WindowManager::Birdview},
    {"DesignCurveOfAreas", WindowManager::CurveArea},
};

// The design windows shown and left in turn once the file has entered.
const StartWindow designWindows[] = {
    {"DesignCurveOfAreas", WindowManager::CurveArea}, {"DesignBirdview", WindowManager::Birdview},
    {"DesignCrossX", WindowManager::CrossX},          {"ToolConstrainCrossSection", WindowManager::Constraint},
    {"DesignSideview", WindowManager::Sideview},      {"DesignCurveOfAreas", WindowManager::CurveArea},
};

class EnteredDesignStays : public FileOpeningFixture {
protected:
    // The design "Tern" open in the window, as a user comes to it.
    void startIn(const StartWindow& window)
    {
        startWindow();
        if (!window.item)
            return;
        Design tern = DesignFixtures::tutor();
        tern.name = QStringLiteral("Tern");
        openDesignFromTheStartWindow(fileOf(tern));
        ASSERT_EQ(app.designName(), QStringLiteral("Tern")) << dialogs.messages.join('|').toStdString();
        if (window.code != WindowManager::Sideview)
            show(window.item);
        ASSERT_EQ(app.WM->getCurrentWindow(), window.code);
    }

    void open(const StartWindow& from, const QString& path)
    {
        if (from.item)
            fileOpen(path);
        else
            openDesignFromTheStartWindow(path);
    }

    bool countsAsChanged() { return !app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")); }

    // Every design window shown and left in turn: the design stays as it
    // entered, no box comes, and it counts as changed no more than it did
    // as it entered (a waterline narrowed as the file opened is a change to
    // the design as saved).
    void expectEveryWindowLeavesItAsItEntered()
    {
        const DesignState entered = DesignState::of(*app.Vorn->kayakCore);
        const bool changedAsItEntered = countsAsChanged();
        const qsizetype from = dialogs.messages.size();
        for (const StartWindow& window : designWindows) {
            SCOPED_TRACE(window.item);
            show(window.item);
            EXPECT_EQ(app.WM->getCurrentWindow(), window.code);
            EXPECT_TRUE(DesignState::of(*app.Vorn->kayakCore) == entered);
            EXPECT_EQ(countsAsChanged(), changedAsItEntered);
        }
        EXPECT_EQ(dialogs.messages.mid(from), QStringList());
    }
};

TEST_F(EnteredDesignStays, AStationNoWindowKeepsIsMovedAndToldAsItEnters)
{
    for (const StartWindow& from : startWindows) {
        for (const StationFile& file : stationFiles) {
            SCOPED_TRACE(std::string(from.item ? from.item : "the start window") + ", " + file.what);
            startIn(from);
            Design d = DesignFixtures::tutor();
            d.name = QStringLiteral("Petrel");
            d.values[static_cast<size_t>(file.row)] = file.inFile;
            const qsizetype from_ = dialogs.messages.size();
            open(from, fileOf(d));
            ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.messages.join('|').toStdString();
            EXPECT_EQ(stored(file.row), file.kept);
            const QStringList told = dialogs.messages.mid(from_);
            ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
            EXPECT_TRUE(told[0].contains(QStringLiteral("(it was %1 cm)").arg(file.inFile / 10.0)))
                << told[0].toStdString();
            // What the box told is a change from the file, unsaved.
            EXPECT_TRUE(countsAsChanged());
            expectEveryWindowLeavesItAsItEntered();
            closeEveryWindow();
        }
    }
}

// A design whose stations lie where the windows keep them enters with no
// box, from whatever window, and stays so.
TEST_F(EnteredDesignStays, ADesignInOrderEntersUntouchedAndUntold)
{
    for (const StartWindow& from : startWindows) {
        SCOPED_TRACE(from.item ? from.item : "the start window");
        startIn(from);
        Design d = DesignFixtures::tutor();
        d.name = QStringLiteral("Petrel");
        const qsizetype from_ = dialogs.messages.size();
        open(from, fileOf(d));
        ASSERT_EQ(app.designName(), QStringLiteral("Petrel"));
        EXPECT_EQ(dialogs.messages.mid(from_), QStringList());
        EXPECT_EQ(stored(DesignStore::iLeave), 4950);
        expectEveryWindowLeavesItAsItEntered();
        closeEveryWindow();
    }
}

// The designs of every side and deck family, waterline ends off the 10 mm
// grid, short and long hulls, opened from the plan view and the curve of
// areas: each stays as it entered through every design window.
TEST_F(EnteredDesignStays, DesignsOfEveryFamilyStayAsTheyEntered)
{
    std::vector<DesignVariant> designs = DesignSet::designs();
    // A deck point near the bow standing high over a bow seam that holds it.
    designs.push_back({QStringLiteral("a 20 cm bow seam under a deck point 59 cm high"),
                       {{DesignStore::iSeamHtBow, 200}},
                       {{50, 590}, {1800, 244}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}});
    const StartWindow from[] = {startWindows[0], startWindows[2], startWindows[3]};
    for (const StartWindow& window : from) {
        for (const DesignVariant& variant : designs) {
            SCOPED_TRACE(std::string(window.item ? window.item : "the start window") + ", "
                         + variant.name.toStdString());
            startIn(window);
            Design d = DesignFixtures::tutor();
            d.name = QStringLiteral("Petrel");
            for (const auto& [row, value] : variant.values)
                d.values[static_cast<size_t>(row)] = value;
            if (!variant.deck.empty()) {
                d.deck.clear();
                for (const auto& [station, height] : variant.deck)
                    d.deck.append(QPoint(station, height));
                d.values[DesignStore::iTotDeckPoint] = static_cast<int>(d.deck.size());
            }
            const qsizetype from_ = dialogs.boxes.size();
            open(window, fileOf(d));
            ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.messages.join('|').toStdString();
            EXPECT_LE(dialogs.boxes.size(), from_ + 1) << dialogs.messages.mid(from_).join('|').toStdString();
            EXPECT_FALSE(countsAsChanged());
            expectEveryWindowLeavesItAsItEntered();
            closeEveryWindow();
        }
    }
}

// Files with their stations drawn at random, near the ends of the hull and
// of its waterline or anywhere along it, each opened from one of the windows
// in turn: a file refused says so alone; one that opens tells at most one
// box, differs from its file only as that box tells, and stays as it
// entered through every design window.
TEST_F(EnteredDesignStays, FilesWithStationsDrawnAtRandomStayAsTheyEntered)
{
    std::mt19937 random(20261228);
    const auto anywhere = [&](int least, int greatest) {
        return std::uniform_int_distribution<int>(least, greatest)(random);
    };
    for (int n = 0; n < 16; ++n) {
        const StartWindow& from = startWindows[static_cast<size_t>(n) % std::size(startWindows)];
        SCOPED_TRACE("file " + std::to_string(n) + " from " + (from.item ? from.item : "the start window"));
        startIn(from);
        Design d = DesignFixtures::tutor();
        d.name = QStringLiteral("Petrel");
        d.values[DesignStore::iEnter] = anywhere(0, 300);
        d.values[DesignStore::iLeave] = anywhere(4700, 5000);
        for (const int row : {DesignStore::iCA_LocMaxArea, DesignStore::iSeamLocMaxWth, DesignStore::iWtrLnLocMaxWth,
                              DesignStore::iRockLocMaxDrft, DesignStore::iSeamLocHtLow}) {
            // Half of them stay where the tutor has them.
            if (anywhere(0, 1) == 1)
                d.values[static_cast<size_t>(row)] = anywhere(0, 5000);
        }
        const qsizetype shownBefore = dialogs.boxes.size();
        open(from, fileOf(d));
        const QStringList told = dialogs.texts(shownBefore);
        if (app.designName() != QStringLiteral("Petrel")) {
            ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
            EXPECT_TRUE(told[0].endsWith(QStringLiteral(" The file was not opened."))) << told[0].toStdString();
        } else {
            EXPECT_LE(told.size(), 1) << told.join('|').toStdString();
            // What differs from the file is what its one box told.
            if (countsAsChanged())
                EXPECT_EQ(told.size(), 1) << app.Vorn->kayakCore->rxCoreDifference(
                    QStringLiteral("start"), QStringLiteral("now")).toStdString();
            expectEveryWindowLeavesItAsItEntered();
        }
        closeEveryWindow();
    }
}

}  // namespace
