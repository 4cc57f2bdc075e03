// The slice window's figures for every design of the set, in each unit
// system the preferences offer: each plane's slab thickness read-out, in
// millimetres beside its "mm", as it opens and as the slider's keys move it,
// against the thickness the test works from the keys pressed. The window
// shows millimetres whatever the preference: no figure of it has an
// imperial form.

#include "visual/widgets/winSlice.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "support/DesignSet.h"
#include "support/HeldTimers.h"
#include "support/ScriptedDialogService.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class SliceReadouts : public ::testing::TestWithParam<DesignVariant> {
protected:
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    QPointer<winSlice> w;
    // The draw timers fire when the test lets them.
    HeldTimers held;

    ~SliceReadouts() override
    {
        if (w)
            w->close();
        delete w.data();
    }

    void open()
    {
        AppShell shell(app);
        shell._VisualizeSlice_Action();
        w = winSlice::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        HeldTimers::fire(w->tiRefresh);
    }
};

TEST_P(SliceReadouts, ShowsEachSlabThicknessInEveryUnitSystem)
{
    DesignSet::apply(k, GetParam());
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE("unit system " + std::to_string(mode));
        app.Prefer->Imperial = mode;
        const qsizetype before = dialogs.boxes.size();
        open();
        ASSERT_EQ(dialogs.texts(before), QStringList());
        EXPECT_EQ(w->windowTitle(), app.designName() + QStringLiteral(": Slice"));
        const char* const names[] = {"deck", "hull", "side"};
        const int opening[] = {10, 20, 20};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            winSlice::Plane& p = w->planes[i];
            EXPECT_EQ(p.unit->text(), QStringLiteral("mm"));
            EXPECT_EQ(p.thickness->text(), QString::number(opening[i]));
            // Each key from where the last one left the slider: 1 mm a step,
            // 20 a page, held to 1..50.
            int thickness = opening[i];
            const struct {
                Qt::Key key;
                int change;
            } keys[] = {{Qt::Key_Right, 1}, {Qt::Key_PageUp, 20},  {Qt::Key_PageUp, 20}, {Qt::Key_Left, -1},
                        {Qt::Key_End, 50},  {Qt::Key_PageDown, -20}, {Qt::Key_Home, -50}, {Qt::Key_Left, -1}};
            for (const auto& step : keys) {
                SCOPED_TRACE("key " + std::to_string(step.key));
                QTest::keyClick(p.slider, step.key);
                const int was = thickness;
                thickness = std::clamp(thickness + step.change, 1, 50);
                EXPECT_EQ(p.thickness->text(), QString::number(thickness));
                EXPECT_EQ(p.unit->text(), QStringLiteral("mm"));
                // The plane's draw is armed, to draw slabs of what the
                // read-out shows; the keys come faster than it draws.
                EXPECT_EQ(p.slider->value(), thickness);
                EXPECT_EQ(p.draw->isActive(), thickness != was);
                p.draw->stop();
            }
            QTest::keyClick(p.slider, Qt::Key_Right);
            EXPECT_EQ(p.thickness->text(), QStringLiteral("2"));
            HeldTimers::fire(p.draw);
        }
        EXPECT_EQ(dialogs.texts(before), QStringList());
        w->close();
        delete w.data();
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(DesignSet, SliceReadouts, ::testing::ValuesIn(DesignSet::designs()),
                         [](const ::testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
