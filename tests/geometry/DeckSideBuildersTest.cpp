// The deck, Bezier side and skeleton builders on a canvas without a window.

#include "BuilderFixture.h"

#include "core/math/CircleGeometry.h"

#include <QColor>

namespace {

// A canvas that records the dots drawn on it.
class DotCanvas : public cnIsotropic {
public:
    struct Dot {
        double x, y, r;
    };
    void DrawFillCircleCenterRadius(double x, double y, double r) override { dots.append({x, y, r}); }
    QList<Dot> dots;
};

CrossSection deckSection(double w, double s, double d)
{
    CrossSection xs;
    xs.rSeamHalfWth = w;
    xs.rSeamHt = s;
    xs.rDeckHt = d;
    return xs;
}

double circumradius(QPointF a, QPointF b, QPointF c)
{
    double cx = 0, cy = 0, r = 0;
    MathMethods::circleCircumscribeTriangle(cx, cy, r, a.x(), a.y(), b.x(), b.y(), c.x(), c.y());
    return r;
}

}  // namespace

class DeckSideBuilders : public BuilderFixture {};

TEST_F(DeckSideBuilders, SemiEllipseIsAQuarterEllipseInEqualSteps)
{
    place(deckSection(240, 200, 380));
    group().ProvideDeckArrayEllipse_X(1, canvas);
    const std::vector<QPointF> points = buffer();
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front(), QPointF(240, 200));
    EXPECT_NEAR(points[10].x(), 240 * std::cos(0.785398163397448), 1e-9);
    EXPECT_NEAR(points[10].y(), 200 + 180 * std::sin(0.785398163397448), 1e-9);
    EXPECT_NEAR(points.back().x(), 0, 1e-9);
    EXPECT_NEAR(points.back().y(), 380, 1e-9);
}

namespace {

// Arch decks of a breadth, a rise over the seam and the fillet radius the
// deck's peak gives them.
struct Fillet {
    double w, rise, radius;
};
constexpr Fillet fillets[] = {{240, 180, 80}, {600, 100, 75}, {600, 300, 100}};

}  // namespace

TEST_F(DeckSideBuilders, ArchFilletRadiusFollowsBreadthAndRise)
{
    store(WriteReadCore::iDeckPeak, 30);
    for (const Fillet& f : fillets) {
        SCOPED_TRACE(f.radius);
        place(deckSection(f.w, 200, 200 + f.rise));
        group().ProvideDeckArrayArch_X(1, canvas);
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(points.size(), 10u);
        EXPECT_NEAR(circumradius(points[0], points[2], points[4]), f.radius, 1e-6);
        EXPECT_NEAR(circumradius(points[5], points[7], points[9]), f.radius, 1e-6);
        EXPECT_NEAR(points[9].x(), 0, 1e-9);
        EXPECT_NEAR(points[9].y(), 200 + f.rise, 1e-9);
    }
}

TEST_F(DeckSideBuilders, GableFlankIsTangentToBothFillets)
{
    // The gable's seam fillet, centred r in from the seam at (w - r, s), and
    // its top fillet, centred r below the top at (0, d - r), end where the
    // straight flank between them meets each at a right angle to its radius.
    store(WriteReadCore::iDeckPeak, 30);
    for (const Fillet& f : fillets) {
        SCOPED_TRACE(f.radius);
        place(deckSection(f.w, 200, 200 + f.rise));
        group().ProvideDeckArrayArch_X(1, canvas);
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(points.size(), 10u);
        const QPointF seamCentre(f.w - f.radius, 200), topCentre(0, 200 + f.rise - f.radius);
        const QPointF seamEnd = points[4], topStart = points[5];
        const QPointF flank = topStart - seamEnd;
        const QPointF toSeamEnd = seamEnd - seamCentre, toTopStart = topStart - topCentre;
        EXPECT_NEAR(std::hypot(toSeamEnd.x(), toSeamEnd.y()), f.radius, 1e-9);
        EXPECT_NEAR(std::hypot(toTopStart.x(), toTopStart.y()), f.radius, 1e-9);
        const double flankLength = std::hypot(flank.x(), flank.y());
        ASSERT_GT(flankLength, 0);
        // The cosines of the angles between the flank and each radius.
        EXPECT_NEAR(QPointF::dotProduct(flank, toSeamEnd) / (flankLength * f.radius), 0, 1e-9);
        EXPECT_NEAR(QPointF::dotProduct(flank, toTopStart) / (flankLength * f.radius), 0, 1e-9);
    }
}

