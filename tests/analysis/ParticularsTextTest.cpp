#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"
#include "core/TwoIntArray.h"

#include <QStringList>

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// A hull of the worked figures: waterline 200..4950 (4750 mm), centre of
// buoyancy at 2575, largest area 51000 over 530 x 140, 100000 cm^3.
Particulars workedHull()
{
    Particulars p;
    p.length = 5000;
    p.width = 580;
    p.enter = 200;
    p.leave = 4950;
    p.maxArea = 51000;
    p.waterlineBeam = 530;
    p.draft = 140;
    p.centerBuoy = 2575;
    p.centerFloat = 2600;
    p.centerLateral = 2550;
    p.waterplaneArea = 1950000;
    p.lateralPlaneArea = 500000;
    p.wettedSurface = 31234.6;
    p.displacement = 100000;
    p.prismatic = 0.55;
    p.bowPrismatic = 0.5;
    p.sternPrismatic = 0.6;
    p.halfAngleEntry = QStringLiteral("12.5");
    p.halfAngleExit = QStringLiteral("20.0");
    return p;
}

QStringList dividedTexts(const ParticularsText& t)
{
    return {t.COB_WL_Len_, t.LCF_WL_Len_, t.waterPlaneCo_, t.lateralPlaneCo_, t.prisC_,
            t.MSC_,        t.BC_,         t.dispLenRatio_, t.fatnessRatio_};
}

TEST(ParticularsText, MetricReadOutsOfTheWorkedHull)
{
    ParticularsText t;
    t.fillOpening(workedHull(), 1);
    EXPECT_EQ(t.centerBuoyMet, "257.5");
    EXPECT_EQ(t.COB_WL_Len_, "50.0");
    EXPECT_EQ(t.MSC_, "0.687");
    EXPECT_EQ(t.BC_, "0.378");  // 0.687... x 0.55
    EXPECT_EQ(t.waterlineLenMet, "475.0");
    EXPECT_EQ(t.dispLenRatio_, "26.0");
    EXPECT_EQ(t.fatnessRatio_, "0.93");
    EXPECT_EQ(t.totWetSurMet, "31,235");
    EXPECT_EQ(t.waterplaneMet, "19,500");
    EXPECT_EQ(t.waterPlaneCo_, "0.775");  // 1950000 / (530 x 4750)
    EXPECT_EQ(t.dispMet, "100.0");
    EXPECT_EQ(t.halfAngEnt_, "12.5");
}

// Nothing divides by a zero waterline length, beam or draft: the read-outs
// that would leave their text empty, the others stay.
TEST(ParticularsText, ZeroDivisorsLeaveTheirReadOutsEmpty)
{
    const struct {
        const char* what;
        void (*zero)(Particulars&);
        QStringList emptyOnes;
    } cases[] = {
        {"waterline length", [](Particulars& p) { p.leave = p.enter; },
         {"COB", "LCF", "Cwp", "CLP", "Cp", "Cb", "D/L", "fat"}},
        {"waterline beam", [](Particulars& p) { p.waterlineBeam = 0; }, {"Cwp", "Cm", "Cb"}},
        {"draft", [](Particulars& p) { p.draft = 0; }, {"CLP", "Cm", "Cb"}},
    };
    const QStringList names = {"COB", "LCF", "Cwp", "CLP", "Cp", "Cm", "Cb", "D/L", "fat"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Particulars p = workedHull();
        c.zero(p);
        if (p.leave == p.enter)
            p.prismatic = std::numeric_limits<double>::infinity();
        ParticularsText t;
        t.fillOpening(p, 2);
        const QStringList texts = dividedTexts(t);
        for (int i = 0; i < names.size(); ++i) {
            EXPECT_EQ(texts[i].isEmpty(), c.emptyOnes.contains(names[i])) << names[i].toStdString() << " "
                                                                         << texts[i].toStdString();
            EXPECT_FALSE(texts[i].contains("inf", Qt::CaseInsensitive)
                         || texts[i].contains("nan", Qt::CaseInsensitive));
        }
    }
}

