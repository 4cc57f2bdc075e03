#pragma once

#include <QString>
#include <QStringList>

// An older professional design file written line by line: 91 + 2n lines, the
// tag on line 1, every line a value the test may replace.
class ProFile {
public:
    explicit ProFile(int deckPoints = 0)
    {
        lines.fill(QStringLiteral("0"), 91 + 2 * deckPoints);
        set(1, "ZelvanaPro");
        set(2, "Old Boat");
        set(3, "200");    // Enter
        set(4, "4950");   // Leave
        set(5, "5000");   // Length
        set(6, "3200");   // CA_LocMaxArea
        set(7, "51000");  // CA_MaxArea
        setFour(8, "26", "91", "86", "38");    // CA_B to CA_S
        set(16, "580");   // SeamMaxWth
        set(17, "3200");  // SeamLocMaxWth: the seam widest aft of the waterline's widest
        setFour(18, "50", "170", "90", "55");  // SeamWth_B to SeamWth_S
        set(22, "540");   // WtrLnMaxWth
        set(23, "3000");  // WtrLnLocMaxWth: in the water, as every hull's is
        setFour(24, "35", "145", "85", "50");  // WtrLnWth_B to WtrLnWth_S
        set(32, "330");   // SeamHtBow
        set(33, "150");   // SeamHtLow
        set(34, "180");   // SeamHtStern
        setFour(36, "60", "80", "220", "50");  // SeamHt_B to SeamHt_S
        set(40, "2700");  // RockLocMaxDrft: in the water, as every hull's is
        set(41, "140");   // RockMaxDrft
        setFour(42, "50", "140", "140", "130"); // Rock_B to Rock_S
        set(61, "10");    // deck softness: straight between the points
        set(73, "an older note");
        set(86, QString::number(deckPoints));
    }

    ProFile& set(int line, const QString& text)
    {
        lines[line - 1] = text;
        return *this;
    }
    ProFile& set(int line, const char* text) { return set(line, QLatin1String(text)); }
    // Four lines from the first: the shape factors of one curve.
    ProFile& setFour(int first, const char* a, const char* b, const char* c, const char* d)
    {
        return set(first, a).set(first + 1, b).set(first + 2, c).set(first + 3, d);
    }
    ProFile& deckPoint(int i, int station, int height)
    {
        set(87 + 2 * i, QString::number(station));
        return set(88 + 2 * i, QString::number(height));
    }

    QString text(const char* lineEnd = "\r") const { return lines.join(QLatin1String(lineEnd)) + QLatin1String(lineEnd); }

    QStringList lines;
};
