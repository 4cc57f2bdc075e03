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
        set(16, "580");   // SeamMaxWth
        set(22, "540");   // WtrLnMaxWth
        set(32, "330");   // SeamHtBow
        set(33, "150");   // SeamHtLow
        set(34, "180");   // SeamHtStern
        set(41, "140");   // RockMaxDrft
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
    ProFile& deckPoint(int i, int station, int height)
    {
        set(87 + 2 * i, QString::number(station));
        return set(88 + 2 * i, QString::number(height));
    }

    QString text(const char* lineEnd = "\r") const { return lines.join(QLatin1String(lineEnd)) + QLatin1String(lineEnd); }

    QStringList lines;
};
