// The cross-section, wetted-surface, particulars and stability windows opened
// over hulls of every kind the entry keeps, in each unit system the
// preferences offer (metric only, feet and inches, decimal feet): no failure
// box, and every imperial twin, of the station read-outs at stations along
// the hull, of the particulars and of the stability heights, is its own
// figure in its unit. Among the hulls, files shorter than a design keeps,
// raised to it as they enter, whose station holds a wetted girth far past the
// integer range of millimetres.

#include "support/ImperialReadBack.h"
#include "EveryHullBase.h"
#include "OpenRoutes.h"

#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "analysis/widgets/winWettedSurface.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "windows/widgets/winCrossX.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using namespace ImperialTwinReading;
using namespace EveryHull;

const Hull hulls[] = {file207mm, laidOut211mm, tutorHull, waterline186mmWide, hull5000mm, hull9318mm};

// How a window takes the figure its twin writes: feet and inches keep the
// fraction of a length; decimal feet, and areas in both forms, take whole
// millimetres, the nearest or the fraction dropped.
enum class Whole { Nearest, Dropped };

enum class Kind { Length, Area };

struct Twin {
    const char* name;
    const QLabel* label;
    double figure;
    Kind kind;
};

struct Case {
    Hull hull;
    int mode;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.hull.name << " in mode " << c.mode;
}

class StationTwinsEveryUnit : public EveryHullBase, public ::testing::WithParamInterface<Case> {
protected:
    // Opens the case's hull in its unit system and brings the window up from
    // the menu with no box of any kind.
    ShellWindow* openWindow(const MenuWindow& window)
    {
        const auto& [hull, mode] = GetParam();
        startWindow();
        app.Prefer->Imperial = mode;
        openDesignFromTheStartWindow(fileOfHull(hull));
        EXPECT_EQ(dialogs.failures(), QStringList());
        if (hull.raised) {
            EXPECT_EQ(stored(DesignStore::iLength), Kayak::leastLength) << dialogs.texts().join('|').toStdString();
        }
        const qsizetype before = dialogs.boxes.size();
        ShellWindow* w = showFromMenu(window);
        EXPECT_EQ(dialogs.failures(before), QStringList());
        EXPECT_EQ(dialogs.texts(before), QStringList());
        return w;
    }

    // Every twin is its figure in the mode's unit, and none shows with metric
    // only. The area constant the program keeps has five figures, hence the
    // looser share for areas.
    void expectTwinsAreTheirFigures(const std::vector<Twin>& twins, Whole whole)
    {
        const int mode = GetParam().mode;
        for (const Twin& t : twins) {
            const QString text = t.label->text();
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(t.figure) + " shows \"" + text.toStdString()
                         + '"');
            const bool wholeFigure = mode == 2 || t.kind == Kind::Area;
            const double written = !wholeFigure          ? t.figure
                                   : whole == Whole::Nearest ? std::round(t.figure)
                                                             : std::trunc(t.figure);
            if (mode == 0 || written == 0) {
                EXPECT_EQ(text, QString());
                continue;
            }
            std::optional<Reading> read;
            if (t.kind == Kind::Length) {
                EXPECT_TRUE(ofTheMode(text, mode));
                read = readImperial(text);
            } else {
                // Square inches for 1; square feet for 2 but under a hundredth
                // of one (929 mm^2), written in square inches.
                const bool squareFeet = mode == 2 && std::abs(written) > 1000;
                EXPECT_EQ(text.endsWith(QStringLiteral(" ft^2")), squareFeet);
                read = readImperialArea(text);
            }
            ASSERT_TRUE(read.has_value());
            const double share = t.kind == Kind::Area ? 1e-4 : 1e-6;
            EXPECT_NEAR(read->value, written, read->within + share * std::abs(written));
        }
    }
};

std::vector<Case> everyHullInEveryMode()
{
    std::vector<Case> all;
    for (const Hull& h : hulls) {
        for (const int mode : {0, 1, 2})
            all.push_back({h, mode});
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.hull.name) + modeName(info.param.mode);
}

