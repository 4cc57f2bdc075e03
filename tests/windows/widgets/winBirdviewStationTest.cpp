#include "BirdviewFixture.h"
#include "app/widgets/WindowDrive.h"
#include "DrawnSideOutline.h"
#include "StationPanelEdits.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"
#include "support/CanvasColumn.h"
#include "support/DesignSet.h"
#include "support/ImperialReadBack.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

// Counts the colour's pixels in the plan canvas's column of a station.
int stationPixels(const cnIsotropic& canvas, double station, const QColor& colour)
{
    const int column = static_cast<int>(std::floor(station * canvas.xToPixel)) + canvas.xZeroPix;
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        count += canvas.pixel(column, y) == colour;
    return count;
}

// Swallows the quit request the window posts and counts it.
class QuitCatcher : public QObject {
public:
    int quits = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }
};

}  // namespace

TEST_F(BirdviewWindow, TheStationControlsSpanTheHull)
{
    open();
    EXPECT_EQ(w->slLocation->minimum(), 1);
    EXPECT_EQ(w->slLocation->maximum(), 499);
    EXPECT_EQ(w->tfLocation->minAllow, 10);
    EXPECT_EQ(w->tfLocation->maxAllow, 4990);
    EXPECT_EQ(w->laLocation->maxAllow(), 4990);

    w->cbShowLocation->setChecked(true);
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QStringLiteral("123.4")));
    EXPECT_EQ(k.iLocation, 1234);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("123"));
    EXPECT_EQ(w->slLocation->value(), 123);
    EXPECT_EQ(k.LOC->iLocation, 1234);
    // The erasure's clean-up stays armed to repair the curves it crossed.
    EXPECT_TRUE(w->tiCleanUp->isActive());
    EXPECT_EQ(w->tiCleanUp->interval(), 10000);
    // The slider keeps quiet while the station is set by code.
    EXPECT_FALSE(w->slLocation->respondToChange);
    EXPECT_EQ(stationPixels(*w->cnMainBirdIso, 1234, w->cnLocation->myColor), w->cnMainBirdIso->height());
}

TEST_F(BirdviewWindow, APressTakesItsStationThroughTheCanvasMapping)
{
    open();
    WindowDrive::passTime(600);
    w->cbShowLocation->setChecked(true);
    const struct {
        int x;
        int station;
    } presses[] = {{0, 10}, {1, 10}, {1015, 4990}, {508, 2500}};
    for (const auto& p : presses) {
        QTest::mouseClick(w->cnMainBirdIsoHost, Qt::LeftButton, Qt::NoModifier, QPoint(p.x, 100));
        EXPECT_EQ(k.iLocation, p.station) << p.x;
        EXPECT_EQ(w->tfLocation->Value, p.station);
    }
    // With Shift held the press only redraws.
    QTest::mouseClick(w->cnMainBirdIsoHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 100));
    EXPECT_EQ(k.iLocation, 2500);
}

TEST_F(BirdviewWindow, TheRulerStandsAtItsDistanceInsideTheHull)
{
    const struct {
        int length;
        int reach;
    } ranges[] = {{5000, 4000}, {5013, 4010}, {4987, 3990}};
    for (const auto& r : ranges) {
        store.set2(1, r.length);
        open();
        EXPECT_EQ(w->udaRuler->maxAllow(), r.reach) << r.length;
        EXPECT_EQ(w->tfRuler->maxAllow, r.reach);
        // The least distance is 30 mm, whatever the length.
        EXPECT_EQ(w->udaRuler->minAllow(), 30) << r.length;
        EXPECT_EQ(w->tfRuler->minAllow, 30) << r.length;
        EXPECT_EQ(w->tfRuler->text(), QStringLiteral("10"));
        closeWindow();
    }
    store.set2(1, 5000);
    open();
    WindowDrive::passTime(600);
    k.iLocation = 2500;
    w->cbRuler->setChecked(true);
    EXPECT_TRUE(w->cbShowLocation->isChecked());
    EXPECT_TRUE(w->tfRuler->isVisible());
    const cnIsotropic& c = *w->cnMainBirdIso;
    EXPECT_EQ(stationPixels(c, 2600, w->cnRuler->myColor), c.height());
    k.iLocation = 4950;
    w->drawCurrentRulerLine();
    EXPECT_EQ(stationPixels(c, 4850, w->cnRuler->myColor), c.height());

    // Stepping erases the old line, arms the clean-up and draws the new one.
    k.iLocation = 2500;
    QTest::mouseClick(w->udaRuler->upButton(), Qt::LeftButton);
    EXPECT_EQ(w->tfRuler->Value, 110);
    EXPECT_EQ(stationPixels(c, 2610, w->cnRuler->myColor), c.height());
    EXPECT_TRUE(w->tiCleanUp->isActive());

    w->cbShowLocation->setChecked(false);
    EXPECT_FALSE(w->cbRuler->isChecked());
    EXPECT_FALSE(w->tfRuler->isVisible());
}

