// The constraint window's figures for every design of the set, in each unit
// system the preferences offer: the angle limits and the area limit as the
// design keeps them (the area, kept in mm², shown in whole cm²), and the
// station read-out where the window opens, where the slider's keys take it
// and where a press in the strip picks it, each against a figure the test
// works from the design itself. The window shows degrees, square
// centimetres and whole centimetres whatever the preference: no figure of it
// has an imperial form.

#include "ConstraintFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "support/ConstraintStationLimits.h"
#include "support/DesignSet.h"

#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using W = WriteReadCore;

// The constraints a design of the set is given, one row a design in turn:
// areas off the whole square centimetre among them, and the side angle on
// and off.
struct Constraints {
    int water;
    int keel;
    int additional;
    int areaMM2;
};

const Constraints constraintRows[] = {
    {70, 75, 0, 1550}, {60, 90, 3, 0},    {90, 60, 9, 9900}, {84, 66, 1, 99},
    {63, 88, 5, 3705}, {77, 71, 0, 4200}, {90, 90, 2, 2001}, {65, 80, 7, 150},
};

using ConstraintStationLimits::Limits;

class ConstraintReadouts : public ConstraintWindow, public ::testing::WithParamInterface<DesignVariant> {
protected:
    // The case's design with its row of constraints, solved as opening it
    // solves it.
    Constraints applyDesign()
    {
        const std::vector<DesignVariant>& set = DesignSet::designs();
        const auto at = std::find_if(set.begin(), set.end(),
                                     [](const DesignVariant& d) { return d.name == GetParam().name; });
        const auto row = static_cast<std::size_t>(at - set.begin()) % std::size(constraintRows);
        const Constraints c = constraintRows[row];
        DesignVariant design = GetParam();
        design.values.insert(design.values.end(), {{W::iMaxWatAngDeg, c.water},
                                                    {W::iMaxKeelAngDeg, c.keel},
                                                    {W::iAddAngSide, c.additional},
                                                    {W::iAreaTooSmallForAng, c.areaMM2}});
        DesignSet::apply(k, design);
        return c;
    }

    // The field's text replaced by the keys typed, then left for the window,
    // which commits it.
    [[nodiscard]] bool typeKeys(QLineEdit* field, const QString& typed)
    {
        if (!focus(field))
            return false;
        field->selectAll();
        QTest::keyClicks(field, typed);
        return focus(w) && !field->hasFocus();
    }

    // The station read-out, the slider and the window's station all at the
    // station, and no box shown since `before`.
    void expectStation(int station, qsizetype before)
    {
        EXPECT_EQ(w->stLocation->text(), QString::number(station));
        EXPECT_EQ(w->slLocation->value(), station);
        EXPECT_EQ(w->locationCM, station);
        EXPECT_EQ(dialogs.texts(before), QStringList());
    }
};

