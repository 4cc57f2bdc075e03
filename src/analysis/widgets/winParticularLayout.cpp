/*
 * Builds the face of the particulars window: a fixed-size content area with a metric and an
 * imperial column on the left, coefficients on the right, and the note, waterline table, report
 * button and timer. Small helpers fix the alignment, colour and column positions, so most rows are
 * given just by their text and top edge. The content area has to exist before the controls, and
 * the three creation steps before the tab order. Read-outs start with placeholder words that the
 * window's handlers later replace, and what depends on the timer's work starts hidden or disabled.
 */
#include "analysis/widgets/winParticular.h"

#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/widgets/WindowLayout.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

const QColor Black(0, 0, 0);
// DarkRed and Maroon are one step of red apart, 127 against 128. The first is the colour of the
// ordinary metric read-outs and coefficients, the second that of displacement and total volume.
const QColor DarkRed(0x7F, 0, 0);
const QColor Maroon(0x80, 0, 0);
const QColor ImperialGrey(0x3F, 0x3F, 0x3F);
const QColor VolumeGrey(0x33, 0x33, 0x33);
const QColor Blue(0, 0, 0xFF);
constexpr int LabelPixels = 13;

// The root of all the helpers below. Every label is 20 pixels high and centred vertically, so
// labels with the same top line up; the caller chooses only the horizontal alignment.
QLabel* label(QWidget* body, const char* text, int left, int top, int width, Qt::Alignment alignment,
              const QColor& colour)
{
    QLabel* l = WindowLayout::label(body, nullptr, QString::fromUtf8(text), LabelPixels, left, top, width, 20);
    l->setAlignment(alignment | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, colour);
    return l;
}

// Captions are right-aligned against x = 252 (85 + 167), 13 pixels before the metric column at
// 265. A caller that passes another left edge has to adjust the width so that the sum stays 252,
// as Center Gravity does with 20 + 232 and Total Volume with 124 + 128.
QLabel* caption(QWidget* body, const char* text, int top, int left = 85, int width = 167)
{
    return label(body, text, left, top, width, Qt::AlignRight, Black);
}

// The default column runs from 265 to 315, which leaves 29 pixels before the imperial column at
// 344. A longer text would be cut off at the label's edge, so a wider read-out needs its own
// width.
QLabel* metricReadOut(QWidget* body, const char* placeholder, int top, int left = 265, int width = 50)
{
    return label(body, placeholder, left, top, width, Qt::AlignLeft, DarkRed);
}

// The left edge is fixed, so only the width can vary: 70 for areas and the centre of gravity,
// where the texts need more room than the usual 50.
QLabel* imperialReadOut(QWidget* body, const char* placeholder, int top, int width = 50)
{
    return label(body, placeholder, 344, top, width, Qt::AlignLeft, ImperialGrey);
}

// The right-hand counterpart of caption(): by default the right edge is 808 (618 + 190), 18 pixels
// before the values at 826. The overrides 641 + 167, 633 + 175 and 568 + 240 all keep that edge.
QLabel* coefficientCaption(QWidget* body, const char* text, int top, int left = 618, int width = 190)
{
    return label(body, text, left, top, width, Qt::AlignRight, Black);
}

// Position and width are the same for each coefficient, so the values form one column at 826 and
// only the row differs.
QLabel* coefficient(QWidget* body, const char* placeholder, int top)
{
    return label(body, placeholder, 826, top, 50, Qt::AlignLeft, DarkRed);
}

}  // namespace

// Prepares the frame before any control exists. It must run first, because the creation steps take
// body as the parent of everything they make.
void winParticular::Layout()
{
    // Stands only until the window opens; Event_Open and tiVolume_Action then set titles that
    // carry the design's name.
    setWindowTitle(QStringLiteral("Particulars"));
    // No close box and no zoom: the window is left through the menus.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    body = WindowLayout::contentArea(this);
    // The menu bar's height comes on top, so the content area keeps its full 722 pixels whatever
    // the bar takes: a bar of 22 pixels would give a window 744 high.
    setFixedSize(ContentWidth, ContentHeight + WindowLayout::menuBarHeight(this));
}

void winParticular::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // Tab goes from the note to the report button and on to the waterline table. All three are
    // made in _CreateControls2, so these calls have to come after it. While the button is
    // disabled, Tab passes over it.
    setTabOrder(taNote, pbSaveToFile);
    setTabOrder(pbSaveToFile, lbDispDiffWaterline);
}

