/*
 * Judges a design read from a file, adjusts the values that may be adjusted, and words the refusal
 * when the design does not hold together. A reader enters through admit, which changes the values
 * in place and then hands them to valuesFault; that method can also be called on its own, with
 * another holder and other units. Each check returns the empty text for a fit design, and the
 * first fault ends the judgement, so later checks may rely on earlier ones. The limits and the
 * words come from the tables at the top, and all values are found by their row in an array of 61.
 */
#include "persistence/DesignFileValues.h"

#include "core/DesignRanges.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/MeasureText.h"
#include "persistence/DesignFileLayout.h"

#include <algorithm>
#include <array>

namespace {

// Design store rows that are stations, mm from the bow.
constexpr int stationRows[] = {DesignStore::iEnter,        DesignStore::iLeave,         DesignStore::iCA_LocMaxArea,
                               DesignStore::iSeamLocMaxWth, DesignStore::iWtrLnLocMaxWth, DesignStore::iSeamLocHtLow,
                               DesignStore::iRockLocMaxDrft};

// Both ends are allowed values: with 0 and 4 a code of 4 passes and 5 does not.
struct Range {
    int row;
    int lowest;
    int highest;
};
// The side and deck family codes that have an outline; a design with any
// other code cannot be drawn or saved as it was.
constexpr Range outlineCodes[] = {{DesignStore::iSideType, 0, 4}, {DesignStore::iDeckType, 0, 2}};
// The other settings of the section families, kept to the ranges the program
// edits them in; a file from elsewhere may hold anything.
constexpr Range familyRanges[] = {{37, 10, 100}, {39, 1, 9}, {41, 0, 30}, {42, 5, 100}, {43, 1, 9}};
// The first of the four shape factors of each curve: the curve of areas,
// the seam and waterline widths, the seam height and the rocker. A factor is
// an exponent the curves divide by; above the program's fields' range a
// factor still computes.
constexpr int shapeFactorRows[] = {DesignStore::iCA_B, DesignStore::iSeamWth_B, DesignStore::iWtrLnWth_B,
                                   DesignStore::iSeamHt_B, DesignStore::iRock_B};

// The values a refusal names, as the design windows name them.
struct RowWords {
    int row;
    const char* words;
};
// The words are read through QLatin1String, so they must stay within Latin-1. A row left out here
// still gets a name, because wordsFor goes on to curveWords and then to the store's parameter
// name.
constexpr RowWords rowWords[] = {
    {DesignStore::iFileVersion, "the file version"},
    {DesignStore::iLength, "the length"},
    {DesignStore::iEnter, "the waterline's entry"},
    {DesignStore::iLeave, "the waterline's leave"},
    {DesignStore::iCA_LocMaxArea, "the station of the largest underwater area"},
    {DesignStore::iCA_MaxArea, "the largest underwater area"},
    {DesignStore::iSeamLocMaxWth, "the station of the greatest seam width"},
    {DesignStore::iSeamMaxWth, "the greatest seam width"},
    {DesignStore::iWtrLnLocMaxWth, "the station of the greatest waterline width"},
    {DesignStore::iWtrLnMaxWth, "the greatest waterline width"},
    {DesignStore::iSeamHtBow, "the bow seam height"},
    {DesignStore::iSeamLocHtLow, "the station of the lowest seam height"},
    {DesignStore::iSeamHtLow, "the lowest seam height"},
    {DesignStore::iSeamHtStern, "the stern seam height"},
    {DesignStore::iRockLocMaxDrft, "the station of the greatest draft"},
    {DesignStore::iRockMaxDrft, "the greatest draft"},
    {DesignStore::iSideType, "the side family"},
    {DesignStore::iFairStraightSide, "the straight side's fairing"},
    {DesignStore::iMinSeamHalf, "the minimum seam half-width"},
    {DesignStore::iSideCP, "the side's control point"},
    {DesignStore::iDeckType, "the deck family"},
    {DesignStore::iDeckPeak, "the deck peak"},
    {DesignStore::iFairArchDeck, "the deck arch's fairing"},
    {DesignStore::iDeckCP, "the deck's control point"},
    {DesignStore::iDaysSince2010, "the day the design was saved"},
    {DesignStore::iMinKeelHalf, "the minimum keel half-width"},
    {DesignStore::iMaxWatAngDeg, "the maximum water angle"},
    {DesignStore::iMaxKeelAngDeg, "the maximum keel angle"},
    {DesignStore::iAreaTooSmallForAng, "the area too small to determine the water angle"},
    {DesignStore::iAddAngSide, "the additional underwater side angle"},
    {DesignStore::iTotDeckPoint, "the number of deck points"},
    {DesignStore::iTotRockPoint, "the number of rocker tweak points"},
    {DesignStore::iTotSmHtPoint, "the number of seam height tweak points"},
    {DesignStore::iTotSmWthPoint, "the number of seam width tweak points"},
    {DesignStore::iTotWtrPoint, "the number of waterline tweak points"},
    {DesignStore::iTotCrvArPoint, "the number of curve of areas tweak points"},
    {DesignStore::iTwkRockInUse, "the rocker tweak's switch"},
    {DesignStore::iTwkSmHtInUse, "the seam height tweak's switch"},
    {DesignStore::iTwkSmWthInUse, "the seam width tweak's switch"},
    {DesignStore::iTwkWtrInUse, "the waterline tweak's switch"},
    {DesignStore::iTwkCrvArInUse, "the curve of areas tweak's switch"},
};
// The curves whose four shape factors follow their first row.
constexpr RowWords curveWords[] = {{DesignStore::iCA_B, "the curve of areas"},
                                   {DesignStore::iSeamWth_B, "the seam width"},
                                   {DesignStore::iWtrLnWth_B, "the waterline width"},
                                   {DesignStore::iSeamHt_B, "the seam height"},
                                   {DesignStore::iRock_B, "the rocker"}};

// Lets the helpers of this unnamed namespace use the class's wording without its prefix. Inside
// the class's own methods the plain name finds the member first.
QString wordsFor(int row)
{
    return DesignFileValues::wordsFor(row);
}

QString number(qint64 whole)
{
    return DesignFileValues::number(whole);
}

// A measure of the values as the refusal names it: quoted as the file holds
// it, or in the units the design windows show.
enum class Kind { Length, Area };
// In the file's form a length of 12500 reads "12,500 mm" and an area of 450 reads "450 mm²".
// Callers cut the last three characters off the lower bound of a range, so a length has to end in
// a space and a two-letter unit in both forms.
QString measure(int value, Kind kind, DesignFileValues::Units units)
{
    if (units == DesignFileValues::Units::AsTheWindowsShowThem)
        return kind == Kind::Area ? MeasureText::squareCentimetres(value) : MeasureText::centimetres(value);
    return number(value) + (kind == Kind::Area ? QStringLiteral(" mm²") : QStringLiteral(" mm"));
}

// Gives texts such as "the greatest draft of 120 mm". The subscript is not checked, so the row
// must lie from 0 to 60.
QString value(const std::array<int, 61>& values, int row, DesignFileValues::Units units)
{
    return QStringLiteral("%1 of %2").arg(wordsFor(row),
                                          measure(values[static_cast<size_t>(row)], Kind::Length, units));
}

// The same for a position along the hull, as in "the waterline's leave at 4900 mm".
QString stationOf(const std::array<int, 61>& values, int row, DesignFileValues::Units units)
{
    return QStringLiteral("%1 at %2").arg(wordsFor(row),
                                          measure(values[static_cast<size_t>(row)], Kind::Length, units));
}

// The largest widths are even everywhere in the program.
void makeWidthsEven(std::array<int, 61>& values)
{
    // Rounds up: 451 becomes 452. The remainder is compared with zero and not with 1, because an
    // odd negative number leaves -1; -3 becomes -2.
    for (const int row : {DesignStore::iSeamMaxWth, DesignStore::iWtrLnMaxWth}) {
        int& width = values[static_cast<size_t>(row)];
        // The largest int is odd, and adding 1 to it would overflow, so it stays as it is for the
        // range checks that follow.
        if (width % 2 != 0 && width < 2147483647)
            ++width;
    }
}

// Both limits are accepted lengths. The other checks measure stations against the length, so this
// one has to come first.
QString lengthFault(int length, const QString& holder, DesignFileValues::Units units)
{
    if (length < DesignFileLayout::minLength || length > DesignFileLayout::maxLength) {
        // Drops the unit from the lower bound, so that the range names it once: "200 to 9999 mm
        // long".
        const QString least = measure(DesignFileLayout::minLength, Kind::Length, units);
        return QStringLiteral("%1 gives the length %2; a design is %3 to %4 long.")
            .arg(holder, measure(length, Kind::Length, units), least.chopped(3),
                 measure(DesignFileLayout::maxLength, Kind::Length, units));
    }
    return QString();
}

QString outlineFault(const std::array<int, 61>& values, const QString& holder)
{
    // A code out of range is refused and not moved to the nearest known one, unlike the settings
    // in clampFamilies: a side code of 5 ends the reading, since 4 is the highest.
    for (const Range& range : outlineCodes) {
        const int code = values[static_cast<size_t>(range.row)];
        if (code < range.lowest || code > range.highest)
            return QStringLiteral("%1 gives %2 code %3; the outlines know codes %4 to %5.")
                .arg(holder, wordsFor(range.row), number(code))
                .arg(range.lowest)
                .arg(range.highest);
    }
    return QString();
}

void clampFamilies(std::array<int, 61>& values)
{
    // A value outside its range moves to the nearer end: row 39 holding 12 becomes 9, and row 37
    // holding 5 becomes 10.
    for (const Range& range : familyRanges) {
        int& setting = values[static_cast<size_t>(range.row)];
        const int kept = std::clamp(setting, range.lowest, range.highest);
        // The log line needs the old value, so it is written before the setting is overwritten.
        if (kept != setting) {
            FailureReporter::log(QStringLiteral("Design file: %1 %2 kept to %3")
                                     .arg(DesignStore::parameterName(range.row))
                                     .arg(setting)
                                     .arg(kept));
            setting = kept;
        }
    }
}

}  // namespace

