// The cross-section window's imperial twins read as the user reads them, in
// each form the preference offers, for every design of the set at stations
// along the hull, each read back by the test's own conversion and held
// against the value of its own station figure.

#include "CrossXFixture.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/DesignStoreIndex.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "support/DesignSet.h"
#include "support/ImperialReadBack.h"

#include <QLabel>

TEST_F(CrossXWindow, EveryTwinShowsItsOwnStationValueInEveryFormForEveryDesign)
{
    for (const DesignVariant& design : DesignSet::designs()) {
        SCOPED_TRACE(design.name.toStdString());
        DesignSet::apply(k, design);
        open();
        // The twins follow the preference from the next station on.
        for (const int mode : {0, 1, 2}) {
            app.Prefer->Imperial = mode;
            const int length = store.get2(DesignStore::iLength);
            for (const int station : {length / 10, length / 3, length / 2, 3 * length / 4, length - 30}) {
                SCOPED_TRACE(station);
                ASSERT_TRUE(typeAndLeave(w->tfLocation, QString::number(station / 10)));
                const Location& loc = *k.LOC;
                ASSERT_EQ(loc.iLocation, k.iLocation);
                expectTwins(stationPanelTwins(*w, double(k.iLocation), loc, w->stDraftImp), mode);
            }
        }
        closeWindow();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}
