#include "SideviewFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "geometry/CrossSection.h"
#include "geometry/StationSection.h"
#include "geometry/XsecGroup.h"

#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using enum WriteReadCore::Index;

// The length committed in the profile window, then a station chosen near the
// new stern with the station field, the arrows or the slider: the window
// moves to a section of the new hull and shows it. Aft of Leave the keel is
// out of the water, so the draft reads negative and the waterline width, the
// underwater area and the wetted girth read nothing.
TEST_F(SideviewWindow, AStationChosenAfterALengthEditShowsTheNewHullsSection)
{
    using Choose = std::function<bool(SideviewWindow&, int station)>;
    const Choose byField = [](SideviewWindow& f, int station) {
        return f.typeAndLeave(f.w->tfLocation, QString::number(station / 10));
    };
    const Choose byArrows = [](SideviewWindow& f, int station) {
        // Shift with Control steps 200 mm, a plain press 10 mm.
        for (int presses = 0; f.k.iLocation < station && presses < 100; ++presses) {
            const bool far = f.k.iLocation + 200 <= station;
            QTest::mouseClick(f.w->laLocation->upButton(), Qt::LeftButton,
                              far ? Qt::ShiftModifier | Qt::ControlModifier : Qt::NoModifier);
        }
        return f.k.iLocation == station;
    };
    const Choose bySlider = [](SideviewWindow& f, int station) {
        // The slider answers once its quiet time after the length edit ends.
        if (!QTest::qWaitFor([&f] { return f.w->slLocation->respondToChange; }, 60000))
            return false;
        f.w->slLocation->setValue(station / 10);
        return true;
    };

    const int leave = 4950;
    const struct {
        const char* edit;
        int length;  // mm, typed in whole centimetres
        int station;
        Choose choose;
    } cases[] = {
        {"longer, field", 6000, 5500, byField},     {"longer, arrows", 6000, 5500, byArrows},
        {"longer, slider", 6000, 5500, bySlider},   {"shorter, field", 4980, 4970, byField},
        {"shorter, arrows", 4980, 4970, byArrows}, {"shorter, slider", 4980, 4970, bySlider},
    };
    for (const auto& c : cases) {
        tracker = RecordingTracker::onTutor(k);
        k.UM->UpdateEverything();
        ASSERT_EQ(store.get2(iLeave), leave) << "the tutor's stern waterline end, behind which the cases choose";
        k.iLocation = 2500;
        dialogs.messages.clear();
        const qsizetype caseStart = dialogs.boxes.size();
        open();
        ASSERT_TRUE(typeAndLeave(w->tfLength, QString::number(c.length / 10))) << c.edit;
        ASSERT_EQ(store.get2(iLength), c.length) << c.edit;

        ASSERT_TRUE(c.choose(*this, c.station)) << c.edit;
        EXPECT_EQ(dialogs.failures(caseStart), QStringList()) << c.edit;
        EXPECT_EQ(k.iLocation, c.station) << c.edit;
        EXPECT_EQ(w->tfLocation->Value, c.station) << c.edit;
        EXPECT_EQ(w->laLocation->value(), c.station) << c.edit;
        EXPECT_EQ(w->slLocation->value(), c.station / 10) << c.edit;

        // One section every 10 mm of the new length, the shown one at the
        // station.
        const std::vector<CrossSection>& sections = k.XG->axXS;
        ASSERT_EQ(sections.size(), static_cast<std::size_t>(c.length / 10 + 1)) << c.edit;
        EXPECT_EQ(sections.back().iPoint, c.length) << c.edit;
        const CrossSection& shown = sections[static_cast<std::size_t>(c.station / 10)];
        EXPECT_EQ(shown.iPoint, c.station) << c.edit;

        ASSERT_GT(c.station, leave);
        EXPECT_TRUE(w->stDraftLocal_->text().startsWith(QLatin1Char('-'))) << c.edit << ": "
                                                                          << qPrintable(w->stDraftLocal_->text());
        EXPECT_EQ(w->stWatWth_->text(), QStringLiteral("0.0")) << c.edit;
        EXPECT_EQ(w->stUnderwaterArea_->text(), QStringLiteral("0.0")) << c.edit;
        EXPECT_EQ(w->stWetSur_->text(), QStringLiteral("0.0")) << c.edit;

        // The section canvas holds the station's section alone, over the water.
        const QImage drawn = w->cnSideXS->image();
        cnIsotropic& xs = *w->cnSideXS;
        xs.WhiteBackground();
        xs.DrawWaterRect(k.PAL->colorWater);
        StationSection::draw(xs, shown, store.get2(iSideType), store.get2(iDeckType), w->cnLocation->myColor);
        EXPECT_EQ(drawn, xs.image()) << c.edit;

        w->pbRefresh->click();
        EXPECT_EQ(dialogs.failures(caseStart), QStringList()) << c.edit;
        EXPECT_EQ(k.iLocation, c.station) << c.edit;
        closeWindow();
    }
}
