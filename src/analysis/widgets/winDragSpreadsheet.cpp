/*
 * Shows the open design's measurements as copyable fields for an external drag spreadsheet, next
 * to the program's own values. The constructor builds the fixed layout with placeholder texts; the
 * open event then has DragSpreadsheetValues read the design and compute the texts, and showValues
 * puts them in place. Nothing is calculated here, and no field writes back to the design. Green
 * fields hold what goes into the spreadsheet, and the dark red labels, whose names end in an
 * underscore, hold the program's counterpart. If the values cannot be shown, the window closes
 * itself.
 */
#include "analysis/widgets/winDragSpreadsheet.h"

#include "analysis/DragSpreadsheetValues.h"
#include "app/App.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "core/AppFolders.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QSettings>

#include <exception>

namespace {

const QColor kTwinRed(0x7F, 0x00, 0x00);
const QString kSettingsFile = QStringLiteral("HalvorenSettings.ini");
const QString kAddressKey = QStringLiteral("DragSpreadsheetAddress");
// A non-breaking space: the fineness tables' help keeps its columns together.
const QChar kNbsp(0x00A0);

}  // namespace

// Becomes null by itself when the window is destroyed, so instance() can test it at any time.
QPointer<winDragSpreadsheet> winDragSpreadsheet::single;

winDragSpreadsheet* winDragSpreadsheet::instance()
{
    if (!isLive(single))
        single = new winDragSpreadsheet;
    return single;
}

QString winDragSpreadsheet::marinerWebAddress()
{
    // The file is read afresh on each call. If the file or the key is missing, the result is an
    // empty string and not an error.
    const QSettings settings(QDir(AppFolders::dataFolder()).filePath(kSettingsFile), QSettings::IniFormat);
    return settings.value(kAddressKey).toString();
}

winDragSpreadsheet::winDragSpreadsheet()
    : ShellWindow(WindowManager::DragSpreadsheet, QStringLiteral("Halbeck/Tamsk Drag Spreadsheet"), Title::Fixed, true)
{
    // Layout creates body, the parent of nearly all the controls, so it has to run before
    // CreateControls.
    Layout();
    CreateControls();
}

void winDragSpreadsheet::Layout()
{
    setWindowTitle(QStringLiteral("Halbeck/Tamsk Drag Spreadsheet"));
    // CustomizeWindowHint turns off the default title bar buttons, and the hints after it bring
    // back the title and the minimize button. The close and maximize buttons are left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    body = WindowLayout::contentArea(this);
    // The menu bar takes its height from the window, so it is added; otherwise the lowest controls
    // would be cut off. The fixed size is also why no control here is tied to the window's edges.
    setFixedSize(ContentWidth, ContentHeight + WindowLayout::menuBarHeight(this));
}

void winDragSpreadsheet::CreateControls()
{
    // Neither half uses a control made in the other, so a control may move between them. Both need
    // body.
    _CreateControls0();
    _CreateControls1();
}

Ef_OnlyCopy* winDragSpreadsheet::valueField(int left, int top, int width)
{
    auto* field = WindowLayout::make<Ef_OnlyCopy>(body, nullptr, 12, left, top, width, 22);
    field->setTakesTab(false);
    // stInstructions tells the user that the data in green can be entered into the spreadsheet, so
    // this colour and that text belong together.
    field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background-color: #E0FFE0; }"));
    return field;
}

QLabel* winDragSpreadsheet::label(const QString& text, int pixels, int left, int top, int width, int height,
                                  Qt::Alignment alignment)
{
    QLabel* l = WindowLayout::label(body, nullptr, text, pixels, left, top, width, height);
    l->setAlignment(alignment);
    return l;
}

// The placeholder shows where a value will stand until showValues replaces it. The label is 50
// pixels wide, so a longer text would be cut off at the right.
QLabel* winDragSpreadsheet::twin(const QString& placeholder, int left, int top)
{
    QLabel* l = label(placeholder, 13, left, top, 50, 20, Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, kTwinRed);
    return l;
}

