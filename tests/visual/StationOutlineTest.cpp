#include "core/TwoSingleArray.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "visual/PolarKayak.h"
#include "geometry/CrossSection.h"
#include "visual/StationOutline.h"

#include <gtest/gtest.h>

namespace {

// A section whose outline functions answer with recognisable widths: the
// hull or side 1000 + height, the deck 2000 + height.
class MarkedSection : public CrossSection {
public:
    MarkedSection(double draft, double seam, double deck, double keelHalf = 0.0)
    {
        rDraft = draft;
        rSeamHt = seam;
        rDeckHt = deck;
        rMinHalfKeel = keelHalf;
        rSeamHalfWth = 250.0;
    }
    double rChosenSideHullX_Y(double y) const override { return 1000.0 + y; }
    double rChosenDeckX_Y(double y) const override { return 2000.0 + y; }
};

QList<float> heights(const TwoSingleArray& outline)
{
    QList<float> out;
    for (int i = 0; i <= outline.uBound(); ++i)
        out.append(outline.get2(i));
    return out;
}

TEST(StationOutline, TenMillimetreRowsFromKeelToDeck)
{
    TwoSingleArray outline;
    const StationOutline::Rows rows = StationOutline::build(MarkedSection(137.4, 210.0, 355.0), outline);
    QList<float> expected{-137.4f};
    for (int y = -130; y <= 200; y += 10)
        expected.append(float(y));
    expected.append(210.0f);
    for (int y = 220; y <= 350; y += 10)
        expected.append(float(y));
    expected.append(355.0f);
    EXPECT_EQ(heights(outline), expected);
    EXPECT_EQ(outline.get2(rows.water), 0.0f);
    EXPECT_EQ(rows.water, 14);
    EXPECT_EQ(rows.seam, 35);
    EXPECT_EQ(outline.get1(rows.water), 1000.0f);
    EXPECT_EQ(outline.get1(rows.seam), 250.0f);
    EXPECT_EQ(outline.get1(rows.seam + 1), 2220.0f);
    EXPECT_EQ(outline.get1(outline.uBound()), 0.0f);
}

TEST(StationOutline, KeelCornerWholeTensAndDryStations)
{
    TwoSingleArray outline;
    StationOutline::build(MarkedSection(140.0, 200.0, 300.0, 12.0), outline);
    const QList<float> h = heights(outline);
    EXPECT_EQ(outline.get1(1), 12.0f);
    EXPECT_EQ(h[1], -140.0f);
    EXPECT_EQ(h[2], -130.0f);
    const int seam = int(h.indexOf(200.0f));
    EXPECT_EQ(h[seam - 1], 190.0f);
    EXPECT_EQ(h[seam + 1], 210.0f);
    EXPECT_EQ(h.mid(h.size() - 2), (QList<float>{300.0f, 300.0f}));

    const StationOutline::Rows dry = StationOutline::build(MarkedSection(0.0, 150.0, 250.0), outline);
    EXPECT_EQ(dry.water, -1);
    EXPECT_EQ(outline.get2(1), 10.0f);
}

}  // namespace

// The 3-D model of a design, one station for each centimetre of its length,
// takes one outline for each whole centimetre strictly inside the hull,
// station k holding the section k centimetres from the stern; station 0,
// the stern itself, stays empty.
TEST(StationOutline, TheModelHoldsAnOutlineForEveryCentimetreInsideTheHull)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    const int lengthCM = kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength) / 10;
    ASSERT_GT(static_cast<int>(kayak.XG->axXS.size()), lengthCM);
    PolarKayak model = PolarKayak::forDesign(lengthCM, kayak);
    StationOutline::fillModel(model, *kayak.XG, lengthCM);
    ASSERT_EQ(model.uBound(), lengthCM - 1);
    for (int k = 0; k <= model.uBound(); ++k)
        EXPECT_EQ(model.station(k).hasOutline(), k >= 1) << k;
    // Station 1, a centimetre from the stern, holds the section a centimetre
    // short of the stern: its deck top is that section's.
    TwoSingleArray outline;
    StationOutline::build(kayak.XG->axXS[static_cast<std::size_t>(lengthCM - 1)], outline);
    EXPECT_EQ(model.station(1).rawXY.numElement(), outline.uBound() + 1);
}
