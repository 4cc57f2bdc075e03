#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

enum { Enter = 2, WtrLnMaxWth = 17, MinKeelHalf = 45 };

// Sections whose worst seam-less-waterline difference is scripted pass by
// pass (the last entry repeats); every other section has 5 mm to spare. The
// worst section is put at either end of the hull in turn, so both ends are
// seen to be scanned.
class ScriptedSections : public XsecGroup {
public:
    ScriptedSections(Kayak& owner, QList<double> deficits)
        : XsecGroup(owner)
        , deficits(std::move(deficits))
    {
        iLenCM = 500;
    }

    void UpdateAllXS() override
    {
        const double d = deficits[std::min<qsizetype>(solves, deficits.size() - 1)];
        axXS.assign(static_cast<size_t>(iLenCM) + 1, CrossSection());
        for (int i = 0; i <= iLenCM; ++i) {
            CrossSection& s = axXS[static_cast<size_t>(i)];
            s.iPoint = i * 10;
            s.rSeamHalfWth = 100.0;
            s.rWatHalfWth = 95.0;
        }
        CrossSection& worst = axXS[solves % 2 == 0 ? static_cast<size_t>(iLenCM) : 0];
        worst.rWatHalfWth = 100.0 - d;
        widths.append(design->kayakCore->coreNow_Int.get2(WtrLnMaxWth));
        ++solves;
    }

    Kayak* design = nullptr;
    QList<double> deficits;
    QList<int> widths;  // the stored width at each solve
    int solves = 0;
};

class OverlapRule : public testing::Test {
protected:
    void SetUp() override
    {
        dialogs.messages.clear();  // the missing memory file
        kayak.kayakCore->defaultCore(fixtureWrite());
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.UM->seamWaterOverlapUp2D = false;
        kayak.UM->allXS_Up2D = false;
    }

    // Replaces the section group by scripted sections; a deficit is the
    // waterline's overshoot as a negative number, 0 for none.
    ScriptedSections& script(QList<double> deficits)
    {
        auto sections = std::make_unique<ScriptedSections>(kayak, std::move(deficits));
        sections->design = &kayak;
        ScriptedSections& ref = *sections;
        kayak.XG = std::move(sections);
        return ref;
    }

    int width() const { return kayak.kayakCore->coreNow_Int.get2(WtrLnMaxWth); }
    void setWidth(int w) { kayak.kayakCore->nowInts(fixtureWrite()).set2(WtrLnMaxWth, w); }

    ScriptedDialogService dialogs;
    Kayak kayak;
};

}  // namespace

TEST_F(OverlapRule, ACurrentFlagMeansNothingToDo)
{
    ScriptedSections& sections = script({-20.0});
    kayak.UM->seamWaterOverlapUp2D = true;
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    EXPECT_EQ(sections.solves, 0);
    EXPECT_EQ(width(), 530);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
}

TEST_F(OverlapRule, AWaterlineInsideTheSeamTakesOnePassAndChangesNothing)
{
    // Equal half widths are no overshoot.
    ScriptedSections& sections = script({0.0});
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    EXPECT_EQ(sections.solves, 1);
    EXPECT_EQ(width(), 530);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(OverlapRule, EachPassNarrowsByTheOvershootAndTenToAnEvenWidth)
{
    struct Case {
        int width;
        double deficit;
        int narrowed;
    };
    const Case cases[] = {{530, -0.3, 520}, {530, -4.0, 516}, {531, -12.5, 508}};
    for (const Case& c : cases) {
        SetUp();
        setWidth(c.width);
        ScriptedSections& sections = script({c.deficit, 0.0});
        kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
        // The narrowing made the sections stale, so the second pass solved them anew.
        EXPECT_EQ(sections.solves, 2) << c.deficit;
        EXPECT_EQ(sections.widths, (QList<int>{c.width, c.narrowed})) << c.deficit;
        EXPECT_EQ(width(), c.narrowed);
        EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
        EXPECT_FALSE(kayak.UM->CF_Up2D);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.first(),
                  QStringLiteral("The waterline was wider than the seam line, so its greatest width was narrowed "
                                 "from %1 cm to %2 cm.")
                      .arg(c.width / 10.0)
                      .arg(c.narrowed / 10.0));
        dialogs.messages.clear();
    }
}