void winDragSpreadsheet::_CreateControls0()
{
    const Qt::Alignment centre = Qt::AlignCenter;
    // Coordinates are in pixels within body. Captions stand two pixels below the top of their
    // field, as 335 beside 333, so the parts of a row have to be moved together.
    efWaterlineLen = valueField(259, 333, 50);
    efBeamAtWL = valueField(259, 368, 50);
    gbPaste = WindowLayout::groupBox(body, QStringLiteral("Copy and Paste into Drag Spreadsheet (Cell A9)"), 13, 51,
                                     43, 919, 84);
    // The position is given in body's coordinates although the parent is gbPaste. The box covers
    // 51 to 970 across and 43 to 127 down, and the field 60 to 960 and 80 to 102, so it lies
    // inside. Taken from the box's own corner, it would run out of it.
    efCopyMe = WindowLayout::make<Ef_OnlyCopy>(gbPaste, gbPaste, 12, 60, 80, 900, 22);
    // Not made by valueField, which puts its fields directly on body, so the green style is
    // copied. efWaterlineLen must therefore exist already.
    efCopyMe->setStyleSheet(efWaterlineLen->styleSheet());
    stWaterlineLen = label(QStringLiteral("Waterline Length (LWL)"), 12, 20, 335, 167, 20);
    stWaterlineLen->setToolTip(QStringLiteral("The length of the boat that is in the water (Leave - Enter)"));
    stWaterlineLen_ = twin(QStringLiteral("WatLenCM"), 197, 335);
    stInstructions = label(QStringLiteral("Data in Green can be entered into the drag spreadsheet. Many measurements "
                                          "are expressed as decimal feet adjacent to their metric equivalent. Others "
                                          "are expressed as inches or pounds or degrees. The spreadsheet uses these "
                                          "non-metric measurements."),
                           11, 104, 146, 716, 30, Qt::AlignLeft | Qt::AlignTop);
    stInstructions->setWordWrap(true);
    stBeamAtWL = label(QStringLiteral("Beam at Waterline (BWL)"), 12, 20, 370, 167, 20);
    stBeamAtWL_ = twin(QStringLiteral("BeamWL"), 197, 370);
    efName = valueField(259, 234, 150);
    lzName = label(QStringLiteral("Name"), 12, 20, 236, 167, 20);
    stFreshSalt = label(QStringLiteral("Internally, this program (HalvorenLT) consistently uses displacement in fresh "
                                       "water. For the Halbeck/Tamsk spreadsheet, you need displacement in salt "
                                       "water, which will be greater for any given trim of the boat. That is, the "
                                       "boat has to be a little heavier to displace the same amount of salt water as "
                                       "fresh water."),
                        11, 104, 180, 733, 44, Qt::AlignLeft | Qt::AlignTop);
    stFreshSalt->setWordWrap(true);
    efDft = valueField(259, 403, 50);
    stDft = label(QStringLiteral("Draft"), 12, 20, 405, 167, 20);
    stDft->setToolTip(QStringLiteral("Maximum depth of the boat in the water"));
    stDft_ = twin(QStringLiteral("Draft"), 197, 405);
    efTotWetSur = valueField(259, 438, 50);
    stTotWetSur = label(QStringLiteral("Total Wetted Surface (cm^2)"), 12, 20, 440, 167, 20);
    stTotWetSur_ = twin(QStringLiteral("TotWetSur"), 197, 440);
    efPrisC = valueField(259, 523, 50);
    stPrisC = label(QStringLiteral("Prismatic Coefficient"), 12, 20, 525, 167, 20);
    // The two values in this row can differ: the red label gets prismaticOwn and the green field
    // prismatic. By the rule in the tooltip, a design with .46 shows .46 in red and .48 in green.
    stPrisC->setToolTip(QStringLiteral("The Halbeck/Tamsk spreadsheet will not accept prismatic coefficient less than "
                                       ".48 so the box to the right will always have a value of .48 or higher"));
    stPrisC_ = twin(QStringLiteral("PrisCo"), 197, 525);
    efDisp = valueField(259, 601, 50);
    stDisp = label(QStringLiteral("Displacement (lbs)"), 12, 20, 603, 167, 20);
    stDisp->setToolTip(QStringLiteral("This program uses displacement in fresh water. For the Halbeck/Tamsk "
                                      "spreadsheet, you need displacement in salt water also supplied here. This is "
                                      "expressed in lbs for the spreadsheet.\n"));
    stDisp_ = twin(QStringLiteral("DispImp"), 197, 603);
    // These headers replace METRIC and IMPERIAL for the displacement row below them. There the red
    // label holds the fresh water value and the green field the salt water value, so the pair
    // differs by water and not by unit.
    stFresh = label(QStringLiteral("FRESH"), 13, 193, 576, 58, 20, centre);
    stSalt = label(QStringLiteral("SALT"), 13, 259, 576, 58, 20, centre);
    stMetric = label(QStringLiteral("METRIC"), 13, 193, 308, 58, 20, centre);
    // The column headers stand one pixel wider on each side than drawn, so
    // the application font's "IMPERIAL (FT)" fits; their centres stay.
    stImperial = label(QStringLiteral("IMPERIAL (FT)"), 13, 258, 308, 89, 20, centre);
    efHalfAngEnt = valueField(605, 333, 50);
    stHalfAngEnt = label(QStringLiteral("Half Angle of Entry (Ie)"), 12, 366, 335, 167, 20);
    stHalfAngEnt->setToolTip(QStringLiteral("Angle formed by the waterline with the mid-line at the bow"));
}

