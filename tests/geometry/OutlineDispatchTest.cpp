#include "TutorDesign.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"
#include "geometry/StationSection.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>

namespace {

const double kNoPoint = -99999;

// A tutor section in the middle of the hull, solved with the design's own
// curves, so every family has real dimensions to work on.
class OutlineDispatch : public TutorDesign {
protected:
    OutlineDispatch()
    {
        solveTutor();
        xs = kayak.XG->axXS[kayak.XG->axXS.size() / 2];
        xs.attachDesign(&kayak);
    }

    void provideSide(int sideType, cnIsotropic& canvas) const
    {
        switch (sideType) {
        case 0:
            xs.ProvideSideArrayHollow(canvas);
            break;
        case 1:
            xs.ProvideSideArrayStraight(canvas);
            break;
        case 2:
            xs.ProvideSideArrayBezier(canvas);
            break;
        default:
            xs.ProvideSideArraySponson(canvas);
        }
    }

    void provideDeck(int deckType, cnIsotropic& canvas) const
    {
        switch (deckType) {
        case 0:
            xs.ProvideDeckArrayEllipse(canvas);
            break;
        case 1:
            xs.ProvideDeckArrayArch(canvas);
            break;
        default:
            xs.ProvideDeckArrayBezier(canvas);
        }
    }

