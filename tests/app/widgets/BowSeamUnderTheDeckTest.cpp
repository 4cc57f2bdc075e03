// A bow seam height typed in the profile under a third of a deck point the
// user set would have the deck's height cap (no deck point higher than three
// times the bow seam height) cut that point down. The height is refused by
// name instead: the one box names the deck point, its station and height,
// and the least bow seam height that keeps it, and the design and its deck
// stay exactly as they were, the field showing the height kept. The least
// named is kept when typed. Typed through real key events from Design >
// Sideview, over designs whose deck stands near three times the bow seam.

#include "ProfileShell.h"

#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/DesignRanges.h"
#include "core/WindowManager.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "support/RefusalWording.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winSideview.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using W = WriteReadCore;

// The tutor's bow seam at 20 cm under its deck, whose point at station 40 cm
// stands 59 cm high: 2.95 times the bow seam.
DesignVariant deckNearThreeTimesTheBowSeam()
{
    return {QStringLiteral("tutor, 20 cm bow seam, deck 59 cm high at 40 cm"),
            {{W::iSeamHtBow, 200}},
            {{5, 210}, {400, 590}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};
}

// The tutor's bow seam at 14 cm, its deck standing highest behind the
// cockpit, 41 cm at station 300 cm: 2.93 times the bow seam.
DesignVariant deckHighBehindTheCockpit()
{
    return {QStringLiteral("tutor, 14 cm bow seam, deck 41 cm high at 300 cm"),
            {{W::iSeamHtBow, 140}},
            {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {2800, 300}, {3000, 410}, {4980, 200}}};
}

// The tutor's bow seam at 60 cm, its deck clear of it.
DesignVariant tallBowSeam()
{
    return {QStringLiteral("tutor, 60 cm bow seam"),
            {{W::iSeamHtBow, 600}},
            {{5, 610}, {50, 612}, {1800, 244}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};
}

struct TypedHeight {
    const char* name;
    DesignVariant (*design)();
    const char* typed;
    // The deck point and the least height the box names, and that height
    // as typed in the field.
    const char* point;
    const char* least;
    const char* leastTyped;
};

void PrintTo(const TypedHeight& c, std::ostream* out)
{
    *out << c.name;
}

DesignVariant tutor()
{
    return {QStringLiteral("tutor"), {}, {}};
}

class BowSeamUnderTheDeck : public ::testing::TestWithParam<TypedHeight>, protected ProfileShell {
protected:

    // The profile's deck line, between its ends.
    std::vector<QPoint> shownDeck()
    {
        const BezierStartEndY0& line = *k.SV->deckBL;
        std::vector<QPoint> points;
        for (int i = 1; i <= line.GetNumBez() - 2; ++i)
            points.emplace_back(line.GetBezX(i), line.GetBezY(i));
        return points;
    }
};

TEST_P(BowSeamUnderTheDeck, IsRefusedNamingThePointAndTheLeastHeightThatIsKept)
{
    const TypedHeight& c = GetParam();
    DesignRoundTrip::closeAllWindows();
    DesignRoundTrip::makeStart(k, c.design());
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    dialogs.messages.clear();
    const W::CopyParts before = k.kayakCore->keepNow();
    const std::vector<QPoint> deckBefore = shownDeck();
    const QString fieldBefore = w->tfSeamHtBow->text();

    log.run(QStringLiteral("bow seam height typed"),
            [&] { WindowDrive::typeAndTab(w, w->tfSeamHtBow, QLatin1String(c.typed)); });
    WindowDrive::settle(w);
    expectNoFailure();
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    const QString box = dialogs.messages.first();
    EXPECT_TRUE(box.contains(QStringLiteral("(at station %1)").arg(QLatin1String(c.point)))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("Raise the bow seam to at least %1,").arg(QLatin1String(c.least))))
        << box.toStdString();
    const RefusalWording::Typed typed{QString::fromLatin1(c.typed).toDouble(), QStringLiteral("cm"), {}};
    EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::Edit, typed).join("; ").toStdString(), "");
    // Nothing of the height stays: the store, the deck and the field are as
    // they were.
    const std::vector<std::string> changed = DesignRoundTrip::differences(k.kayakCore->keepNow(), before);
    EXPECT_TRUE(changed.empty()) << changed.front();
    EXPECT_TRUE(k.kayakCore->nowEquals(before));
    EXPECT_EQ(shownDeck(), deckBefore);
    EXPECT_EQ(w->tfSeamHtBow->text(), fieldBefore);

    // The least height named is one the profile keeps: no box refuses it
    // (one may name the deck points its repair moves).
    dialogs.messages.clear();
    log.run(QStringLiteral("the least bow seam height typed"),
            [&] { WindowDrive::typeAndTab(w, w->tfSeamHtBow, QLatin1String(c.leastTyped)); });
    WindowDrive::settle(w);
    expectNoFailure();
    for (const QString& told : dialogs.messages)
        EXPECT_FALSE(told.contains(QStringLiteral("was undone"))) << told.toStdString();
    EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iSeamHtBow),
              static_cast<int>(std::lround(QString::fromLatin1(c.leastTyped).toDouble() * 10)));
}

