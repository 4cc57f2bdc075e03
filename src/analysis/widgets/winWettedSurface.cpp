/*
 * Builds the wetted-surface window: it keeps one window at a time, places the controls at fixed
 * pixel positions and gives them starting values from the current design. The constructor runs
 * layout, creation, signal binding and starting values in that order, because the controls need
 * the content area and the last two steps need the controls. Read-outs are made with placeholder
 * texts, which are replaced once the window has opened and drawn. Positions count from the corner
 * of the content area, so the menu bar's height matters only to the outer size.
 */
#include "analysis/widgets/winWettedSurface.h"

#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

// A QPointer turns null by itself when the window is destroyed, so no stale address stays here
// between two openings.
QPointer<winWettedSurface> winWettedSurface::single;

namespace {

constexpr int LabelPixels = 13;

// The common base of caption() and readOut(). Vertical centring is added here, so callers pass
// only the horizontal alignment.
QLabel* label(QWidget* body, const char* text, int left, int top, int width, int height, const QColor& colour,
              Qt::Alignment alignment)
{
    QLabel* l = WindowLayout::label(body, nullptr, QString::fromUtf8(text), LabelPixels, left, top, width, height);
    l->setAlignment(alignment | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, QColor::fromRgb(colour.rgb()));
    return l;
}

// Right-aligned so that the text ends close to the value beside it: the wetted-surface caption
// starts at 298, is 100 wide and so ends at 398, and its value starts at 406. QColor::fromRgb
// ignores the alpha byte, so a plain 0xRRGGBB number gives an opaque colour.
QLabel* caption(QWidget* body, const char* text, int left, int top, int width, QRgb colour = 0x000000)
{
    return label(body, text, left, top, width, 20, QColor::fromRgb(colour), Qt::AlignRight);
}

QLabel* readOut(QWidget* body, const char* text, int left, int top, int width, QRgb colour)
{
    return label(body, text, left, top, width, 20, QColor::fromRgb(colour), Qt::AlignLeft);
}

squColor* square(QWidget* body, int left, int top)
{
    return WindowLayout::make<squColor>(body, nullptr, 0, left, top, 15, 15);
}


}  // namespace

winWettedSurface* winWettedSurface::instance()
{
    if (!isLive(single))
        single = new winWettedSurface;
    return single;
}

