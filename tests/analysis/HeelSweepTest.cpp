#include "analysis/HeelSweep.h"
#include "analysis/StabilityCalc.h"
#include "geometry/StubSections.h"
#include "support/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// 100 stations of one box: 600 mm wide, 150 mm below the design waterline,
// its sides 200 mm above it. 100 slices of 60 x 15 cm carry 90 kg at the
// design waterline.
HeelSection::Inputs boxHull()
{
    static const BoxSection box(300, 150, 200);
    constexpr int lengthMM = 1010;
    HeelSection::Inputs in;
    const PolyKayak::SectionAt sectionAt = [](int) -> const CrossSection& { return box; };
    PolyKayak& p = in.polygons;
    p.CalcPolyNum(lengthMM);
    p.CreateThePolys(lengthMM);
    p.PopulateThePolys(sectionAt, lengthMM);
    p.polyWaterline = 0;
    in.lengthMM = lengthMM;
    in.rockMaxDrft = 150;
    in.highestDeck = 200;
    in.designDisplacementCM3 = 90000;
    return in;
}

// 90 kg, the centre of gravity 250 mm above the bottom.
HeelSweep::Inputs boxSweep(double waterline = 0.0, int weightKg = 90, double cgAboveBottom = 250)
{
    HeelSweep::Inputs in;
    in.section = boxHull();
    in.allWaterline = waterline;
    in.testWeightKg = weightKg;
    in.cgDistance = cgAboveBottom - 150;
    in.start = 10;
    in.stop = 90;
    in.interval = 20;
    in.markerSize = 5;
    return in;
}

struct Recorded {
    QList<HeelSweep::Degree> degrees;
    QList<HeelSweep::Picture> pictures;
    HeelSweep::Listener listener()
    {
        return {[this](const HeelSweep::Degree& d) { degrees.append(d); },
                [this](const HeelSweep::Picture& p) { pictures.append(p); }};
    }
};

}  // namespace

TEST(HeelSweep, BoxRightingArmsFollowTheWallSidedCurve)
{
    HeelSweep sweep(boxSweep());
    Recorded seen;
    const HeelSweep::Outcome out = sweep.run(seen.listener());
    ASSERT_EQ(out.end, HeelSweep::End::Done);
    EXPECT_TRUE(out.computed);

    struct Case {
        int angle;
        double gz;
    };
    // Righting arm in mm, within half a millimetre.
    for (const Case c : {Case{0, 0.0}, Case{10, 4.88}, Case{20, 13.08}, Case{26, 21.39}})
        EXPECT_NEAR(out.table.get4(c.angle), c.gz, 0.5) << c.angle << " degrees";
    // The upright box: centre of buoyancy half the draft down.
    EXPECT_NEAR(out.table.get2(0), -75.0, 0.5);
    EXPECT_EQ(out.friction.size(), 90);
}

TEST(HeelSweep, EachDegreeStartsFromTheTwoBeforeIt)
{
    HeelSweep sweep(boxSweep(0.0, 80));
    Recorded seen;
    const HeelSweep::Outcome out = sweep.run(seen.listener());
    ASSERT_EQ(out.end, HeelSweep::End::Done);
    ASSERT_EQ(seen.degrees.size(), 91);

    EXPECT_EQ(seen.degrees[0].startWaterline, 0.0);
    EXPECT_EQ(seen.degrees[1].startWaterline, 0.0);
    for (int a : {2, 3, 45, 90}) {
        const double w1 = out.table.get3(a - 1);
        const double w2 = out.table.get3(a - 2);
        EXPECT_DOUBLE_EQ(seen.degrees[a].startWaterline, 2 * w1 - w2) << a;
    }
    // 80 kg of 90: the upright correction lowers the waterline by 10 kg
    // over a 60 x 100 cm waterplane, 16.7 mm.
    EXPECT_NEAR(out.table.get3(0), -16.67, 0.05);
}

TEST(HeelSweep, ProgressShowsThirtyOneDotsAndTwentyOnePictures)
{
    HeelSweep sweep(boxSweep());
    Recorded seen;
    ASSERT_EQ(sweep.run(seen.listener()).end, HeelSweep::End::Done);

    QList<int> dots;
    for (const HeelSweep::Degree& d : seen.degrees)
        if (d.dot)
            dots << d.angle;
    EXPECT_EQ(dots.size(), 31);
    ASSERT_FALSE(dots.isEmpty());
    EXPECT_EQ(dots.first(), 0);
    EXPECT_EQ(dots.last(), 90);

    ASSERT_EQ(seen.pictures.size(), 21);
    EXPECT_EQ(seen.pictures.first().angle, 8);
    EXPECT_EQ(seen.pictures.last().angle, 88);
    // Start 10, interval 20, stop 90: stations 10, 30, 50, 70, 90.
    for (const HeelSweep::Picture& p : seen.pictures) {
        EXPECT_EQ(p.outlines.size(), 5) << p.angle;
        EXPECT_TRUE(p.withCentroids);
        EXPECT_EQ(p.marker, 5);
    }
}