TEST_F(DeckSideBuilders, DeckPeakChoosesPeakedArchOrGable)
{
    const struct {
        int peak;
        size_t rows;
    } peaks[] = {{0, 20}, {29, 20}, {30, 10}, {45, 10}};
    for (const auto& p : peaks) {
        SCOPED_TRACE(p.peak);
        store(WriteReadCore::iDeckPeak, p.peak);
        place(deckSection(240, 200, 380));
        group().ProvideDeckArrayArch_X(1, canvas);
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(points.size(), p.rows);
        EXPECT_NEAR(points.front().x(), 240, 1e-9);
        EXPECT_NEAR(points.front().y(), 200, 1e-9);
        EXPECT_NEAR(points.back().x(), 0, 1e-9);
        EXPECT_NEAR(points.back().y(), 380, 1e-9);
        // The arcs join without a gap: no step longer than a fillet's chord
        // or the main arc's, but for the gable's straight flank (4 to 5).
        for (size_t k = 1; k < points.size(); ++k) {
            if (p.rows == 10 && k == 5)
                continue;
            EXPECT_LT(std::hypot(points[k].x() - points[k - 1].x(), points[k].y() - points[k - 1].y()), 150) << k;
        }
    }
}

TEST_F(DeckSideBuilders, PeakedArchWithoutPeakMeetsTheCentrelineFlat)
{
    store(WriteReadCore::iDeckPeak, 0);
    place(deckSection(300, 200, 350));  // wide: w > rise
    group().ProvideDeckArrayArch_X(1, canvas);
    std::vector<QPointF> points = buffer();
    ASSERT_EQ(points.size(), 20u);
    for (size_t k = 15; k < 20; ++k) {
        EXPECT_NEAR(points[k].x(), 0, 1e-6) << k;
        EXPECT_NEAR(points[k].y(), 350, 1e-6) << k;
    }
    place(deckSection(100, 200, 450));  // narrow
    group().ProvideDeckArrayArch_X(1, canvas);
    points = buffer();
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(points[k].x(), 100, 1e-6) << k;
        EXPECT_NEAR(points[k].y(), 200, 1e-6) << k;
    }
}