// A design must be loaded before this runs, since bindControls() and openControls() both
// dereference it. The signals are already connected when the starting values go in, which is why
// openControls() first turns off the slider's response.
winWettedSurface::winWettedSurface()
    : ShellWindow(WindowManager::WettedSurface, QStringLiteral(": Wetted Surface"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

void winWettedSurface::Layout()
{
    setWindowTitle(QStringLiteral("Wetted Surface"));
    // No close box and no zoom: the window is left through the menus.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    body = WindowLayout::contentArea(this);
    // The menu bar takes its height from the window, so it is added to leave the controls their
    // full 722 pixels: a bar of 22 pixels makes the window 744 high.
    setFixedSize(ContentWidth, ContentHeight + WindowLayout::menuBarHeight(this));
    PanelClickFocus::watch(body);
}

void winWettedSurface::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void winWettedSurface::_CreateControls0()
{
    QWidget* b = body;
    // The drawing surfaces are children of the window and their hosts sit in the content area, so
    // Qt deletes them with the window and nothing here needs a delete.
    cnWettedSurface = new cnGraph(this);
    cnWettedSurfaceHost = new CanvasHost(cnWettedSurface, b);
    WindowLayout::place(cnWettedSurfaceHost, nullptr, 2, 26, 1016, 200);
    cnDeltaFromPerfect = new cnGraph(this);
    cnDeltaFromPerfectHost = new CanvasHost(cnDeltaFromPerfect, b);
    // Same left edge and width as the graph above. Both graphs also run from 0 to the last
    // station, so a station falls in the same pixel column of each and its line continues from one
    // to the other.
    WindowLayout::place(cnDeltaFromPerfectHost, nullptr, 2, 227, 1016, 110);
    stLeft = readOut(b, "Bow", 6, 5, 36, 0x000000);
    stRight = caption(b, "Stern", 972, 4, 38);
    stWetSurfaceGraph = readOut(b, "Wetted Surface by Position", 189, 4, 200, 0x000000);
    stHemisphereWetSurface = readOut(b, "Wetted Surface of Hemi Circle (Minimum Possible)", 535, 4, 350, 0xFF0000);
    slLocation = WindowLayout::make<NoChangeSlider>(b, nullptr, 0, 12, 601, 213, 30);
    // A provisional range: openControls() replaces the maximum with the hull length.
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    slLocation->setTracking(true);
    slLocation->setToolTip(QStringLiteral("Select the particular cross-section to analyse."));
    laLocation = WindowLayout::make<ArrowLimited>(b, nullptr, 0, 139, 568, 15, 32);
    stLocationImp = readOut(b, "LocationImp", 157, 574, 46, 0x7F7F7F);
    cnWetXS = new cnIsotropic(this);
    cnWetXSHost = new CanvasHost(cnWetXS, b);
    WindowLayout::place(cnWetXSHost, nullptr, 647, 383, 355, 332);
    cnLocate = new cnIsotropic(this);
    cnLocateHost = new CanvasHost(cnLocate, b);
    WindowLayout::place(cnLocateHost, nullptr, 2, 383, 633, 163);
    ArbBirdLoc = WindowLayout::make<QRadioButton>(b, nullptr, LabelPixels, 80, 649, 74, 20);
    ArbBirdLoc->setText(QStringLiteral("Birdview"));
    // Checked before the signals are bound, so nothing is drawn yet. It agrees with the dimensions
    // the locator receives when it opens, which are those of the plan.
    ArbBirdLoc->setChecked(true);
    // Both radio buttons sit in the same parent, so Qt unchecks one when the other is chosen.
    ArbSideLoc = WindowLayout::make<QRadioButton>(b, nullptr, LabelPixels, 80, 674, 74, 20);
    ArbSideLoc->setText(QStringLiteral("Sideview"));
    // Only created here; Event_Open() starts it, after the station and its read-outs have been
    // set.
    tiLocatorGraphic = WindowLayout::singleShotTimer(this, 200);
    stLocation = caption(b, "Location", 101, 573, 29);
    cnLocation = square(b, 8, 574);
    stUnderwaterArea = caption(b, "Underwater Area", 284, 552, 115);
    stUnderwaterArea->setToolTip(
        QStringLiteral("Underwater area of the particular cross-section that has been chosen."));
    stUnderwaterArea_ = readOut(b, "UnderwaterArea", 406, 552, 46, 0x7F0000);
    stUnderwaterAreaImp = readOut(b, "UW_AreaImp", 465, 552, 70, 0x666666);
    stWetSur = caption(b, "Wetted Surface", 298, 572, 100);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readOut(b, "WetSur", 406, 572, 46, 0x7F0000);
    stWetSurImp = readOut(b, "WetSurImp", 465, 572, 70, 0x666666);
    // The squares for the plan's lines share the row of the Birdview button (649), those for the
    // profile's lines the row of the Sideview button (674).
    cnBirdSeam = square(b, 53, 649);
    cnBirdSeam->setToolTip(QStringLiteral(
        "Click to display the birdview of the seamline. Shift-Click to change the color of the line."));
    cnBirdWater = square(b, 31, 649);
    cnBirdWater->setToolTip(QStringLiteral(
        "Click to display the birdview of the waterline. Shift-Click to change the color of the line."));
    cnSideSeam = square(b, 31, 674);
    cnRocker = square(b, 8, 674);
    cnSideDeck = square(b, 53, 674);
    tiInitiallyDrawXS = WindowLayout::singleShotTimer(this, 500);
    stLocationLabel = caption(b, "Location", 31, 573, 60);
    stDifference = label(b, "Difference Between Actual Wetted Surface and Hemi Circle Wetted Surface", 224, 341, 516,
                         20, QColor(0xFF, 0, 0xFF), Qt::AlignHCenter);
}

// Rows 592 and 612 describe the current station and are rewritten on each move. Rows 655 to 695
// describe the whole hull, do not depend on the station and are written when the window opens.
void winWettedSurface::_CreateControls1()
{
    QWidget* b = body;
    const QString squared = QStringLiteral("Expressed as centimeters squared");
    stTotWetSur = caption(b, "Total Wetted Surface", 260, 655, 139);
    stTotWetSur->setToolTip(QStringLiteral(
        "This is the area of the surface of the kayak that is in contact with the water when at the design weight."));
    stTotWetSurMet = readOut(b, "TotWetSur", 407, 655, 55, 0x7F0000);
    stTotWetSurMet->setToolTip(squared);
    stTotWetSurImp = readOut(b, "TotWetImp", 465, 655, 70, 0x666666);
    stTotWetSurHemi = caption(b, "Total Wetted Surface Hemi Circles", 179, 695, 220);
    stTotWetSurHemi->setWordWrap(true);
    stTotWetSurHemi->setToolTip(QStringLiteral(
        "This is the area of the surface of the kayak that is in contact with the water when at the design weight "
        "and if every underwater cross-section is a hemi circle."));
    stTotWetSurMetHemi = readOut(b, "TotWetSur", 407, 695, 50, 0x7F0000);
    stTotWetSurMetHemi->setToolTip(squared);
    stTotWetSurImpHemi = readOut(b, "TotWetImp", 465, 695, 70, 0x666666);
    stPercMin = caption(b, "% of Minimum", 299, 675, 100);
    stPercMin->setToolTip(QStringLiteral(
        "This is percentage of the wetted surface when compared to an \"ideal\" design in which the underwater area "
        "is always a hemi circle. This will always be above 100%"));
    stPercMinValue = readOut(b, "PercentMin", 406, 675, 46, 0x800000);
    stPercent1Hemi_ = caption(b, "% of Minimum", 299, 592, 100);
    stPercent1Hemi_->setToolTip(QStringLiteral(
        "This is percentage of the wetted surface of the particular cross-section when compared to a hemi circle. "
        "This will always be at or above 100% as a hemi circle is the minimum possible."));
    stPercent1Hemi = readOut(b, "Perc1Hemi", 406, 592, 100, 0x800000);
    stWetSurf1Hemi_ = caption(b, "Wetted Surface Hemi Circle", 226, 612, 173);
    stWetSurf1Hemi_->setToolTip(
        QStringLiteral("This is the circumference of the hemi circle of the particular cross-section."));
    stWetSurf1Hemi = readOut(b, "Wetted Surface Hemicircle", 407, 612, 50, 0x800000);
    stWetSurf1HemiImp = readOut(b, "Wetted Surface Hemicircle", 465, 612, 97, 0x4C4C4C);
    stMaxDifference_ = caption(b, "Maximum Difference:", 785, 342, 160, 0xFF00FF);
    stMaxDifference = label(b, "Maximum Difference:", 950, 341, 60, 22, QColor(0xFF, 0, 0xFF), Qt::AlignLeft);
    const QColor black(0, 0, 0);
    // The four lines frame the station panel, from 2 to 633 across and from 551 to 636 down. Its
    // lowest row starts at 612 and is 20 high, so it ends at 632, inside the frame.
    Line1 = WindowLayout::line(b, nullptr, 2, 551, 633, 551, black);
    Line2 = WindowLayout::line(b, nullptr, 2, 636, 633, 636, black);
    Line3 = WindowLayout::line(b, nullptr, 633, 552, 633, 635, black);
    Line4 = WindowLayout::line(b, nullptr, 2, 552, 2, 635, black);
}

void winWettedSurface::openControls()
{
    Kayak& k = *App::instance().Vorn;
    const int length = k.storedNow(WriteReadCore::iLength);
    // Setting the range and value below must not count as a move by the user. The response stays
    // off until Event_Open() turns it on.
    slLocation->respondToChange = false;
    // The maximum has to come before the value: with the provisional 100 still in force, a station
    // of 2500 would be cut to 100.
    slLocation->setMaximum(length);
    slLocation->setValue(k.iLocation);
    laLocation->setMinAllow(0);
    laLocation->setMaxAllow(length);
    // Steps are in the station's own millimetres, so a plain click moves one section of 10 mm, and
    // the larger steps move 10 and 20 sections.
    laLocation->jump = 10;
    laLocation->shiftJump = 100;
    laLocation->shiftControlJump = 200;
    laLocation->setValue(k.iLocation);
    // Each square starts from its palette colour, which Shift brings back.
    Palette& pal = *k.PAL;
    const std::pair<squColor*, QColor*> squares[]
        = {{cnLocation, &pal.colorLocation}, {cnBirdSeam, &pal.colorBirdSeam}, {cnBirdWater, &pal.colorBirdWater},
           {cnSideSeam, &pal.colorSideSeam}, {cnRocker, &pal.colorRocker},     {cnSideDeck, &pal.colorSideDeck}};
    for (const auto& [s, entry] : squares) {
        s->myColor = *entry;
        // Taken after myColor is set, so the default is the palette's colour at the time this
        // window was made, not a fixed one.
        s->defaultColor = s->myColor;
        s->update();
    }
}