class CrossXEveryUnit : public StationTwinsEveryUnit {};
class WettedSurfaceEveryUnit : public StationTwinsEveryUnit {};

TEST_P(CrossXEveryUnit, ShowsEveryStationTwinAsItsFigureAlongTheHull)
{
    auto* w = qobject_cast<winCrossX*>(openWindow({QStringLiteral("DesignCrossX"), WindowManager::CrossX}));
    ASSERT_NE(w, nullptr);
    const Location& loc = *app.Vorn->LOC;
    const int length = stored(DesignStore::iLength);
    // The station the window opens at, then stations typed along the hull.
    for (const int typed : {-1, length / 4, length / 2, 3 * length / 4}) {
        SCOPED_TRACE("station typed " + std::to_string(typed));
        if (typed >= 0) {
            const qsizetype before = dialogs.boxes.size();
            WindowDrive::type(w, w->tfLocation, QString::number(typed / 10.0));
            WindowDrive::settle(w);
            EXPECT_EQ(dialogs.failures(before), QStringList());
            EXPECT_EQ(dialogs.texts(before), QStringList());
        }
        expectTwinsAreTheirFigures({{"station", w->stLocationImp, double(w->tfLocation->Value), Kind::Length},
                                    {"deck height", w->stDeckHtImp, loc.rDeckHt, Kind::Length},
                                    {"seam height", w->stSeamHtImp, loc.rSeamHt, Kind::Length},
                                    {"seam width", w->stSeamWthImp, 2 * loc.rSeamWth, Kind::Length},
                                    {"waterline width", w->stWatWthImp, 2 * loc.rWatWth, Kind::Length},
                                    {"draft", w->stDraftImp, loc.rDraft, Kind::Length},
                                    {"underwater area", w->stUnderwaterAreaImp, loc.rUW_Area, Kind::Area},
                                    {"wetted girth", w->stWetSurImp, loc.rWetSur, Kind::Length}},
                                   Whole::Nearest);
    }
}

TEST_P(WettedSurfaceEveryUnit, ShowsEveryStationTwinAsItsFigureAlongTheHull)
{
    auto* w = qobject_cast<winWettedSurface*>(
        openWindow({QStringLiteral("ToolWettedSurface"), WindowManager::WettedSurface}));
    ASSERT_NE(w, nullptr);
    Kayak& k = *app.Vorn;
    const Location& loc = *k.LOC;
    const int length = stored(DesignStore::iLength);
    // The station the window opens at, then the slider along the hull.
    for (const int slid : {-1, length / 4, length / 2, 3 * length / 4}) {
        SCOPED_TRACE("slider at " + std::to_string(slid));
        if (slid >= 0) {
            const qsizetype before = dialogs.boxes.size();
            w->slLocation->setValue(slid);
            WindowDrive::settle(w);
            EXPECT_EQ(dialogs.failures(before), QStringList());
            EXPECT_EQ(dialogs.texts(before), QStringList());
        }
        // The girth of the half circle of the station's underwater area: pi r
        // with pi r^2 / 2 the area.
        constexpr double pi = 3.14159265358979323846;
        const double area = std::max(k.CA->rAreaAtPoint(k.iLocation), 0.0);
        const double halfCircle = pi * std::sqrt(2 * area / pi);
        expectTwinsAreTheirFigures({{"station", w->stLocationImp, double(k.iLocation), Kind::Length},
                                    {"underwater area", w->stUnderwaterAreaImp, loc.rUW_Area, Kind::Area},
                                    {"wetted girth", w->stWetSurImp, loc.rWetSur, Kind::Length},
                                    {"half circle", w->stWetSurf1HemiImp, halfCircle, Kind::Length}},
                                   Whole::Dropped);
    }
}

// Windows whose twins stand beside a metric read-out of the same figure.
class ReadOutTwinsEveryUnit : public StationTwinsEveryUnit {
protected:
    struct Row {
        const char* name;
        const QLabel* metric;
        const QLabel* twin;
        Kind kind;
    };

