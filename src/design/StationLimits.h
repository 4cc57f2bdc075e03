#pragma once

#include <QString>

#include <functional>

class DesignParts;

// The range each station a design window's field sets may take, with the
// design's other stations as the store holds them. Inside it the design's
// consistency rule (Kayak::LocationConsistent) moves no station: neither the
// one edited nor any the user did not touch. Every window that shows the
// field holds it to this one range, and a value typed past a limit that
// another station sets is held at that limit and told, naming the station.
class StationLimits {
public:
    // The hull's length is held as a station is: past the stations along
    // the hull, which the consistency rule would otherwise send to the
    // hull's middle (the window holds it past the leave or the largest area
    // first, by its own step). The profile and the plan view keep the leave
    // (Length); the curve of areas moves the leave with a shorter hull, so
    // the stations inside the waterline hold it too (LengthLeaveFollows).
    enum class Station {
        Enter,
        Leave,
        LargestArea,
        WidestSeam,
        WidestWaterline,
        LowestSeam,
        DeepestDraft,
        Length,
        LengthLeaveFollows
    };

    // A value of the design store, by its row.
    using Stored = std::function<int(int)>;
    // The design's own "now" store.
    static Stored of(const DesignParts& design);

    struct Limit {
        int value = 0;
        // The sentence naming what sets the limit: "The waterline's leave has
        // to stay 2 cm past the station of the greatest section area, at
        // 320 cm."; empty for a limit of the field's own range (the hull's
        // ends, the waterline's least length), which the field itself holds.
        QString why;
    };
    struct Range {
        Limit least;
        Limit most;
    };

    // The station's range, mm.
    static Range range(Station station, const Stored& stored);
    // The range the station's field itself holds a typed value to, as its
    // window opens it and the field clamps: the hull's ends and the
    // waterline's least length, not the stations inside it, whose limits
    // the commit holds and tells.
    static Range fieldRange(Station station, const Stored& stored);
    // The value, mm, a window commits for the value given: the value itself
    // inside the range, else the limit it passed. A limit another station
    // sets is told with the value typed, for the command committing it; the
    // field's own limits are the field's to hold.
    static int held(Station station, int value, const Stored& stored);
};
