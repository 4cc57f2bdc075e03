/*
 * Each call builds its list window on the stack and runs it modally, so the call returns only
 * after the window has closed.
 */
#include "core/widgets/WidgetRecordListWindows.h"

#include "core/widgets/winShowArray2S.h"
#include "core/widgets/winShowArray3S.h"
#include "core/widgets/winShowArray4S.h"

void WidgetRecordListWindows::showTwoSingle(const TwoSingleArray& rows)
{
    winShowArray2S(rows).exec();
}

void WidgetRecordListWindows::showThreeSingle(const Sing3Array& rows)
{
    winShowArray3S(rows).exec();
}

void WidgetRecordListWindows::showFourSingle(const Sing4Array& rows)
{
    winShowArray4S(rows).exec();
}
