// The rocker tweak window's imperial twins read as the user reads them: the
// station, the drafts there with and without the tweak, and the chosen
// point's station and draft, in each form the preference offers, with one
// point raised so the tweaked and the plain rocker part, each read back by
// the test's own conversion and held against its own value.

#include "TweakRockerFixture.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/Pref.h"
#include "support/ImperialReadBack.h"

#include <QToolButton>

#include <cmath>

TEST_F(TweakRockerWindow, EveryTwinShowsItsOwnValueInEveryForm)
{
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "form " << mode);
        app.Prefer->Imperial = mode;
        open();
        // A free point near the middle, raised by steps, so the tweaked
        // rocker stands apart from the plain one about it.
        int j = twk().rockPointCount() / 2;
        while (twk().isIndexFixed(j))
            ++j;
        ASSERT_LT(j, twk().rockPointCount() - 1);
        twk().setChosenRockIndex(j);
        w->chosenChangeRedrawControls();
        for (int step = 0; step < 5; ++step)
            QTest::mouseClick(w->udaRockHeight->upButton(), Qt::LeftButton, Qt::ShiftModifier);
        // Shift counts as held until an event without it.
        QTest::mouseClick(static_cast<QWidget*>(w->stLeft), Qt::LeftButton);
        w->chosenChangeRedrawControls();
        const int x = twk().getChosenRockX();
        expectTwins({{"chosen point's station", w->stLocChosenBezImp, double(x)},
                     {"chosen point's draft", w->stHtChosenBezImp, double(-twk().getRockY(j))}},
                    mode);
        for (const int station : {x / 10 * 10, 630, 1270, 4410}) {
            SCOPED_TRACE(station);
            w->laLocation->setValue(station - 10);
            w->laLocation->upButton()->click();
            ASSERT_EQ(k.iLocation, station);
            const double tweaked = -twk().rY_AtPointX(station);
            const double plain = k.SV->rDraftAtPointOrig(station);
            if (station == x / 10 * 10)
                ASSERT_GT(std::abs(tweaked - plain), 20) << "the raised point parts the two rockers";
            expectTwins({{"station", w->stLocationImp, double(station)},
                         {"tweaked draft", w->stDraftTweakImp, double(std::lround(tweaked))},
                         {"plain draft", w->stDraftLocalImp, double(std::lround(plain))}},
                        mode);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        closeWindow();
    }
}