TEST_P(ConstraintReadouts, ShowsTheDesignsLimitsAndTheStationInEveryUnitSystem)
{
    const Constraints c = applyDesign();
    const int length = store.get2(W::iLength);
    const int designStation = k.iLocation;
    // The design's station, one before the bow limit and one past the stern
    // limit (each within the hull's 10 mm ends a station keeps), one for
    // each unit system.
    const int stations[] = {designStation, 12, length - 12};
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE("unit system " + std::to_string(mode));
        app.Prefer->Imperial = mode;
        k.iLocation = stations[mode];
        k.LOC->iLocation = k.iLocation;
        const qsizetype before = dialogs.boxes.size();
        open();
        ASSERT_EQ(dialogs.texts(before), QStringList());

        EXPECT_EQ(w->efMaxWatAng->text(), QString::number(c.water));
        EXPECT_EQ(w->efMaxKeelAng->text(), QString::number(c.keel));
        EXPECT_EQ(w->efUnderwaterAngle->text(), QString::number(c.additional));
        EXPECT_EQ(w->efUnderwaterAngle->isVisible(), c.additional > 0);
        EXPECT_EQ(w->stUnderwaterAng->isVisible(), c.additional > 0);
        // Whole square centimetres, the remainder dropped.
        EXPECT_EQ(w->efAreaTooSmall->text(), QString::number(c.areaMM2 / 100));
        EXPECT_EQ(w->stAreaTooSmall->text(), QStringLiteral("Area Too Small to Determine Water Angle (cm^2)"));

        const Limits limits = ConstraintStationLimits::worked(k);
        ASSERT_LT(limits.bow + 2, limits.stern);
        EXPECT_EQ(w->slLocation->minimum(), limits.bow);
        EXPECT_EQ(w->slLocation->maximum(), limits.stern);
        {
            SCOPED_TRACE("opened");
            expectStation(ConstraintStationLimits::opening(stations[mode], limits), before);
        }

        // The slider's keys, each from where the last one left it.
        const struct {
            Qt::Key key;
            int station;
        } keys[] = {
            {Qt::Key_Home, limits.bow},
            {Qt::Key_Right, limits.bow + 1},
            {Qt::Key_PageUp, std::min(limits.bow + 21, limits.stern)},
            {Qt::Key_End, limits.stern},
            {Qt::Key_Left, limits.stern - 1},
            {Qt::Key_PageDown, std::max(limits.stern - 21, limits.bow)},
        };
        for (const auto& step : keys) {
            SCOPED_TRACE("key " + std::to_string(step.key));
            QTest::keyClick(w->slLocation, step.key);
            expectStation(step.station, before);
        }

        // Presses along the strip: the nearest whole centimetre of the world
        // point pressed (the canvas's own reading of the pixel), halves
        // upward, held to the hull and then to the limits.
        cnIsotropic& strip = *w->cnSection;
        const int width = w->cnSectionHost->width();
        for (const int column : {0, width / 7, width / 3, width / 2, 2 * width / 3, 6 * width / 7, width - 1}) {
            SCOPED_TRACE("pressed at column " + std::to_string(column));
            QTest::mouseClick(w->cnSectionHost, Qt::LeftButton, Qt::NoModifier, QPoint(column, 20));
            strip.PixelToXY(column, 20);
            int picked = static_cast<int>(std::floor((std::lround(strip.PixelToX) + 5) / 10.0));
            picked = std::clamp(picked, 0, length / 10);
            picked = std::clamp(picked, limits.bow, limits.stern);
            expectStation(picked, before);
        }

        // Typed, key by key, and stepped limits show as they are kept.
        ASSERT_TRUE(typeKeys(w->efAreaTooSmall, QStringLiteral("43")));
        EXPECT_EQ(w->efAreaTooSmall->text(), QStringLiteral("43"));
        EXPECT_EQ(store.get2(W::iAreaTooSmallForAng), 4300);
        ASSERT_TRUE(typeKeys(w->efMaxWatAng, QStringLiteral("71")));
        EXPECT_EQ(w->efMaxWatAng->text(), QStringLiteral("71"));
        EXPECT_EQ(store.get2(W::iMaxWatAngDeg), 71);
        QTest::mouseClick(w->laKeelAng->downButton(), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(w->efMaxKeelAng->text(), QString::number(std::max(c.keel - 2, 60)));
        EXPECT_EQ(store.get2(W::iMaxKeelAngDeg), std::max(c.keel - 2, 60));
        EXPECT_EQ(dialogs.texts(before), QStringList());

        closeWindow();
        // The next unit system starts from the design's own limits.
        store.set2(W::iMaxWatAngDeg, c.water);
        store.set2(W::iMaxKeelAngDeg, c.keel);
        store.set2(W::iAreaTooSmallForAng, c.areaMM2);
        k.UM->ItemChanged(QStringLiteral("rMaxWatAng"));
        k.UM->UpdateEverything();
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// A design's file may hold limits beyond what the fields take, as a saved
// design of the entered ones holds a water angle of -90: each shows whole,
// as the design keeps it, and not cut to the characters a user may type.
TEST_F(ConstraintWindow, LimitsBeyondTheFieldsShowWhole)
{
    store.set2(W::iMaxWatAngDeg, -90);
    store.set2(W::iMaxKeelAngDeg, 185);
    store.set2(W::iAreaTooSmallForAng, 15050);
    k.UM->ItemChanged(QStringLiteral("rMaxWatAng"));
    k.UM->UpdateEverything();
    const qsizetype before = dialogs.boxes.size();
    open();
    EXPECT_EQ(w->efMaxWatAng->text(), QStringLiteral("-90"));
    EXPECT_EQ(w->efMaxKeelAng->text(), QStringLiteral("185"));
    EXPECT_EQ(w->efAreaTooSmall->text(), QStringLiteral("150"));
    EXPECT_EQ(dialogs.texts(before), QStringList());
    // Left without a key typed, a field keeps what it shows.
    ASSERT_TRUE(focus(w->efMaxWatAng));
    ASSERT_TRUE(focus(w));
    EXPECT_EQ(w->efMaxWatAng->text(), QStringLiteral("-90"));
    EXPECT_EQ(store.get2(W::iMaxWatAngDeg), -90);
    // A value typed over one is held to the field's limits.
    ASSERT_TRUE(focus(w->efMaxKeelAng));
    w->efMaxKeelAng->selectAll();
    QTest::keyClicks(w->efMaxKeelAng, QStringLiteral("77"));
    ASSERT_TRUE(focus(w));
    EXPECT_EQ(w->efMaxKeelAng->text(), QStringLiteral("77"));
    EXPECT_EQ(store.get2(W::iMaxKeelAngDeg), 77);
}

INSTANTIATE_TEST_SUITE_P(DesignSet, ConstraintReadouts, ::testing::ValuesIn(DesignSet::designs()),
                         [](const ::testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
