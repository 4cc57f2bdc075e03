#include "DesignTexts.h"
#include "support/DesignWriteFixture.h"
#include "analysis/widgets/winWettedSurface.h"

#include "analysis/WettedSurfaceCurves.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ImperialReadBack.h"
#include "support/PlacedControls.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"
#include "windows/widgets/DrawnSideOutline.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tutor design opened from the plan view, as a user reaches the window.
struct WettedSurfaceWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    QPointer<winWettedSurface> w;
    squColor::Picker savedPicker = squColor::colorPicker();

    WettedSurfaceWindow()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        app.Vorn->kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        // As loading a design leaves it: every result current, the
        // displacement from the curve of areas.
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
        dialogs.messages.clear();
    }
    ~WettedSurfaceWindow() override { squColor::colorPicker() = savedPicker; }

    Kayak& k() { return *app.Vorn; }

    void open(AppShell& shell)
    {
        app.WM->NewWindowIs(WindowManager::Birdview);
        shell._ToolWettedSurface_Action();
        w = winWettedSurface::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // Both timers have fired once: graphs, locator and section are drawn.
    void waitForDrawing()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !w->tiInitiallyDrawXS->isActive() && w->tiLocatorGraphic->interval() == 3000; }, 5000));
    }

    static int pixelsOf(const QImage& image, const QColor& colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).rgb() == colour.rgb();
        return n;
    }

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* l : w->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }
};

