/*
 * Fills the four-column list window while constructing it, handing the column number straight to
 * the array's get.
 */
#include "core/widgets/winShowArray4S.h"

#include "core/Sing4Array.h"

winShowArray4S::winShowArray4S(const Sing4Array& rows, QWidget* parent)
    : ArrayListWindow({QStringLiteral("Show Array Four Single"), true, 4, 363}, parent)
{
    fill(rows.uBound(), [&rows](int column, int i) { return double(rows.get(column, i)); }, rows.sNameForDebug);
}
