/*
 * Writes a design's particulars as a tab-delimited text file. save asks for a path, has lines
 * build the whole text in memory and then writes it in one go. lines calls one function per block,
 * and each appends to the same list, so the order of the calls is the order in the file. Formatted
 * results come from ParticularsText, stored parameters from the design's core, and the station
 * measurements from the side and bird's-eye views. Leading empty fields indent a line by whole
 * spreadsheet columns.
 */
#include "analysis/ParticularsReport.h"

#include "analysis/ParticularsText.h"
#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/OneIntFiveDou.h"
#include "core/general/DateText.h"
#include "core/general/TextCleanup.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileChooser.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

using enum WriteReadCore::Index;

namespace {

const QChar Tab(QLatin1Char('\t'));
// The deck height the profile gives when it has none for a station.
constexpr double NoDeckHeight = -1.0;
// Shared by the two total volume rows, which give the same quantity in different units.
const QString AboutVolume = QStringLiteral(
    "Total volume can be expressed as cubic meters or as the weight in fresh water of the total volume of the kayak");


// An empty field still gets its tab, so an empty first field moves the rest one column to the
// right and an empty last one leaves a tab at the end.
QString joined(std::initializer_list<QString> fields)
{
    return QStringList(fields).join(Tab);
}

// The note is cut to 254 characters and trimmed before its line breaks are replaced, so the limit
// counts characters of the note as entered. Replacing the breaks keeps the note on one line of the
// file.
void header(QStringList& out, const QString& name, const QString& note, const QString& fileName,
            const QDateTime& created)
{
    out << name + QStringLiteral(": PARTICULARS") << QString() << QStringLiteral("File Name: ") + fileName
        << QStringLiteral("Created: ") + GeneralMethods::sNowMoDyYrHrMn(created)
        << QStringLiteral("TAB Delimited File") << joined({QStringLiteral("KayakName"), name})
        << joined({QStringLiteral("Design Note"), GeneralMethods::rxReturnToPipes(note.left(254).trimmed())})
        << QStringLiteral("Unless otherwise indicated all values expressed in metric units (cm) & (kg)")
        << QStringLiteral("Positions are expressed as distances from the bow of the boat")
        << QStringLiteral("Heights are expressed as distances from the waterline")
        << QStringLiteral("Heights expressed as negative numbers represent distances below the waterline") << QString();
}

// The values arrive as finished texts and are placed without further rounding. The one exception
// is the total volume in kilograms, which loses its last three characters; the minimum there keeps
// the cut within a text shorter than that.
void particulars(QStringList& out, const ParticularsText& t)
{
    const auto row = [&out](const char* name, const QString& value, const char* about) {
        out << joined({QLatin1String(name), value, QLatin1String(about)});
    };
    // For rows without an explanation; unlike row with an empty text, it leaves no tab after the
    // value.
    const auto bare = [&out](const char* name, const QString& value) { out << joined({QLatin1String(name), value}); };
    row("Length (LOA)", t.lenMet, "Length OverAll (from the tip of the bow to the tip of the stern)");
    row("Width (BOA)", t.wthMet, "Breadth OverAll");
    row("Waterline Length (LWL)", t.waterlineLenMet, "The length of the boat that is in the water (Leave - Enter)");
    bare("Beam at Waterline (BWL)", t.beamAtWL_Met);
    row("Draft", t.dftMet, "Maximum depth of the boat in the water");
    out << QString();
    row("Center of Buoyancy (LCB)", t.centerBuoyMet, "Longitudinal Center of Buoyancy");
    row("Center of Flotation (LCF)", t.longCenterFloatMet,
        "Longitudinal center of flotation (LCF) This is the centroid of the waterplane. If you were to cut out the "
        "waterplane shape on a piece of cardboard, this is the place that it would balance like a teeter totter.");
    row("Center of Lateral Area", t.centerLateralMet,
        "The lateral area (lateral plane) is what you see below the waterline when looking at the boat from the "
        "side. The centroid of this plane is the center of lateral area.");
    out << QString();
    row("Waterplace Area", t.waterplaneMet,
        "The waterplane is the area enclosed by the waterline edge of the kayak. In the Birdview perspective view, "
        "this is outlined by the blue line.");
    row("Lateral Plane Area", t.lateralPlaneMet,
        "This is the under water area of the plane that runs vertically down the middle of the boat from the bow to "
        "the stern.");
    out << QString();
    row("Total Wetted Surface", t.totWetSurMet,
        "This is the area of the surface of the kayak that is in contact with the water when at the design weight. "
        "(cm^2)");
    row("Entire Surface", t.entireSurfaceMet, "This is the total surface of the kayak.  (cm^2)");
    row("Center of Gravity", t.centerGravityMet,
        "Center of gravity of the kayak assuming that its entire surface is of uniform density. This is measured "
        "from the lowest point of the boat (not from the waterline).");
    // The empty third field keeps this row at three columns although it has no explanation.
    out << joined({QStringLiteral("Displacement (kg) - Design Weight"), t.dispMet, QString()});
    out << joined({QStringLiteral("Total Volume (meters^3)"), t.totalVolumeCubeM, AboutVolume});
    // The kilograms without their " kg".
    out << joined({QStringLiteral("Total Volume (kg of water)"),
                   t.totalVolume_.chopped(std::min<qsizetype>(3, t.totalVolume_.size())), AboutVolume});
    out << QString();
    bare("Center of Buoyancy % Waterline", t.COB_WL_Len_);
    bare("Center of Flotation % Waterline", t.LCF_WL_Len_);
    out << QString();
    row("Midship Section Coefficient (Cm)", t.MSC_,
        "Area of the largest underwater cross-section divided by (draft * maximum waterline width)");
    row("Block Coefficient (Cb)", t.BC_, "Calculated as Prismatic Coefficient * Midship Section Coefficient");
    row("Waterplane Coefficient (Cwp)", t.waterPlaneCo_,
        "The waterplane coefficient is the proportion of the rectangle defined by the underwater length and the "
        "underwater maximum width that is occupied by the waterplane");
    row("Lateral Place Coefficient", t.lateralPlaneCo_,
        "The lateral plane is the midline plane of the kayak as viewed from the side considering only the underwater "
        "portion.");
    out << QString();
    row("Prismatic Coefficient", t.prisC_,
        "The Halbeck/Tamsk spreadsheet will not accept prismatic coefficient less than .48 so the box to the right "
        "will always have a value of .48 or higher");
    row("Bow Prismatic Coefficient", t.bowPrisC_,
        "Prismatic coefficient considering only the bow portion of the kayak");
    row("Stern Prismatic Coefficient", t.sternPrisC_,
        "Prismatic coefficient considering only the stern half of the kayak");
    out << QString();
    row("Half Angle of Entry (le)", t.halfAngEnt_,
        "Angle formed by the waterline with the mid-line at the bow (degrees)");
    row("Half Angle of Exit (lx)", t.halfAngExit_,
        "Angle formed by the waterline with the mid-line at the stern (degrees)");
    row("Displacement Length Ratio", t.dispLenRatio_, "D/L = 27870 * Displacement Volume / (Waterline Length^3)");
    row("Fatness Ratio", t.fatnessRatio_,
        "Fatness ratio championed by Emil Halbeck is proportional to the Displacement Length Ratio, but has a more "
        "rational definition. | 1000 * Displacement Volume / (Waterline Length)^3");
    out << QString();

    out << QStringLiteral("Waterlines (cm) at 5mm intervals and their corresponding Displacements (kg)")
        << joined({QStringLiteral("cm"), QStringLiteral("kg")});
    // Each pair becomes one line, waterline first and displacement second; with no pairs only the
    // heading and the units remain.
    for (const ParticularsText::WaterlineRow& r : t.waterlines)
        out << joined({r.first, r.second});
    out << QString() << QString();
}

// Prints the stored parameters block by block, straight from the core's current integers. Shape
// parameters go out as the bare number through integer, and lengths, heights and positions go
// through cm. A new entry must use the helper that fits its unit, since nothing in the stored
// integer tells the two apart.
void parameterBlocks(QStringList& out, const WriteReadCore& core)
{
    const Str1Int1Array& s = core.coreNow_Int;
    const auto integer = [&out, &s](const char* name, int index) {
        out << joined({QString(), QLatin1String(name), QString::number(s.get2(index))});
    };
    const auto cm = [&out, &s](const char* name, int index) {
        out << joined({QString(), QLatin1String(name), ParticularsReport::centimetres(s.get2(index))});
    };
    out << QStringLiteral("Curve of Areas");
    integer("Bow Parameter", iCA_B);
    integer("Mid-Bow Parameter", iCA_mB);
    integer("Mid-Stern Parameter", iCA_mS);
    integer("Stern Parameter", iCA_S);
    out << QString();
    cm("Length", iLength);
    cm("Enter", iEnter);
    cm("Leave", iLeave);
    cm("Location Maximum Area", iCA_LocMaxArea);
    // The stored area is in square millimetres, so it is divided by 100: 35200 becomes 352. The cm
    // helper converts lengths and would not fit here.
    out << joined({QString(), QStringLiteral("Maximum Area (cm^2)"),
                   NumberFormat::format(s.get2(iCA_MaxArea) / 100.0, QStringLiteral("0"))});
    out << QString() << QString();

    out << QStringLiteral("Birdview");
    integer("Seam Bow Parameter", iSeamWth_B);
    integer("Seam Mid-Bow Parameter", iSeamWth_mB);
    integer("Seam Mid-Stern Parameter", iSeamWth_mS);
    integer("Seam Stern Parameter", iSeamWth_S);
    integer("Waterline Bow Parameter", iWtrLnWth_B);
    integer("Waterline Mid-Bow Parameter", iWtrLnWth_mB);
    integer("Waterline Mid-Stern Parameter", iWtrLnWth_mS);
    integer("Waterline Stern Parameter", iWtrLnWth_S);
    out << QString();
    cm("Location Maximum Seam Width", iSeamLocMaxWth);
    cm("Maximum Seam Width", iSeamMaxWth);
    cm("Location Maximum Waterline Width", iWtrLnLocMaxWth);
    cm("Maximum Waterline Width", iWtrLnMaxWth);
    cm("Minimum Seam Width", iMinSeamHalf);
    cm("Minimum Keel Width", iMinKeelHalf);
    out << QString() << QString();

    out << QStringLiteral("Sideview");
    integer("Seam Bow Parameter", iSeamHt_B);
    integer("Seam Mid-Bow Parameter", iSeamHt_mB);
    integer("Seam Mid-Stern Parameter", iSeamHt_mS);
    integer("Seam Stern Parameter", iSeamHt_S);
    integer("Rocker Bow Parameter", iRock_B);
    integer("Rocker Mid-Bow Parameter", iRock_mB);
    integer("Rocker Mid-Stern Parameter", iRock_mS);
    integer("Rocker Stern Parameter", iRock_S);
    out << QString();
    cm("Location Lowest Seam", iSeamLocHtLow);
    cm("Lowest Seam Height", iSeamHtLow);
    cm("Bow Seam Height", iSeamHtBow);
    cm("Stern Seam Height", iSeamHtStern);
    cm("Location Deepest Draft", iRockLocMaxDrft);
    cm("Deepest Draft", iRockMaxDrft);
    out << QString();

    out << joined({QString(), QStringLiteral("Deck Heights & Location")});
    const TwoIntArray& deck = core.coreNowDeck;
    // The bound is the index of the last entry, not a count, so the loop includes it.
    const int last = deck.UBound();
    for (int i = 0; i <= last; ++i)
        out << joined({QString(), QStringLiteral("Location"), ParticularsReport::centimetres(deck.get1(i)),
                       QStringLiteral("Height"), ParticularsReport::centimetres(deck.get2(i))});
    out << QString() << QString();
}

// Prints the settings of the cross-section, where the side type and the deck type decide which
// values apply. Every row is written for every design, so the block has the same number of lines
// whatever the types are.
void sectionBlocks(QStringList& out, Kayak& design)
{
    const Str1Int1Array& s = design.kayakCore->coreNow_Int;
    const QString notApplicable = QStringLiteral("Not Applicable");
    // Two empty fields put the name in the third column, one step below the type and constraint
    // headings.
    const auto setting = [&out](const char* name, const QString& value) {
        out << joined({QString(), QString(), QLatin1String(name), value});
    };
    // A setting that belongs to another type shows the words instead of its stored number. With
    // side type 2, for example, the Bezier rows show numbers and the straight row shows Not
    // Applicable; a side type other than 1 or 2 shows it in all three side rows.
    const auto valueIf = [&s, &notApplicable](bool applies, int index) {
        return applies ? QString::number(s.get2(index)) : notApplicable;
    };
    const int side = s.get2(iSideType);
    const int deck = s.get2(iDeckType);
    out << QStringLiteral("Cross-Section");
    out << joined({QString(), QStringLiteral("Side Type"), design.XG->rsSideType()});
    setting("Straight: Angular_Smooth", valueIf(side == 1, iFairStraightSide));
    setting("Bezier: Shallow_Full", valueIf(side == 2, iSideCP));
    setting("Bezier: 2nd", valueIf(side == 2, iSideCP));
    out << joined({QString(), QStringLiteral("Deck Type"), design.XG->rsDeckType()});
    setting("Bezier: Shallow_Full", valueIf(deck == 2, iDeckCP));
    setting("Bezier: 2nd", valueIf(deck == 2, iDeckCP));
    setting("Arch: Arched_Flat", valueIf(deck == 1, iDeckPeak));
    setting("Arch: Sharp_Round", valueIf(deck == 1, iFairArchDeck));
    out << joined({QString(), QStringLiteral("Constraints")});
    // The factor is the literal the report has always used, not pi / 180.
    const auto angle = [&out, &s](const char* name, int index) {
        const int degrees = s.get2(index);
        // The angle is written twice, first in radians with up to 15 significant digits and then
        // in whole degrees: 90 gives 1.57079637 and 90.
        out << joined({QString(), QString(), QLatin1String(name), QString::number(degrees * 0.017453293, 'g', 15),
                       QString::number(degrees)});
    };
    angle("Maximum Water Angle", iMaxWatAngDeg);
    angle("Maximum Keel Angle", iMaxKeelAngDeg);
    setting("Area Too Small To Specify Angle", QString::number(s.get2(iAreaTooSmallForAng)));
    setting("Extra Angle When Side Contraint", QString::number(s.get2(iAddAngSide)));
    out << QString() << QString();
}

// Collects one row per station and writes the table turned round, with one line per measurement
// and one column per station. The values stay in millimetres until cell formats them.
void measurements(QStringList& out, Kayak& design)
{
    out << joined({QString(), QStringLiteral("Measurements (cm) at Representative Positions along Boat")});
    OneIntFiveDou rows;
    // The order of the arguments fixes the column numbers 1 to 6 used below, with the station as
    // column 1. The views give half widths for the seam and the waterline, so both are doubled to
    // full widths.
    for (int x : ParticularsReport::stations(design.storedNow(iLength)))
        rows.append(x, design.SV->rBezDeckHeightAtPoint(x), design.SV->rSeamHeightAtPoint(x),
                    2 * design.BV->rSeamWidthHalfAtPoint(x), 2 * design.BV->rWatWthHalfAtPoint(x),
                    design.SV->rDraftAtPoint(x));
    rows.sort();
    const int last = rows.uBound();
    // The order must follow the append above, because a name is found only by its column number.
    const char* names[] = {"Position from Bow", "Deck Height", "Seam Height", "Seam Width", "Waterline Width", "Draft"};
    // Columns count from 1 while rows and names count from 0, hence the column - 1 for the name.
    for (int column = 1; column <= 6; ++column) {
        QString line = Tab + QLatin1String(names[column - 1]);
        for (int i = 0; i <= last; ++i) {
            const double mm = rows.get(column, i);
            // The tab is added even when the cell stays empty, so later stations keep their
            // columns. The marker is tested in column 2 only; a value of -1 mm in another column
            // is written as a number.
            line += Tab;
            // A deck height the profile could not give leaves its cell empty.
            if (!(column == 2 && mm == NoDeckHeight))
                line += ParticularsReport::cell(mm * 0.1);
        }
        out << line;
    }
}

}  // namespace

