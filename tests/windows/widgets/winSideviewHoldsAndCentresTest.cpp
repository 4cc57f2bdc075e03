// The profile window's entry and leave holds, clear of the three shape
// stations (10 mm, the leave 20 mm past the greatest area's), each station
// the nearest in turn; and its centre
// read-outs, whole centimetres and their imperial twins in both forms.

#include "SideviewFixture.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "geometry/CurveArea.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct SideviewHolds : SideviewWindow {
    int enter0 = store.get2(WriteReadCore::iEnter);
    int leave0 = store.get2(WriteReadCore::iLeave);

    // The three shape stations, Enter and Leave back as the tutor has them.
    // A hold is no refusal: what the window told, if anything, are the
    // notes of a kept edit.
    void expectKept()
    {
        for (const QString& m : dialogs.messages)
            EXPECT_FALSE(m.contains(QStringLiteral("undone"))) << m.toStdString();
        dialogs.messages.clear();
    }

    void stations(int rocker, int waterline, int area)
    {
        closeWindow();
        store.set2(WriteReadCore::iEnter, enter0);
        store.set2(WriteReadCore::iLeave, leave0);
        store.set2(WriteReadCore::iRockLocMaxDrft, rocker);
        store.set2(WriteReadCore::iWtrLnLocMaxWth, waterline);
        store.set2(WriteReadCore::iCA_LocMaxArea, area);
        k.UM->ItemChanged(QStringLiteral("iLen"));
        k.UM->UpdateEverything();
    }
};

// The imperial forms of a length: feet and inches (1), decimal feet (2).
QString feetAndInches(int mm)
{
    const double inches = mm * 0.03937008;
    if (mm < 1500)
        return QString::number(inches, 'f', 1) + QLatin1Char('"');
    const int feet = int(std::trunc(inches)) / 12;
    const double rest = inches - 12 * feet;
    if (rest < 0.5)
        return QStringLiteral("%1' ").arg(feet);
    if (rest >= 11.5)
        return QStringLiteral("%1' ").arg(feet + 1);
    return QStringLiteral("%1' %2\"").arg(feet).arg(std::lround(rest));
}

QString decimalFeet(int mm)
{
    return QString::number(mm * 0.03937008 / 12, 'f', 1) + QLatin1Char('\'');
}

}  // namespace

// A typed entry at or past the smallest of the rocker's, the waterline's
// and the area's stations is held 10 mm before it; one short of it is
// taken as typed. A typed leave at or short of the largest is held 10 mm
// past it; one beyond is taken.
TEST_F(SideviewHolds, EnterAndLeaveKeepTenMillimetresClearOfTheShapeStations)
{
    struct Row {
        const char* what;
        int rocker, waterline, area;
    };
    // The rocker's and the waterline's stations each the smallest in turn,
    // the others at the tutor's middle. (An entry held 10 mm before the
    // greatest area's station makes a hull the design door refuses, so the
    // area's row cannot show its hold in the store.)
    const Row enterRows[] = {
        {"the rocker's station the smallest", 1500, 2700, 2700},
        {"the waterline's station the smallest", 2700, 2000, 2700},
        {"two stations the smallest", 1800, 1800, 2700},
    };
    for (const Row& row : enterRows) {
        SCOPED_TRACE(row.what);
        const int smallest = std::min({row.rocker, row.waterline, row.area});
        const struct {
            int typedMM;
            int kept;
        } enters[] = {
            {smallest, smallest - 10},
            {smallest + 500, smallest - 10},
            {smallest - 10, smallest - 10},
            {smallest - 20, smallest - 20},
        };
        for (const auto& e : enters) {
            SCOPED_TRACE("entry typed " + std::to_string(e.typedMM) + " mm");
            stations(row.rocker, row.waterline, row.area);
            open();
            ASSERT_TRUE(typeAndLeave(w->tfEnter, QString::number(e.typedMM / 10)));
            EXPECT_EQ(store.get2(WriteReadCore::iEnter), e.kept);
            EXPECT_EQ(w->tfEnter->Value, e.kept);
            EXPECT_EQ(w->tfLeave->minAllow, e.kept + 200);
            expectKept();
        }
    }
    // The rocker's and the waterline's stations each the largest in turn,
    // held 10 mm past.
    const Row leaveRows[] = {
        {"the rocker's station the largest", 4000, 2700, 2700},
        {"the waterline's station the largest", 2700, 3600, 2700},
        {"two stations the largest", 3600, 3600, 2700},
    };
    for (const Row& row : leaveRows) {
        SCOPED_TRACE(row.what);
        const int largest = std::max({row.rocker, row.waterline, row.area});
        const struct {
            int typedMM;
            int kept;
        } leaves[] = {
            {largest, largest + 10},
            {largest - 500, largest + 10},
            {largest + 10, largest + 10},
            {largest + 20, largest + 20},
        };
        for (const auto& l : leaves) {
            SCOPED_TRACE("leave typed " + std::to_string(l.typedMM) + " mm");
            stations(row.rocker, row.waterline, row.area);
            open();
            ASSERT_TRUE(typeAndLeave(w->tfLeave, QString::number(l.typedMM / 10)));
            EXPECT_EQ(store.get2(WriteReadCore::iLeave), l.kept);
            EXPECT_EQ(w->tfLeave->Value, l.kept);
            EXPECT_EQ(w->tfEnter->maxAllow, l.kept - 200);
            expectKept();
        }
    }
    // The greatest area's station the largest: a leave typed at or short of
    // it is held 20 mm past it, as the consistency rule would otherwise move
    // that station; the hold is told with the value typed, and this hull,
    // its waterline ending 20 mm past the area, is refused whole, the hold
    // told as a limit the design does not take either.
    for (const int typedMM : {3500, 3000, 3510}) {
        SCOPED_TRACE("leave typed " + std::to_string(typedMM) + " mm past the area's station 3500 mm");
        stations(2700, 2700, 3500);
        open();
        ASSERT_TRUE(typeAndLeave(w->tfLeave, QString::number(typedMM / 10)));
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.join(QLatin1Char(' '))
                        .contains(QStringLiteral("The %1 cm typed is below 352 cm, the least the field takes here, "
                                                 "and the design does not take 352 cm either.")
                                      .arg(typedMM / 10)))
            << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(store.get2(WriteReadCore::iLeave), leave0);
        EXPECT_EQ(store.get2(WriteReadCore::iCA_LocMaxArea), 3500);
        dialogs.messages.clear();
    }
}

