#include "core/widgets/winShowArray3S.h"

#include "core/FailureReporter.h"
#include "core/Sing3Array.h"

winShowArray3S::winShowArray3S(const Sing3Array& rows, QWidget* parent)
    : ArrayListWindow({QStringLiteral("Show Array Three Single"), false, 3, 360}, parent)
{
    // This window reports its own failure and is shown with what it holds.
    try {
        fill(rows.uBound(), [&rows](int column, int i) { return double(rows.get(column, i)); }, rows.sNameForDebug);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winShowThreeSingle Constructor"));
    }
}