TEST_F(WettedSurfaceWindow, OpensWithTotalsThenDrawsGraphsLocatorAndSection)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->windowTitle(), "RazivEvoza: Wetted Surface");
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::WettedSurface));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    const double total = k().XG->rTotalWettedSurface();
    const double hemicircles = k().XG->rTotalWettedHemicircle();
    EXPECT_EQ(w->stTotWetSurMet->text(), NumberFormat::format(total, "###,##0"));
    EXPECT_EQ(w->stPercMinValue->text(), WettedSurfaceCurves::percentOfMinimum(total, hemicircles));
    EXPECT_GT(total, hemicircles) << "no hull beats its half circles";
    EXPECT_TRUE(w->stTotWetSurImp->text().endsWith(" ft^2"));
    // Until the locator timer first fires (its period then becomes 3 s) the
    // graphs stay blank.
    if (w->tiLocatorGraphic->interval() == 200) {
        EXPECT_TRUE(w->tiLocatorGraphic->isActive());
        EXPECT_EQ(pixelsOf(w->cnWettedSurface->image(), QColor(0, 0, 0)), 0);
    }

    waitForDrawing();
    EXPECT_GT(pixelsOf(w->cnWettedSurface->image(), QColor(0, 0, 0)), 500);
    EXPECT_GT(pixelsOf(w->cnWettedSurface->image(), QColor(255, 0, 0)), 100);
    EXPECT_GT(pixelsOf(w->cnDeltaFromPerfect->image(), k().PAL->colorPaleYellow), 10000);
    EXPECT_GT(pixelsOf(w->cnWetXS->image(), k().PAL->colorWater), 1000);
    EXPECT_GT(pixelsOf(w->cnLocate->image(), w->cnBirdWater->myColor), 100);
    EXPECT_TRUE(w->stMaxDifference->text().contains(QRegularExpression("^[0-9,]+\\.[0-9]$")))
        << w->stMaxDifference->text().toStdString();
    // The pictures live in the backing images, so a repaint shows them again.
    EXPECT_EQ(w->cnWettedSurfaceHost->grab().toImage().convertToFormat(QImage::Format_RGB32),
              w->cnWettedSurface->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_EQ(labelsRunningTogether(w), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

// The two graphs run along the same stations, column for column: the
// wetted surface's curves (the girths in black over the half circles in
// red) and the difference curve start from nothing at the same column of
// their bottom rows, and end at the same column.
TEST_F(WettedSurfaceWindow, BothGraphsStandStationForStation)
{
    AppShell shell(app);
    open(shell);
    waitForDrawing();
    // The columns holding one of the colours, and the lowest row they reach
    // in a column.
    const auto columns = [](const QImage& image, const QList<QColor>& colours) {
        QList<int> found;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (colours.contains(image.pixelColor(x, y))) {
                    found << x;
                    break;
                }
        return found;
    };
    const auto lowest = [](const QImage& image, const QList<QColor>& colours, int x) {
        for (int y = image.height() - 1; y >= 0; --y)
            if (colours.contains(image.pixelColor(x, y)))
                return y;
        return -1;
    };
    const QImage& wetted = w->cnWettedSurface->image();
    const QImage& difference = w->cnDeltaFromPerfect->image();
    const QList<QColor> curves{QColor(255, 0, 0), QColor(0, 0, 0)};
    const QList<QColor> magenta{QColor(255, 0, 255)};
    const QList<int> wettedColumns = columns(wetted, curves);
    const QList<int> differenceColumns = columns(difference, magenta);
    ASSERT_FALSE(wettedColumns.isEmpty());
    ASSERT_FALSE(differenceColumns.isEmpty());
    EXPECT_EQ(differenceColumns.first(), wettedColumns.first());
    EXPECT_EQ(differenceColumns.last(), wettedColumns.last());
    // The tutor's 500 cm over 1015 pixels: the curves run from station 19,
    // the one before the first wetted 20 (Enter 200 mm), at 38.57, to 495
    // (Leave 4950 mm) at 1004.85.
    EXPECT_EQ(wettedColumns.first(), 39);
    EXPECT_EQ(wettedColumns.last(), 1005);
    EXPECT_EQ(lowest(wetted, curves, wettedColumns.first()), wetted.height() - 1);
    EXPECT_EQ(lowest(difference, magenta, differenceColumns.first()), difference.height() - 1);
}

// Side type 4 is the old code of the Bezier side: the station's section
// draws it as one.
TEST_F(WettedSurfaceWindow, AnOldCodeBezierSideDrawsItsSideInTheSection)
{
    k().kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iSideType, 4);
    k().iLocation = 2500;
    AppShell shell(app);
    open(shell);
    waitForDrawing();
    const CrossSection& section = k().XG->axXS[static_cast<std::size_t>(k().iLocation / 10)];
    EXPECT_EQ(sideHeightsMissed(*w->cnWetXS, section, w->cnLocation->myColor), QStringList());
}

TEST_F(WettedSurfaceWindow, TheSliderSnapsTheStationToTenMillimetres)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->slLocation->maximum(), k().storedNow(WriteReadCore::iLength));
    w->slLocation->setValue(3217);
    EXPECT_EQ(k().iLocation, 3210);
    EXPECT_EQ(w->slLocation->value(), 3210);
    EXPECT_EQ(w->laLocation->value(), 3210);
    EXPECT_EQ(w->stLocation->text(), "321");
    EXPECT_TRUE(w->stPercent1Hemi->text().contains(QRegularExpression("^[0-9]{3}\\.[0-9]%$")))
        << w->stPercent1Hemi->text().toStdString();
    EXPECT_TRUE(w->tiLocatorGraphic->isActive());
    EXPECT_FALSE(w->stWetSur_->text().isEmpty());
}

// A station moved by the slider draws its location line on both graphs at
// its own centimetre at once, before the locator's timer draws the rest: the
// tutor's 500 cm over the graph's width, the line a whole column high.
TEST_F(WettedSurfaceWindow, AStationMovedDrawsItsLineOnBothGraphsAtItsCentimetre)
{
    AppShell shell(app);
    open(shell);
    waitForDrawing();
    ASSERT_EQ(k().storedNow(WriteReadCore::iLength), 5000);
    const QColor colour = w->cnLocation->myColor;
    for (const int station : {3210, 1270, 4480}) {
        SCOPED_TRACE(station);
        w->slLocation->setValue(station);
        ASSERT_EQ(k().iLocation, station);
        for (const cnGraph* graph : {w->cnWettedSurface, w->cnDeltaFromPerfect}) {
            const QImage& image = graph->image();
            const int at = static_cast<int>(std::lround(station / 10 * (image.width() - 1) / 500.0));
            QList<int> lines;
            for (int x = 0; x < image.width(); ++x) {
                int n = 0;
                for (int y = 0; y < image.height(); ++y)
                    n += image.pixelColor(x, y).rgb() == colour.rgb();
                if (n >= image.height() / 2)
                    lines << x;
            }
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_LE(std::abs(lines.first() - at), 1) << lines.first() << " for column " << at;
            EXPECT_LE(std::abs(lines.last() - at), 1) << lines.last() << " for column " << at;
        }
    }
}

