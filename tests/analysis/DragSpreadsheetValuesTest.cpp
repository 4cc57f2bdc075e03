#include "analysis/DragSpreadsheetValues.h"

#include <gtest/gtest.h>

namespace {

// The tutor's dimensions with round hydrostatics.
HullFigures tutorLike()
{
    HullFigures in;
    in.name = "RazivEvoza";
    in.length = 5000;
    in.enter = 200;
    in.leave = 4950;
    in.maxArea = 51000;
    in.seamMaxWidth = 580;
    in.waterlineMaxWidth = 530;
    in.maxDraft = 140;
    in.wettedSurface = 30000.0;
    in.prismatic = 0.55;
    in.displacement = 100000.0;
    in.centerBuoy = 200 + 2375;
    in.bowPrismatic = 0.53;
    in.sternPrismatic = 0.515;
    in.halfAngleEntry = "11.4";
    in.halfAngleExit = "9.8";
    return in;
}

TEST(DragSpreadsheetValues, TheTutorsFiguresInFeetPoundsAndInches)
{
    const DragSpreadsheetValues v = DragSpreadsheetValues::compute(tutorLike());
    EXPECT_EQ(v.waterlineLength, "15.584");
    EXPECT_EQ(v.beam, "1.739");
    EXPECT_EQ(v.draft, "0.459");
    EXPECT_EQ(v.draftCm, "14.0");
    EXPECT_EQ(v.lengthOverall, "16.404");
    EXPECT_EQ(v.lengthOverallCm, "500.0");
    EXPECT_EQ(v.wettedSurfaceCm2, "30,000");
    EXPECT_EQ(v.wettedSurface, "32.292");
    EXPECT_EQ(v.displacementKg, "100.0");
    EXPECT_EQ(v.displacementFresh, "220.5");
    EXPECT_EQ(v.displacementSalt, "225.8");
    EXPECT_EQ(v.prismatic, "0.550");
    EXPECT_EQ(v.prismaticOwn, "0.550");
    EXPECT_EQ(v.centerBuoyRatio, "0.500");
    EXPECT_EQ(v.widthCm, "58.0");
    EXPECT_EQ(v.width, "1.903");
    EXPECT_EQ(v.midshipCoefficient, "0.687");
    EXPECT_EQ(v.flare, "2");
    EXPECT_EQ(v.bowOverhang, "7.874");
    EXPECT_EQ(v.sternOverhang, "1.969");
    EXPECT_EQ(v.bowFineness, "0");
    EXPECT_EQ(v.sternFineness, "-1");
}

TEST(DragSpreadsheetValues, TheCentimetreReadOutsAreTheMillimetresOverTen)
{
    // Waterline length (exit minus entry) and waterline beam, in millimetres,
    // and what the window shows of them in centimetres.
    const struct {
        int enter, leave, beam;
        const char* lengthCm;
        const char* beamCm;
    } cases[] = {
        {200, 4950, 530, "475", "53"},
        {200, 4955, 535, "475.5", "53.5"},
        {0, 3000, 600, "300", "60"},
    };
    for (const auto& c : cases) {
        HullFigures in = tutorLike();
        in.enter = c.enter;
        in.leave = c.leave;
        in.waterlineMaxWidth = c.beam;
        const DragSpreadsheetValues v = DragSpreadsheetValues::compute(in);
        EXPECT_EQ(v.waterlineLengthCm, c.lengthCm) << c.leave - c.enter << " mm";
        EXPECT_EQ(v.beamCm, c.beamCm) << c.beam << " mm";
    }
}

TEST(DragSpreadsheetValues, ALowPrismaticShowsTheSpreadsheetsFloorButTheTwinAndTheBlockUseItsOwn)
{
    HullFigures in = tutorLike();
    in.prismatic = 0.45;
    const DragSpreadsheetValues v = DragSpreadsheetValues::compute(in);
    EXPECT_EQ(v.prismatic, "0.480");
    EXPECT_EQ(v.prismaticOwn, "0.450");
    // 0.45 * 51000 / 74200 = 0.3093
    EXPECT_EQ(v.blockCoefficient, "0.309");
}

TEST(DragSpreadsheetValues, TheIndicesTakeTheUpperClassAtABound)
{
    struct Case {
        double value;
        const char* flare;
        const char* fineness;
    };
    for (const Case& c : {Case{1.0, "0", "-2"}, Case{1.015, "1", "-2"}, Case{1.04, "2", "-2"}}) {
        EXPECT_EQ(DragSpreadsheetValues::flareIndex(c.value), c.flare) << c.value;
    }
    EXPECT_EQ(DragSpreadsheetValues::flareIndex(609.0 / 600.0), "1");
    EXPECT_EQ(DragSpreadsheetValues::flareIndex(520.0 / 500.0), "2");
    for (const auto& [p, text] : std::initializer_list<std::pair<double, const char*>>{
             {0.5149, "-2"}, {0.515, "-1"}, {0.53, "0"}, {0.55, "1"}, {0.565, "1"}, {0.5651, "2"}})
        EXPECT_EQ(DragSpreadsheetValues::finenessIndex(p), text) << p;
}

TEST(DragSpreadsheetValues, TheCopyLineHasTwentyThreeFieldsInTheSpreadsheetsOrder)
{
    const DragSpreadsheetValues v = DragSpreadsheetValues::compute(tutorLike());
    const QString line = v.copyLine();
    EXPECT_EQ(line.count('\t'), 22);
    const QStringList fields = line.split('\t');
    ASSERT_EQ(fields.size(), 23);
    EXPECT_EQ(fields[0], "RazivEvoza");
    EXPECT_EQ(fields[1], fields[2]);
    EXPECT_EQ(fields[7], "225.8");
    EXPECT_EQ(fields[11], "0");
    EXPECT_EQ(fields[12], "16.404");
    EXPECT_EQ(fields[13], "1.903");
    EXPECT_EQ(fields[14], "0");
    EXPECT_EQ(fields[17], "2");
    EXPECT_EQ(fields[18], "");
    EXPECT_EQ(fields[22], "-1");
}

TEST(DragSpreadsheetValues, AZeroDivisorShowsADashAndLeavesItsFieldEmpty)
{
    HullFigures in = tutorLike();
    in.leave = in.enter;
    in.maxDraft = 0;
    in.waterlineMaxWidth = 0;
    const DragSpreadsheetValues v = DragSpreadsheetValues::compute(in);
    EXPECT_EQ(v.centerBuoyRatio, "-");
    EXPECT_EQ(v.midshipCoefficient, "-");
    EXPECT_EQ(v.blockCoefficient, "-");
    EXPECT_EQ(v.flare, "-");
    const QStringList fields = v.copyLine().split('\t');
    ASSERT_EQ(fields.size(), 23);
    EXPECT_EQ(fields[10], "");
    EXPECT_EQ(fields[15], "");
    EXPECT_EQ(fields[16], "");
    EXPECT_EQ(fields[17], "");
}

}  // namespace
