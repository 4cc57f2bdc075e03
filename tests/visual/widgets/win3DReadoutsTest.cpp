// The 3-D window's figures for every design of the set, in each unit system
// the preferences offer: the station range (Start, End, Interval, whole
// centimetres from the bow) as it opens from the remembered range, as the
// Bow, Stern and Entire presets and the range arrows set it, and the angle
// read-outs beside the rotation steppers, each against a figure the test
// works from the design and the presses. The window shows centimetres and
// degrees whatever the preference: no figure of it has an imperial form.

#include "visual/widgets/win3D.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DesignSet.h"
#include "support/HeldTimers.h"
#include "support/ScriptedDialogService.h"

#include <QLabel>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using W = WriteReadCore;

// The range remembered from an earlier opening, one row a design in turn:
// the program's first range, and ranges beyond a design's stations.
struct Remembered {
    int start;
    int stop;
    int interval;
};

const Remembered rememberedRows[] = {
    {5, 0, 10}, {700, 650, 150}, {1, 2, 1}, {250, 0, 33}, {498, 300, 100}, {0, 1, 0},
};

class ThreeDReadouts : public ::testing::TestWithParam<DesignVariant> {
protected:
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    QPointer<win3D> w;
    // The loading and draw timers fire when the test lets them.
    HeldTimers held;

    ~ThreeDReadouts() override
    {
        if (w)
            w->close();
        delete w.data();
    }

    int stored(int row) const { return k.kayakCore->coreNow_Int.get2(row); }

    Remembered rememberedOfTheCase() const
    {
        const std::vector<DesignVariant>& set = DesignSet::designs();
        const auto at = std::find_if(set.begin(), set.end(),
                                     [](const DesignVariant& d) { return d.name == GetParam().name; });
        return rememberedRows[static_cast<std::size_t>(at - set.begin()) % std::size(rememberedRows)];
    }

    // Opened from the menu, its stations loaded and drawn.
    void open()
    {
        AppShell shell(app);
        shell._VisualizeThreeD_Action();
        w = win3D::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        HeldTimers::fire(w->tiWaitUntilWindow);
        HeldTimers::fire(w->tiDraw);
    }

    void closeWindow()
    {
        w->close();
        delete w.data();
    }

    // The three range fields show the stations, and their arrows hold them.
    void expectRange(int start, int stop, int interval)
    {
        EXPECT_EQ(w->efStart->text(), QString::number(start));
        EXPECT_EQ(w->efStop->text(), QString::number(stop));
        EXPECT_EQ(w->efInterval->text(), QString::number(interval));
        EXPECT_EQ(w->laStart->value(), start);
        EXPECT_EQ(w->laStop->value(), stop);
        EXPECT_EQ(w->laInterval->value(), interval);
    }
};

TEST_P(ThreeDReadouts, ShowsTheRangeAndTheAnglesInEveryUnitSystem)
{
    DesignSet::apply(k, GetParam());
    const Remembered remembered = rememberedOfTheCase();
    const int length = stored(W::iLength);
    // The last station a 1 cm slice is built for, the fraction of a
    // centimetre dropped, and the station of the widest seam, whose fraction
    // the presets may drop or round.
    const int last = length / 10 - 1;
    const int widestMM = stored(W::iSeamLocMaxWth);
    const int widestDropped = widestMM / 10;
    const int widestRounded = (widestMM + 5) / 10;
    const int intervalMost = std::min(length / 20, 100);
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE("unit system " + std::to_string(mode));
        app.Prefer->Imperial = mode;
        app.memoryBank.insert(QStringLiteral("w3D_Start"), remembered.start);
        app.memoryBank.insert(QStringLiteral("w3D_Stop"), remembered.stop);
        app.memoryBank.insert(QStringLiteral("w3D_Interval"), remembered.interval);
        const qsizetype before = dialogs.boxes.size();
        open();
        ASSERT_EQ(dialogs.texts(before), QStringList());
        EXPECT_EQ(w->windowTitle(), app.designName() + QStringLiteral(": 3D"));

        const int interval = std::clamp(remembered.interval, 1, intervalMost);
        {
            SCOPED_TRACE("opened");
            expectRange(std::clamp(remembered.start, 1, last), remembered.stop == 0 ? last : std::clamp(remembered.stop, 2, last),
                        interval);
        }
        QTest::mouseClick(w->pbBowOnly, Qt::LeftButton);
        {
            SCOPED_TRACE("bow");
            EXPECT_EQ(w->efStart->text(), QString::number(interval));
            const int end = w->efStop->text().toInt();
            EXPECT_TRUE(end == widestDropped || end == widestRounded) << end << " for " << widestMM << " mm";
            EXPECT_EQ(w->laStop->value(), end);
        }
        QTest::mouseClick(w->pbSternOnly, Qt::LeftButton);
        {
            SCOPED_TRACE("stern");
            const int start = w->efStart->text().toInt();
            EXPECT_TRUE(start == widestDropped || start == widestRounded) << start << " for " << widestMM << " mm";
            EXPECT_EQ(w->laStart->value(), start);
            EXPECT_EQ(w->efStop->text(), QString::number(last));
            EXPECT_EQ(w->laStop->value(), last);
        }
        QTest::mouseClick(w->pbEntire, Qt::LeftButton);
        {
            SCOPED_TRACE("entire");
            expectRange(interval, last, interval);
        }

        // The range arrows: Start up by one and by five, End down by one,
        // Interval up by one, each held within its limits.
        QTest::mouseClick(w->laStart->upButton(), Qt::LeftButton);
        QTest::mouseClick(w->laStart->upButton(), Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseClick(w->laStop->downButton(), Qt::LeftButton);
        QTest::mouseClick(w->laInterval->upButton(), Qt::LeftButton);
        {
            SCOPED_TRACE("stepped");
            expectRange(interval + 6, last - 1, std::min(interval + 1, intervalMost));
        }

        // The rotation steppers and the captions that put them back.
        const struct {
            const char* name;
            ArrowLimited* stepper;
            QLabel* shown;
            QLabel* caption;
        } angles[] = {
            {"right/left", w->laLongitude_X, w->stLongitude_, w->stLongitude},
            {"up/down", w->laLatitude_Y, w->stLatitude_, w->stLatitude},
            {"heel", w->laTilt, w->stTilt_, w->stTilt},
        };
        for (const auto& a : angles) {
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.shown->text(), QStringLiteral("0"));
            QTest::mouseClick(a.stepper->upButton(), Qt::LeftButton);
            QTest::mouseClick(a.stepper->upButton(), Qt::LeftButton, Qt::ShiftModifier);
            EXPECT_EQ(a.shown->text(), QStringLiteral("6"));
            QTest::mouseClick(a.stepper->downButton(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
            EXPECT_EQ(a.shown->text(), a.stepper == w->laTilt ? QStringLiteral("-4") : QStringLiteral("-14"));
            QTest::mouseClick(a.caption, Qt::LeftButton);
            EXPECT_EQ(a.shown->text(), QStringLiteral("0"));
        }
        // Shift on the right/left caption looks from the stern.
        QTest::mouseClick(w->stLongitude, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(w->stLongitude_->text(), QStringLiteral("180"));
        HeldTimers::fire(w->tiDraw);
        EXPECT_EQ(dialogs.texts(before), QStringList());
        closeWindow();
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(DesignSet, ThreeDReadouts, ::testing::ValuesIn(DesignSet::designs()),
                         [](const ::testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