TEST(ParticularsText, ImperialTwinsFollowThePreference)
{
    Particulars p = workedHull();
    p.length = 1524;
    p.waterplaneArea = 900;
    p.wettedSurface = 30000;
    p.displacement = 150000;
    const struct {
        int imperial;
        const char* length;
        const char* waterline;
        const char* waterplane;
        const char* wetted;
        const char* displacement;
    } cases[] = {
        {1, "5' ", "15' 7\"", "1.395 in^2", "32.3 ft^2", "331 lbs"},
        {2, "5.0'", "15.6'", "1.395 in^2", "32.3 ft^2", "331 lbs"},
        {0, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imperial);
        ParticularsText t;
        t.fillOpening(p, c.imperial);
        EXPECT_EQ(t.lenImp, c.length);
        EXPECT_EQ(t.waterlineLenImp, c.waterline);
        EXPECT_EQ(t.waterplaneImp, c.waterplane);
        EXPECT_EQ(t.totWetSurImp, c.wetted);
        EXPECT_EQ(t.dispImp, c.displacement);
    }
}

// Every one of the twelve imperial read-outs in each form, each from its own
// particular (no two share a value, so a read-out showing another's value
// shows the wrong text): lengths through feet and inches or decimal feet,
// the three areas through square feet, the displacement in pounds.
TEST(ParticularsText, EachImperialReadOutShowsItsOwnParticularInEachForm)
{
    struct Hull {
        int length, width, enter, leave, waterlineBeam, draft, centerBuoy, centerFloat, centerLateral;
        double waterplane, lateralPlane, wetted, displacement;
    };
    // Read-outs in the order length, width, waterline length, waterline
    // beam, draft, the centres of buoyancy, flotation and lateral area, the
    // waterplane, the lateral plane, the wetted surface, the displacement.
    const struct {
        Hull hull;
        QStringList feetInch, decimalFeet;
    } cases[] = {
        {{5000, 580, 200, 4950, 999, 9, 1500, 1820, 1524, 9000, 500000, 30000, 150000},
         {"16' 5\"", "22.8\"", "15' 7\"", "39.3\"", "0.35\"", "4' 11\"", "6' ", "5' ", "0.097 ft^2", "5.38 ft^2",
          "32.3 ft^2", "331 lbs"},
         {"16.4'", "1.90'", "15.6'", "3.28'", "0.030'", "4.9'", "6.0'", "5.0'", "0.097 ft^2", "5.38 ft^2", "32.3 ft^2",
          "331 lbs"}},
        // The other rows of the worked lengths; a zero area and displacement.
        {{1000, 30, 1, 1500, 1499, 1000, 30, 999, 9, 900, 0, 0, 0},
         {"39.4\"", "1.2\"", "59.0\"", "59.0\"", "39.4\"", "1.2\"", "39.3\"", "0.35\"", "1.395 in^2", "", "",
          "0 lbs"},
         {"3.3'", "0.10'", "4.9'", "4.9'", "3.3'", "0.10'", "3.28'", "0.030'", "1.395 in^2", "", "", "0 lbs"}},
    };
    for (const auto& c : cases) {
        Particulars p = workedHull();
        const Hull& h = c.hull;
        p.length = h.length;
        p.width = h.width;
        p.enter = h.enter;
        p.leave = h.leave;
        p.waterlineBeam = h.waterlineBeam;
        p.draft = h.draft;
        p.centerBuoy = h.centerBuoy;
        p.centerFloat = h.centerFloat;
        p.centerLateral = h.centerLateral;
        p.waterplaneArea = h.waterplane;
        p.lateralPlaneArea = h.lateralPlane;
        p.wettedSurface = h.wetted;
        p.displacement = h.displacement;
        for (int imperial : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "length " << h.length << ", form " << imperial);
            ParticularsText t;
            t.fillOpening(p, imperial);
            const QStringList shown = {t.lenImp,           t.wthImp,          t.waterlineLenImp,  t.beamAtWL_Imp,
                                       t.dftImp,           t.centerBuoyImp,   t.longCenterFloatImp, t.centerLateralImp,
                                       t.waterplaneImp,    t.lateralPlaneImp, t.totWetSurImp,     t.dispImp};
            const QStringList expected =
                imperial == 1 ? c.feetInch : imperial == 2 ? c.decimalFeet : QStringList(12, QString());
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(shown[i], expected[i]) << "read-out " << i + 1;
        }
    }
}