TEST_F(WettedSurfaceWindow, ShiftControlArrowsStopShortOfTheStern)
{
    k().iLocation = 4850;
    AppShell shell(app);
    open(shell);
    ASSERT_EQ(k().storedNow(WriteReadCore::iLength), 5000);
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::mouseClick(w->laLocation->upButton(), Qt::LeftButton, both);
    EXPECT_EQ(k().iLocation, 4950);
    QTest::mouseClick(w->laLocation->upButton(), Qt::LeftButton, both);
    EXPECT_EQ(k().iLocation, 4960);
    EXPECT_EQ(w->slLocation->value(), 4960);
    EXPECT_EQ(w->stLocation->text(), "496");
}

TEST_F(WettedSurfaceWindow, TheLocatorPicksAStationWithinTheHull)
{
    k().iLocation = 2000;
    AppShell shell(app);
    open(shell);
    waitForDrawing();
    const int length = k().storedNow(WriteReadCore::iLength);
    QTest::mouseClick(w->cnLocateHost, Qt::LeftButton, Qt::NoModifier, QPoint(0, 80));
    EXPECT_EQ(k().iLocation, 0);
    QTest::mouseClick(w->cnLocateHost, Qt::LeftButton, Qt::NoModifier, QPoint(632, 10));
    EXPECT_EQ(k().iLocation, length);
    const int column = w->cnLocate->xPixelFromX(1230);
    QTest::mouseClick(w->cnLocateHost, Qt::LeftButton, Qt::NoModifier, QPoint(column, 150));
    EXPECT_EQ(k().iLocation % 10, 0);
    EXPECT_NEAR(k().iLocation, 1230, 10);
    EXPECT_EQ(w->slLocation->value(), k().iLocation);

    // Shift only clears the picture.
    const int before = k().iLocation;
    w->tiLocatorGraphic->stop();
    QTest::mouseClick(w->cnLocateHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 80));
    EXPECT_EQ(k().iLocation, before);
    EXPECT_FALSE(w->tiLocatorGraphic->isActive());
    EXPECT_EQ(pixelsOf(w->cnLocate->image(), QColor(255, 255, 255)), 633 * 163);
}