void winDragSpreadsheet::_CreateControls1()
{
    const Qt::Alignment centre = Qt::AlignCenter;
    efHalfAngExit = valueField(605, 368, 50);
    stHalfAngExit = label(QStringLiteral("Half Angle of Exit (Ix)"), 12, 366, 370, 167, 20);
    stHalfAngExit->setToolTip(QStringLiteral("Angle formed by the waterline with the mid-line at the stern"));
    efCOB_WL_Len = valueField(605, 403, 50);
    // Taller than the other captions and wrapped, because the text does not fit one line of 167
    // pixels.
    stCOB_WL_Len = label(QStringLiteral("Center of Buoyancy / Waterline Length (LCB)"), 12, 366, 405, 167, 36);
    stCOB_WL_Len->setWordWrap(true);
    stCOB_WL_Len->setToolTip(QStringLiteral("The COB is placed in the spreadsheet as a decimal number (seen in the box "
                                            "to the right) representing the location of the center of buoyancy as a "
                                            "percentage of the waterline length"));
    efLen = valueField(605, 524, 50);
    stLen = label(QStringLiteral("Length (LOA)"), 12, 366, 526, 167, 20);
    stLen->setToolTip(QStringLiteral("Length Overall"));
    stLen_ = twin(QStringLiteral("WatLenCM"), 543, 526);
    efWth = valueField(605, 559, 50);
    stWth = label(QStringLiteral("Width (BOA)"), 12, 366, 561, 167, 20);
    stWth->setToolTip(QStringLiteral("Breadth Overall"));
    stWth_ = twin(QStringLiteral("WatLenCM"), 543, 561);
    // A second pair of headers for the overall length and width, which stand apart from the
    // waterline measurements and have their own metric and imperial columns.
    labMetric = label(QStringLiteral("METRIC"), 13, 540, 494, 58, 20, centre);
    labImperial = label(QStringLiteral("IMPERIAL (FT)"), 13, 605, 494, 89, 20, centre);
    efMSC = valueField(911, 333, 50);
    stMSC = label(QStringLiteral("Midship Section Coefficient"), 12, 739, 335, 167, 20);
    stMSC->setToolTip(
        QStringLiteral("Area of the largest underwater cross-section divided by (draft * maximum waterline width)"));
    efBC = valueField(911, 368, 50);
    stBC = label(QStringLiteral("Block Coefficient"), 12, 739, 370, 167, 20);
    // The product can be checked against the fields: a prismatic coefficient of .55 and a midship
    // coefficient of .80 give .44.
    stBC->setToolTip(QStringLiteral("Calculated as Prismatic Coefficient * Midship Section Coefficient"));
    efFlare = valueField(911, 403, 50);
    stFlare = label(QStringLiteral("Flare"), 12, 739, 405, 167, 20);
    // The rows are read from the top and the first that fits counts: 60 over 58 is about 1.034,
    // not below 1.015 but below 1.04, so the flare is 1. The text is for the user alone; the value
    // comes ready made, so a change of the limits has to be made in both places.
    stFlare->setToolTip(QStringLiteral("BOA/BWL <   1.015  0\nBOA/BWL <   1.04    1\nBOA/BWL >=1.04    2"));
    efBowOver = valueField(911, 438, 50);
    stBowOver = label(QStringLiteral("Bow Overhang (inches)"), 12, 739, 440, 167, 20);
    efSternOver = valueField(911, 473, 50);
    stSternOver = label(QStringLiteral("Stern Overhang (inches)"), 12, 739, 475, 167, 20);
    efBowFine = valueField(911, 508, 50);
    stBowFine = label(QStringLiteral("Bow Fineness"), 12, 739, 510, 167, 20);
    // Also read from the top: .54 is below .55 but not below .53, so the fineness is 0, while
    // exactly .565 still gives 1. The one arg call replaces every %1 in the text.
    stBowFine->setToolTip(QStringLiteral("BOW Prismatic Coefficient\nPCoef <   .515%1 -2\nPCoef <   .53%1   -1\n"
                                         "PCoef <   .55%1     0\nPCoef <=.565%1   1\nPCoef >   .565%1   2\n ")
                              .arg(kNbsp));
    efSternFine = valueField(911, 543, 50);
    stSternFine = label(QStringLiteral("Stern Fineness"), 12, 739, 545, 167, 20);
    stSternFine->setToolTip(QStringLiteral("STERN Prismatic Coefficient\nPCoef <   .515 -2\nPCoef <   .53%1  -1\n"
                                           "PCoef <   .55%1    0\nPCoef <=.565%1  1\nPCoef >   .565%1  2")
                                .arg(kNbsp));
    // The displacement in kilograms has a row of its own without a green field, since the
    // spreadsheet takes pounds.
    stDispMetric = label(QStringLiteral("Displacement (kg)"), 12, 20, 636, 167, 20);
    stDispMetric_ = twin(QStringLiteral("DispMet"), 197, 636);
    // Read once while the window is built, so a changed setting appears with the next new window.
    // If the setting is missing, the label stays blank.
    const QString address = marinerWebAddress();
    stMarinerWeb = label(address, 13, 400, 10, 198, 20, centre);
    stMarinerWeb->setToolTip(QStringLiteral("The Halbek/Tamsk drag spreadsheet is available at %1\n\n").arg(address));
}

