#include "geometry/CurveArea.h"
#include "support/DesignWriteFixture.h"

#include "TutorDesign.h"
#include "app/App.h"
#include "controls/CanvasSurface.h"
#include "core/CheckedFailure.h"
#include "core/StationPool.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

class CurveOfAreas : public TutorDesign {
protected:
    CurveArea& ca() { return *kayak.CA; }
};

}  // namespace

TEST_F(CurveOfAreas, AreasAtTheTutorStations)
{
    EXPECT_NEAR(ca().rAreaAtPoint(2000), 34100, 10);
    EXPECT_NEAR(ca().rAreaAtPoint(4000), 34300, 10);
    EXPECT_EQ(ca().rAreaAtPoint(3200), 51000.0);
    for (int station : {-10, 199, 200, 4950, 4951, 6000})
        EXPECT_EQ(ca().rAreaAtPoint(station), 0.0) << station;
    // The area rises toward the largest section from both ends.
    EXPECT_LT(ca().rAreaAtPoint(1000), ca().rAreaAtPoint(2000));
    EXPECT_GT(ca().rAreaAtPoint(4000), ca().rAreaAtPoint(4500));
}

TEST_F(CurveOfAreas, WithBothBowFactorsAt100TheBowHalfIsAQuarterEllipse)
{
    store(6, 100);
    store(7, 100);
    // Midway between Enter and the largest section the ellipse is at sin 60°.
    EXPECT_NEAR(ca().rAreaAtPoint(1700), 51000 * 0.8660254, 15);
}

TEST_F(CurveOfAreas, DisplacementAndPrismaticCoefficient)
{
    ca().DisplacementFromMaxArea();
    EXPECT_NEAR(ca().rDisplacement, 130080, 15);
    EXPECT_NEAR(ca().rPrismaticCoefficient(), 0.537, 0.0005);

    store(3, 200);  // Leave on Enter: no waterline to sum over
    ca().DisplacementFromMaxArea();
    EXPECT_EQ(ca().rDisplacement, 0.0);
    EXPECT_EQ(ca().rPrismaticCoefficient(), 0.0);
}

