// A bow or stern seam height typed in the profile and kept moves the deck
// point beside its end with it, as its field does; the profile's deck rules
// (a point kept clear of the seam, one point in each end zone, the points
// kept apart) may then move other deck points the user set, or the one
// beside the end further; and an end seam lowers the lowest seam that stands
// less than 1 cm below it. The edit's one box says which points they moved,
// from where to where, as the entry's box does, and where the lowest seam
// went; a height whose rules move nothing shows no such box. Typed through real key events from Design >
// Sideview, over designs whose deck stands near the seam.

#include "ProfileShell.h"

#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/WindowManager.h"
#include "support/RefusalWording.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winSideview.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using W = WriteReadCore;

// "38.5 cm" for 385 mm, as the profile names a station or a height.
QString cm(int mm)
{
    return QString::number(mm / 10.0) + QStringLiteral(" cm");
}

QString pointText(const QPoint& p)
{
    return QStringLiteral("station %1, %2 high").arg(cm(p.x()), cm(p.y()));
}

QList<QPoint> deckOf(const TwoIntArray& deck)
{
    QList<QPoint> points;
    for (int i = 0; i <= deck.UBound(); ++i)
        points.append(QPoint(deck.get1(i), deck.get2(i)));
    return points;
}

// The tutor with its bow seam at 30 cm and its first deck point 3 cm above
// it, at station 5 cm.
DesignVariant deckJustAboveTheBowSeam()
{
    return {QStringLiteral("tutor, 30 cm bow seam, deck 33 cm high at 5 cm"),
            {{W::iSeamHtBow, 300}},
            {{50, 330}, {400, 340}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};
}

// The tutor with its stern seam at 19 cm and deck points low over it near
// the stern.
DesignVariant deckLowOverTheSternSeam()
{
    return {QStringLiteral("tutor, 19 cm stern seam, deck 21 cm high near the stern"),
            {{W::iSeamHtStern, 190}},
            {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4600, 212}, {4980, 210}}};
}

struct Design {
    const char* name;
    std::function<void(Kayak&)> make;
};

struct SeamField {
    const char* name;
    W::Index row;
    TfPosDotOneCmMm* winSideview::*field;
};

class SeamHeightMovesDeck : public ::testing::Test, protected ProfileShell {};

// Each height kept: every deck point that stands neither where the user set
// it nor where the field moved it with the seam is named in the edit's box,
// where it stood and where it stands; when every point stands so, the box
// names no move. The table reaches heights whose rules move a point.
TEST_F(SeamHeightMovesDeck, TheEditsBoxNamesEachDeckPointTheRulesMoved)
{
    const Design designs[] = {
        {"tutor", [](Kayak& k) { DesignRoundTrip::makeStart(k, {QStringLiteral("tutor"), {}, {}}); }},
        {"deck just above the bow seam", [](Kayak& k) { DesignRoundTrip::makeStart(k, deckJustAboveTheBowSeam()); }},
        {"deck low over the stern seam", [](Kayak& k) { DesignRoundTrip::makeStart(k, deckLowOverTheSternSeam()); }},
        {"short 4000", [](Kayak& k) { DesignRoundTrip::makeStart(k, DesignSet::named("short 4000, Bezier side, Bezier deck")); }},
        {"straight side, arch deck",
         [](Kayak& k) { DesignRoundTrip::makeStart(k, DesignSet::named("straight side, arch deck, ends off the grid")); }},
        {"Create 400 mm", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 400, StartDesign::Average); }},
        {"Create 900 mm", [](Kayak& k) { DesignRoundTrip::makeCreated(k, 900, StartDesign::Average); }},
        {"Create 8000 mm, 110 kg",
         [](Kayak& k) { DesignRoundTrip::makeCreated(k, 8000, StartDesign::Average, 110000); }},
    };
    const SeamField fields[] = {{"bow seam", W::iSeamHtBow, &winSideview::tfSeamHtBow},
                                {"stern seam", W::iSeamHtStern, &winSideview::tfSeamHtStern}};
    // Heights of each end seam in millimetres, each typed over the one
    // before: from low under the deck to the field's greatest, high over
    // the point beside the end.
    const int heights[] = {130, 200, 290, 360, 420, 600};
    int movedByTheRules = 0;
    int lowestLowered = 0;
    for (const Design& d : designs) {
        DesignRoundTrip::closeAllWindows();
        d.make(k);
        ASSERT_FALSE(HasFatalFailure());
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        for (const SeamField& f : fields) {
            for (const int height : heights) {
                SCOPED_TRACE(std::string(d.name) + ", " + f.name + " " + std::to_string(height) + " mm");
                const int seamBefore = k.kayakCore->coreNow_Int.get2(f.row);
                const int lowestBefore = k.kayakCore->coreNow_Int.get2(W::iSeamHtLow);
                if (seamBefore == height)
                    continue;
                const QList<QPoint> held = deckOf(k.kayakCore->coreNowDeck);
                ASSERT_FALSE(held.isEmpty());
                QList<QPoint> asked = held;
                QPoint& beside = f.row == W::iSeamHtBow ? asked.first() : asked.last();
                beside.ry() += height - seamBefore;
                const QStringList told = typeHeight(w->*(f.field), height, "seam height");
                if (told.join('\n').contains(QStringLiteral("was undone"))) {
                    // Refused: the design keeps its deck as it was.
                    EXPECT_EQ(deckOf(k.kayakCore->coreNowDeck), held) << told.join('\n').toStdString();
                    continue;
                }
                ASSERT_EQ(k.kayakCore->coreNow_Int.get2(f.row), height) << told.join('\n').toStdString();
                const QList<QPoint> kept = deckOf(k.kayakCore->coreNowDeck);
                const QString box = told.join('\n');
                for (const QString& one : told)
                    EXPECT_EQ(RefusalWording::faults(one, RefusalWording::Of::Notice), QStringList()) << one.toStdString();
                QStringList moved;
                if (kept.size() == held.size()) {
                    for (qsizetype i = 0; i < kept.size(); ++i) {
                        if (kept[i] != held[i] && kept[i] != asked[i])
                            moved << QStringLiteral("from %1, to %2").arg(pointText(held[i]), pointText(kept[i]));
                    }
                } else {
                    for (const QPoint& p : held) {
                        if (!kept.contains(p) && !asked.contains(p))
                            moved << pointText(p);
                    }
                    for (const QPoint& p : kept) {
                        if (!held.contains(p) && !asked.contains(p))
                            moved << pointText(p);
                    }
                }
                for (const QString& m : moved)
                    EXPECT_TRUE(box.contains(m)) << m.toStdString() << " not in: " << box.toStdString();
                if (moved.isEmpty())
                    EXPECT_FALSE(box.contains(QStringLiteral("deck rules move"))) << box.toStdString();
                else
                    ++movedByTheRules;
                // The lowest seam the end seam held down is named too, from
                // where it stood to where it stands, once.
                const int lowest = k.kayakCore->coreNow_Int.get2(W::iSeamHtLow);
                const QString lowered =
                    QStringLiteral("the profile lowers the lowest seam from %1 to %2 high, to keep it at least 1 cm "
                                   "below the lower end seam")
                        .arg(cm(lowestBefore), cm(lowest));
                if (lowest != lowestBefore) {
                    ++lowestLowered;
                    EXPECT_EQ(box.count(lowered), 1) << box.toStdString();
                } else {
                    EXPECT_FALSE(box.contains(QStringLiteral("the lowest seam"))) << box.toStdString();
                }
            }
        }
    }
    EXPECT_GT(movedByTheRules, 0);
    EXPECT_GT(lowestLowered, 0);
}

}  // namespace
