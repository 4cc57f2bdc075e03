// The profile window's imperial twins read as the user reads them: each
// twin of a dimension field, of the station panel, of the chosen deck point
// and of the ruler, in each form the
// preference offers, for hulls of each side and deck family and one whose
// stations and heights lie off the centimetre, read back by the test's own
// conversion and held against its own design value.

#include "support/ImperialReadBack.h"
#include "SideviewFixture.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "geometry/BezierStartEndY0.h"
#include "core/DesignStoreIndex.h"
#include "core/Location.h"
#include "core/Pref.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>

#include <utility>
#include <vector>

TEST_F(SideviewWindow, EveryTwinShowsItsOwnDesignValueInEveryFormForEveryFamily)
{
    using namespace DesignStore;
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> moves;  // design store row, millimetres added
    } designs[] = {
        {"the tutor", {}},
        {"side 0", {{iSideType, 0}}},
        {"side 2", {{iSideType, 2}}},
        {"side 4", {{iSideType, 4}}},
        {"deck 0", {{iDeckType, 0}}},
        {"deck 2", {{iDeckType, 2}}},
        {"off the centimetre",
         {{iEnter, 3}, {iLeave, -3}, {iSeamLocHtLow, 7}, {iRockLocMaxDrft, -13}, {iRockMaxDrft, 3},
          {iSeamHtBow, 7}, {iSeamHtStern, -3}, {iSeamHtLow, 3}}},
    };
    // Each design is the tutor's families with its own moves on top.
    const int tutorSide = store.get2(iSideType), tutorDeck = store.get2(iDeckType);
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        store.set2(iSideType, tutorSide);
        store.set2(iDeckType, tutorDeck);
        for (const auto& [row, by] : design.moves)
            store.set2(row, row == iSideType || row == iDeckType ? by : store.get2(row) + by);
        k.UM->UpdateEverything();
        for (const int mode : {0, 1, 2}) {
            app.Prefer->Imperial = mode;
            open();
            expectTwins({{"length", w->lzLengthImp, double(store.get2(iLength))},
                         {"enter", w->stEnterImp, double(store.get2(iEnter))},
                         {"leave", w->stLeaveImp, double(store.get2(iLeave))},
                         {"draft", w->stDraftImp, double(store.get2(iRockMaxDrft))},
                         {"draft's station", w->stLocDraftImp, double(store.get2(iRockLocMaxDrft))},
                         {"bow seam height", w->stSeamHtBowImp, double(store.get2(iSeamHtBow))},
                         {"stern seam height", w->stSeamHtSternImp, double(store.get2(iSeamHtStern))},
                         {"lowest seam height", w->stSeamHtLowImp, double(store.get2(iSeamHtLow))},
                         {"lowest seam's station", w->stLocLowSeamImp, double(store.get2(iSeamLocHtLow))}},
                        mode);
            for (const char* cm : {"20", "150", "263", "420", "497"}) {
                SCOPED_TRACE(testing::Message() << "station " << cm << " cm");
                ASSERT_TRUE(typeAndLeave(w->tfLocation, QLatin1String(cm)));
                const Location& loc = *k.LOC;
                ASSERT_EQ(loc.iLocation, k.iLocation);
                expectTwins(stationPanelTwins(*w, double(k.iLocation), loc, w->stDraftLocalImp, "station draft"),
                            mode);
            }
            // Each inner deck point chosen in turn, and the ruler.
            BezierStartEndY0& line = *k.SV->deckBL;
            line.SetChosenBezIndex(-1);
            for (int presses = 0; presses < line.GetNumBez() - 2; ++presses) {
                QTest::mouseClick(w->udaChosenPoint->upButton(), Qt::LeftButton);
                SCOPED_TRACE(testing::Message() << "deck point " << line.GetChosenBezIndex());
                ASSERT_GT(line.GetChosenBezIndex(), 0);
                expectTwins({{"deck point's station", w->stLocChosenBezImp, double(line.GetChosenBezX())},
                             {"deck point's height", w->stHtChosenBezImp, double(line.GetChosenBezY())}},
                            mode);
            }
            w->cbRuler->setChecked(true);
            for (const char* cm : {"37", "243"}) {
                ASSERT_TRUE(typeAndLeave(w->tfRuler, QLatin1String(cm)));
                expectTwins({{"ruler", w->stRulerImp, 10 * QByteArray(cm).toDouble()}}, mode);
            }
            closeWindow();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}
