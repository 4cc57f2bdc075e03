#pragma once

#include <QVector>

// The stations that a section range selects. Start, end and interval are
// whole centimetres from the bow; the stations come back in millimetres,
// increasing. The bow tip has no section: a start of 0 begins one interval
// aft of it, or at 1 cm when the end lies closer to the bow than one
// interval. The stern tip has none either: an end at the hull's whole
// centimetres stops one centimetre before it. The count of the range is the
// number of these stations, so the list and its count never disagree.
class SectionRange {
public:
    static QVector<int> stations(int start, int end, int interval, int lengthMM);

    // The limits of the range fields for a hull length (mm): the start runs
    // 0 to C - 1, the end 1 to C, the interval 1 to the smaller of a fifth
    // of C and 200, with C the whole centimetres of the length.
    static int startMax(int lengthMM);
    static int endMax(int lengthMM);
    static int intervalMax(int lengthMM);
};
