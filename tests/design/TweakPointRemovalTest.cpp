// A tweak point removed from a design that entered, as a tweak window's
// Delete Point removes it: the points left are those the removal leaves and
// the commit's repairs make of them (the profile's for the rocker, the
// seam's for the seam width), and each other point a repair moves is told,
// with where it stood, in the one box of the removal; a removal that is
// refused leaves every point where it was. Over the generator's files, as
// each opens through the door, for each tweak.

#include "GeneratedDesignFiles.h"
#include "ReadDesignCheck.h"

#include "design/DesignDoor.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "support/RefusalWording.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

namespace {

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);
const QString saved = QStringLiteral(HALVOREN_SAVED_DESIGNS);

// What a tweak's removal needs of it.
struct Tweak {
    const char* name;
    // The points a design holds of it, and its fixed inner indices.
    std::function<const Int2Array&(Kayak&)> points;
    std::function<QList<int>(Kayak&)> fixed;
    std::function<void(Kayak&, const DesignWrite&, int)> remove;
    const char* told;
};

const Tweak tweaks[] = {
    {"rocker tweak", [](Kayak& k) -> const Int2Array& { return k.SV->rockerTwk->rockPoints(); },
     [](Kayak& k) {
         const TwkRckBez& c = *k.SV->rockerTwk;
         return QList<int>{c.fixEntryIndex, c.fixLowIndex, c.fixLeaveIndex};
     },
     [](Kayak& k, const DesignWrite& write, int i) {
         k.SV->rockerTwk->setChosenRockIndex(i);
         k.SV->rockerTwk->removeChosenRockerPoint(write);
     },
     "The point is removed, and the profile's rules move the rocker tweak's other points: "},
    {"seam-width tweak", [](Kayak& k) -> const Int2Array& { return k.BV->smWthTwk->seamWidthPoints(); },
     [](Kayak& k) { return QList<int>{k.BV->smWthTwk->fixWideIndex}; },
     [](Kayak& k, const DesignWrite& write, int i) {
         k.BV->smWthTwk->setChosenSmWthIndex(i);
         k.BV->smWthTwk->removeChosenSmWthPoint(write);
     },
     "The point is removed, and the seam's rules move the seam-width tweak's other points: "},
};

class TweakPointRemoval : public ReadCheck::ReadDesignCheck {
protected:
    Kayak& design() { return *app.Vorn; }

    QList<QPoint> points(const Tweak& t)
    {
        const Int2Array& held = t.points(design());
        QList<QPoint> list;
        for (int i = 0; i <= held.uBound(); ++i)
            list.append(QPoint(held.get1(i), held.get2(i)));
        return list;
    }

    // The free points the window's Delete Point removes: neither an end, nor
    // the point next to one, nor a fixed point.
    QList<int> removable(const Tweak& t)
    {
        QList<int> free;
        const QList<int> fixed = t.fixed(design());
        const int n = t.points(design()).uBound() + 1;
        for (int i = 2; i <= n - 3; ++i) {
            if (!fixed.contains(i))
                free.append(i);
        }
        return free;
    }

    // Removes point i in one command through the door; the boxes it told,
    // and the door's refusal, which a window shows.
    QStringList remove(const Tweak& t, int i)
    {
        const qsizetype from = dialogs.boxes.size();
        const QString refusal =
            DesignDoor::run(design(), [&](const DesignWrite& write) { t.remove(design(), write, i); }).refusal;
        QStringList told = dialogs.texts(from);
        if (!refusal.isEmpty())
            told << refusal;
        return told;
    }

    // The removal of point i from `was`: the points left are was without
    // it, but for those the box names with where they stood; a refused one
    // leaves them all.
    void expectToldWhatMoved(const Tweak& t, int i, const QList<QPoint>& was, int& moved)
    {
        SCOPED_TRACE("point " + std::to_string(i + 1) + " removed");
        const QStringList told = remove(t, i);
        ASSERT_LE(told.size(), 1) << told.join('|').toStdString();
        const QString box = told.value(0);
        const QList<QPoint> now = points(t);
        if (now.size() == was.size()) {
            // Refused by the tweak's rules, or the hull without the point
            // refused by the door.
            EXPECT_EQ(now, was);
            EXPECT_FALSE(box.isEmpty());
            return;
        }
        ASSERT_EQ(now.size(), was.size() - 1) << box.toStdString();
        QList<QPoint> left = was;
        left.removeAt(i);
        bool any = false;
        for (qsizetype p = 0; p < now.size(); ++p) {
            if (now[p] == left[p])
                continue;
            any = true;
            const QString named = now[p].x() != left[p].x()
                ? QStringLiteral("point %1 to station %2 (it was at station %3)")
                      .arg(p + 1)
                      .arg(now[p].x() / 10.0)
                      .arg(left[p].x() / 10.0)
                : QStringLiteral("point %1, at station %2 cm, to %3 cm ")
                      .arg(p + 1)
                      .arg(now[p].x() / 10.0)
                      .arg(now[p].y() / 10.0);
            EXPECT_TRUE(box.contains(named)) << "point " << p + 1 << " moved from (" << left[p].x() << ", "
                                             << left[p].y() << ") to (" << now[p].x() << ", " << now[p].y()
                                             << "), told: " << box.toStdString();
        }
        // The box may tell the hull's own notices beside the move.
        const bool toldMoves = box.contains(QLatin1String(t.told));
        EXPECT_EQ(toldMoves, any) << box.toStdString();
        if (toldMoves)
            EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::Notice), QStringList()) << box.toStdString();
        moved += any ? 1 : 0;
    }
};

}  // namespace

TEST_F(TweakPointRemoval, OverTheGeneratorsFilesEveryOtherPointMovedIsTold)
{
    const GeneratedDesignFiles::Generator generator(entered, saved);
    const unsigned first = GeneratedDesignFiles::firstSeed();
    const unsigned files = GeneratedDesignFiles::count(300);
    for (const Tweak& t : tweaks) {
        SCOPED_TRACE(t.name);
        int removals = 0;
        int moved = 0;
        for (unsigned seed = first; seed < first + files; ++seed) {
            const GeneratedDesignFiles::Generated g = generator.make(seed);
            if (g.form.professional)
                continue;
            const std::string what = "seed " + std::to_string(seed) + ": " + g.madeOf;
            if (const char* fault = GeneratedDesignFiles::knownFault(seed, "door")) {
                std::cout << "skipped, a known fault (" << fault << "): " << what << "\n";
                continue;
            }
            SCOPED_TRACE(what);
            const QString path = write(g.document());
            if (!open(path, ReadCheck::Reader::DesignFile))
                continue;
            for (const int i : removable(t)) {
                if (!open(path, ReadCheck::Reader::DesignFile))
                    break;
                const QList<QPoint> was = points(t);
                ++removals;
                const int partsBefore =
                    ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
                expectToldWhatMoved(t, i, was, moved);
                if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count()
                    > partsBefore)
                    std::cout << "failing: " << t.name << ", " << what << ", point " << i + 1 << " removed\n";
            }
        }
        std::cout << t.name << ": " << removals << " removals, " << moved << " moved other points\n";
        // The run reaches removals, some of which the repairs follow.
        EXPECT_GT(removals, static_cast<int>(files));
    }
}
