/*
 * Fills the two-column list window while constructing it; column 1 reads get1 and the other column
 * get2.
 */
#include "core/widgets/winShowArray2S.h"

#include "core/TwoSingleArray.h"

winShowArray2S::winShowArray2S(const TwoSingleArray& rows, QWidget* parent)
    : ArrayListWindow({QStringLiteral("Show Array Two Single"), true, 2, 360}, parent)
{
    fill(rows.uBound(), [&rows](int column, int i) { return double(column == 1 ? rows.get1(i) : rows.get2(i)); },
         rows.sNameForDebug);
}