INSTANTIATE_TEST_SUITE_P(
    Heights, BowSeamUnderTheDeck,
    ::testing::Values(
        // The tutor's deck point at station 5 cm stands 39 cm high: 39 / 3 = 13.
        TypedHeight{"tutor_11_cm", tutor, "11", "5 cm, 39 cm high", "13 cm", "13"},
        TypedHeight{"tutor_2_cm", tutor, "2", "5 cm, 39 cm high", "13 cm", "13"},
        TypedHeight{"tutor_12_9_cm", tutor, "12.9", "5 cm, 39 cm high", "13 cm", "13"},
        // 59 cm high: 59 / 3 = 19.67, to the field's millimetre 19.7.
        TypedHeight{"near_three_times_19_6_cm", deckNearThreeTimesTheBowSeam, "19.6", "40 cm, 59 cm high", "19.7 cm",
                    "19.7"},
        TypedHeight{"near_three_times_10_cm", deckNearThreeTimesTheBowSeam, "10", "40 cm, 59 cm high", "19.7 cm",
                    "19.7"},
        // 41 cm high: 41 / 3 = 13.67, 13.7; the point at 5 cm, 39 cm high,
        // stands under three times 13.6 cm.
        TypedHeight{"high_behind_the_cockpit_13_6_cm", deckHighBehindTheCockpit, "13.6", "300 cm, 41 cm high",
                    "13.7 cm", "13.7"},
        // 61.2 cm high: 61.2 / 3 = 20.4.
        TypedHeight{"tall_bow_seam_20_cm", tallBowSeam, "20", "5 cm, 61.2 cm high", "20.4 cm", "20.4"},
        TypedHeight{"tall_bow_seam_20_3_cm", tallBowSeam, "20.3", "5 cm, 61.2 cm high", "20.4 cm", "20.4"}),
    [](const ::testing::TestParamInfo<TypedHeight>& info) { return std::string(info.param.name); });

// What a design looks like to the seam-height field: the design made, then
// the profile open over it.
struct MadeDesign {
    const char* name;
    std::function<void(Kayak&)> make;
};

class BowSeamLeastKept : public ::testing::Test, protected ProfileShell {
protected:

    int bowSeam() const { return k.kayakCore->coreNow_Int.get2(W::iSeamHtBow); }

    // The height typed, in millimetres; the boxes it showed.
    QStringList type(int mm) { return typeHeight(w->tfSeamHtBow, mm, "bow seam height"); }

    // The deck an edit of the bow seam to `mm` asks for: the design's deck
    // points, the one beside the bow moving with the seam.
    QList<QPoint> askedDeck(int mm) const
    {
        const TwoIntArray& deck = k.kayakCore->coreNowDeck;
        QList<QPoint> points;
        for (int i = 0; i <= deck.UBound(); ++i)
            points.append(QPoint(deck.get1(i), deck.get2(i) + (i == 0 ? mm - bowSeam() : 0)));
        return points;
    }
};