// Changes nothing, so it can judge a design that is already in use. The order matters: the length
// is accepted before stations are compared with it, and the stations are known to lie on the hull
// before they are compared with each other.
QString DesignFileValues::valuesFault(const std::array<int, 61>& values, const QString& holder, Units units)
{
    const auto mm = [units](int v) { return measure(v, Kind::Length, units); };
    const int length = values[DesignStore::iLength];
    // The leading colons are needed: the member lengthFault, which takes only the length, would
    // otherwise hide the helper with three parameters.
    if (const QString fault = ::lengthFault(length, holder, units); !fault.isEmpty())
        return fault;
    if (const QString fault = outlineFault(values, holder); !fault.isEmpty())
        return fault;
    // The bow at 0 and the stern at the full length both count as on the hull; on a hull of 5000
    // mm, station 5000 passes and 5001 does not.
    for (const int row : stationRows) {
        const int station = values[static_cast<size_t>(row)];
        if (station < 0 || station > length)
            return QStringLiteral("%1 puts %2, a station outside the hull (0 to %3).")
                .arg(holder, stationOf(values, row, units), mm(length));
    }
    // The largest section, the widest waterline and the greatest draft lie in
    // the water: ahead of the entry the waterline has no width to be widest
    // at (its plane's area turns negative) and the keel no draft.
    const int enter = values[DesignStore::iEnter];
    const int leave = values[DesignStore::iLeave];
    const struct {
        int row;
        const char* what;
    } inTheWater[] = {{DesignStore::iCA_LocMaxArea, "the largest area"},
                      {DesignStore::iWtrLnLocMaxWth, "its greatest width"},
                      {DesignStore::iRockLocMaxDrft, "the greatest draft"}};
    // Both comparisons are strict. With an entry at 50 and a leave at 4900, a greatest draft at
    // 2500 passes and one at 50 is refused. An entry at or behind the leave fails here too, since
    // no station can lie between them.
    for (const auto& inside : inTheWater) {
        const int at = values[static_cast<size_t>(inside.row)];
        if (!(enter < at && at < leave))
            return QStringLiteral("%1 puts %2, %3 and %4; the waterline must enter before %5 and leave after it.")
                .arg(holder, stationOf(values, DesignStore::iEnter, units), stationOf(values, inside.row, units),
                     stationOf(values, DesignStore::iLeave, units), QLatin1String(inside.what));
    }
    // Heights and widths, mm, within the range a design may hold.
    for (const DesignRanges::Row& range : DesignRanges::rows) {
        const int size = values[static_cast<size_t>(range.row)];
        // The bounds themselves are allowed. Rows are taken in the order of the shared table, so
        // of several bad sizes the first in that table is the one named.
        if (size < range.held.least || size > range.held.greatest)
            return QStringLiteral("%1 gives %2; the program works with %3 to %4.")
                .arg(holder, value(values, range.row, units), mm(range.held.least).chopped(3),
                     mm(range.held.greatest));
    }
    for (const int first : shapeFactorRows) {
        // The four factors of a curve lie in consecutive rows, so a new curve needs only its first
        // row in shapeFactorRows. A factor of 0 is caught here, before a curve divides by it.
        for (int row = first; row < first + 4; ++row) {
            const int factor = values[static_cast<size_t>(row)];
            if (factor < 1)
                return QStringLiteral("%1 gives %2 as %3; the program works with shape factors of 1 and more.")
                    .arg(holder, wordsFor(row), number(factor));
        }
    }
    // Uses the area kind, so the text quotes square units where the checks above quote lengths. An
    // area of exactly 0 is refused as well.
    if (values[DesignStore::iCA_MaxArea] <= 0)
        return QStringLiteral("%1 gives %2 of %3; the program works with largest areas above %4.")
            .arg(holder, wordsFor(DesignStore::iCA_MaxArea),
                 measure(values[DesignStore::iCA_MaxArea], Kind::Area, units), measure(0, Kind::Area, units));
    return QString();
}

