// The stability window's imperial twins read as the user reads them: the
// heights of the centre of gravity above the hull's bottom and the seat, the
// test weight and the hull's fresh-water volume, in each form the preference
// offers, for hulls of each side and deck family, each read back by the
// test's own conversion and held against its own value.

#include "StableFixture.h"

#include "geometry/PolyKayak.h"
#include "core/Pref.h"
#include "support/ImperialReadBack.h"

#include <vector>

namespace {

struct StableTwins : StableFixture {};

}  // namespace

TEST_F(StableTwins, EveryTwinShowsItsOwnValueInEveryFormForEveryFamily)
{
    const Family families[] = {
        {"the tutor", -1, -1}, {"side 0", 0, -1}, {"side 4", 4, -1}, {"deck 0", -1, 0}, {"deck 2", -1, 2},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        takeFamily(family);
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "form " << mode);
            app.Prefer->Imperial = mode;
            dialogs.messages.clear();
            openReady();
            // The fresh-water volume: a kilogram a litre, so its grams are
            // its cubic centimetres.
            const double kg = app.Vorn->PolyVorn->totalDisplacementKG;
            const QString cubicFeet = w->stTotalVolumeCubeFt->text();
            if (mode == 0) {
                EXPECT_EQ(cubicFeet, QString());
            } else {
                ASSERT_TRUE(cubicFeet.endsWith(QStringLiteral(" ft^3"))) << cubicFeet.toStdString();
                EXPECT_NEAR(QString(cubicFeet).chopped(5).remove(',').toDouble(), kg / 1000 / 0.3048 / 0.3048 / 0.3048,
                            0.005 + 1e-9)
                    << cubicFeet.toStdString();
            }
            std::vector<Twin> twins{{"volume", w->stTotalVolumeLbs, 1000 * kg}};
            for (const int mm : {183, 250, 417, 731}) {
                setHeight(mm);
                twins.push_back({"height", w->stHeightIMP, double(w->laHeight->value())});
                twins.push_back({"height above the seat", w->stHeightFromSeatIMP,
                                 double(w->laHeight->value() - w->seatOverDraft)});
                expectTwins(twins, mode);
                twins.clear();
            }
            for (const int weight : {37, 93, 141}) {
                setTestWeight(weight);
                expectTwins({{"test weight", w->stTestWtImp, 1000.0 * w->laTestWt->value()}}, mode);
            }
            EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
            closeAllWindows();
        }
    }
}