// The imperial twin of the wetted surface is its true value for any figure a
// hull's sections can sum to, even past the integers in mm² (21,474,837 cm²
// and more): 1 cm² = 0.15500031 in², within half the last figure shown and
// the 2e-5 the program's own square-foot factor is off by.
TEST(ParticularsText, WettedSurfaceTwinsKeepTheirValueBeyondTheIntegers)
{
    const struct {
        double cm2;
        const char* metric;
        double shownFt2;  // the step of the last figure shown
    } cases[] = {
        {31234.6, "31,235", 0.1},
        {21474837.0, "21,474,837", 1},
        {46e6, "46,000,000", 1},
        {49331129894322.0, "49,331,129,894,322", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric);
        Particulars p = workedHull();
        p.wettedSurface = c.cm2;
        ParticularsText t;
        t.fillOpening(p, 2);
        EXPECT_EQ(t.totWetSurMet, c.metric);
        ASSERT_TRUE(t.totWetSurImp.endsWith(" ft^2")) << t.totWetSurImp.toStdString();
        bool read = false;
        const double squareFeet = QString(t.totWetSurImp).remove(" ft^2").remove(',').toDouble(&read);
        ASSERT_TRUE(read) << t.totWetSurImp.toStdString();
        const double squareInches = c.cm2 * 0.15500031;
        EXPECT_NEAR(squareFeet * 144, squareInches, c.shownFt2 / 2 * 144 + squareInches * 2e-5) << t.totWetSurImp.toStdString();
    }
}

// The waterplane and lateral plane twins past the integers in mm², in both
// imperial forms (each writes square feet): 3e9 mm² = 32,292 ft² and 1e12 mm²
// = 10,764,100 ft² at the 0.0000107641 ft² to the mm² the read-outs use.
TEST(ParticularsText, PlaneAreaTwinsKeepTheirValueBeyondTheIntegers)
{
    const struct {
        double mm2;
        const char* squareFeet;
    } cases[] = {{3e9, "32,292 ft^2"}, {3e9 + 0.75, "32,292 ft^2"}, {1e12, "10,764,100 ft^2"}};
    for (const auto& c : cases) {
        for (const int imperial : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.mm2) + " mm2 in form " + std::to_string(imperial));
            Particulars waterplane = workedHull();
            waterplane.waterplaneArea = c.mm2;
            Particulars lateral = workedHull();
            lateral.lateralPlaneArea = c.mm2;
            ParticularsText w;
            w.fillOpening(waterplane, imperial);
            ParticularsText l;
            l.fillOpening(lateral, imperial);
            EXPECT_EQ(w.waterplaneImp.toStdString(), c.squareFeet);
            EXPECT_EQ(l.lateralPlaneImp.toStdString(), c.squareFeet);
        }
    }
}

TEST(ParticularsText, VolumeSurfaceAndCentreOfGravity)
{
    ParticularsText t;
    // The centre 3.2 cm below the waterline of a hull 140 mm deep.
    t.fillVolume(1234.6, 52000.4, -3.2, 140, 1);
    EXPECT_EQ(t.totalVolume_, "1235 kg");
    EXPECT_EQ(t.totalVolumeCubeM, "1.235");
    EXPECT_EQ(t.totalVolumeLbs, "2,722 lbs");
    EXPECT_EQ(t.totalVolumeCubeFt, "43.60 ft^3");
    EXPECT_EQ(t.entireSurfaceMet, "52,000");
    EXPECT_EQ(t.entireSurfaceImp, "56.0 ft^2");
    EXPECT_EQ(t.centerGravityMet, "10.8");
    EXPECT_EQ(t.centerGravityImp, "4.3\"");

    t.fillVolume(1234.6, 52000.4, -3.2, 140, 0);
    EXPECT_EQ(QStringList({t.totalVolumeLbs, t.totalVolumeCubeFt, t.entireSurfaceImp, t.centerGravityImp}),
              QStringList({"", "", "", ""}));
    EXPECT_EQ(t.totalVolume_, "1235 kg");
}

TEST(ParticularsText, WaterlineListStartsHalfACentimetreAboveTheLowestPoint)
{
    TwoIntArray table;
    table.myRedim(3);
    const int heights[] = {0, -135, -130, -125};
    const int volumes[] = {0, 1234567, 2500000, 40000000};
    for (int i = 0; i <= 3; ++i) {
        table.set1(i, heights[i]);
        table.set2(i, volumes[i]);
    }
    ParticularsText t;
    t.fillWaterlines(table);
    ASSERT_EQ(t.waterlines.size(), 3);
    EXPECT_EQ(t.waterlines[0], ParticularsText::WaterlineRow("0.5", "1"));
    EXPECT_EQ(t.waterlines[1], ParticularsText::WaterlineRow("1.0", "3"));
    EXPECT_EQ(t.waterlines[2], ParticularsText::WaterlineRow("1.5", "40"));

    table.myRedim(-1);
    t.fillWaterlines(table);
    EXPECT_TRUE(t.waterlines.isEmpty());
}

}  // namespace