namespace {

// The deck line runs from bow to stern through its points in their order.
QString deckOrderFault(const QList<QPoint>& deck)
{
    // Starts at the second point, so an empty list and a single point pass. Equal stations pass
    // too. With stations 100, 300 and 200 the fault is found at index 2 and reported as point 3.
    for (int i = 1; i < deck.size(); ++i) {
        if (deck[i].x() < deck[i - 1].x())
            return QStringLiteral("The file puts deck point %1 ahead of the deck point before it.").arg(i + 1);
    }
    return QString();
}

// A tweak has no curve without points: switched on without any, it reads as
// off.
void switchOffEmptyTweak(std::array<int, 61>& values, int inUseRow, const QList<QPoint>& points)
{
    // Only a switch of exactly 1 is turned off; other values stay as they are. The reference makes
    // the change land in the caller's values.
    int& inUse = values[static_cast<size_t>(inUseRow)];
    if (inUse == 1 && points.isEmpty()) {
        FailureReporter::log(QStringLiteral("Design file: %1 1 without tweak points kept to 0")
                                 .arg(DesignStore::parameterName(inUseRow)));
        inUse = 0;
    }
}

}  // namespace

// Passes the fixed holder and the file's millimetres on to the helper, so a reader that asks early
// gets the same text that admit would give.
QString DesignFileValues::lengthFault(int length)
{
    return ::lengthFault(length, QStringLiteral("The design file"), Units::AsTheFileHoldsThem);
}

