// The constraint, 3-D and slice windows opened from the menus over hulls of
// every kind the entry keeps, in each unit system the preferences offer
// (metric only, feet and inches, decimal feet): no box of any kind, and every
// figure they show is the design's own, worked by the test from what the
// design holds: the constraint limits (degrees, and the area in whole square
// centimetres) and the station within the stretch the sections' areas allow,
// the 3-D station range within the hull's centimetres, and the slab
// thicknesses in millimetres. None of the three has an imperial form, so
// each figure is the same in every unit system. Among the hulls, files
// shorter than a design keeps, raised to it as they enter.

#include "EveryHullBase.h"
#include "OpenRoutes.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "support/ConstraintStationLimits.h"
#include "visual/widgets/win3D.h"
#include "visual/widgets/winSlice.h"
#include "windows/widgets/winConstraint.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace OpenRoutes;
using namespace EveryHull;

const Hull hulls[] = {file207mm, laidOut211mm, tutorHull, waterline186mmWide, hull5000mm, hull9318mm};

struct Case {
    Hull hull;
    int mode;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.hull.name << " in mode " << c.mode;
}

class VisualAndConstraintEveryUnit : public EveryHullBase, public ::testing::WithParamInterface<Case> {
protected:
    // The case's hull opened in its unit system with no failure box.
    void openHull()
    {
        const auto& [hull, mode] = GetParam();
        startWindow();
        app.Prefer->Imperial = mode;
        openDesignFromTheStartWindow(fileOfHull(hull));
        EXPECT_EQ(dialogs.failures(), QStringList());
        if (hull.raised) {
            EXPECT_EQ(stored(DesignStore::iLength), Kayak::leastLength) << dialogs.texts().join('|').toStdString();
        }
    }

    // The window from the menu, in front, with no box of any kind.
    template <class Window>
    Window* show(const MenuWindow& window)
    {
        const qsizetype before = dialogs.boxes.size();
        auto* w = qobject_cast<Window*>(showFromMenu(window));
        EXPECT_NE(w, nullptr) << window.item.toStdString();
        EXPECT_EQ(dialogs.texts(before), QStringList());
        return w;
    }
};

TEST_P(VisualAndConstraintEveryUnit, ShowsEveryFigureAsTheDesignHoldsIt)
{
    openHull();
    Kayak& k = *app.Vorn;
    const int length = stored(DesignStore::iLength);
    const qsizetype before = dialogs.boxes.size();

    auto* c = show<winConstraint>({QStringLiteral("ToolConstrainCrossSection"), WindowManager::Constraint});
    ASSERT_NE(c, nullptr);
    {
        SCOPED_TRACE("constraints");
        EXPECT_EQ(c->efMaxWatAng->text(), QString::number(stored(DesignStore::iMaxWatAngDeg)));
        EXPECT_EQ(c->efMaxKeelAng->text(), QString::number(stored(DesignStore::iMaxKeelAngDeg)));
        EXPECT_EQ(c->efUnderwaterAngle->text(), QString::number(stored(DesignStore::iAddAngSide)));
        EXPECT_EQ(c->efAreaTooSmall->text(), QString::number(stored(DesignStore::iAreaTooSmallForAng) / 100));
        const ConstraintStationLimits::Limits limits = ConstraintStationLimits::worked(k);
        EXPECT_EQ(c->slLocation->minimum(), limits.bow);
        EXPECT_EQ(c->slLocation->maximum(), limits.stern);
        EXPECT_EQ(c->stLocation->text(), QString::number(ConstraintStationLimits::opening(k.iLocation, limits)));
        QTest::keyClick(c->slLocation, Qt::Key_End);
        EXPECT_EQ(c->stLocation->text(), QString::number(limits.stern));
        QTest::keyClick(c->slLocation, Qt::Key_Home);
        EXPECT_EQ(c->stLocation->text(), QString::number(limits.bow));
        QTest::keyClick(c->slLocation, Qt::Key_Right);
        EXPECT_EQ(c->stLocation->text(), QString::number(std::min(limits.bow + 1, limits.stern)));
    }

    auto* d = show<win3D>({QStringLiteral("VisualizeThreeD"), WindowManager::ThreeD});
    ASSERT_NE(d, nullptr);
    {
        SCOPED_TRACE("3-D");
        // The program's first range: from 5 to the last station a 1 cm slice
        // is built for, every 10th, within half the length.
        const int last = length / 10 - 1;
        const int interval = std::min({10, length / 20, 100});
        EXPECT_EQ(d->efStart->text(), QString::number(std::min(5, last)));
        EXPECT_EQ(d->efStop->text(), QString::number(last));
        EXPECT_EQ(d->efInterval->text(), QString::number(interval));
        QTest::mouseClick(d->pbEntire, Qt::LeftButton);
        EXPECT_EQ(d->efStart->text(), QString::number(interval));
        EXPECT_EQ(d->efStop->text(), QString::number(last));
        EXPECT_EQ(d->efInterval->text(), QString::number(interval));
        WindowDrive::settle(d);
    }

    auto* s = show<winSlice>({QStringLiteral("VisualizeSlice"), WindowManager::Slice});
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("slice");
        const int opening[] = {10, 20, 20};
        for (std::size_t i = 0; i < 3; ++i) {
            winSlice::Plane& p = s->planes[i];
            EXPECT_EQ(p.unit->text(), QStringLiteral("mm"));
            EXPECT_EQ(p.thickness->text(), QString::number(opening[i]));
            QTest::keyClick(p.slider, Qt::Key_End);
            EXPECT_EQ(p.thickness->text(), QStringLiteral("50"));
            QTest::keyClick(p.slider, Qt::Key_PageDown);
            EXPECT_EQ(p.thickness->text(), QStringLiteral("30"));
        }
        WindowDrive::settle(s);
    }
    EXPECT_EQ(dialogs.texts(before), QStringList());
}

std::vector<Case> everyHullInEveryMode()
{
    std::vector<Case> all;
    for (const Hull& h : hulls) {
        for (const int mode : {0, 1, 2})
            all.push_back({h, mode});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryHull, VisualAndConstraintEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.hull.name) + modeName(info.param.mode);
                         });

}  // namespace