TEST(HeelSweep, PictureCentresAreThoseOfTheDegreeBefore)
{
    HeelSweep sweep(boxSweep());
    Recorded seen;
    const HeelSweep::Outcome out = sweep.run(seen.listener());
    ASSERT_EQ(out.end, HeelSweep::End::Done);
    const HeelSweep::Picture& p = seen.pictures[1];
    ASSERT_EQ(p.angle, 12);
    EXPECT_FLOAT_EQ(float(p.xB), out.table.get1(11));
    EXPECT_FLOAT_EQ(float(p.yB), out.table.get2(11));
    EXPECT_NEAR(p.xG, -std::sin(11 * 0.017453293) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(p.waterline, seen.degrees[12].startWaterline);
}

TEST(HeelSweep, RememberedTestWeightGivesItsCentresAndANewRightingArm)
{
    HeelSweep first(boxSweep());
    Recorded ignored;
    const HeelSweep::Outcome earlier = first.run(ignored.listener());
    ASSERT_EQ(earlier.end, HeelSweep::End::Done);

    Sing3Array kept(90);
    for (int a = 0; a <= 90; ++a)
        kept.set(a, earlier.table.get1(a), earlier.table.get2(a), earlier.table.get3(a));
    HeelSweep::Inputs inputs = boxSweep(0.0, 90, 300);
    inputs.remembered = kept;
    HeelSweep again(std::move(inputs));
    Recorded seen;
    const HeelSweep::Outcome out = again.run(seen.listener());
    ASSERT_EQ(out.end, HeelSweep::End::Done);
    EXPECT_FALSE(out.computed);
    for (int a : {0, 17, 60, 90}) {
        EXPECT_EQ(out.table.get1(a), earlier.table.get1(a));
        EXPECT_EQ(out.table.get3(a), earlier.table.get3(a));
        // 50 mm more height moves the centre of gravity 50 sin a further out.
        EXPECT_NEAR(out.table.get4(a), earlier.table.get4(a) - 50 * std::sin(a * 0.017453293), 1e-3) << a;
    }
    EXPECT_EQ(seen.pictures.size(), 21);
}

TEST(HeelSweep, DryOrFloodedHullStopsWithoutAResult)
{
    struct Case {
        const char* what;
        double waterline;
    };
    for (const Case c : {Case{"dry", -1000.0}, Case{"flooded", 1000.0}}) {
        HeelSweep sweep(boxSweep(c.waterline));
        Recorded seen;
        const HeelSweep::Outcome out = sweep.run(seen.listener());
        EXPECT_EQ(out.end, HeelSweep::End::NoWaterplane) << c.what;
        EXPECT_EQ(out.message,
                  QStringLiteral("The stability sweep stopped at 0 degrees: the heeled hull has no waterplane."))
            << c.what;
        EXPECT_TRUE(seen.degrees.isEmpty()) << c.what;
    }
}

TEST(HeelSweep, CancelEndsTheSweepAtOnce)
{
    HeelSweep sweep(boxSweep());
    std::atomic<bool> cancel{false};
    Recorded seen;
    HeelSweep::Listener listener{[&](const HeelSweep::Degree& d) {
                                     seen.degrees.append(d);
                                     if (d.angle == 3)
                                         cancel = true;
                                 },
                                 {}};
    const HeelSweep::Outcome out = sweep.run(listener, &cancel);
    EXPECT_EQ(out.end, HeelSweep::End::Cancelled);
    EXPECT_EQ(seen.degrees.size(), 4);
    EXPECT_TRUE(out.friction.isEmpty());
}

TEST(StabilityCalc, TheWorkersMessagesComeWithItsEndOnTheCallersThread)
{
    ScriptedDialogService dialogs;
    HeelSweep::Inputs inputs = boxSweep();
    // A station without its polygon: told once, not once per degree.
    inputs.section.polygons.axPoly[50].rFlat.reset();
    StabilityCalc calc;
    QObject here;
    QThread* endedOn = nullptr;
    HeelSweep::End end = HeelSweep::End::Failed;
    QList<DialogService::Message> held;
    int degrees = 0;
    QObject::connect(&calc, &StabilityCalc::degreeDone, &here, [&] { ++degrees; });
    QObject::connect(&calc, &StabilityCalc::sweepEnded, &here,
                     [&](const HeelSweep::Outcome& o, const QList<DialogService::Message>& m) {
                         endedOn = QThread::currentThread();
                         end = o.end;
                         held = m;
                     });
    ASSERT_TRUE(calc.startSweep(inputs));
    EXPECT_FALSE(calc.startSweep(boxSweep()));
    // Waits for the sweep to end, however slow the machine.
    for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && endedOn == nullptr;) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(endedOn, QThread::currentThread());
    EXPECT_EQ(end, HeelSweep::End::Done);
    EXPECT_EQ(degrees, 91);
    // Told once, and as the failure it is.
    EXPECT_EQ(held.count({QStringLiteral("Exception: winStable CreateTiltPolygonCalcExtremeVertex"),
                          DialogService::MessageKind::Failure}),
              1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // The thread object runs the next sweep.
    EXPECT_TRUE(calc.startSweep(boxSweep()));
    calc.cancelAndWait();
}

// A queued call waits, before it runs on the caller's thread, while the
// worker is sending a signal: what the worker copied as it sent the signal
// is wholly handed over before any queued call reads it. A slot connected
// directly runs on the worker inside the sending and takes its time at
// degree 3; a call queued meanwhile runs only once that slot has left.
TEST(StabilityCalc, AQueuedCallWaitsWhileTheWorkerSendsASignal)
{
    ScriptedDialogService dialogs;
    StabilityCalc calc;
    QObject here;
    std::atomic<bool> sending{false};
    std::atomic<bool> sent{false};
    QObject::connect(
        &calc, &StabilityCalc::degreeDone, &calc,
        [&](const HeelSweep::Degree& d) {
            if (d.angle != 3)
                return;
            sending = true;
            QThread::msleep(300);
            sent = true;
        },
        Qt::DirectConnection);
    bool ended = false;
    QObject::connect(&calc, &StabilityCalc::sweepEnded, &here,
                     [&](const HeelSweep::Outcome&, const QList<DialogService::Message>&) { ended = true; });
    ASSERT_TRUE(calc.startSweep(boxSweep()));
    for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && !sending;)
        QThread::msleep(1);
    ASSERT_TRUE(sending);
    bool ran = false;
    bool ranAfterTheSending = false;
    QMetaObject::invokeMethod(
        &here,
        [&] {
            ran = true;
            ranAfterTheSending = sent;
        },
        Qt::QueuedConnection);
    for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && !(ran && ended);) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranAfterTheSending);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Whatever fails on the worker thread, of any kind, ends the sweep as a