QString DesignFileValues::pointOffHull(const QString& holder, const QString& what, int number, int station,
                                       int length)
{
    // Both ends of the hull are allowed, as for the stations in valuesFault.
    if (station >= 0 && station <= length)
        return QString();
    // The parameter called number hides the method of that name, hence the class prefix in the
    // last call. The calls to arg fill the lowest place markers left, so their order must follow
    // the numbering of the text.
    return QStringLiteral("%1 puts %2 %3 at station %4 mm, outside the hull (0 to %5 mm).")
        .arg(holder, what)
        .arg(number)
        .arg(DesignFileValues::number(station), DesignFileValues::number(length));
}

QString DesignFileValues::pointsOffHull(const QString& holder, const DesignFileContent& content)
{
    // Takes the length as given and does not judge it; a length below 0 would put every point off
    // the hull.
    const int length = content.values[DesignStore::iLength];
    // Holds references to the lists, so no points are copied. The order of the entries decides
    // which fault is named first: deck, then rocker, then seam width.
    const struct {
        const QList<QPoint>& points;
        QString what;
    } lists[] = {{content.deck, QStringLiteral("deck point")},
                 {content.rocker, QStringLiteral("rocker tweak point")},
                 {content.seamWidth, QStringLiteral("seam width tweak point")}};
    // A design's points are named as its windows show them, in centimetres.
    for (const auto& list : lists) {
        // Points are counted from 0 here and named from 1, so the point at index 0 is reported as
        // number 1.
        for (int k = 0; k < list.points.size(); ++k) {
            const int station = list.points[k].x();
            if (station < 0 || station > length)
                return QStringLiteral("%1 puts %2 %3 at station %4, outside the hull (0 to %5).")
                    .arg(holder, list.what)
                    .arg(k + 1)
                    .arg(MeasureText::centimetres(station), MeasureText::centimetres(length));
        }
    }
    return QString();
}