// The displacement is its slices summed from the bow in station order, bit
// for bit, however many threads read the areas: a short curve, the tutor's,
// and one longer than a block of stations read at once.
TEST_F(CurveOfAreas, TheDisplacementSumsTheSlicesInStationOrderAtEveryThreadCount)
{
    const struct {
        const char* name;
        int enter, leave, locMaxArea;
    } curves[] = {{"short", 2500, 2900, 2700}, {"the tutor's", 0, 0, 0}, {"longer than a block", 100, 40100, 20000}};
    for (const auto& curve : curves) {
        SCOPED_TRACE(curve.name);
        if (curve.leave > 0) {
            store(2, curve.enter);
            store(3, curve.leave);
            store(4, curve.locMaxArea);
        }
        const int enter = kayak.storedNow(2);
        const int leave = kayak.storedNow(3);
        double summed = 0.0;
        double previous = 0.0;
        for (int station = enter + 1; station <= leave; ++station) {
            const double area = ca().rAreaAtPoint(station) * 0.01;
            summed += (previous + area) * 0.05;
            previous = area;
        }
        ASSERT_GT(summed, 0.0);
        for (const int threads : {1, 2, 4}) {
            StationPool::setThreads(threads);
            ca().DisplacementFromMaxArea();
            StationPool::setThreads(0);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ca().rDisplacement), std::bit_cast<std::uint64_t>(summed))
                << threads << " threads: " << ca().rDisplacement << " against " << summed;
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(CurveOfAreas, CentreOfBuoyancyAndHalfPrismatics)
{
    kayak.UM->CB_Up2D = false;
    ca().rDisplacement = 12345.0;
    ca().CalcDispPrisCOB();
    EXPECT_EQ(ca().iCenterBuoy, 2877);
    EXPECT_NEAR(ca().rBowPrismatic, 0.514, 0.0005);
    EXPECT_NEAR(ca().rSternPrismatic, 0.576, 0.0005);
    EXPECT_TRUE(kayak.UM->CB_Up2D);
    EXPECT_EQ(ca().rDisplacement, 12345.0);

    // The largest area cancels out of all three.
    store(5, 20000);
    ca().CalcDispPrisCOB();
    EXPECT_EQ(ca().iCenterBuoy, 2877);
    EXPECT_NEAR(ca().rBowPrismatic, 0.514, 0.0005);
    EXPECT_NEAR(ca().rSternPrismatic, 0.576, 0.0005);
}

namespace {

// The two quarters of the curve of areas summed as the formulas have it, in
// centimetres: 100 equal steps of the arc parameter a quarter, the station
// from the cosine form and the area fraction from the sine form of each
// quarter's shape factors, trapezoids between the samples.
struct WorkedCurve {
    double bowPrismatic, sternPrismatic, centre;
};

WorkedCurve workedCurve(int enter, int leave, int locMax, int B, int mB, int mS, int S)
{
    const auto cosForm = [](double t, int n) {
        if (t > 1.570796326794897 - 0.00001 || n == 0)
            return 0.0;
        return std::pow(std::cos(t), 1.0 / (n / 100.0));
    };
    const auto sinForm = [](double t, int n) {
        if (t > 1.5707963267948966 + 0.00001)
            return 1.0;
        if (t < 0.00001)
            return 0.0;
        return std::pow(std::sin(t), 100.0 / n);
    };
    const double m = std::lround(locMax * 0.1);
    const double e = enter * 0.1;
    const double v = leave * 0.1;
    const double b = std::lround(m - e);
    const double r = std::lround(v - m);
    const double dt = 1.570796326794897 / 100;
    double bow = 0, stern = 0, moment = 0;
    double xPrev = e, fPrev = 0;
    for (int i = 1; i <= 100; ++i) {
        const double x = e + b - b * cosForm(i * dt, mB);
        const double f = sinForm(i * dt, B);
        const double dA = (x - xPrev) * (f + fPrev) / 2;
        bow += dA;
        moment += (x + xPrev) / 2 * dA;
        xPrev = x;
        fPrev = f;
    }
    xPrev = m + r;
    fPrev = 0;
    for (int j = 1; j <= 100; ++j) {
        const double x = m + r * cosForm(j * dt, mS);
        const double f = sinForm(j * dt, S);
        const double dA = (xPrev - x) * (f + fPrev) / 2;
        stern += dA;
        moment += (x + xPrev) / 2 * dA;
        xPrev = x;
        fPrev = f;
    }
    return {bow / (m - e), stern / (v - m), 10 * moment / (bow + stern)};
}

}  // namespace

// Stations off the whole centimetre and shape factors other than the
// tutor's, each held against the sums worked from the formulas; with all
// four factors 100 both quarters are quarter ellipses, whose fullness is
// pi / 4.
TEST_F(CurveOfAreas, HalfPrismaticsAndCentreAgainstTheWorkedSums)
{
    const struct {
        const char* name;
        int enter, leave, locMax;
        int B, mB, mS, S;  // 0: the tutor's
        double fullness;   // of both quarters, when known apart (else 0)
    } curves[] = {
        {"the tutor's", 200, 4950, 3200, 0, 0, 0, 0, 0},
        {"Leave off the centimetre", 200, 4953, 3200, 0, 0, 0, 0, 0},
        {"both ends off the centimetre", 207, 4964, 3200, 0, 0, 0, 0, 0},
        {"quarter ellipses", 200, 4950, 3200, 100, 100, 100, 100, std::numbers::pi / 4},
        {"fuller stern, sharper bow", 120, 5031, 2500, 80, 150, 60, 120, 0},
    };
    for (const auto& c : curves) {
        SCOPED_TRACE(c.name);
        store(2, c.enter);
        store(3, c.leave);
        store(4, c.locMax);
        if (c.B != 0) {
            store(6, c.B);
            store(7, c.mB);
            store(8, c.mS);
            store(9, c.S);
        }
        const WorkedCurve worked = workedCurve(c.enter, c.leave, c.locMax, stored(6), stored(7), stored(8), stored(9));
        ca().CalcDispPrisCOB();
        EXPECT_NEAR(ca().rBowPrismatic, worked.bowPrismatic, 1e-9);
        EXPECT_NEAR(ca().rSternPrismatic, worked.sternPrismatic, 1e-9);
        EXPECT_NEAR(ca().iCenterBuoy, worked.centre, 0.5);
        if (c.fullness != 0) {
            EXPECT_NEAR(ca().rBowPrismatic, c.fullness, 1e-4);
            EXPECT_NEAR(ca().rSternPrismatic, c.fullness, 1e-4);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(CurveOfAreas, ACurveThatEnclosesNothingDividesByNothing)
{
    store(2, 2500);
    store(3, 2500);
    store(4, 2500);
    ca().CalcDispPrisCOB();
    EXPECT_EQ(ca().iCenterBuoy, 2500);
    EXPECT_EQ(ca().rBowPrismatic, 0.0);
    EXPECT_EQ(ca().rSternPrismatic, 0.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CurveOfAreas, AFailedStoreReadIsAFailureNotAValue)
{
    ca().rDisplacement = 777.0;
    shortenStoreBelow(9);
    EXPECT_THROW(ca().rAreaAtPoint(2000), CheckedFailure);
    EXPECT_THROW(ca().DisplacementFromMaxArea(), CheckedFailure);
    EXPECT_EQ(ca().rDisplacement, 777.0);
    EXPECT_THROW(ca().CalcDispPrisCOB(), CheckedFailure);
}

TEST_F(CurveOfAreas, WithoutADesignCoreNothingIsComputed)
{
    ca().rDisplacement = 777.0;
    kayak.kayakCore.replace(fixtureWrite(), nullptr);
    EXPECT_THROW(ca().rAreaAtPoint(3200), CheckedFailure);
    EXPECT_THROW(ca().DisplacementFromMaxArea(), CheckedFailure);
    EXPECT_EQ(ca().rDisplacement, 777.0);
}

TEST(CurveAreaConstruction, TheEditedValueFollowsThePreference)
{
    ScriptedDialogService dialogs;
    App app;
    EXPECT_EQ(app.Vorn->CA->iDispOrMaxArea, 0);
    app.Prefer->Disp_MaxArea = 1;
    app.Vorn->Constructor(fixtureWrite());
    EXPECT_EQ(app.Vorn->CA->iDispOrMaxArea, 1);
}

class CurveOfAreasDrawing : public CurveOfAreas {
protected:
    CurveOfAreasDrawing() { canvas.setImageSize(QSize(1016, 275)); }

    QColor at(int x, int y) const { return canvas.pixel(x, y); }

    CanvasSurface canvas;
};

TEST_F(CurveOfAreasDrawing, ThePlainDrawingIsBlackWithTheBowOnTheLeft)
{
    canvas.setForeColor(red);
    ca().DrawCurveOfAreas(canvas);
    for (const QPoint& p : {QPoint(41, 274), QPoint(1005, 274), QPoint(650, 0), QPoint(233, 202)})
        EXPECT_EQ(at(p.x(), p.y()), black) << p.x() << "," << p.y();
    EXPECT_EQ(at(300, 10), white);
    EXPECT_EQ(canvas.foreColor(), black);
    EXPECT_FALSE(kayak.UM->CB_Up2D);
}

TEST_F(CurveOfAreasDrawing, EachHalfPassesThroughItsMiddleStepOnItsOwnSide)
{
    // The middle of each half's hundred steps, t = 45°, worked by hand on
    // 1015 columns for 5000 mm and 274 rows: the bow half from Enter 200 to
    // the largest area at 3200, the stern half from there to Leave 4950.
    //   factors 100:  cos 45° = sin 45° = 0.70711; bow x = 3200 - 3000 * 0.70711
    //     = 1078.7 -> column 219, stern x = 3200 + 1750 * 0.70711 = 4437.4 ->
    //     column 901, row 274 * (1 - 0.70711) = 80.3 -> 80;
    //   fullness 200, shape 50: cos² 45° = 0.5, bow x = 1700 -> column 345,
    //     stern x = 4075 -> column 827; sin^0.5 45° = 0.84090, row 43.6 -> 44.
    struct Case {
        int fullness, shape;
        QPoint bow, stern;
    };
    const Case cases[] = {
        {100, 100, {219, 80}, {901, 80}},
        {200, 50, {345, 44}, {827, 44}},
    };
    for (const Case& c : cases) {
        for (bool computing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "fullness " << c.fullness << " shape " << c.shape
                                            << (computing ? ", computing" : ", plain"));
            store(WriteReadCore::iCA_B, c.fullness);
            store(WriteReadCore::iCA_mB, c.shape);
            store(WriteReadCore::iCA_mS, c.shape);
            store(WriteReadCore::iCA_S, c.fullness);
            canvas.setForeColor(white);
            canvas.pixFillRect(0, 0, canvas.width(), canvas.height());
            canvas.setForeColor(black);
            if (computing)
                ca().DrawCurveOfAreas_CalcAlso(canvas);
            else
                ca().DrawCurveOfAreas(canvas);
            for (const QPoint& p : {c.bow, c.stern})
                EXPECT_EQ(at(p.x(), p.y()), black) << p.x() << "," << p.y();
        }
    }
}

TEST_F(CurveOfAreasDrawing, TheComputingDrawingClearsFirstAndDrawsInThePensColour)
{
    canvas.setForeColor(blue);
    canvas.pixFillRect(0, 0, 100, 100);
    canvas.setForeColor(red);
    kayak.UM->CB_Up2D = false;

    ca().DrawCurveOfAreas_CalcAlso(canvas);

    for (const QPoint& p : {QPoint(41, 274), QPoint(1005, 274), QPoint(650, 0), QPoint(233, 202)})
        EXPECT_EQ(at(p.x(), p.y()), red) << p.x() << "," << p.y();
    EXPECT_EQ(at(10, 10), white);
    EXPECT_EQ(ca().iCenterBuoy, 2877);
    EXPECT_NEAR(ca().rBowPrismatic, 0.514, 0.0005);
    EXPECT_NEAR(ca().rSternPrismatic, 0.576, 0.0005);
    EXPECT_TRUE(kayak.UM->CB_Up2D);
}

TEST_F(CurveOfAreasDrawing, DrawingNeverWritesTheDesignStore)
{
    ca().iDispOrMaxArea = 0;
    ca().rDisplacement = 100000.0;  // far from what 51000 mm² holds
    ca().DrawCurveOfAreas_CalcAlso(canvas);
    EXPECT_EQ(stored(5), 51000);
    EXPECT_EQ(ca().rDisplacement, 100000.0);
}

TEST_F(CurveOfAreasDrawing, WhileTheLargestAreaIsEditedTheDisplacementFollowsIt)
{
    ca().iDispOrMaxArea = 1;
    ca().DrawCurveOfAreas_CalcAlso(canvas);
    EXPECT_NEAR(ca().rDisplacement, 130075, 10);
    EXPECT_EQ(stored(5), 51000);

    ca().MaxAreaFollowsDisplacement(fixtureWrite());
    EXPECT_EQ(stored(5), 51000);
}

TEST_F(CurveOfAreas, AfterAnEditTheLargestAreaKeepsTheDisplacement)
{
    ca().iDispOrMaxArea = 0;
    ca().DisplacementFromMaxArea();
    ca().MaxAreaFollowsDisplacement(fixtureWrite());
    EXPECT_EQ(stored(5), 51000);

    // The displacement of one mm² of largest area, by the 1 mm slices a
    // reader sums.
    const double perArea = ca().rDisplacement / 51000;
    const struct {
        int target;
        int stored;
    } cases[] = {{51005, 51000}, {50995, 51000}, {51006, 51006}, {50994, 50994}, {40000, 40000}};
    for (const auto& c : cases) {
        store(5, 51000);
        ca().rDisplacement = c.target * perArea;
        ca().MaxAreaFollowsDisplacement(fixtureWrite());
        EXPECT_EQ(stored(5), c.stored) << c.target;
        // The design holds what the stored area gives, as it opens again.
        EXPECT_NEAR(ca().rDisplacement, c.stored * perArea, 1e-6 * c.stored * perArea) << c.target;
    }
}

// The least whole area whose curve holds a displacement: one mm² less holds
// less. Curves of other lengths, waterlines and fullness than the tutor's.
TEST_F(CurveOfAreas, TheLeastAreaHoldingADisplacementHoldsAtLeastIt)
{
    using W = WriteReadCore;
    const struct {
        const char* curve;
        std::vector<std::pair<int, int>> values;
    } curves[] = {
        {"tutor", {}},
        {"short 4000, waterline 150 to 3900", {{W::iLength, 4000}, {W::iEnter, 150}, {W::iLeave, 3900},
                                                {W::iCA_LocMaxArea, 2100}}},
        {"long 6400, full ends", {{W::iLength, 6400}, {W::iLeave, 6300}, {W::iCA_LocMaxArea, 3500},
                                  {W::iCA_B, 100}, {W::iCA_mB, 100}, {W::iCA_mS, 100}, {W::iCA_S, 100}}},
        {"fine ends, waterline off the grid", {{W::iEnter, 237}, {W::iLeave, 4913}, {W::iCA_B, 20},
                                               {W::iCA_S, 30}}},
    };
    const double targets[] = {5000, 20000, 136999.5, 137000, 400000, 2550330};
    for (const auto& c : curves) {
        kayak.defaultKayak(fixtureWrite());
        for (const auto& [row, value] : c.values)
            store(row, value);
        for (const double target : targets) {
            SCOPED_TRACE(std::string(c.curve) + ", " + std::to_string(target) + " cm3");
            const int area = ca().leastAreaHoldingAtLeast(target);
            store(W::iCA_MaxArea, area);
            ca().DisplacementFromMaxArea();
            EXPECT_GE(ca().rDisplacement, target);
            store(W::iCA_MaxArea, area - 1);
            ca().DisplacementFromMaxArea();
            EXPECT_LT(ca().rDisplacement, target);
        }
    }
    // On the tutor 51000 mm² hold about 130080 cm³.
    kayak.defaultKayak(fixtureWrite());
    EXPECT_NEAR(ca().leastAreaHoldingAtLeast(137000), 51000.0 * 137000 / 130080, 3);
}

// A displacement that a whole largest area holds to the last bit, and the
// least bit more: there the proportion of the reference volume cannot tell
// the areas apart, and the sum itself must. The area holds the first and
// the next area up is the least that holds the second.
TEST_F(CurveOfAreas, AtTheVeryDisplacementAnAreaHoldsTheSumDecides)
{
    using W = WriteReadCore;
    for (const int area : {1000, 4321, 43512, 51000, 99999, 999999}) {
        SCOPED_TRACE(std::to_string(area) + " mm2");
        store(W::iCA_MaxArea, area);
        ca().DisplacementFromMaxArea();
        const double held = ca().rDisplacement;
        EXPECT_EQ(ca().leastAreaHoldingAtLeast(held), area);
        EXPECT_EQ(ca().leastAreaHoldingAtLeast(std::nextafter(held, 2 * held)), area + 1);
    }
}

// An edit the largest area follows rounds it to a whole mm², by which a
// design just holding its kilograms could drop below them: the whole
// kilograms it was set to stay held, at every kilogram of the range.
TEST_F(CurveOfAreas, AfterAnEditTheWholeKilogramsSetStayHeld)
{
    using W = WriteReadCore;
    const struct {
        const char* edit;
        int row;
        int step;
    } edits[] = {{"the waterline entering later", W::iEnter, 1},
                 {"the waterline leaving sooner", W::iLeave, -1},
                 {"a finer bow", W::iCA_B, -1}};
    for (int kilograms = 20; kilograms <= 400; ++kilograms) {
        for (const auto& e : edits) {
            for (const int times : {1, 6}) {
                SCOPED_TRACE(std::to_string(kilograms) + " kg, " + e.edit + " by " + std::to_string(times));
                kayak.defaultKayak(fixtureWrite());
                ca().iDispOrMaxArea = 0;
                store(W::iCA_MaxArea, ca().leastAreaHoldingAtLeast(kilograms * 1000.0));
                ca().DisplacementFromMaxArea();
                ASSERT_GE(ca().rDisplacement, kilograms * 1000.0);
                store(e.row, stored(e.row) + e.step * times);
                ca().MaxAreaFollowsDisplacement(fixtureWrite());
                EXPECT_GE(ca().rDisplacement, kilograms * 1000.0);
                // Kept with what the stored area gives.
                const double held = ca().rDisplacement;
                ca().DisplacementFromMaxArea();
                EXPECT_EQ(ca().rDisplacement, held);
            }
        }
    }
}