// Puts ready formatted texts into the controls. The names differ by an underscore only, as in
// efDft for the draft and stDft_ for draftCm, so a swapped pair would compile and show the wrong
// unit.
void winDragSpreadsheet::showValues(const DragSpreadsheetValues& v)
{
    efName->setText(v.name);
    efWaterlineLen->setText(v.waterlineLength);
    stWaterlineLen_->setText(v.waterlineLengthCm);
    stBeamAtWL_->setText(v.beamCm);
    efBeamAtWL->setText(v.beam);
    stDft_->setText(v.draftCm);
    efDft->setText(v.draft);
    stTotWetSur_->setText(v.wettedSurfaceCm2);
    efTotWetSur->setText(v.wettedSurface);
    efPrisC->setText(v.prismatic);
    stPrisC_->setText(v.prismaticOwn);
    stDisp_->setText(v.displacementFresh);
    stDispMetric_->setText(v.displacementKg);
    efDisp->setText(v.displacementSalt);
    efHalfAngEnt->setText(v.halfAngleEntry);
    efHalfAngExit->setText(v.halfAngleExit);
    efCOB_WL_Len->setText(v.centerBuoyRatio);
    stLen_->setText(v.lengthOverallCm);
    efLen->setText(v.lengthOverall);
    stWth_->setText(v.widthCm);
    efWth->setText(v.width);
    efMSC->setText(v.midshipCoefficient);
    efBC->setText(v.blockCoefficient);
    efFlare->setText(v.flare);
    efBowOver->setText(v.bowOverhang);
    efSternOver->setText(v.sternOverhang);
    efBowFine->setText(v.bowFineness);
    efSternFine->setText(v.sternFineness);
    // Made from the same values as the fields above, so the line to paste and the single fields
    // agree.
    efCopyMe->setText(v.copyLine());
    // setText leaves the cursor at the end, which would scroll a long line to its tail. Position 0
    // shows its beginning.
    efCopyMe->setCursorPosition(0);
}

void winDragSpreadsheet::Event_Open()
{
    try {
        App& app = App::instance();
        // Runs at each opening and comes first, so the window shows the design as it is now. If
        // reading or computing throws, no field has been changed, and the window is neither
        // announced nor moved.
        showValues(DragSpreadsheetValues::compute(DragSpreadsheetValues::readDesign(*app.Vorn)));
        app.WM->NewWindowIs(windowCode());
        move(1, 44);
    } catch (const std::exception&) {
        // A window that could not show the design's values is not left on
        // screen half filled.
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("winDragSpreadsheet"),
                                                             QStringLiteral("Open")));
        // Queued, so the close runs after this handler has returned to the event loop and not in
        // the middle of the opening.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}