// Works on the caller's content directly. Adjustments made before a fault is found stay in it, so
// after a refusal the content is no longer exactly what the file held.
QString DesignFileValues::admit(DesignFileContent& content)
{
    std::array<int, 61>& values = content.values;
    if (const QString fault = lengthFault(values[DesignStore::iLength]); !fault.isEmpty())
        return fault;
    // The adjustments come before valuesFault, so the ranges are applied to the values the program
    // will keep: a width that rounding lifts past its upper bound is refused.
    makeWidthsEven(values);
    if (const QString fault = outlineFault(values, QStringLiteral("The design file")); !fault.isEmpty())
        return fault;
    clampFamilies(values);
    switchOffEmptyTweak(values, DesignStore::iTwkSmWthInUse, content.seamWidth);
    switchOffEmptyTweak(values, DesignStore::iTwkRockInUse, content.rocker);
    // Goes over the length and the outline codes a second time, which costs little and keeps
    // valuesFault complete for callers that do not come through admit.
    if (const QString fault = valuesFault(values, QStringLiteral("The design file"), Units::AsTheFileHoldsThem);
        !fault.isEmpty())
        return fault;
    return deckOrderFault(content.deck);
}

QString DesignFileValues::wordsFor(int row)
{
    for (const RowWords& w : rowWords) {
        if (w.row == row)
            return QLatin1String(w.words);
    }
    for (const RowWords& w : curveWords) {
        // A curve covers its first row and the three after it: the row after iRock_B gives 1 + 1,
        // so "shape factor 2 of the rocker".
        if (row >= w.row && row < w.row + 4)
            return QStringLiteral("shape factor %1 of %2").arg(row - w.row + 1).arg(QLatin1String(w.words));
    }
    return DesignStore::parameterName(row);
}

QString DesignFileValues::number(const QString& whole)
{
    const bool hasSign = whole.startsWith(QLatin1Char('-')) || whole.startsWith(QLatin1Char('+'));
    const QString digits = hasSign ? whole.mid(1) : whole;
    // An empty text, a lone sign and text with any other character come back untouched, so a
    // refusal can quote whatever stood in the file. Working on characters and not on an int allows
    // numbers too long for any integer type.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return whole;
    if (digits.size() < 5)
        return whole;
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For "49100150"
        // that is before index 2, with six left, and before index 5, with three left, giving
        // "49,100,150".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    // The sign was set aside so that it does not count as a digit: "-12345" becomes "-12,345".
    return hasSign ? whole.left(1) + grouped : grouped;
}

QString DesignFileValues::number(qint64 whole)
{
    return number(QString::number(whole));
}