// failed one told on the caller's thread; the program goes on and the thread
// object runs the next sweep. A slot connected directly runs on the worker.
TEST(StabilityCalc, AnyFailureOnTheWorkerEndsItsSweepAsFailed)
{
    const struct {
        const char* what;
        std::function<void()> fail;
    } cases[] = {
        {"a standard exception", [] { throw std::runtime_error("slot failed"); }},
        {"anything else thrown", [] { throw 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        StabilityCalc calc;
        QObject here;
        const auto failAt3 = QObject::connect(
            &calc, &StabilityCalc::degreeDone, &calc,
            [&](const HeelSweep::Degree& d) {
                if (d.angle == 3)
                    c.fail();
            },
            Qt::DirectConnection);
        QThread* endedOn = nullptr;
        HeelSweep::Outcome outcome;
        QObject::connect(&calc, &StabilityCalc::sweepEnded, &here,
                         [&](const HeelSweep::Outcome& o, const QList<DialogService::Message>&) {
                             endedOn = QThread::currentThread();
                             outcome = o;
                         });
        ASSERT_TRUE(calc.startSweep(boxSweep()));
        // Waits for the sweep to end, however slow the machine.
        for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && endedOn == nullptr;) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        EXPECT_EQ(endedOn, QThread::currentThread());
        EXPECT_EQ(outcome.end, HeelSweep::End::Failed);
        EXPECT_EQ(outcome.message, QStringLiteral("Exception: StabilityCalc StabilityCalc: Run"));
        EXPECT_FALSE(calc.isSweeping());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

        QObject::disconnect(failAt3);
        endedOn = nullptr;
        ASSERT_TRUE(calc.startSweep(boxSweep()));
        // Waits for the sweep to end, however slow the machine.
        for (const QDeadlineTimer ceiling(60000); !ceiling.hasExpired() && endedOn == nullptr;) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        EXPECT_EQ(outcome.end, HeelSweep::End::Done);
    }
}
