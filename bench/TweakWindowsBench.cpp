// The tweak windows' work for one nudge of a tweak point on the tutor design:
// the nudge's limits and the step, then the redraw of the main canvas, the
// point markers and the station's section into their images, with the shown
// section solved again as the stale sections leave it (goal under 8 ms each).

#include "controls/cnIsotropic.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/DesignWriteFixture.h"
#include "windows/RockerMagnifier.h"
#include "windows/RockerNudgeLimits.h"
#include "windows/SeamNudgeLimits.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QColor Grey(179, 179, 179);
const QColor Marker(0, 128, 64);

// The tutor design with its deck line built, every result current and both
// tweak curves proposed, with the per-user folders in a temporary folder.
Kayak& tutor()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"));
    static std::unique_ptr<Kayak> kayak = [] {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        auto k = std::make_unique<Kayak>();
        k->defaultKayak(fixtureWrite());
        k->SV->BezDeckUpdate(fixtureWrite());
        k->UM->UpdateEverything();
        k->SV->rockerTwk->setNearPointBoundaries();
        k->SV->rockerTwk->initialValuesProposed(fixtureWrite());
        k->BV->smWthTwk->initialValuesProposed(fixtureWrite());
        k->iLocation = 2500;
        return k;
    }();
    return *kayak;
}

int stored(Kayak& k, int index)
{
    return k.kayakCore->coreNow_Int.get2(index);
}

// The canvases at their layout sizes.
struct Canvases {
    cnIsotropic main;
    cnIsotropic section;
    Canvases(Kayak& k, int yMin, int yMax)
    {
        main.setImageSize(QSize(1016, 485));
        main.xMin = -10;
        main.xMax = stored(k, WriteReadCore::iLength) + 10;
        main.yMin = yMin;
        main.yMax = yMax;
        main.InitialDimension();
        section.setImageSize(QSize(223, 139));
        const int half = (stored(k, WriteReadCore::iSeamMaxWth) + 2) / 2;
        section.xMin = -half;
        section.xMax = half;
        section.yMin = -stored(k, WriteReadCore::iRockMaxDrft) - 1;
        section.yMax = k.SV->iHighestDeck + 1;
        section.InitialDimension();
    }
};

void redrawSection(Kayak& k, cnIsotropic& canvas)
{
    CrossSection& s = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    s.rActualWatAng = -1;
    s.rWetSurOneSec = -1;
    s.UpdateProperties();
    canvas.WhiteBackground();
    canvas.DrawWaterRect(QColor(232, 239, 255));
    StationSection::draw(canvas, s, stored(k, WriteReadCore::iSideType), stored(k, WriteReadCore::iDeckType),
                         QColor(223, 180, 0));
}

void rockerNudge(benchmark::State& state)
{
    Kayak& k = tutor();
    const RockerMagnifier::Box box =
        RockerMagnifier::worldBox(-1, stored(k, WriteReadCore::iLength), k.SV->iHighestDeck,
                                  stored(k, WriteReadCore::iRockMaxDrft), 1016, 485);
    Canvases c(k, box.yMin, box.yMax);
    TwkRckBez& twk = *k.SV->rockerTwk;
    twk.setChosenRockIndex(twk.fixEntryIndex + 1);
    int step = 1;
    for (auto _ : state) {
        const auto limits = RockerNudgeLimits::height(twk, k);
        twk.chosenRockHeightChange(fixtureWrite(), step, limits->lower, limits->upper);
        step = -step;
        c.main.WhiteBackground();
        k.SV->BezDrawDeckIso(c.main, Grey);
        k.SV->DrawSideSeamIso(c.main, Grey);
        k.SV->drawRockerIsoOrig(c.main, QColor(128, 128, 128));
        k.SV->bezDrawTwkRocker(c.main, QColor(255, 128, 192));
        k.SV->bezTwkRockSquaresAtPoints(c.main, Marker);
        redrawSection(k, c.section);
    }
}
BENCHMARK(rockerNudge)->Unit(benchmark::kMillisecond);

void seamWidthNudge(benchmark::State& state)
{
    Kayak& k = tutor();
    const int width = stored(k, WriteReadCore::iSeamMaxWth);
    Canvases c(k, (-width - 10) / 2, (width + 10) / 2);
    TwkSmWthBez& twk = *k.BV->smWthTwk;
    twk.setChosenSmWthIndex(twk.fixWideIndex - 1);
    int step = 1;
    for (auto _ : state) {
        const auto limits = SeamNudgeLimits::halfWidth(twk, k);
        twk.chosenSmWth_WidthChange(fixtureWrite(), step, limits->lower, limits->upper);
        step = -step;
        c.main.WhiteBackground();
        k.BV->DrawBirdWaterIso(c.main, Grey, QColor(255, 0, 0));
        k.BV->drawBirdSeamIsoOrig(c.main, QColor(128, 128, 128), QColor(255, 0, 0));
        k.BV->drawBirdSeamIsoTweak(c.main, QColor(255, 128, 192), QColor(255, 0, 0));
        k.BV->bezSmTwkSquaresAtPoints(c.main, Marker);
        redrawSection(k, c.section);
    }
}
BENCHMARK(seamWidthNudge)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Drawing on a canvas image needs the GUI application's fonts and images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
