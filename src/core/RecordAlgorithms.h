#pragma once

#include <QString>

#include <optional>

// The orderings and scans that every record container shares. Each works on
// row indices through the accessors it is given, so one container can read its
// keys through its own reporting getters and another straight from a column,
// and every container gets the same results.
namespace RecordAlgorithms {

// The three-way comparison of the text keys: capital and small letters alike.
inline int compareTexts(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The strict order and the sameness of text keys, capital and small letters alike.
inline bool textLess(const QString& a, const QString& b)
{
    return compareTexts(a, b) < 0;
}

inline bool sameText(const QString& a, const QString& b)
{
    return compareTexts(a, b) == 0;
}

inline int compareInts(int a, int b)
{
    return (a > b) - (a < b);
}

// Shell sort with halving gaps over rows 0 to last. less(j, k) compares the
// keys of rows j and k strictly; exchange(j, k) swaps the two whole rows. Rows
// with equal keys are never exchanged with each other, but a long-gap exchange
// can carry a row past its equal, so the order is not stable.
template <typename Less, typename Exchange>
void shellSort(int last, Less less, Exchange exchange)
{
    for (int gap = (last + 1) / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= last; ++i) {
            for (int j = i, k = i - gap; k >= 0 && less(j, k); j = k, k -= gap)
                exchange(k, j);
        }
    }
}

// Moves row i (0 <= i <= last, last >= 1) to its place among rows that are
// otherwise ascending, by exchanges with its neighbours, and returns its new
// index. keyAt(r) reads a key; less(a, b) is the strict order of two keys;
// swap(a, b) exchanges two rows. Every comparison is against the key the row
// had at the start, so among equal keys the row moves as little as it can.
template <typename KeyAt, typename Less, typename Swap>
int putInOrder(int i, int last, KeyAt keyAt, Less less, Swap swap)
{
    const auto key = keyAt(i);
    bool towardEnd = false;
    if (i == 0) {
        if (!less(keyAt(1), key))
            return 0;
        towardEnd = true;
    } else if (i == last) {
        if (!less(key, keyAt(last - 1)))
            return last;
    } else {
        const auto before = keyAt(i - 1);
        const auto after = keyAt(i + 1);
        if (less(key, before))
            towardEnd = false;
        else if (less(after, key))
            towardEnd = true;
        else
            return i;
    }
    if (towardEnd) {
        do {
            swap(i, i + 1);
            ++i;
        } while (i < last && less(keyAt(i + 1), key));
    } else {
        do {
            swap(i, i - 1);
            --i;
        } while (i > 0 && less(key, keyAt(i - 1)));
    }
    return i;
}

// Codes of the nearest-value search.
enum NearestCode {
    exactMatch = 0,   // below holds the first row with the target
    nothingBelow = -1,
    onlyBelow = 1,
    bothSides = 2,
    noRows = -2,
};

// Nearest-value search in rows of any order, from row first to last. The lower
// bound starts at lowerStart and a row becomes it only when it compares above
// it; the upper bound starts at upperStart, or above every value when that is
// empty. Only the outputs the code names are written (see NearestCode), except
// that copyAboveOnNothingBelow writes what above holds into below on code -1.
// compare(a, b) is a three-way comparison.
template <typename T, typename ValueAt, typename Compare>
int nearestValue(int first, int last, const T& target, ValueAt valueAt, Compare compare, const T& lowerStart,
                 const std::optional<T>& upperStart, bool copyAboveOnNothingBelow, int& below, int& above)
{
    if (last < first)
        return noRows;
    T lower = lowerStart;
    std::optional<T> upper = upperStart;
    bool upperMoved = false;
    for (int i = first; i <= last; ++i) {
        const T v = valueAt(i);
        const int toTarget = compare(v, target);
        if (toTarget == 0) {
            below = i;
            return exactMatch;
        }
        if (toTarget < 0 && compare(v, lower) > 0) {
            lower = v;
            below = i;
        }
        if (toTarget > 0 && (!upper || compare(v, *upper) < 0)) {
            upper = v;
            upperMoved = true;
            above = i;
        }
    }
    if (compare(lower, lowerStart) == 0) {
        if (copyAboveOnNothingBelow)
            below = above;
        return nothingBelow;
    }
    const bool upperAtStart = upperStart ? compare(*upper, *upperStart) == 0 : !upperMoved;
    return upperAtStart ? onlyBelow : bothSides;
}

// The search of the integer containers: its bounds start at -1999999999 and
// 1999999999, so a row holding either can never become a bound.
template <typename ValueAt>
int nearestInt(int first, int last, int target, ValueAt valueAt, int& below, int& above)
{
    return nearestValue<int>(first, last, target, valueAt, compareInts, -1999999999, std::optional<int>(1999999999),
                             false, below, above);
}

// The search of the text containers: the lower bound starts at the empty text
// (so an empty row text never becomes it), the upper bound above every text;
// when nothing lies below, below takes what above holds.
template <typename ValueAt>
int nearestText(int first, int last, const QString& target, ValueAt valueAt, int& below, int& above)
{
    return nearestValue<QString>(first, last, target, valueAt, compareTexts, QString(), std::nullopt, true, below,
                                 above);
}

// The first other row holding the key of row i: rows 0 to i - 1 first, tested
// with matchBefore(r), then rows i + 1 to last with matchAfter(r); -1 if none.
template <typename MatchBefore, typename MatchAfter>
int firstOtherMatch(int i, int last, MatchBefore matchBefore, MatchAfter matchAfter)
{
    for (int r = 0; r < i; ++r) {
        if (matchBefore(r))
            return r;
    }
    for (int r = i + 1; r <= last; ++r) {
        if (matchAfter(r))
            return r;
    }
    return -1;
}

// Removes, from the last row down to row 0, every row for which doomed(r)
// holds. Walking from the end, a removal moves only rows already visited.
template <typename Doomed, typename Remove>
void removeFromEnd(int last, Doomed doomed, Remove remove)
{
    for (int r = last; r >= 0; --r) {
        if (doomed(r))
            remove(r);
    }
}

}  // namespace RecordAlgorithms
