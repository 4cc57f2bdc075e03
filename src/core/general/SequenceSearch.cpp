#include "core/general/SequenceSearch.h"

namespace GeneralMethods {

int iLastSliceToDraw(int a, int b, int c)
{
    if (c == 0)
        return a;
    // Worked in 64 bits: b - a and its quotient by -1 can leave the int range,
    // while the result always lies between a and b.
    const qint64 span = qint64(b) - qint64(a);
    return int(qint64(a) + qint64(c) * (span / qint64(c)));
}

int FindInSortedArray(const QList<int>& values, int v)
{
    qsizetype low = 0;
    qsizetype high = values.size() - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const int probe = values[middle];
        if (probe == v)
            return int(middle);
        if (probe > v)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

}  // namespace GeneralMethods