// Over designs whose deck stands high over a low bow seam: the refusal of a
// bow seam too low names a deck point the edit would leave, and the least
// height it names is one the profile keeps, while a height one step of the
// field (0.1 cm) below it is refused. Create's 400 mm design (deck points
// (15,340) and (385,190), a 33 cm bow seam) is blocked by its point at
// station 38.5 cm, 19 cm high: the point beside the bow moves with the seam,
// and 190 / 3 = 63.3, 6.4 cm to the field's millimetre.
TEST_F(BowSeamLeastKept, TheLeastHeightNamedIsKeptAndOneStepBelowItIsRefused)
{
    const MadeDesign designs[] = {
        {"Create 400 mm, average width", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 400, StartDesign::Average); }},
        {"Create 400 mm, narrow", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 400, StartDesign::Narrow); }},
        {"Create 650 mm, wide", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 650, StartDesign::Wide); }},
        {"Create 900 mm, average width", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 900, StartDesign::Average); }},
        {"tutor", [](Kayak& k) { DesignRoundTrip::makeStart(k, tutor()); }},
        {"deck near three times the bow seam", [](Kayak& k) { DesignRoundTrip::makeStart(k, deckNearThreeTimesTheBowSeam()); }},
        {"deck high behind the cockpit", [](Kayak& k) { DesignRoundTrip::makeStart(k, deckHighBehindTheCockpit()); }},
        {"tall bow seam", [](Kayak& k) { DesignRoundTrip::makeStart(k, tallBowSeam()); }},
        {"short 4000", [](Kayak& k) { DesignRoundTrip::makeStart(k, DesignSet::named("short 4000, Bezier side, Bezier deck")); }},
        {"straight side, arch deck",
         [](Kayak& k) { DesignRoundTrip::makeStart(k, DesignSet::named("straight side, arch deck, ends off the grid")); }},
    };
    static const QRegularExpression named(QStringLiteral(
        "less than a third of the (?:highest )?deck point \\(at station ([0-9.]+) cm, ([0-9.]+) cm high\\).* Raise "
        "the bow seam to at least ([0-9.]+) cm,"));
    const int least = DesignRanges::typed(W::iSeamHtBow).least;
    for (const MadeDesign& d : designs) {
        SCOPED_TRACE(d.name);
        DesignRoundTrip::closeAllWindows();
        d.make(k);
        ASSERT_FALSE(HasFatalFailure());
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        const W::CopyParts before = k.kayakCore->keepNow();
        const int typed = d.name == std::string("Create 400 mm, average width") ? 63 : least;
        const QList<QPoint> asked = askedDeck(typed);
        const QStringList told = type(typed);
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        const QRegularExpressionMatch m = named.match(told.first());
        ASSERT_TRUE(m.hasMatch()) << told.first().toStdString();
        EXPECT_TRUE(k.kayakCore->nowEquals(before));
        const QPoint point(static_cast<int>(std::lround(m.captured(1).toDouble() * 10)),
                           static_cast<int>(std::lround(m.captured(2).toDouble() * 10)));
        const int leastKept = static_cast<int>(std::lround(m.captured(3).toDouble() * 10));
        // The point named is one the edit would leave, and it stands above
        // three times the height typed.
        EXPECT_TRUE(asked.contains(point)) << told.first().toStdString();
        EXPECT_GT(point.y(), Sideview::deckHeightCap * typed) << told.first().toStdString();
        if (d.name == std::string("Create 400 mm, average width")) {
            EXPECT_TRUE(told.first().contains(QStringLiteral("(at station 38.5 cm, 19 cm high)"))) << told.first().toStdString();
            EXPECT_EQ(leastKept, 64) << told.first().toStdString();
        }
        if (leastKept - 1 > typed) {
            const QStringList below = type(leastKept - 1);
            EXPECT_EQ(below.size(), 1) << "one step below the least named";
            EXPECT_TRUE(k.kayakCore->nowEquals(before)) << "one step below the least named was kept";
        }
        const QStringList atLeast = type(leastKept);
        EXPECT_EQ(bowSeam(), leastKept) << "the least named was not kept: " << atLeast.join('\n').toStdString();
        for (const QString& box : atLeast)
            EXPECT_FALSE(box.contains(QStringLiteral("was undone"))) << box.toStdString();
    }
}

}  // namespace
