#pragma once

#include "core/RecordColumns.h"

// Two parallel columns of single-precision reals, rows 0 to uBound: a polygon
// of world x (column 1) and world y (column 2). Each operation shows its own
// failure ("Exception:TwoSingleArray:METHOD") and returns normally; failed
// reads give 0.
class TwoSingleArray {
public:
    TwoSingleArray() = default;
    // Rows 0 to lastIndex, all 0 (-1: empty).
    explicit TwoSingleArray(int lastIndex);
    virtual ~TwoSingleArray() = default;

    virtual void set(int i, float x, float y);
    virtual float get1(int i) const;
    virtual float get2(int i) const;
    virtual int uBound() const;
    virtual int numElement() const;
    // Rows 0 to lastIndex, new rows 0 (-1: empty); a failure passes on to the
    // caller.
    virtual void myRedim(int lastIndex);

protected:
    RecordColumns<float, float> rows;
};