// Builds the file name offered in the dialog, with the time stamp in front of the name part.
QString ParticularsReport::suggestedName(const QString& designName, const QDateTime& at)
{
    // The limit of 18 includes the prefix, so 16 characters of the design name remain: "Sea Otter
    // Expedition" gives "p_Sea Otter Expedi".
    QString part = designName.isEmpty() ? QStringLiteral("pFileHVP") : (QStringLiteral("p_") + designName).left(18);
    // A folder separator in the name would point the file elsewhere.
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    // The stamp is added last, so it neither counts towards the limit nor passes through the
    // replacement of separators.
    return GeneralMethods::rsAlphaDateTime(3, at) + part;
}

// Builds the report without touching the disk or showing anything, so the file name and time are
// passed in. The texts are taken as given, while the later blocks read the design itself; both
// must describe the same state of the design for the report to agree with itself.
QStringList ParticularsReport::lines(Kayak& design, const ParticularsText& texts, const QString& note,
                                     const QString& fileName, const QDateTime& created)
{
    QStringList out;
    header(out, design.kayakCore->coreNow_Str.get2(0), note, fileName, created);
    particulars(out, texts);
    parameterBlocks(out, *design.kayakCore);
    sectionBlocks(out, design);
    measurements(out, design);
    return out;
}