    CrossSection xs;
};

TEST_F(OutlineDispatch, SideTypesCallTheirFamilyAndFourIsTheBezierSide)
{
    const double x = xs.rWatHalfWth + 0.4 * (xs.rSeamHalfWth - xs.rWatHalfWth);
    const double y = 0.5 * xs.rSeamHt;
    struct Case {
        int sideType;
        double height, breadth;
    } cases[] = {
        {0, xs.rHollowSideY_X(x), xs.rHollowSideX_Y(y)},
        {1, xs.rStraightSideY_X(x), xs.rStraightSideX_Y(y)},
        {2, xs.rBezierSideY_X(x), xs.rBezierSideX_Y(y)},
        {3, xs.rSponsonSideY_X(x), xs.rSponsonSideX_Y(y)},
        {4, xs.rBezierSideY_X(x), xs.rBezierSideX_Y(y)},
    };
    for (const Case& c : cases) {
        store(WriteReadCore::iSideType, c.sideType);
        EXPECT_EQ(xs.rChosenSideY_X(x), c.height) << c.sideType;
        EXPECT_EQ(xs.rChosenSideX_Y(y), c.breadth) << c.sideType;
        EXPECT_EQ(xs.rChosenSideHullY_X(x), c.height) << c.sideType;
        EXPECT_EQ(xs.rChosenSideHullX_Y(y), c.breadth) << c.sideType;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(OutlineDispatch, DeckTypesCallTheirFamily)
{
    const double x = 0.5 * xs.rSeamHalfWth;
    const double y = 0.5 * (xs.rSeamHt + xs.rDeckHt);
    struct Case {
        int deckType;
        double height, breadth;
    } cases[] = {
        {0, xs.rEllipseDeckY_X(x), xs.rEllipseDeckX_Y(y)},
        {1, xs.rArchDeckY_X(x), xs.rArchDeckX_Y(y)},
        {2, xs.rBezierDeckY_X(x), xs.rBezierDeckX_Y(y)},
    };
    for (const Case& c : cases) {
        store(WriteReadCore::iDeckType, c.deckType);
        EXPECT_EQ(xs.rChosenDeckY_X(x), c.height) << c.deckType;
        EXPECT_EQ(xs.rChosenDeckX_Y(y), c.breadth) << c.deckType;
    }
}

// The waterline point belongs to the side; anything strictly inside or below
// it to the underwater hull, whatever the side family.
TEST_F(OutlineDispatch, JoinedOutlineSwitchesToTheSideAtTheWaterline)
{
    store(WriteReadCore::iSideType, 1);
    const double W = xs.rWatHalfWth;
    EXPECT_EQ(xs.rChosenSideHullY_X(W), xs.rStraightSideY_X(W));
    EXPECT_EQ(xs.rChosenSideHullY_X(W - 0.001), xs.rHullY_X(W - 0.001));
    EXPECT_EQ(xs.rChosenSideHullX_Y(0), xs.rStraightSideX_Y(0));
    EXPECT_EQ(xs.rChosenSideHullX_Y(-0.001), xs.rHullX_Y(-0.001));

    store(WriteReadCore::iSideType, 7);
    EXPECT_EQ(xs.rChosenSideHullY_X(W - 0.001), xs.rHullY_X(W - 0.001));
    EXPECT_EQ(xs.rChosenSideHullX_Y(-0.001), xs.rHullX_Y(-0.001));
}

// An unknown family has no outline: the marker, never a coordinate of 0, and
// one message per sampling pass however often it is asked; the next pass (a
// later design with the same code) is told again.
TEST_F(OutlineDispatch, UnknownFamilyGivesNoPointReportedOncePerPass)
{
    store(WriteReadCore::iSideType, 5);
    store(WriteReadCore::iDeckType, 3);
    {
        OutlineReport::Pass pass;
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(xs.rChosenSideY_X(xs.rSeamHalfWth), kNoPoint);
            EXPECT_EQ(xs.rChosenSideX_Y(1.0 * i), kNoPoint);
            EXPECT_EQ(xs.rChosenSideHullY_X(xs.rWatHalfWth + i), kNoPoint);
            EXPECT_EQ(xs.rChosenDeckY_X(1.0 * i), kNoPoint);
            EXPECT_EQ(xs.rChosenDeckX_Y(xs.rDeckHt), kNoPoint);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    EXPECT_EQ(dialogs.messages, QStringList("CrossSection: SideType 5 has no outline (100 times)"));

    dialogs.messages.clear();
    {
        OutlineReport::Pass pass;
        EXPECT_EQ(xs.rChosenSideX_Y(10), kNoPoint);
    }
    EXPECT_EQ(dialogs.messages, QStringList("CrossSection: SideType 5 has no outline"));

    store(WriteReadCore::iSideType, 1);
    EXPECT_EQ(xs.rChosenSideY_X(xs.rSeamHalfWth), xs.rStraightSideY_X(xs.rSeamHalfWth));
}

TEST_F(OutlineDispatch, SeamLineAndSkeleton)
{
    cnIsotropic canvas;
    xs.ProvideSeamArray(canvas);
    ASSERT_EQ(canvas.D2A.numElement(), 2);
    EXPECT_EQ(canvas.D2A.get1(0), 0);
    EXPECT_EQ(canvas.D2A.get2(0), xs.rSeamHt);
    EXPECT_EQ(canvas.D2A.get1(1), xs.rSeamHalfWth);
    EXPECT_EQ(canvas.D2A.get2(1), xs.rSeamHt);

    xs.ProvideHexArray(canvas);
    const double expected[5][2] = {{0, -xs.rDraft},
                                   {xs.rMinHalfKeel, -xs.rDraft},
                                   {xs.rWatHalfWth, 0},
                                   {xs.rSeamHalfWth, xs.rSeamHt},
                                   {0, xs.rDeckHt}};
    ASSERT_EQ(canvas.D2A.numElement(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(canvas.D2A.get1(i), expected[i][0]) << i;
        EXPECT_EQ(canvas.D2A.get2(i), expected[i][1]) << i;
    }

    // A keel above the waterline: the waterline point is the keel corner.
    xs.rDraft = -20;
    xs.ProvideHexArray(canvas);
    EXPECT_EQ(canvas.D2A.get1(2), canvas.D2A.get1(1));
    EXPECT_EQ(canvas.D2A.get2(2), canvas.D2A.get2(1));
}

// The whole outline is the three canvas parts end to end, the hull part
// turned to start at the keel whichever way its canvas form runs: the
// diagonal (type 6) is drawn from the waterline, the corner outline (type 12)
// from the keel.
TEST_F(OutlineDispatch, WholeOutlineJoinsHullSideAndDeckFromTheKeel)
{
    cnIsotropic canvas;
    for (int bottomType : {6, 12}) {
        xs.iTypeBottom = bottomType;
        xs.xFirst = xs.rMinHalfKeel + 0.6 * (xs.rWatHalfWth - xs.rMinHalfKeel);
        xs.yFirst = -0.6 * xs.rDraft;
        for (int sideType = 0; sideType <= 3; ++sideType) {
            for (int deckType = 0; deckType <= 2; ++deckType) {
                xs.ProvideHullDrawArray(canvas);
                const int h = canvas.D2A.numElement();
                provideSide(sideType, canvas);
                const Dou2Array side = canvas.D2A;
                provideDeck(deckType, canvas);
                const Dou2Array deck = canvas.D2A;

                xs.ProvideTotalArray(sideType, deckType, canvas);
                const Dou2Array& whole = canvas.D2A;
                const int s = side.numElement(), d = deck.numElement();
                SCOPED_TRACE(QString("bottom %1 side %2 deck %3").arg(bottomType).arg(sideType).arg(deckType).toStdString());
                ASSERT_EQ(whole.numElement(), h + s + d);
                EXPECT_NEAR(whole.get1(0), 0, 1e-9);
                EXPECT_NEAR(whole.get2(0), -xs.rDraft, 1e-9);
                EXPECT_NEAR(whole.get1(h - 1), xs.rWatHalfWth, 1e-6);
                EXPECT_NEAR(whole.get2(h - 1), 0, 1e-6);
                for (int i = 0; i < s; ++i) {
                    EXPECT_EQ(whole.get1(h + i), side.get1(i));
                    EXPECT_EQ(whole.get2(h + i), side.get2(i));
                }
                for (int i = 0; i < d; ++i) {
                    EXPECT_EQ(whole.get1(h + s + i), deck.get1(i));
                    EXPECT_EQ(whole.get2(h + s + i), deck.get2(i));
                }
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Side type 4, which older designs carry, is the Bezier side in the whole
// outline too: at every station of the tutor between the tips (where there is
// no outline) the half outline runs from the centreline at the keel to the
// centreline at the deck, so with its mirror image it closes.
TEST_F(OutlineDispatch, WholeOutlineOfTheOlderBezierCodeIsTheBezierOutline)
{
    store(WriteReadCore::iSideType, 4);
    cnIsotropic canvas;
    for (CrossSection section : kayak.XG->axXS) {
        section.attachDesign(&kayak);
        for (int deckType = 0; deckType <= 2; ++deckType) {
            SCOPED_TRACE(QString("station %1 deck %2").arg(section.iPoint).arg(deckType).toStdString());
            section.ProvideTotalArray(2, deckType, canvas);
            const Dou2Array bezier = canvas.D2A;
            section.ProvideTotalArray(4, deckType, canvas);
            const Dou2Array& whole = canvas.D2A;
            ASSERT_EQ(whole.numElement(), bezier.numElement());
            for (int i = 0; i < whole.numElement(); ++i) {
                ASSERT_EQ(whole.get1(i), bezier.get1(i)) << i;
                ASSERT_EQ(whole.get2(i), bezier.get2(i)) << i;
            }
            if (section.iPoint == 0 || section.iPoint == stored(WriteReadCore::iLength))
                continue;
            ASSERT_GT(whole.numElement(), 1);
            EXPECT_NEAR(whole.get1(0), 0, 1e-6);
            EXPECT_NEAR(whole.get1(whole.numElement() - 1), 0, 1e-6);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(OutlineDispatch, WholeOutlineLeavesOutAnUnknownFamily)
{
    cnIsotropic canvas;
    xs.ProvideHullDrawArray(canvas);
    const int h = canvas.D2A.numElement();
    xs.ProvideSideArrayStraight(canvas);
    const int s = canvas.D2A.numElement();
    xs.ProvideDeckArrayEllipse(canvas);
    const int d = canvas.D2A.numElement();

    xs.ProvideTotalArray(9, 0, canvas);
    EXPECT_EQ(canvas.D2A.numElement(), h + d);
    xs.ProvideTotalArray(1, 9, canvas);
    EXPECT_EQ(canvas.D2A.numElement(), h + s);
}

TEST_F(OutlineDispatch, TheDrawnStationBuildsTheOutlineOfEachFamilyAndTypeFourIsTheBezierSide)
{
    // What a window's section drawing puts in the point buffer for each side
    // and deck type: the family's own outline, the Bezier side for type 4,
    // an emptied buffer and no drawing for a type this program does not know.
    const auto same = [](const Dou2Array& a, const Dou2Array& b) {
        if (a.numElement() != b.numElement())
            return false;
        for (int i = 0; i < a.numElement(); ++i) {
            if (a.get1(i) != b.get1(i) || a.get2(i) != b.get2(i))
                return false;
        }
        return true;
    };
    const struct {
        int sideType, family;
    } sides[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}};
    for (const auto& c : sides) {
        cnIsotropic expected, built;
        provideSide(c.family, expected);
        ASSERT_GT(expected.D2A.numElement(), 1) << c.sideType;
        built.D2A.append(1.0, 2.0);
        EXPECT_TRUE(StationSection::buildSide(built, xs, c.sideType)) << c.sideType;
        EXPECT_TRUE(same(built.D2A, expected.D2A)) << "side type " << c.sideType;
    }
    for (int deckType : {0, 1, 2}) {
        cnIsotropic expected, built;
        provideDeck(deckType, expected);
        ASSERT_GT(expected.D2A.numElement(), 1) << deckType;
        EXPECT_TRUE(StationSection::buildDeck(built, xs, deckType)) << deckType;
        EXPECT_TRUE(same(built.D2A, expected.D2A)) << "deck type " << deckType;
    }
    for (int unknown : {-1, 5, 9}) {
        cnIsotropic built;
        built.D2A.append(1.0, 2.0);
        EXPECT_FALSE(StationSection::buildSide(built, xs, unknown)) << unknown;
        EXPECT_EQ(built.D2A.numElement(), 0) << unknown;
    }
    for (int unknown : {-1, 3, 9}) {
        cnIsotropic built;
        built.D2A.append(1.0, 2.0);
        EXPECT_FALSE(StationSection::buildDeck(built, xs, unknown)) << unknown;
        EXPECT_EQ(built.D2A.numElement(), 0) << unknown;
    }
}

}  // namespace