TEST_F(DeckSideBuilders, ArchWithoutRiseOrWidthIsDrawnStraightAndLogged)
{
    const CrossSection flat[] = {deckSection(240, 200, 200), deckSection(240, 200, 150), deckSection(0, 200, 380)};
    store(WriteReadCore::iDeckPeak, 10);
    for (const CrossSection& xs : flat) {
        logLines().clear();
        place(xs);
        group().ProvideDeckArrayArch_X(1, canvas);
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(points.size(), 20u);
        const QPointF seam(xs.rSeamHalfWth, xs.rSeamHt), top(0, xs.rDeckHt);
        for (const QPointF& p : points) {
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            const double cross = (top.x() - seam.x()) * (p.y() - seam.y()) - (top.y() - seam.y()) * (p.x() - seam.x());
            EXPECT_NEAR(cross, 0, 1e-6);
        }
        EXPECT_FALSE(logLines().isEmpty());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckSideBuilders, EndStationsGetADotAndKeepTheBuffer)
{
    // A hull 5007 mm long: its last section, 501, stands at the stern.
    store(WriteReadCore::iLength, 5007);
    DotCanvas dotCanvas;
    group().axXS.assign(502, deckSection(240, 200, 380));
    group().iLenCM = 501;
    using Deck = void (XsecGroup::*)(int, cnIsotropic&);
    const Deck decks[] = {&XsecGroup::ProvideDeckArrayEllipse_X, &XsecGroup::ProvideDeckArrayArch_X};
    for (Deck deck : decks) {
        for (int station : {0, 501}) {
            dotCanvas.dots.clear();
            dotCanvas.D2A.myRedim(2);
            (group().*deck)(station, dotCanvas);
            EXPECT_EQ(dotCanvas.D2A.uBound(), 2) << station;
            ASSERT_EQ(dotCanvas.dots.size(), 1) << station;
            EXPECT_EQ(dotCanvas.dots[0].x, 0);
            EXPECT_EQ(dotCanvas.dots[0].y, 200);
            EXPECT_EQ(dotCanvas.dots[0].r, 4);
        }
        dotCanvas.dots.clear();
        (group().*deck)(500, dotCanvas);
        EXPECT_TRUE(dotCanvas.dots.isEmpty());
        EXPECT_GE(dotCanvas.D2A.uBound(), 9);
    }
    // The Bezier deck has no end rule.
    dotCanvas.dots.clear();
    group().ProvideDeckArrayBezier_X(0, dotCanvas);
    EXPECT_EQ(dotCanvas.D2A.uBound(), 20);
    EXPECT_TRUE(dotCanvas.dots.isEmpty());
}

TEST_F(DeckSideBuilders, BezierDeckControlSetting)
{
    place(deckSection(240, 200, 380));
    store(WriteReadCore::iDeckCP, 0);
    group().ProvideDeckArrayBezier_X(1, canvas);
    std::vector<QPointF> points = buffer();
    ASSERT_EQ(points.size(), 21u);
    for (const QPointF& p : points)  // the straight segment from seam to top
        EXPECT_NEAR((0 - 240) * (p.y() - 200) - (380 - 200) * (p.x() - 240), 0, 1e-6);
    store(WriteReadCore::iDeckCP, 10);
    group().ProvideDeckArrayBezier_X(1, canvas);
    points = buffer();
    // Both controls at (w, d): the middle point is (w/2, s/8 + 7d/8) by the
    // cubic's weights 1/8, 3/8, 3/8, 1/8.
    EXPECT_NEAR(points[10].x(), (240 + 3 * 240 + 3 * 240 + 0) / 8.0, 1e-9);
    EXPECT_NEAR(points[10].y(), (200 + 3 * 380 + 3 * 380 + 380) / 8.0, 1e-9);
    EXPECT_EQ(points.front(), QPointF(240, 200));
    EXPECT_NEAR(points.back().x(), 0, 1e-12);
}

TEST_F(DeckSideBuilders, BezierSideFractionsFallTowardsTheEnds)
{
    // Keel 40 mm above the water, lower end seam height 180, SideCP 5; a
    // vertical water angle makes the reach the seam height.
    store(WriteReadCore::iSeamHtBow, 330);
    store(WriteReadCore::iSeamHtStern, 180);
    store(WriteReadCore::iSideCP, 5);
    CrossSection xs;
    xs.rSeamHt = 150;
    xs.rSeamHalfWth = 250;
    xs.rWatHalfWth = 200;
    xs.rDraft = -40;
    xs.rActualWatAng = 1.570796326794897;
    place(xs);
    group().ProvideSideArrayBezier_X(1, canvas);
    const std::vector<QPointF> points = buffer();
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front(), QPointF(200, 40));
    EXPECT_NEAR(points.back().x(), 250, 1e-9);
    EXPECT_NEAR(points.back().y(), 150, 1e-9);
    // Point 5 (t = 1/4): y = (27 y0 + 27 f s + 9 (s - f s) + s) / 64.
    const double f = (64 * points[5].y() - 27 * 40 - 10 * 150) / (18 * 150);
    EXPECT_NEAR(f, 0.4111, 1e-4);
    // The note that the builder is not in use goes to the debug log only.
    EXPECT_TRUE(logLines().contains("Not supposed to be using this method ProvideSideArrayBezier_X"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckSideBuilders, SkeletonRunsKeelWaterlineSeamTop)
{
    CrossSection xs = deckSection(250, 150, 300);
    xs.rDraft = -20;
    xs.rMinHalfKeel = 30;
    xs.rWatHalfWth = 200;
    place(xs);
    group().ProvideHexArray_X(1, canvas);
    const std::vector<QPointF> expected{{0, 20}, {30, 20}, {200, 0}, {250, 150}, {0, 300}};
    EXPECT_EQ(buffer(), expected);
}
