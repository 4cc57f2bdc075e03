/*
 * Steps in whole centimetres from an adjusted start to an adjusted end and stores each station in
 * millimetres.
 */
#include "output/SectionRange.h"

#include <algorithm>

namespace {

constexpr int LongestInterval = 200;

}  // namespace

QVector<int> SectionRange::stations(int start, int end, int interval, int lengthMM)
{
    QVector<int> out;
    const int C = lengthMM / 10;
    // A step of 0 would keep the loop from ending.
    if (interval < 1)
        return out;
    // Length 5000, start 0, end 500 and interval 30 give 300, 600 ... 4800.
    const int first = start == 0 ? (end < interval ? 1 : interval) : start;
    const int last = end >= C ? C - 1 : end;
    for (int p = first; p <= last; p += interval)
        out << 10 * p;
    return out;
}

int SectionRange::startMax(int lengthMM)
{
    return lengthMM / 10 - 1;
}

int SectionRange::endMax(int lengthMM)
{
    return lengthMM / 10;
}

int SectionRange::intervalMax(int lengthMM)
{
    return std::min(lengthMM / 50, LongestInterval);
}
