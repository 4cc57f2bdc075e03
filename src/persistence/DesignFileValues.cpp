#include "persistence/DesignFileValues.h"

#include "core/WriteReadCore.h"

namespace {

// Design store rows that are stations, mm from the bow.
constexpr int stationRows[] = {WriteReadCore::iEnter,        WriteReadCore::iLeave,         WriteReadCore::iCA_LocMaxArea,
                               WriteReadCore::iSeamLocMaxWth, WriteReadCore::iWtrLnLocMaxWth, WriteReadCore::iSeamLocHtLow,
                               WriteReadCore::iRockLocMaxDrft};

// Heights and widths, mm, with the widest range the program's fields accept
// for each.
struct Range {
    int row;
    int lowest;
    int highest;
};
constexpr Range sizeRanges[] = {
    {11, 100, 9900}, // SeamMaxWth
    {17, 100, 9900}, // WtrLnMaxWth
    {22, 10, 600},   // SeamHtBow
    {24, 10, 600},   // SeamHtLow
    {25, 10, 600},   // SeamHtStern
    {31, 10, 500},   // RockMaxDrft
    {38, 0, 20},     // MinSeamHalf
    {45, 0, 20},     // MinKeelHalf
};

QString value(const std::array<int, 61>& values, int row)
{
    return QStringLiteral("%1 %2 mm").arg(WriteReadCore::parameterName(row)).arg(values[static_cast<size_t>(row)]);
}

}  // namespace

QString DesignFileValues::inconsistency(const std::array<int, 61>& values)
{
    const int length = values[WriteReadCore::iLength];
    for (const int row : stationRows) {
        const int station = values[static_cast<size_t>(row)];
        if (station < 0 || station > length)
            return QStringLiteral("The design file gives %1, a station outside the hull (0 to %2 mm).")
                .arg(value(values, row))
                .arg(length);
    }
    const int enter = values[WriteReadCore::iEnter];
    const int largestArea = values[WriteReadCore::iCA_LocMaxArea];
    const int leave = values[WriteReadCore::iLeave];
    if (!(enter < largestArea && largestArea < leave))
        return QStringLiteral("The design file gives %1, %2 and %3; the waterline must enter before the largest "
                              "area and leave after it.")
            .arg(value(values, WriteReadCore::iEnter), value(values, WriteReadCore::iCA_LocMaxArea),
                 value(values, WriteReadCore::iLeave));
    for (const Range& range : sizeRanges) {
        const int size = values[static_cast<size_t>(range.row)];
        if (size < range.lowest || size > range.highest)
            return QStringLiteral("The design file gives %1; the program works with %2 to %3 mm.")
                .arg(value(values, range.row))
                .arg(range.lowest)
                .arg(range.highest);
    }
    return QString();
}
