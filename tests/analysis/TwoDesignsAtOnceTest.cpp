#include "analysis/HeelSweep.h"
#include "analysis/StabilityCalc.h"
#include "core/DesignStoreIndex.h"
#include "core/HeldFailures.h"
#include "core/NowCopy.h"
#include "core/StationPool.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/HeelSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <thread>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// What an edit leaves of a design, bit for bit: the sections' figures, the
// station polygons and the hull's totals, the windows' and the judgement's
// alike.
struct Figures {
    std::vector<std::uint64_t> bits;
    QList<DialogService::Message> told;
    QStringList refusals;
    bool operator==(const Figures&) const = default;
};

void add(Figures& figures, double v)
{
    figures.bits.push_back(std::bit_cast<std::uint64_t>(v));
}

void record(Figures& figures, Kayak& kayak)
{
    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    for (const CrossSection& s : kayak.XG->axXS) {
        add(figures, s.rArea);
        add(figures, s.rActualWatAng);
        add(figures, s.rWetSurOneSec);
    }
    add(figures, kayak.XG->rTotalWettedSurface());
    PolyKayak& hull = *kayak.PolyVorn;
    hull.BuildFor(kayak, &kayak.judgedPolygons);
    for (std::size_t j = 1; j < hull.axPoly.size(); ++j) {
        const PolyXS& p = hull.axPoly[j];
        add(figures, p.area);
        add(figures, p.circumference);
        add(figures, p.centerOfGravity);
    }
    for (int i = 1; i <= hull.VolWaterlineMM3.UBound(); ++i)
        add(figures, hull.VolWaterlineMM3.get2(i));
    add(figures, hull.totalSurfaceCM2);
    add(figures, hull.totalCenterGravity);
    add(figures, hull.polyWaterline);
    kayak.judgedPolygons.keep(hull.axPoly);
}

// Eight edits through the door, as a window's arrows make them: the seam's
// greatest width and the minimum keel width stepped out and back, each
// command derived and judged, and the figures after each.
Figures editsOf(const char* design)
{
    Figures figures;
    const HeldFailures held;
    Kayak kayak(Kayak::Memory::None);
    DesignSet::apply(kayak, DesignSet::named(design));
    const int steps[][2] = {{DesignStore::iSeamMaxWth, 10}, {DesignStore::iMinKeelHalf, 2},
                            {DesignStore::iSeamMaxWth, -10}, {DesignStore::iMinKeelHalf, -2}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [row, by] : steps) {
            const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
                auto store = kayak.kayakCore->nowInts(write);
                store.set2(row, store.get2(row) + by);
                kayak.UM->StoreRowChanged(row);
                kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
            });
            figures.refusals.append(outcome.refusal);
            record(figures, kayak);
        }
    }
    figures.told = held.messages();
    return figures;
}

// The stability worker's sweep of a design, every degree as it reports it.
struct Sweep {
    QList<float> degrees;
    HeelSweep::End end = HeelSweep::End::Failed;
    bool operator==(const Sweep&) const = default;
};

HeelSweep::Inputs sweepOf(const char* design)
{
    Kayak kayak(Kayak::Memory::None);
    DesignSet::apply(kayak, DesignSet::named(design));
    kayak.PolyVorn->BuildFor(kayak);
    HeelSweep::Inputs in;
    in.section = HeelSection::Inputs::fromDesign(kayak);
    in.testWeightKg = 90;
    // The upright waterline of the weight, as the stability window finds it.
    HeelSection upright(in.section);
    upright.GetFlatWaterlineForWeight(in.testWeightKg);
    in.allWaterline = upright.allWaterline.value_or(0.0);
    in.cgDistance = 250 - kayak.storedNow(DesignStore::iRockMaxDrft);
    in.start = 10;
    in.stop = 300;
    in.interval = 50;
    in.markerSize = 5;
    return in;
}

void addDegree(Sweep& sweep, const HeelSweep::Degree& d)
{
    sweep.degrees << static_cast<float>(d.angle) << d.xCB << d.yCB << d.waterline << d.GZ;
}

const char* const first = "hollow side, keel end width 10";
const char* const second = "long 6000, old Bezier side code 4, arch deck, keel and seam widths";

}  // namespace

// Two designs edited at once, each from a thread of its own and each pass
// over its stations spread over the pool, while the stability worker sweeps
// a third: each design's figures after every edit, what each told and each
// sweep degree are those of the same edits and sweep run alone on one
// thread.
TEST(TwoDesignsAtOnce, EditsFromTwoThreadsBesideASweepGiveTheFiguresOfEachAlone)
{
    ScriptedDialogService dialogs;
    const HeelSweep::Inputs sweepInputs = sweepOf("straight side, arch deck, ends off the grid");

    StationPool::setThreads(1);
    const Figures firstAlone = editsOf(first);
    const Figures secondAlone = editsOf(second);
    Sweep sweepAlone;
    {
        HeelSweep sweep(sweepInputs);
        sweepAlone.end =
            sweep.run({[&](const HeelSweep::Degree& d) { addDegree(sweepAlone, d); }, [](const HeelSweep::Picture&) {}})
                .end;
    }
    ASSERT_EQ(sweepAlone.end, HeelSweep::End::Done);
    ASSERT_EQ(sweepAlone.degrees.size(), 91 * 5);
    ASSERT_GT(firstAlone.bits.size(), 8u * 1000);
    ASSERT_EQ(firstAlone.refusals, QStringList(8, QString()));
    ASSERT_EQ(secondAlone.refusals, QStringList(8, QString()));

    StationPool::setThreads(4);
    StabilityCalc calc;
    QObject here;
    Sweep swept;
    bool ended = false;
    QObject::connect(&calc, &StabilityCalc::degreeDone, &here,
                     [&](const HeelSweep::Degree& d) { addDegree(swept, d); });
    QObject::connect(&calc, &StabilityCalc::sweepEnded, &here,
                     [&](const HeelSweep::Outcome& o, const QList<DialogService::Message>&) {
                         swept.end = o.end;
                         ended = true;
                     });
    ASSERT_TRUE(calc.startSweep(sweepInputs));
    Figures firstAtOnce;
    Figures secondAtOnce;
    std::thread one([&] { firstAtOnce = editsOf(first); });
    std::thread two([&] { secondAtOnce = editsOf(second); });
    one.join();
    two.join();
    // Waits for both to end, however slow the machine.
    for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && !ended;) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    StationPool::setThreads(0);

    EXPECT_TRUE(firstAtOnce == firstAlone);
    EXPECT_TRUE(secondAtOnce == secondAlone);
    EXPECT_EQ(firstAtOnce.told, firstAlone.told);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(swept == sweepAlone);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
