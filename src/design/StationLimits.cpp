#include "design/StationLimits.h"

#include "controls/HeldEntry.h"
#include "core/DesignStoreIndex.h"
#include "core/MeasureText.h"
#include "design/Kayak.h"
#include "geometry/DesignParts.h"
#include "persistence/DesignFileLayout.h"

#include <vector>

namespace {

using enum DesignStore::Index;
using Limit = StationLimits::Limit;

// The stations inside the waterline the consistency rule keeps clear of its
// ends: each with the gap, mm, it keeps from the entry and from the leave,
// and its name. The rule keeps the greatest section area strictly more than
// 1 cm before the leave: 2 cm on the centimetre grid the fields show.
struct InsideWaterline {
    int row;
    int fromEnter;
    int fromLeave;
    const char* name;
};
constexpr InsideWaterline insideWaterline[] = {
    {iRockLocMaxDrft, 10, 10, "the station of the greatest draft"},
    {iWtrLnLocMaxWth, 10, 10, "the station of the waterline's greatest width"},
    {iCA_LocMaxArea, 10, 20, "the station of the greatest section area"},
};

QString gap(int mm)
{
    return MeasureText::centimetres(mm);
}

// The nearer of the field's own limit and the limits the other stations
// set: the greatest for a least, the smallest for a most. A tie names the
// station, whose limit is the one a typed value meets.
Limit nearest(const Limit& own, const std::vector<Limit>& set, bool least)
{
    Limit out = own;
    for (const Limit& limit : set) {
        if (least ? limit.value >= out.value : limit.value <= out.value) {
            if (limit.value != out.value || out.why.isEmpty())
                out = limit;
        }
    }
    return out;
}

}  // namespace

StationLimits::Stored StationLimits::of(const DesignParts& design)
{
    return [&design](int row) { return design.storedNow(row); };
}

StationLimits::Range StationLimits::fieldRange(Station station, const Stored& stored)
{
    const int length = stored(iLength);
    const int enter = stored(iEnter);
    const int leave = stored(iLeave);
    switch (station) {
    case Station::Enter:
        return {{10, QString()}, {leave - 200, QString()}};
    case Station::Leave:
        return {{enter + 200, QString()}, {length - 10, QString()}};
    case Station::LargestArea:
        return {{enter + 20, QString()}, {leave - 20, QString()}};
    case Station::WidestWaterline:
    case Station::DeepestDraft:
        return {{enter + 100, QString()}, {leave - 100, QString()}};
    case Station::WidestSeam:
        return {{100, QString()}, {leave - 100, QString()}};
    case Station::LowestSeam:
        return {{100, QString()}, {length - 100, QString()}};
    case Station::Length:
    case Station::LengthLeaveFollows:
        return {{Kayak::leastLength, QString()}, {DesignFileLayout::maxLength, QString()}};
    }
    return {};
}

StationLimits::Range StationLimits::range(Station station, const Stored& stored)
{
    const Range own = fieldRange(station, stored);
    const int length = stored(iLength);
    switch (station) {
    case Station::Enter: {
        std::vector<Limit> set;
        for (const InsideWaterline& s : insideWaterline)
            set.push_back({stored(s.row) - s.fromEnter,
                           QStringLiteral("The waterline's entry has to stay %1 before %2, at %3.")
                               .arg(gap(s.fromEnter), QLatin1String(s.name), MeasureText::centimetres(stored(s.row)))});
        return {own.least, nearest(own.most, set, false)};
    }
    case Station::Leave: {
        std::vector<Limit> set;
        for (const InsideWaterline& s : insideWaterline)
            set.push_back({stored(s.row) + s.fromLeave,
                           QStringLiteral("The waterline's leave has to stay %1 past %2, at %3.")
                               .arg(gap(s.fromLeave), QLatin1String(s.name), MeasureText::centimetres(stored(s.row)))});
        // The rule keeps the waterline at least a third of the hull long: on
        // the centimetre grid, the first whole centimetre past a third.
        const int third = (length / 3 + 9) / 10 * 10;
        set.push_back({third, QStringLiteral("The waterline's leave has to reach a third of the hull's length "
                                             "(%1), at %2.")
                                  .arg(MeasureText::centimetres(length), MeasureText::centimetres(third))});
        return {nearest(own.least, set, true), own.most};
    }
    case Station::Length:
    case Station::LengthLeaveFollows: {
        // The lowest seam's field keeps it 10 cm inside the hull. (The
        // leave's limit and the largest area's are each window's own step
        // before this hold.)
        std::vector<Limit> set = {
            {stored(iSeamLocHtLow) + 100,
             QStringLiteral("The length has to reach 10 cm past the station of the lowest seam height, at %1.")
                 .arg(MeasureText::centimetres(stored(iSeamLocHtLow)))}};
        if (station == Station::LengthLeaveFollows) {
            // The leave follows the hull to 1 cm inside it; the stations
            // inside the waterline keep clear of the leave as the rule keeps
            // them, the seam's widest clear of the hull's end as the lowest
            // seam's rule does, on the centimetre grid.
            const InsideWaterline widestSeam = {iSeamLocMaxWth, 0, 0, "the station of the seam's greatest width"};
            for (const InsideWaterline& s : {insideWaterline[0], insideWaterline[1], widestSeam})
                set.push_back({stored(s.row) + 20, QStringLiteral("The length has to reach 2 cm past %1, at %2.")
                                                       .arg(QLatin1String(s.name),
                                                            MeasureText::centimetres(stored(s.row)))});
        }
        return {nearest(own.least, set, true), own.most};
    }
    default:
        // The other stations' fields keep inside the range the rule keeps
        // them in: their own range is all.
        return own;
    }
}

int StationLimits::held(Station station, int value, const Stored& stored)
{
    const Range r = range(station, stored);
    const Limit* passed = value < r.least.value ? &r.least : value > r.most.value ? &r.most : nullptr;
    if (!passed)
        return value;
    if (!passed->why.isEmpty())
        HeldEntry::hold(value / 10.0, passed->value / 10.0, QStringLiteral("cm"), passed->why);
    return passed->value;
}