// Runs the whole save, from the dialog to the closing message. The clock is asked twice: before
// the dialog for the suggested name, and after it for the Created line, which therefore shows when
// the text was built and not when the dialog opened.
void ParticularsReport::save(Kayak& design, const ParticularsText& texts, const QString& note, const Clock& clock)
{
    try {
        const QString suggested = suggestedName(design.kayakCore->coreNow_Str.get2(0), clock());
        const QString path = DesignFileChooser::instance().chooseSaveFile(
            AppFolders::documentsFolder(),
            QStringLiteral("Save the Particulars file, p_KayakName, to Location of your Choice"), suggested,
            QStringLiteral("Saving Particulars"));
        // An empty path ends the save quietly, with no file and no message.
        if (path.isEmpty())
            return;
        // The report and the message show the name the user settled on, without its folder.
        const QString fileName = QFileInfo(path).fileName();
        // The join puts breaks only between lines, so one more is added to end the last line.
        const QString text = lines(design, texts, note, fileName, clock()).join(QLatin1Char('\n')) + QLatin1Char('\n');
        // A text that is not empty means the write failed. Throwing sends it to the same handler
        // as a failure while building the report, and the success message is skipped.
        if (!CheckedFileWrite::replaceWhole(path, text.toUtf8()).isEmpty())
            throw CheckedFailure("the particulars file could not be written");
        DialogService::instance().showMessage(QStringLiteral("Particulars on this design saved as a text file, ")
                                              + fileName
                                              + QStringLiteral("\n\nThis file may be examined with a spreadsheet or a "
                                                               "word processor."));
    } catch (const std::exception&) {
        // The report names the window and the action, not the cause held in the exception.
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("winParticular"),
                                                             QStringLiteral("pbSaveToFile Action")));
    }
}