// Lays out the lengths and the centres. Rows stand 30 pixels apart, from 80 to 200 for the main
// dimensions and from 260 to 320 for the centres; the doubled step between 200 and 260 sets the
// groups apart.
void winParticular::_CreateControls0()
{
    QWidget* b = body;
    // The two headings are centred over their columns and are a little wider than the read-outs:
    // 242 to 322 and 328 to 415, so they do not overlap.
    stMetric = label(b, "METRIC (cm)", 242, 42, 80, Qt::AlignHCenter, Blue);
    stImperial = label(b, "IMPERIAL", 328, 42, 87, Qt::AlignHCenter, Blue);

    stLen = caption(b, "Length (LOA)", 80);
    stLen->setToolTip(QStringLiteral("Length Overall (from the tip of the bow to the tip of the stern)"));
    // The word given here is a placeholder that showOpeningTexts overwrites; the same holds for
    // the other read-outs of this method.
    stLenMet = metricReadOut(b, "LenCM", 80);
    stLenImp = imperialReadOut(b, "LenImp", 80);
    stWth = caption(b, "Width (BOA)", 110);
    stWth->setToolTip(QStringLiteral("Breadth Overall"));
    stWthMet = metricReadOut(b, "WthCM", 110, 264);
    stWthImp = imperialReadOut(b, "WthImp", 110);
    stWaterlineLen = caption(b, "Waterline Length (LWL)", 140);
    stWaterlineLen->setToolTip(QStringLiteral("The length of the boat that is in the water (Leave - Enter)"));
    stWaterlineLenMet = metricReadOut(b, "WatLenCM", 140);
    stWaterlineLenImp = imperialReadOut(b, "WatLenImp", 140);
    stBeamAtWL = caption(b, "Beam at Waterline (BWL)", 170);
    stBeamAtWL_Met = metricReadOut(b, "BeamWL", 170);
    stBeamAtWL_Imp = imperialReadOut(b, "BeamWLImp", 170);
    stDft = caption(b, "Draft", 200);
    stDft->setToolTip(QStringLiteral("Maximum depth of the boat in the water"));
    stDftMet = metricReadOut(b, "Draft", 200);
    stDftImp = imperialReadOut(b, "DftImp", 200);

    stCenterBuoy = caption(b, "Center of Buoyancy (LCB)", 260);
    stCenterBuoy->setToolTip(QStringLiteral("Longitudinal center of buoyancy"));
    stCenterBuoyMet = metricReadOut(b, "LCB", 260);
    stCenterBuoyImp = imperialReadOut(b, "LCBImp", 260);
    stLongCenterFloat = caption(b, "Center of Flotation (LCF)", 290);
    stLongCenterFloat->setToolTip(QStringLiteral(
        "Longitudinal center of flotation (LCF) This is the centroid of the waterplane. If you were to cut out the "
        "waterplane shape on a piece of cardboard, this is the place that it would balance like a teeter totter."));
    stLongCenterFloatMet = metricReadOut(b, "LCF", 290);
    stLongCenterFloatImp = imperialReadOut(b, "LCFImp", 290);
    stCenterLateral = caption(b, "Center of Lateral Area", 320);
    stCenterLateral->setToolTip(QStringLiteral(
        "The lateral area (lateral plane) is what you see below the waterline when looking at the boat from the "
        "side. The centroid of this plane is the center of lateral area."));
    stCenterLateralMet = metricReadOut(b, "CLA", 320);
    stCenterLateralImp = imperialReadOut(b, "CLAImp", 320);
}