TEST_F(BirdviewWindow, TheRulerDistanceHasItsImperialTwin)
{
    const struct {
        int mode;
        const char* text;
    } modes[] = {{0, ""}, {1, "3.9\""}, {2, "0.33'"}};
    for (const auto& m : modes) {
        app.Prefer->Imperial = m.mode;
        open();
        w->cbRuler->setChecked(true);
        EXPECT_EQ(w->stRulerImp->text(), QLatin1String(m.text));
        closeWindow();
    }
}

TEST_F(BirdviewWindow, CentresShowWholeCentimetres)
{
    open();
    tracker->keepGivenResults = true;
    k.CA->iCenterBuoy = 2710;
    k.BV->iLongCenterFloat = 2346;
    k.UM->CB_Up2D = false;
    k.UM->CF_Up2D = false;
    w->RefreshAfterChange();
    EXPECT_EQ(w->stCB_->text(), QStringLiteral("271"));
    EXPECT_EQ(w->stCF_->text(), QStringLiteral("235"));
    EXPECT_TRUE(w->stCB_Imp->text().isEmpty());

    // Results already current are neither recomputed nor rewritten.
    tracker->updates.clear();
    w->stCB_->setText(QStringLiteral("kept"));
    w->RefreshAfterChange();
    EXPECT_TRUE(tracker->updates.isEmpty());
    EXPECT_EQ(w->stCB_->text(), QStringLiteral("kept"));
}

namespace {

// Millimetres in feet and inches as the twins write them: inches with two
// decimals under 30 mm, with one under 1500 mm, then whole feet and the
// inches left rounded, the feet alone when those round to none or to twelve.
QString feetAndInches(double mm)
{
    if (mm == 0)
        return {};
    const double inches = mm / 25.4;
    if (mm < 30)
        return QString::number(inches, 'f', 2) + QLatin1Char('"');
    if (mm < 1500)
        return QString::number(inches, 'f', 1) + QLatin1Char('"');
    const int feet = int(inches) / 12;
    const double rest = inches - 12 * feet;
    if (rest < 0.5)
        return QStringLiteral("%1' ").arg(feet);
    if (rest < 11.5)
        return QStringLiteral("%1' %2\"").arg(feet).arg(QString::number(rest, 'f', 0));
    return QStringLiteral("%1' ").arg(feet + 1);
}

// Millimetres in decimal feet: three decimals under 10 mm, two under a metre,
// one from there.
QString decimalFeet(int mm)
{
    if (mm == 0)
        return {};
    const double feet = mm / 304.8;
    return QString::number(feet, 'f', mm < 10 ? 3 : mm < 1000 ? 2 : 1) + QLatin1Char('\'');
}

}  // namespace

// The twins of the plan view's fields, in both imperial forms, for the tutor
// and for a hull whose stations and widths lie off the centimetre: each twin
// is its own field's design value converted here, so a twin showing another
// field's value, or a unit converted the wrong way, shows.
TEST_F(BirdviewWindow, EveryFieldTwinConvertsItsOwnValue)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> rows;  // design store row, value
    } designs[] = {
        {"the tutor", {}},
        {"off the centimetre", {{WriteReadCore::iEnter, 203}, {WriteReadCore::iLeave, 4957},
                                {WriteReadCore::iSeamLocMaxWth, 3213}, {WriteReadCore::iSeamMaxWth, 586},
                                {WriteReadCore::iWtrLnLocMaxWth, 2996}, {WriteReadCore::iWtrLnMaxWth, 538}}},
    };
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        for (const auto& [row, value] : design.rows)
            store.set2(row, value);
        k.UM->UpdateEverything();
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(mode);
            app.Prefer->Imperial = mode;
            open();
            const struct {
                QLabel* twin;
                int row;
            } twins[] = {
                {w->lzLengthImp, WriteReadCore::iLength},
                {w->stEnterImp, WriteReadCore::iEnter},
                {w->stLeaveImp, WriteReadCore::iLeave},
                {w->stMaxSeamWthImp, WriteReadCore::iSeamMaxWth},
                {w->lzLocMaxSeamWthImp, WriteReadCore::iSeamLocMaxWth},
                {w->lzMaxWL_WthImp, WriteReadCore::iWtrLnMaxWth},
                {w->lzLocMaxWL_WthImp, WriteReadCore::iWtrLnLocMaxWth},
            };
            for (const auto& t : twins) {
                const int mm = k.kayakCore->coreNow_Int.get2(t.row);
                EXPECT_EQ(t.twin->text(), mode == 1 ? feetAndInches(mm) : decimalFeet(mm))
                    << "row " << t.row << ", " << mm << " mm";
            }
            closeWindow();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Each centre's imperial twin is its own centre's millimetres in the unit