    // A metric read-out of the window in centimetres (or square ones), as
    // millimetres (or square ones), within half its last place.
    static Reading metric(const QLabel* label, double mmPerUnit)
    {
        const QString number = label->text().remove(QLatin1Char(','));
        bool read = false;
        const double value = number.toDouble(&read);
        EXPECT_TRUE(read) << label->text().toStdString();
        return {value * mmPerUnit, halfPlace(number) * mmPerUnit};
    }

    // Every twin reads back as the window's own metric read-out: the two hold
    // the same figure within half the last place of each, and the whole
    // millimetre decimal feet and areas are of.
    void expectTwinsAreTheirReadOuts(const std::vector<Row>& rows)
    {
        const int mode = GetParam().mode;
        for (const Row& r : rows) {
            const QString text = r.twin->text();
            SCOPED_TRACE(std::string(r.name) + " " + r.metric->text().toStdString() + " shows \"" + text.toStdString()
                         + '"');
            const Reading shown = metric(r.metric, r.kind == Kind::Length ? 10 : 100);
            if (mode == 0 || shown.value == 0) {
                EXPECT_EQ(text, QString());
                continue;
            }
            std::optional<Reading> read;
            if (r.kind == Kind::Length) {
                EXPECT_TRUE(ofTheMode(text, mode));
                read = readImperial(text);
            } else {
                // Both forms write these areas in square feet.
                EXPECT_TRUE(text.endsWith(QStringLiteral(" ft^2")));
                read = readImperialArea(text);
            }
            ASSERT_TRUE(read.has_value());
            const double share = r.kind == Kind::Area ? 1e-4 : 1e-6;
            EXPECT_NEAR(read->value, shown.value, read->within + shown.within + 1 + share * std::abs(shown.value));
        }
    }
};

class ParticularsEveryUnit : public ReadOutTwinsEveryUnit {};
class StableEveryUnit : public ReadOutTwinsEveryUnit {};

TEST_P(ParticularsEveryUnit, ShowsEveryTwinAsItsMetricReadOut)
{
    auto* w = qobject_cast<winParticular*>(openWindow({QStringLiteral("ToolParticular"), WindowManager::Particular}));
    ASSERT_NE(w, nullptr);
    const std::vector<Row> rows = {
        {"length", w->stLenMet, w->stLenImp, Kind::Length},
        {"width", w->stWthMet, w->stWthImp, Kind::Length},
        {"waterline length", w->stWaterlineLenMet, w->stWaterlineLenImp, Kind::Length},
        {"waterline beam", w->stBeamAtWL_Met, w->stBeamAtWL_Imp, Kind::Length},
        {"draft", w->stDftMet, w->stDftImp, Kind::Length},
        {"centre of buoyancy", w->stCenterBuoyMet, w->stCenterBuoyImp, Kind::Length},
        {"centre of flotation", w->stLongCenterFloatMet, w->stLongCenterFloatImp, Kind::Length},
        {"centre of lateral plane", w->stCenterLateralMet, w->stCenterLateralImp, Kind::Length},
        {"waterplane", w->stWaterplaneMet, w->stWaterplaneImp, Kind::Area},
        {"lateral plane", w->stLateralPlaneMet, w->stLateralPlaneImp, Kind::Area}};
    expectTwinsAreTheirReadOuts(rows);
}

TEST_P(StableEveryUnit, ShowsEveryHeightTwinAsItsMetricReadOut)
{
    auto* w = qobject_cast<winStable*>(openWindow({QStringLiteral("AnalysisStable"), WindowManager::Stable}));
    ASSERT_NE(w, nullptr);
    expectTwinsAreTheirReadOuts({{"height", w->stHeight_, w->stHeightIMP, Kind::Length},
                                 {"height from the seat", w->stHeightFromSeat_, w->stHeightFromSeatIMP, Kind::Length}});
}

INSTANTIATE_TEST_SUITE_P(EveryHull, CrossXEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);
INSTANTIATE_TEST_SUITE_P(EveryHull, WettedSurfaceEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);
INSTANTIATE_TEST_SUITE_P(EveryHull, ParticularsEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);
INSTANTIATE_TEST_SUITE_P(EveryHull, StableEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);

}  // namespace