TEST_F(OverlapRule, AnOvershootThatNarrowingDoesNotReduceEndsTheRuleWithTheWidthRestored)
{
    ScriptedSections& sections = script({-5.0, -5.0});
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    // 530 - 5 - 10 = 515, even 516, did not help; the sections are left
    // solved for the width kept, not the one undone.
    EXPECT_EQ(sections.widths, (QList<int>{530, 516, 530}));
    EXPECT_EQ(width(), 530);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "The waterline lies outside the seam line by 0.5 cm at station 0 cm, and narrowing the waterline "
                  "cannot mend this. Please widen the seam line there or lower the minimum keel half-width.")});

    // A second call right after does nothing.
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    EXPECT_EQ(sections.solves, 3);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// A waterline outside the seam by a trace, 0.000000003 mm, that narrowing
// does not reduce: the design is refused as any other, and the words name
// the gap as a designer reads it, less than 0.01 cm: never as 0 cm, nor to
// the tenth place that shows the trace.
TEST_F(OverlapRule, AGapOfATraceIsNamedAsLessThanAHundredth)
{
    script({-3e-9, -3e-9});
    const Birdview::SeamWaterOutcome outcome = kayak.BV->KeepWaterlineInsideSeam(fixtureWrite());
    EXPECT_FALSE(outcome.inside);
    EXPECT_EQ(width(), 530);
    EXPECT_EQ(outcome.refusal.toStdString(),
              "The design's waterline lies outside its seam line by less than 0.01 cm at station 0 cm, and "
              "narrowing the waterline cannot mend this. Widen the seam line there.");
    EXPECT_EQ(outcome.message.toStdString(),
              "The waterline lies outside the seam line by less than 0.01 cm at station 0 cm, and narrowing the "
              "waterline cannot mend this. Please widen the seam line there or lower the minimum keel half-width.");
}

TEST_F(OverlapRule, NarrowingStopsAtTwiceTheKeelHalfWidth)
{
    kayak.kayakCore->nowInts(fixtureWrite()).set2(MinKeelHalf, 250);
    ScriptedSections& sections = script({-30.0, -20.0, -10.0});
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    // 530 - 30 - 10 = 490 lies below 500: the waterline is flat at 500 and
    // can go no narrower.
    EXPECT_EQ(sections.widths, (QList<int>{530, 500}));
    EXPECT_EQ(width(), 500);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "The waterline lies outside the seam line by 2 cm at station 0 cm, and narrowing the "
                  "waterline cannot mend this. Its greatest width was narrowed from 53 cm to 50 cm. Please widen "
                  "the seam line there or lower the minimum keel half-width.")});
}

// The tutor's greatest section, 51000 mm² at a draft of 140 mm, needs a
// waterline of 51000 / 140 = 364.3 mm, 366 mm even: a narrower one would give
// a midship section coefficient above 1. The rule stops there and says the
// waterline still stands outside.
TEST_F(OverlapRule, NarrowingStopsWhereTheWaterlineStillHoldsTheGreatestSection)
{
    ScriptedSections& sections = script({-100.0, -90.0, -80.0});
    const Birdview::SeamWaterOutcome outcome = kayak.BV->KeepWaterlineInsideSeam(fixtureWrite());
    // 530 - 100 - 10 = 420; 420 - 90 - 10 = 320 lies below 366.
    EXPECT_EQ(sections.widths, (QList<int>{530, 420, 366}));
    EXPECT_EQ(width(), 366);
    EXPECT_FALSE(outcome.inside);
    EXPECT_EQ(outcome.refusal.toStdString(),
              "The design's waterline lies outside its seam line by 8 cm at station 500 cm, and narrowing the "
              "waterline cannot mend this: a waterline narrower than 36.6 cm would not hold the greatest section "
              "area (510 cm²) at the draft (14 cm). Widen the seam line there, or make the greatest section area "
              "smaller or the draft deeper.");
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("The waterline lies outside the seam line by 8 cm")));
}

TEST_F(OverlapRule, OnTheTutorDesignTheWaterlineAlreadyLiesInside)
{
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    EXPECT_EQ(width(), 530);
    EXPECT_EQ(kayak.XG->iLenCM, 500);
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(OverlapRule, AKeelWiderThanTheSeamAtTheWaterlineEndsEndsTheRuleOnTheSolvedSections)
{
    // At the waterline's ends its half width is the keel half width whatever
    // its greatest width, and the seam there is narrower, most at the exit.
    kayak.kayakCore->nowInts(fixtureWrite()).set2(MinKeelHalf, 150);
    const double seamAtEntry = kayak.BV->rSeamWidthHalfAtPoint(200);
    const double seamAtExit = kayak.BV->rSeamWidthHalfAtPoint(4950);
    ASSERT_LT(seamAtExit, seamAtEntry);
    ASSERT_LT(seamAtEntry, 150.0);
    kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    EXPECT_EQ(width(), 530);
    EXPECT_TRUE(kayak.UM->seamWaterOverlapUp2D);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The waterline lies outside the seam line by %1 cm at station 495 cm, and "
                                         "narrowing the waterline cannot mend this. Please widen the seam line "
                                         "there or lower the minimum keel half-width.")
                              .arg((150.0 - seamAtExit) / 10, 0, 'f', 1)});
}
