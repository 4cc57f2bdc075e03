#pragma once

class ArrowLimited;
class EditField_PosInteger;

// The start and stop stations of a drawn range, each a field with its
// arrows, kept in order: an end moved past the other carries that one along.
class StationRangeEnds {
public:
    StationRangeEnds(EditField_PosInteger& efStart, ArrowLimited& laStart, EditField_PosInteger& efStop,
                     ArrowLimited& laStop);

    // A start typed past the stop raises the stop to it.
    void startTyped() const;
    // A stop typed below the start lowers the start to one below it.
    void stopTyped() const;
    // A stop stepped below the start lowers the start to it.
    void stopStepped() const;

private:
    EditField_PosInteger& efStart;
    ArrowLimited& laStart;
    EditField_PosInteger& efStop;
    ArrowLimited& laStop;
};