// The centre of buoyancy and of lateral area in whole centimetres, their
// twins in the imperial form the preferences choose (none, feet and inches,
// decimal feet), as the window opens and after an edit moves them.
TEST_F(SideviewHolds, TheCentresShowWholeCentimetresAndTheirImperialTwins)
{
    for (int units : {0, 1, 2}) {
        SCOPED_TRACE(units);
        app.Prefer->Imperial = units;
        stations(store.get2(WriteReadCore::iRockLocMaxDrft), store.get2(WriteReadCore::iWtrLnLocMaxWth),
                 store.get2(WriteReadCore::iCA_LocMaxArea));
        open();
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "as the window opens" : "after an entry edit");
            const struct {
                const char* what;
                QLabel* readOut;
                QLabel* twin;
                int mm;
            } centres[] = {{"buoyancy", w->stCB_, w->stCB_Imp, k.CA->iCenterBuoy},
                           {"lateral area", w->stCLA_, w->stCLA_Imp, k.SV->iCenterLateralArea}};
            for (const auto& c : centres) {
                SCOPED_TRACE(c.what);
                ASSERT_GT(c.mm, 1500);
                EXPECT_EQ(c.readOut->text(), QString::number(std::lround(c.mm * 0.1)));
                const QString twin = units == 1 ? feetAndInches(c.mm) : units == 2 ? decimalFeet(c.mm) : QString();
                EXPECT_EQ(c.twin->text().toStdString(), twin.toStdString());
            }
            if (pass == 0) {
                const int bowward = (store.get2(WriteReadCore::iEnter) + 300) / 10;
                const int before = k.CA->iCenterBuoy;
                ASSERT_TRUE(typeAndLeave(w->tfEnter, QString::number(bowward)));
                EXPECT_NE(k.CA->iCenterBuoy, before) << "the edit moves the centre of buoyancy";
            }
        }
        closeWindow();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// An edit the door refuses leaves the centres' read-outs on the design put
// back, not on the hull that was refused.
TEST_F(SideviewHolds, ARefusedEditLeavesTheCentresOfTheDesignPutBack)
{
    open();
    const QString buoyancy = w->stCB_->text();
    const QString lateral = w->stCLA_->text();
    ASSERT_TRUE(typeAndLeave(w->tfLeave, QStringLiteral("321")));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.join(QLatin1Char(' ')).contains(QStringLiteral("The change was undone.")));
    dialogs.messages.clear();
    EXPECT_EQ(store.get2(WriteReadCore::iLeave), leave0);
    EXPECT_EQ(w->stCB_->text(), buoyancy);
    EXPECT_EQ(w->stCLA_->text(), lateral);
    EXPECT_EQ(w->stCB_->text(), QString::number(std::lround(k.CA->iCenterBuoy * 0.1)));
    EXPECT_EQ(w->stCLA_->text(), QString::number(std::lround(k.SV->iCenterLateralArea * 0.1)));
}
