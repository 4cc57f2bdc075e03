// The hull outline dispatch: which builder a section's bottom type reaches,
// what the buffer holds afterwards, and a cross-check of every built outline
// against the section's own outline over the tutor design and a sweep that
// reaches every bottom type.

#include "BuilderFixture.h"
#include "support/DesignWriteFixture.h"
#include "SectionTestSupport.h"

#include "core/CheckedFailure.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QColor>

namespace {

CrossSection ofType(int type, double D = 100, double W = 300, double k = 20)
{
    CrossSection xs = SectionTest::section(D, W, k, 0);
    xs.iTypeBottom = type;
    return xs;
}

}  // namespace

class HullArrayDispatch : public BuilderFixture {
protected:
    // Builds section i's hull outline and checks it against the section's own
    // outline: between the waterline point and the keel, the same area.
    // True when the builder drew an outline.
    bool crossCheck(int i, const QString& where)
    {
        SCOPED_TRACE(qPrintable(where));
        const CrossSection& xs = group().axXS[static_cast<size_t>(i)];
        const double angle = xs.rActualWatAng;
        const double girth = xs.rWetSurOneSec;
        const auto figures = group().ProvideHullArray_X(i, canvas);
        const std::vector<QPointF> built = buffer();
        xs.ProvideHullDrawArray(canvas);
        const std::vector<QPointF> own = buffer();
        EXPECT_EQ(xs.rActualWatAng, angle);
        EXPECT_EQ(xs.rWetSurOneSec, girth);
        // Keel-only sections, and sections without area that still have depth,
        // have no outline beyond the keel flat.
        const bool atWaterline = std::fabs(xs.rDraft) < 0.00001 && xs.rWatHalfWth > 0;
        if (xs.iTypeBottom < 0 || (xs.iTypeBottom == 0 && !atWaterline)) {
            EXPECT_TRUE(built.empty());
            EXPECT_FALSE(figures.has_value());
            return false;
        }
        EXPECT_TRUE(figures.has_value()) << "type " << xs.iTypeBottom;
        if (built.size() < 2) {
            ADD_FAILURE() << "type " << xs.iTypeBottom << " drew no outline";
            return false;
        }
        const QPointF water(xs.rWatHalfWth, 0), keel(0, -xs.rDraft);
        // The builders read the keel half-width in whole millimetres, which
        // moves the outline's points by less than a millimetre.
        const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1.0; };
        EXPECT_TRUE((near(built.front(), water) && near(built.back(), keel)) ||
                    (near(built.front(), keel) && near(built.back(), water)))
            << "type " << xs.iTypeBottom << " runs from (" << built.front().x() << ", " << built.front().y()
            << ") to (" << built.back().x() << ", " << built.back().y() << ")";
        // Type 13 takes the keel flat out of its area, the solver does not:
        // the two agree only without a keel flat.
        if (xs.iTypeBottom == 13 && std::trunc(xs.rMinHalfKeel) != 0)
            return true;
        const double ownArea = enclosedHalfArea(own);
        EXPECT_NEAR(enclosedHalfArea(built), ownArea, 0.005 * ownArea + std::fabs(xs.rDraft) * 1.0)
            << "type " << xs.iTypeBottom;
        for (const QPointF& p : built)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        return true;
    }
};