// the preference asks for: feet and inches (inches alone under 1500 mm, the
// feet alone when the inches round to none or to twelve) or decimal feet.
// The two centres stand apart, so a twin showing the other centre shows.
TEST_F(BirdviewWindow, EachCentreHasItsOwnImperialTwin)
{
    const struct {
        int mode;
        int cb, cf;
        const char* cbText;
        const char* cfText;
    } cases[] = {
        {1, 2710, 2346, "8' 11\"", "7' 8\""}, {2, 2710, 2346, "8.9'", "7.7'"},
        {1, 1200, 900, "47.2\"", "35.4\""},   {2, 1200, 900, "3.9'", "2.95'"},
        {1, 2740, 3050, "9' ", "10' "},        {2, 2740, 3050, "9.0'", "10.0'"},
        {0, 2710, 2346, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.cb << " and " << c.cf);
        app.Prefer->Imperial = c.mode;
        open();
        tracker->keepGivenResults = true;
        k.CA->iCenterBuoy = c.cb;
        k.BV->iLongCenterFloat = c.cf;
        k.UM->CB_Up2D = false;
        k.UM->CF_Up2D = false;
        w->RefreshAfterChange();
        EXPECT_EQ(w->stCB_Imp->text(), QString::fromUtf8(c.cbText));
        EXPECT_EQ(w->stCF_Imp->text(), QString::fromUtf8(c.cfText));
        closeWindow();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(BirdviewWindow, StationTwinsFollowTheImperialPreference)
{
    open();
    const struct {
        int mode;
        double mm;
        const char* text;
    } cases[] = {{1, 5000, "16' 5\""}, {2, 5000, "16.4'"},    {1, -200, "-7.87\""},
                 {2, -200, "-0.656'"}, {1, 0, ""},           {0, 5000, ""}};
    for (const auto& c : cases) {
        app.Prefer->Imperial = c.mode;
        k.LOC->rDraft = c.mm;
        k.LOC->rSeamWth = c.mm / 2;
        w->ImperialLocation();
        EXPECT_EQ(w->stDraftImp->text(), QLatin1String(c.text)) << c.mode << " " << c.mm;
        EXPECT_EQ(w->stSeamWthImp->text(), QLatin1String(c.text)) << "the full width";
    }
    app.Prefer->Imperial = 1;
    k.LOC->rUW_Area = 51000;
    w->ImperialLocation();
    EXPECT_EQ(w->stUnderwaterAreaImp->text(), QStringLiteral("79 in^2"));
}

TEST_F(BirdviewWindow, TheSectionTakesItsRangesAtEachRedraw)
{
    open();
    const cnIsotropic& xs = *w->cnBirdXS;
    EXPECT_EQ(xs.xMin, -291);
    EXPECT_EQ(xs.xMax, 291);
    EXPECT_EQ(xs.yMin, -store.get2(31) - 1);
    EXPECT_EQ(xs.yMax, k.SV->iHighestDeck + 1);
    store.set2(11, 600);
    w->ClearAndDrawXS();
    EXPECT_EQ(xs.xMax, 301);

    // A burst of erasures redraws the plan once, ten seconds after the last.
    w->cbShowLocation->setChecked(true);
    w->tiCleanUp->stop();
    w->EraseCurrentLocationLine();
    w->EraseCurrentLocationLine();
    EXPECT_TRUE(w->tiCleanUp->isActive());
    EXPECT_EQ(w->tiCleanUp->interval(), 10000);
    EXPECT_GT(w->tiCleanUp->remainingTime(), 9000);
}

TEST_F(BirdviewWindow, TheSectionTimerDrawsTheResolvedSection)
{
    open();
    k.UM->allXS_Up2D = false;
    CrossSection& shown = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    shown.rWetSurOneSec = -1;
    w->tiDrawXS->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->tiDrawXS->isActive(); }, 2000));
    EXPECT_GT(shown.rWetSurOneSec, 0.0);
    EXPECT_FALSE(k.UM->allXS_Up2D) << "only the shown section is solved";
    EXPECT_EQ(w->stWetSur_->text(), k.LOC->sWetSur);
}