// Continues the left-hand block downwards with areas, centre of gravity, displacement and total
// volume, then begins the coefficients on the right. Everything that waits for the hull polygons
// is in this method, apart from the waterline table.
void winParticular::_CreateControls1()
{
    QWidget* b = body;
    // Shared by the metric read-outs of lateral plane, wetted surface and entire surface, so their
    // tool tips read alike.
    const QString squared = QStringLiteral("Expressed as centimeters squared");
    stWaterplane = caption(b, "Waterplane Area", 380);
    stWaterplane->setToolTip(QStringLiteral("The waterplane is the area enclosed by the waterline edge of the kayak. "
                                            "In the Birdview perspective view, this is outlined by the blue line."));
    stWaterplaneMet = metricReadOut(b, "Waterplane", 380);
    // At 70 pixels wide the read-out ends at 414, still clear of the waterline table, which begins
    // at 441.
    stWaterplaneImp = imperialReadOut(b, "WaterplaneImp", 380, 70);
    stLateralPlane = caption(b, "Lateral Plane Area", 410);
    stLateralPlane->setToolTip(QStringLiteral("This is the under water area of the plane that runs vertically down "
                                              "the middle of the boat from the bow to the stern."));
    stLateralPlaneMet = metricReadOut(b, "Lateral Plane", 410);
    stLateralPlaneMet->setToolTip(squared);
    stLateralPlaneImp = imperialReadOut(b, "LateralPlaneImp", 410, 70);
    stTotWetSur = caption(b, "Total Wetted Surface", 441);
    stTotWetSur->setToolTip(QStringLiteral("This is the area of the surface of the kayak that is in contact with the "
                                           "water when at the design weight."));
    stTotWetSurMet = metricReadOut(b, "TotWetSur", 441);
    stTotWetSurMet->setToolTip(squared);
    stTotWetSurImp = imperialReadOut(b, "TotWetImp", 441, 70);
    stEntireSurface = caption(b, "Entire Surface", 471);
    stEntireSurface->setToolTip(QStringLiteral("This is the area of the entire surface of the kayak and might be a "
                                               "number useful in estimating weight of finished product."));
    stEntireSurfaceMet = metricReadOut(b, "EntireSurfaceMet", 471);
    stEntireSurfaceMet->setToolTip(squared);
    stEntireSurfaceImp = imperialReadOut(b, "EntireSurfaceImp", 471, 70);
    // Starts at 20 and is 232 wide, which keeps the right edge at 252 like the captions above it.
    lzCenterGravity = caption(b, "Center Gravity", 501, 20, 232);
    lzCenterGravity->setToolTip(QStringLiteral(
        "The center of gravity of the kayak under the assumption that the surface of the kayak is of uniform "
        "density. Often this would not quite be true because the hull would be thicker and heavier than the deck. "
        "The center of gravity is measured from the lowest part of the boat.\n"));
    const QString fromLowest = QStringLiteral("Measured from the lowest part of the boat (not from the waterline)");
    lzCenterGravityMet = metricReadOut(b, "CenterGravityMetric", 501);
    lzCenterGravityMet->setToolTip(fromLowest);
    lzCenterGravityImp = imperialReadOut(b, "CenterGravityImperial", 501, 70);
    lzCenterGravityImp->setToolTip(fromLowest);
    // These wait for the polygon build, so caption and read-outs stay out of sight until
    // tiVolume_Action shows them. The total-volume labels wait for the same build but are left
    // visible here, because Event_Open hides them. A label added to this group has to be added to
    // the list in tiVolume_Action too, or it would stay hidden.
    for (QLabel* l : {stEntireSurface, stEntireSurfaceMet, stEntireSurfaceImp, lzCenterGravity, lzCenterGravityMet,
                      lzCenterGravityImp})
        l->setVisible(false);

    stDispMetric = caption(b, "Displacement (kg)", 531);
    stDispMet = metricReadOut(b, "DispMet", 531);
    // Replaces the DarkRed that metricReadOut has just set, so displacement matches the
    // total-volume figures below it.
    WindowLayout::setTextColor(stDispMet, Maroon);
    stDispImp = imperialReadOut(b, "DispImp", 531);
    stTotalVolume = caption(b, "Total Volume (m^3)", 562, 124, 128);
    stTotalVolume->setToolTip(QStringLiteral("Total volume can be expressed as cubic meters or as the weight in fresh "
                                             "water of the total volume of the kayak"));
    // Made with label() directly, since the volume figures need other widths and colours than the
    // column helpers give. The left edges 265 and 344 are repeated by hand to keep the figures in
    // the two columns.
    stTotalVolumeCubeM = label(b, "Meters", 265, 561, 75, Qt::AlignLeft, Maroon);
    stTotalVolumeCubeM->setToolTip(QStringLiteral("volume in cubic meters"));
    stTotalVolumeCubeFt = label(b, "CubeFt", 344, 562, 92, Qt::AlignLeft, VolumeGrey);
    stTotalVolumeCubeFt->setToolTip(QStringLiteral("volume in cubic feet"));
    // Second line of the total volume, 28 pixels below the caption's row and without a caption of
    // its own: kilograms under cubic meters, pounds under cubic feet. The tool tips carry the
    // explanation.
    stTotalVolume_ = label(b, "Kilo", 265, 590, 75, Qt::AlignLeft, Maroon);
    stTotalVolume_->setToolTip(QStringLiteral(
        "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as kilograms"));
    stTotalVolumeLbs = label(b, "Lbs", 344, 590, 92, Qt::AlignLeft, VolumeGrey);
    stTotalVolumeLbs->setToolTip(QStringLiteral(
        "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as pounds"));

    // The two percentage captions do not fit their 230 pixels on one line in
    // the application font, and a second line does not fit 20 pixels: they
    // stand on one line, wider to the left, their right edges kept.
    stCOB_WL_Len = coefficientCaption(b, "Center of Buoyancy % Waterline Length", 152, 543, 270);
    // The caption before it ends at 813 (543 + 270), so 13 pixels remain before this value at 826,
    // not the usual 18.
    stCOB_WL_Len_ = coefficient(b, "COB/WL", 152);
    // Ends at 815 (545 + 270), which leaves 11 pixels before the value.
    stLCF_WL_Len = coefficientCaption(b, "Center of Flotation % Waterline Length", 182, 545, 270);
    stLCF_WL_Len_ = coefficient(b, "LCF/WL", 182);
    // Wider to the left than the default to hold the longer text: 568 + 240 keeps the right edge
    // at 808.
    stMSC = coefficientCaption(b, "Midship Section Coefficient (Cm, Cx)", 242, 568, 240);
    stMSC->setToolTip(
        QStringLiteral("Area of the largest underwater cross-section divided by (draft * maximum waterline width)"));
    stMSC_ = coefficient(b, "MidshipCo", 242);
    stBC = coefficientCaption(b, "Block Coefficient (Cb)", 272);
    stBC->setToolTip(QStringLiteral("Calculated as Prismatic Coefficient * Midship Section Coefficient"));
    stBC_ = coefficient(b, "BlockCo", 272);
}