TEST_F(WettedSurfaceWindow, ColourSquaresWriteThePalette)
{
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(10, 200, 30)); };
    AppShell shell(app);
    open(shell);
    waitForDrawing();
    const QColor original = k().PAL->colorBirdSeam;
    QTest::mouseClick(w->cnBirdSeam, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(k().PAL->colorBirdSeam, QColor(10, 200, 30));
    EXPECT_GT(pixelsOf(w->cnLocate->image(), QColor(10, 200, 30)), 50) << "the plan is drawn again at once";
    QTest::mouseClick(w->cnBirdSeam, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(k().PAL->colorBirdSeam, original);

    QTest::mouseClick(w->cnLocation, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(k().PAL->colorLocation, QColor(10, 200, 30));
}

TEST_F(WettedSurfaceWindow, ControlsStandAtTheirPixels)
{
    AppShell shell(app);
    open(shell);
    expectPlaced(
        w->body,
        {{w->cnWettedSurfaceHost, {2, 26, 1016, 200}, nullptr, 0},
         {w->cnDeltaFromPerfectHost, {2, 227, 1016, 110}, nullptr, 0},
         {w->stHemisphereWetSurface, {535, 4, 350, 20}, "Wetted Surface of Hemi Circle (Minimum Possible)", 13},
         {w->slLocation, {12, 601, 213, 30}, nullptr, 0},
         {w->cnWetXSHost, {647, 383, 355, 332}, nullptr, 0},
         {w->cnLocateHost, {2, 383, 633, 163}, nullptr, 0},
         {w->ArbSideLoc, {80, 674, 74, 20}, "Sideview", 13},
         {w->cnLocation, {8, 574, 15, 15}, nullptr, 0},
         {w->stTotWetSurHemi, {179, 695, 220, 20}, "Total Wetted Surface Hemi Circles", 13},
         {w->stMaxDifference, {950, 341, 60, 22}, nullptr, 13}});
    EXPECT_TRUE(w->ArbBirdLoc->isChecked());
}

// Every control of the window, in its order of making, at its pixels, with
// the captions' texts.
TEST_F(WettedSurfaceWindow, EveryControlStandsAtItsPixels)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    expectPlaced(
        w->body,
        {
         {w->cnWettedSurfaceHost, {2, 26, 1016, 200}, nullptr, 0},
         {w->cnDeltaFromPerfectHost, {2, 227, 1016, 110}, nullptr, 0},
         {w->stLeft, {6, 5, 36, 20}, "Bow", 13},
         {w->stRight, {972, 4, 38, 20}, "Stern", 13},
         {w->stWetSurfaceGraph, {189, 4, 200, 20}, "Wetted Surface by Position", 13},
         {w->stHemisphereWetSurface, {535, 4, 350, 20}, "Wetted Surface of Hemi Circle (Minimum Possible)", 13},
         {w->slLocation, {12, 601, 213, 30}, nullptr, 0},
         {w->laLocation, {139, 568, 15, 32}, nullptr, 0},
         {w->stLocationImp, {157, 574, 46, 20}, nullptr, 13},
         {w->cnWetXSHost, {647, 383, 355, 332}, nullptr, 0},
         {w->cnLocateHost, {2, 383, 633, 163}, nullptr, 0},
         {w->ArbBirdLoc, {80, 649, 74, 20}, "Birdview", 13},
         {w->ArbSideLoc, {80, 674, 74, 20}, "Sideview", 13},
         {w->stLocation, {101, 573, 29, 20}, nullptr, 13},
         {w->cnLocation, {8, 574, 15, 15}, nullptr, 0},
         {w->stUnderwaterArea, {284, 552, 115, 20}, "Underwater Area", 13},
         {w->stUnderwaterArea_, {406, 552, 46, 20}, nullptr, 13},
         {w->stUnderwaterAreaImp, {465, 552, 70, 20}, nullptr, 13},
         {w->stWetSur, {298, 572, 100, 20}, "Wetted Surface", 13},
         {w->stWetSur_, {406, 572, 46, 20}, nullptr, 13},
         {w->stWetSurImp, {465, 572, 70, 20}, nullptr, 13},
         {w->cnBirdSeam, {53, 649, 15, 15}, nullptr, 0},
         {w->cnBirdWater, {31, 649, 15, 15}, nullptr, 0},
         {w->cnSideSeam, {31, 674, 15, 15}, nullptr, 0},
         {w->cnRocker, {8, 674, 15, 15}, nullptr, 0},
         {w->cnSideDeck, {53, 674, 15, 15}, nullptr, 0},
         {w->stLocationLabel, {31, 573, 60, 20}, "Location", 13},
         {w->stDifference, {224, 341, 516, 20}, "Difference Between Actual Wetted Surface and Hemi Circle Wetted Surface", 13},
         {w->stTotWetSur, {260, 655, 139, 20}, "Total Wetted Surface", 13},
         {w->stTotWetSurMet, {407, 655, 55, 20}, nullptr, 13},
         {w->stTotWetSurImp, {465, 655, 70, 20}, nullptr, 13},
         {w->stTotWetSurHemi, {179, 695, 220, 20}, "Total Wetted Surface Hemi Circles", 13},
         {w->stTotWetSurMetHemi, {407, 695, 50, 20}, nullptr, 13},
         {w->stTotWetSurImpHemi, {465, 695, 70, 20}, nullptr, 13},
         {w->stPercMin, {299, 675, 100, 20}, "% of Minimum", 13},
         {w->stPercMinValue, {406, 675, 46, 20}, nullptr, 13},
         {w->stPercent1Hemi_, {299, 592, 100, 20}, "% of Minimum", 13},
         {w->stPercent1Hemi, {406, 592, 100, 20}, nullptr, 13},
         {w->stWetSurf1Hemi_, {226, 612, 173, 20}, "Wetted Surface Hemi Circle", 13},
         {w->stWetSurf1Hemi, {407, 612, 50, 20}, nullptr, 13},
         {w->stWetSurf1HemiImp, {465, 612, 97, 20}, nullptr, 13},
         {w->stMaxDifference_, {785, 342, 160, 20}, "Maximum Difference:", 13},
         {w->stMaxDifference, {950, 341, 60, 22}, nullptr, 13},
         // The four black lines framing the station panel, one pixel wide,
         // from (2, 551) to (633, 551), (2, 636) to (633, 636), (633, 552)
         // to (633, 635) and (2, 552) to (2, 635).
         {w->Line1, {2, 551, 631, 1}, nullptr, 0},
         {w->Line2, {2, 636, 631, 1}, nullptr, 0},
         {w->Line3, {633, 552, 1, 83}, nullptr, 0},
         {w->Line4, {2, 552, 1, 83}, nullptr, 0},
        });
    for (const QWidget* line : {w->Line1, w->Line2, w->Line3, w->Line4})
        EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::black));
}

