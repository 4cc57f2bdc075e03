/*
 * Builds the rule report from one table of texts. The same entries serve as the message for a
 * single rule code and as the lines of the explanation, so the wording and numbering agree in
 * both.
 */
#include "windows/RockerRuleReport.h"

#include <QStringList>

namespace {

// The rules by code, 1 to 9; the report's message adds where the curve
// breaks one.
const char* const Rules[] = {
    "1. Curve extends in front of the bow seam",
    "2. Curve extends aft of the stern seam",
    "3. Curve in front of enter point extends above seam",
    "4. Curve aft of leave point extends above seam",
    "5. Curve in front of enter point extends below waterline",
    "6. Curve aft of leave point extends below waterline",
    "7. Curve extends below the deepest draft",
    "8. Curve between enter and leave points extends above waterline",
    "9. Bizarre overlap",
};

}  // namespace

QString RockerRuleReport::message(int code, int station)
{
    // This test keeps the table index in bounds, as code 7 reads Rules[6]. A code outside 1 to 9
    // gets the no-errors text, and its station is ignored.
    if (code < 1 || code > 9)
        return QStringLiteral("No errors are found. ");
    return QLatin1String(Rules[code - 1]) + QStringLiteral(" in the vicinity of location ") + QString::number(station);
}

QString RockerRuleReport::explanation()
{
    QString text = QStringLiteral("The tweaked rocker curve is reviewed for the following errors.\n\n");
    for (const char* rule : Rules)
        text += QLatin1String(rule) + QLatin1Char('\n');
    return text;
}

// The message has no line break of its own, so the two added here end it and leave the empty line.
QString RockerRuleReport::report(int code, int station)
{
    return message(code, station) + QStringLiteral("\n\n") + explanation();
}