// Finishes the coefficients, then makes the controls that are more than labels: note area,
// waterline table, report button and timer. The constructor's later steps and its connections
// depend on the pointers set here.
void winParticular::_CreateControls2()
{
    QWidget* b = body;
    stWaterPlaneCo = coefficientCaption(b, "Waterplane Coefficent (Cwp)", 302);
    stWaterPlaneCo->setToolTip(QStringLiteral(
        "The waterplane coefficient is the proportion of the rectangle defined by the underwater length and the "
        "underwater maximum width that is occupied by the waterplane"));
    stWaterPlaneCo_ = coefficient(b, "WaterplaneCo", 305);
    stLateralPlaneCo = coefficientCaption(b, "Lateral Plane Coefficent", 332);
    stLateralPlaneCo->setToolTip(
        QStringLiteral("The lateral plane is the midline plane of the kayak as viewed from the "
                       "side considering only the underwater portion."));
    stLateralPlaneCo_ = coefficient(b, "LateralPlaneCo", 332);
    stPrisC = coefficientCaption(b, "Prismatic Coefficient (Cp)", 392);
    stPrisC->setToolTip(QStringLiteral("The Halbeck/Tamsk spreadsheet will not accept prismatic coefficient less "
                                       "than .48 so the box to the right will always have a value of .48 or higher\n"
                                       "(also known as longitudinal coefficient)"));
    stPrisC_ = coefficient(b, "PrisCo", 392);
    stBowPrisC = coefficientCaption(b, "Bow Prismatic Coefficient", 422);
    stBowPrisC->setToolTip(QStringLiteral("Prismatic coefficient considering only the bow portion of the kayak"));
    stBowPrisC_ = coefficient(b, "BowPrisCo", 422);
    stSternPrisC = coefficientCaption(b, "Stern Prismatic Coefficient", 452);
    stSternPrisC->setToolTip(QStringLiteral("Prismatic coefficient considering only the stern half of the kayak"));
    stSternPrisC_ = coefficient(b, "SternPrisCo", 452);
    // This and the other captions that start at 641 are 167 wide, so they too end at 808.
    stHalfAngEnt = coefficientCaption(b, "Half Angle of Entry (le)", 512, 641, 167);
    stHalfAngEnt->setToolTip(QStringLiteral("Angle formed by the waterline with the mid-line at the bow (degrees)"));
    stHalfAngEnt_ = coefficient(b, "HalfAngEnt", 512);
    stHalfAngExit = coefficientCaption(b, "Half Angle of Exit (lx)", 542, 641, 167);
    stHalfAngExit->setToolTip(QStringLiteral("Angle formed by the waterline with the mid-line at the stern (degrees)"));
    stHalfAngExit_ = coefficient(b, "HalfAngEx", 542);
    stDispLenRatio = coefficientCaption(b, "Displacement Length Ratio", 572, 633, 175);
    stDispLenRatio->setToolTip(QStringLiteral("D/L = 27870 * Displacement Volume / (Waterline Length^3)"));
    stDispLenRatio_ = coefficient(b, "DispLenRatio", 572);
    stFatnessRatio = coefficientCaption(b, "Fatness Ratio", 602, 641, 167);
    // By their tool tips the last two ratios differ only in their factor, 27870 against 1000. With
    // volume and length in the same units, a fatness ratio of 2 goes with a displacement length
    // ratio of 55.74.
    stFatnessRatio->setToolTip(QStringLiteral("Fatness ratio championed by Emil Halbeck is proportional to the "
                                              "Displacement Length Ratio, but has a more rational definition. \n"
                                              "1000 * Displacement Volume / (Waterline Length)^3"));
    stFatnessRatio_ = coefficient(b, "FatnessRatio", 602);

    // A line one pixel high along the top edge. Its 1128 pixels reach past the 1020 of the content
    // area, and the excess is clipped. The constructor hides it once the controls are made.
    seMenu = WindowLayout::make<QFrame>(b, nullptr, 0, -1, 0, 1128, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    // Right-aligned to 591, 20 pixels before the note area at 611. showNote greys this caption
    // when the design has no note.
    stNote = label(b, "Design Note", 491, 13, 100, Qt::AlignRight, Black);
    // Covers 13 to 130 in height and so ends above the first coefficient row at 152.
    taNote = WindowLayout::make<TaNoHighAsciiNoTilde>(b, nullptr, 12, 611, 13, 334, 117);
    // Without this the Tab key would type a tab into the note, and the tab order set in
    // CreateControls could not be followed from here.
    taNote->setTabChangesFocus(true);
    taNote->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    taNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A starting value only; taNote_Open raises it to 2000. That step therefore has to run after
    // this one, or the zero would overwrite the limit.
    taNote->maxChar = 0;
    // Made empty: the column titles come from lbDispDiffWaterline_Open and the rows from
    // tiVolume_Action. Two columns are fixed here because the handler fills exactly the cells 0
    // and 1 of each row.
    lbDispDiffWaterline = WindowLayout::make<QTableWidget>(b, nullptr, 10, 441, 373, 140, 249);
    lbDispDiffWaterline->setColumnCount(2);
    lbDispDiffWaterline->verticalHeader()->setVisible(false);
    // Rows as high as their text.
    lbDispDiffWaterline->verticalHeader()->setMinimumSectionSize(1);
    // The minimum is lowered first because it would otherwise hold back a smaller default height.
    // A font 13 pixels high gives rows of 17.
    lbDispDiffWaterline->verticalHeader()->setDefaultSectionSize(lbDispDiffWaterline->fontMetrics().height() + 4);
    // Both columns share the width of the table between them, so nothing runs out at the side and
    // the horizontal scroll bar can stay off.
    lbDispDiffWaterline->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lbDispDiffWaterline->horizontalHeader()->setFont(lbDispDiffWaterline->font());
    lbDispDiffWaterline->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The figures are results to be read, not input: cells cannot be edited, and a click marks one
    // whole waterline with its displacement.
    lbDispDiffWaterline->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbDispDiffWaterline->setSelectionMode(QAbstractItemView::SingleSelection);
    lbDispDiffWaterline->setSelectionBehavior(QAbstractItemView::SelectRows);
    lbDispDiffWaterline->setToolTip(QStringLiteral("Displacements at waterlines at 5mm intervals"));
    pbSaveToFile = WindowLayout::button(b, nullptr, QStringLiteral("Save To Text File"), 0, 838, 641, 161, 20);
    pbSaveToFile->setToolTip(QStringLiteral(
        "The parameters seen on this page are saved to a text file so they can be conveniently reviewed"));
    pbSaveToFile->setAutoDefault(false);
    // Stays off until tiVolume_Action has filled the remaining texts, so no report can be written
    // from half of the results.
    pbSaveToFile->setEnabled(false);
    // The window is the parent, so the timer is deleted with it. It is created idle; Event_Open
    // starts it and Event_Close stops it.
    tiVolume = new QTimer(this);
    tiVolume->setInterval(500);
    // One start gives one build. A repeating timer would rebuild the hull polygons every 500 ms
    // for as long as the window is open.
    tiVolume->setSingleShot(true);
}