// A design without underwater area draws and shows no value of nothing.
TEST_F(WettedSurfaceWindow, AHullWithoutUnderwaterAreaShowsNoNonsense)
{
    k().kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iLeave, k().storedNow(WriteReadCore::iEnter));
    k().UM->ItemChanged(QStringLiteral("iLeave"));
    AppShell shell(app);
    {
        // A known fault, left for now: the waterline of no length gives the
        // plan curves a loop, and the Bezier reading fails with a box at
        // every station it is asked for ("you cannot pass a loop function").
        const ExpectedFailureBoxes failures;
        open(shell);
        waitForDrawing();
    }
    for (const QString& text : labelTexts())

        EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive) || text.contains("inf", Qt::CaseInsensitive))
            << text.toStdString();
    EXPECT_EQ(w->stPercent1Hemi->text(), "");
}

// The window's imperial twins, in each form the preference offers, for
// every design of the set at stations along the hull: the station, its
// underwater area and wetted girth, the half circle of that area (its girth
// worked here from the area the curve holds) and the hull's two totals (cm²
// the window shows in metric), each read back by the test's own conversion.
TEST_F(WettedSurfaceWindow, EveryTwinShowsItsOwnValueInEveryFormForEveryDesign)
{
    constexpr double pi = 3.14159265358979;
    AppShell shell(app);
    for (const DesignVariant& design : DesignSet::designs()) {
        SCOPED_TRACE(design.name.toStdString());
        DesignSet::apply(k(), design);
        k().CA->DisplacementFromMaxArea();
        for (const int mode : {0, 1, 2}) {
            app.Prefer->Imperial = mode;
            open(shell);
            expectTwins({{"total", w->stTotWetSurImp, 100 * k().XG->rTotalWettedSurface(), true},
                         {"total of half circles", w->stTotWetSurImpHemi, 100 * k().XG->rTotalWettedHemicircle(), true}},
                        mode);
            const int length = k().storedNow(WriteReadCore::iLength);
            for (const int station : {length / 10, length / 3, length / 2, 3 * length / 4, length - 30}) {
                SCOPED_TRACE(station);
                w->slLocation->setValue(station);
                ASSERT_EQ(k().iLocation, station / 10 * 10);
                const double area = k().CA->rAreaAtPoint(k().iLocation);
                expectTwins({{"station", w->stLocationImp, double(k().iLocation)},
                             {"underwater area", w->stUnderwaterAreaImp, k().LOC->rUW_Area, true},
                             {"wetted girth", w->stWetSurImp, k().LOC->rWetSur},
                             {"half circle", w->stWetSurf1HemiImp, area > 0 ? std::sqrt(2 * pi * area) : 0.0}},
                            mode);
            }
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

}  // namespace

namespace {

// Every design of the set, in feet and inches and in decimal feet: each
// read-out shows its value whole and apart from its neighbours.
struct WettedSurfaceTexts : WettedSurfaceWindow, ::testing::WithParamInterface<DesignVariant> {};

TEST_P(WettedSurfaceTexts, EveryValueFitsAndStandsApart)
{
    DesignTexts::inEachImperialForm(app, GetParam(), [&] {
        AppShell shell(app);
        open(shell);
        waitForDrawing();
        DesignTexts::expectWholeAndApart(w, dialogs);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

INSTANTIATE_TEST_SUITE_P(Designs, WettedSurfaceTexts, ::testing::ValuesIn(DesignSet::designs()),
                         DesignTexts::testName);

}  // namespace
