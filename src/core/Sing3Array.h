#pragma once

#include "core/RecordColumns.h"

// Three parallel columns of single-precision reals, rows 0 to uBound: the
// outline of one hull station as x, y and a third value per point. The
// writes and reads report their own failure ("Exception: Sing3Array METHOD",
// logged and shown) and return normally; failed reads give 0. Resizing passes
// its failure on to the caller.
class Sing3Array {
public:
    Sing3Array() = default;
    virtual ~Sing3Array() = default;

    // Rows 0 to lastIndex, new rows 0 (-1: empty).
    virtual void myRedim(int lastIndex);
    virtual void set(int i, float v1, float v2, float v3);
    virtual void set3(int i, float v3);
    virtual float get1(int i) const;
    virtual float get2(int i) const;
    virtual float get3(int i) const;
    virtual int uBound() const;
    virtual int numElement() const;

protected:
    RecordColumns<float, float, float> rows;
};
