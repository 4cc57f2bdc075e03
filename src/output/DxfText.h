#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a DXF file as they are written: group codes and values, one
// per line, numbers in the C locale in the shortest text that reads back as
// the same double, every line ended by CR LF.
class DxfText {
public:
    void line(const QString& text);
    // A group code and its value line.
    void pair(const QString& code, const QString& value);
    void pair(const QString& code, double value);
    void pair(const QString& code, int value);

    int lineCount() const { return lines.size(); }
    const QStringList& allLines() const { return lines; }
    QByteArray bytes() const;

    // The shortest C-locale text of the number that reads back exactly; a
    // negative zero is written as "0".
    static QString number(double value);

private:
    QStringList lines;
};