TEST_F(HullArrayDispatch, KeelOnlySectionsLeaveTheBufferEmpty)
{
    for (int type : {-1, -2}) {
        place(ofType(type));
        fillBufferWithMarkers();
        EXPECT_FALSE(group().ProvideHullArray_X(1, canvas).has_value());
        EXPECT_EQ(canvas.D2A.uBound(), -1);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HullArrayDispatch, AStationBeyondTheHullFailsBeforeTheBufferIsTouched)
{
    place(ofType(6));
    fillBufferWithMarkers();
    EXPECT_THROW(group().ProvideHullArray_X(3, canvas), CheckedFailure);
    EXPECT_THROW(group().ProvideHullArray_X(-1, canvas), CheckedFailure);
    ASSERT_EQ(canvas.D2A.uBound(), 3);
    EXPECT_EQ(canvas.D2A.get1(0), 1000);
}

TEST_F(HullArrayDispatch, TwoCallsLeaveOnlyTheSecondOutline)
{
    group().axXS = {ofType(13), ofType(1, 100, 300, 20), ofType(6)};
    group().axXS[0].rArea = 70000;
    group().axXS[1].rArea = 6146;
    group().iLenCM = 2;
    ASSERT_TRUE(group().ProvideHullArray_X(1, canvas).has_value());
    ASSERT_EQ(canvas.D2A.uBound(), 12);
    ASSERT_TRUE(group().ProvideHullArray_X(2, canvas).has_value());
    const std::vector<QPointF> expected{{300, 0}, {20, -100}, {0, -100}};
    EXPECT_EQ(buffer(), expected);
}

TEST_F(HullArrayDispatch, TypesTwoAndSixColourTheSurfaceAndNoteTheStationInTheLog)
{
    const struct {
        int type;
        QColor colour;
        QString line;
    } notes[] = {{2, QColor(0, 255, 0), "Bottom 2    57"}, {6, QColor(255, 0, 255), "Bottom6    57"}};
    for (const auto& n : notes) {
        place(ofType(n.type), 57, 60);
        logLines().clear();
        EXPECT_TRUE(group().ProvideHullArray_X(57, canvas).has_value());
        EXPECT_EQ(canvas.foreColor(), n.colour);
        EXPECT_TRUE(logLines().contains(n.line)) << qPrintable(logLines().join("|"));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HullArrayDispatch, TutorOutlinesAgreeWithTheSectionsOwn)
{
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    dialogs.messages.clear();
    const int last = group().iLenCM;
    ASSERT_GT(last, 100);
    int drawn = 0;
    for (int i = 1; i < last; ++i)
        drawn += crossCheck(i, QString("station %1").arg(i)) ? 1 : 0;
    // All but the few sections at the ends, which hold no area, have a hull.
    EXPECT_GT(drawn, last * 9 / 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(HullArrayDispatch, SweptSectionsOfEveryTypeAgreeWithTheirOwnOutlines)
{
    struct Quadrant {
        double d, W, k, keelDeg, waterDeg;
    };
    const Quadrant quadrants[] = {
        {300, 400, 0, 90, 90},  {400, 300, 0, 90, 90},  {300, 500, 100, 90, 90},
        {300, 500, 100.6, 80, 75}, {400, 400, 60, 75, 80}, {250, 420, 0, 70, 65},
    };
    std::vector<bool> reached(14, false);
    for (const Quadrant& q : quadrants) {
        // The rising reference areas that bound the bottom types' bands: the
        // largest fillet, the hollow arc on the diagonal, the diagonal's
        // triangle, the largest outward arc, the rounded and the sharp corner.
        const CrossSection probe = SectionTest::solved(q.d, q.W, q.k, 1, q.keelDeg, q.waterDeg);
        const double h = q.W - q.k;
        const double t = std::min(h, q.d);
        const double a = std::atan(t / std::max(h, q.d));
        const double r = std::hypot(h, q.d) / (2 * std::sin(a));
        const double refs[] = {t * t * 0.21460183660255172, h * q.d / 2 - r * r / 2 * (2 * a - std::sin(2 * a)),
                               h * q.d / 2, probe.rQuadDiaArcArea, probe.rQuadIsoArcArea, probe.rQuadArea};
        std::vector<double> areas{refs[0] / 2};
        for (size_t n = 0; n < 6; ++n) {
            areas.push_back(refs[n]);
            areas.push_back(n + 1 < 6 ? (refs[n] + refs[n + 1]) / 2 : refs[n] * 1.05);
            areas.push_back(n + 1 < 6 ? refs[n] + (refs[n + 1] - refs[n]) * 0.9 : refs[n] * 1.3);
        }
        for (double quadArea : areas) {
            CrossSection xs = SectionTest::solved(q.d, q.W, q.k, SectionTest::areaForQuadrant(quadArea, q.d, q.k),
                                                  q.keelDeg, q.waterDeg);
            xs.attachDesign(&kayak);
            xs.iPoint = 1000;
            place(xs);
            crossCheck(1, QString("quadrant %1 x %2, keel %3, area %4").arg(q.d).arg(q.W).arg(q.k).arg(quadArea));
            if (xs.iTypeBottom >= 0)
                reached[static_cast<size_t>(xs.iTypeBottom)] = true;
        }
    }
    // Type 0 needs a section without depth.
    CrossSection flat = SectionTest::solved(0.000005, 300, 0, 0);
    flat.attachDesign(&kayak);
    flat.iPoint = 1000;
    place(flat);
    crossCheck(1, "no depth");
    reached[static_cast<size_t>(flat.iTypeBottom)] = true;
    for (int type = 0; type <= 13; ++type)
        EXPECT_TRUE(reached[static_cast<size_t>(type)]) << "type " << type << " not reached";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}