TEST_F(BirdviewWindow, RefreshRedrawsAndWithShiftAndControlAsksToQuit)
{
    open();
    w->tiCleanUp->start();
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_FALSE(w->tiCleanUp->isActive()) << "the space bar pushes Refresh";

    QuitCatcher catcher;
    qApp->installEventFilter(&catcher);
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    qApp->removeEventFilter(&catcher);
    EXPECT_EQ(catcher.quits, 1);
}

TEST_F(BirdviewWindow, TheStationPanelShowsThePlanAfterEveryFieldAndArrowEdit)
{
    // Each edit sets a value the design takes exactly at one station: a
    // largest width at its own station, no draft where the waterline enters.
    const int widestWaterline = store.get2(WriteReadCore::iWtrLnLocMaxWth);
    const int widestSeam = store.get2(WriteReadCore::iSeamLocMaxWth);
    expectPanelsAfterEdits(*this, std::vector<StationPanelEdit<winBirdview>>{
        {"waterline arrows", widestWaterline,
         [](winBirdview& v) {
             QTest::mouseClick(v.laMaxWL_Wth->downButton(), Qt::LeftButton, Qt::ShiftModifier);
             return true;
         },
         &winBirdview::stWatWth_, "52.0"},
        {"waterline field", widestWaterline,
         [this](winBirdview& v) { return typeAndLeave(v.tfMaxWL_Wth, QStringLiteral("50")); },
         &winBirdview::stWatWth_, "50.0"},
        {"seam field", widestSeam, [this](winBirdview& v) { return typeAndLeave(v.tfMaxSeamWth, QStringLiteral("60")); },
         &winBirdview::stSeamWth_, "60.0"},
        {"enter", 300, [this](winBirdview& v) { return typeAndLeave(v.tfEnter, QStringLiteral("30")); },
         &winBirdview::stDraft_, "0.0"},
    });
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// Side type 4 is the old code of the Bezier side: the station panel draws it
// as one.
TEST_F(BirdviewWindow, AnOldCodeBezierSideDrawsItsSideInTheStationPanel)
{
    store.set2(WriteReadCore::iSideType, 4);
    k.iLocation = 2500;
    open();
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    EXPECT_EQ(sideHeightsMissed(*w->cnBirdXS, section, w->cnLocation->myColor), QStringList());
}

// An outline reaching far beyond the canvas (a faulty section's half
// breadth of 5e9 mm) draws the part of it that shows, with no failure box,
// when a location arrow brings its station into the panel.
TEST_F(BirdviewWindow, AStationWhoseOutlineReachesFarOutDrawsWhatShows)
{
    k.iLocation = 2500;
    open();
    for (const int j : {249, 250, 251})
        k.XG->axXS[static_cast<std::size_t>(j)].rSeamHalfWth = 5e9;
    QTest::mouseClick(w->laLocation->downButton(), Qt::LeftButton);
    ASSERT_EQ(k.iLocation, 2490);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->tiDrawXS->isActive(); }, 2000));
    ASSERT_EQ(k.XG->axXS[249].rSeamHalfWth, 5e9) << "the section was solved again";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    const cnIsotropic& xs = *w->cnBirdXS;
    EXPECT_GT(columnPixels(xs, xs.width() / 2, w->cnLocation->myColor), 0);
}

// The station panel's twins and the ruler's, in each form the preference
// offers, for every design of the set at stations along the hull: each read
// back by the test's own conversion is its own figure of the station (the
// widths the full widths, twice the halves the station holds).
TEST_F(BirdviewWindow, EveryStationTwinShowsItsOwnFigureInEveryFormForEveryDesign)
{
    for (const DesignVariant& design : DesignSet::designs()) {
        SCOPED_TRACE(design.name.toStdString());
        DesignSet::apply(k, design);
        for (const int mode : {0, 1, 2}) {
            app.Prefer->Imperial = mode;
            open();
            const int length = store.get2(WriteReadCore::iLength);
            for (const int station : {length / 10, length / 3, length / 2, 3 * length / 4, length - 30}) {
                SCOPED_TRACE(station);
                ASSERT_TRUE(typeAndLeave(w->tfLocation, QString::number(station / 10)));
                const Location& loc = *k.LOC;
                ASSERT_EQ(loc.iLocation, k.iLocation);
                expectTwins(stationPanelTwins(*w, double(k.iLocation), loc, w->stDraftImp), mode);
            }
            w->cbRuler->setChecked(true);
            for (const char* cm : {"37", "243"}) {
                ASSERT_TRUE(typeAndLeave(w->tfRuler, QLatin1String(cm)));
                expectTwins({{"ruler", w->stRulerImp, 10 * QByteArray(cm).toDouble()}}, mode);
            }
            closeWindow();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}