// Gives positions every 250 mm from each end towards the middle, so both tips are measured
// whatever the length. For 5200 the bow half gives 0 to 2500 and the stern half 2700 to 5200, 22
// stations with a gap of 200 in the middle. Both comparisons are strict, so the middle itself is
// left out and no station appears twice: 500 gives just 0 and 500. A length of 0 gives an empty
// list.
QList<int> ParticularsReport::stations(int length)
{
    const int middle = length / 2;
    QList<int> out;
    for (int x = 0; x < middle; x += 250)
        out << x;
    QList<int> stern;
    // The walk runs from the stern forwards, and prepending turns it into rising order, so the
    // joined list rises from bow to stern.
    for (int x = length; x > middle; x -= 250)
        stern.prepend(x);
    return out + stern;
}

// The parameter and deck rows share this conversion, so all stored lengths are written in the same
// form. The measurements use cell instead, because their values are not whole millimetres.
QString ParticularsReport::centimetres(int mm)
{
    return GeneralMethods::sMm2Cm(mm, 1);
}

QString ParticularsReport::cell(double cm)
{
    // The cell keeps its point when the tenth is dropped, and a whole zero is
    // the point alone.
    const QString text = NumberFormat::format(cm, QStringLiteral("-#.#"));
    // A text such as 12.3 passes unchanged, while 12 continues below and becomes "12.".
    if (text.contains(QLatin1Char('.')))
        return text;
    return text == QLatin1String("0") ? QStringLiteral(".") : text + QLatin1Char('.');
}
