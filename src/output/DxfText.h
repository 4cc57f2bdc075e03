#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a DXF file as they are written: group codes and values, one
// per line, numbers in the C locale in the shortest text that reads back as
// the same double, every line ended by CR LF. The text is kept as the file's
// bytes, so a file of many faces costs one growing buffer, not a string per
// line.
class DxfText {
public:
    void line(const QString& text);
    // A group code and its value line.
    void pair(int code, const QString& value);
    void pair(int code, double value);
    void pair(int code, int value);
    // Makes room for that many more faces at once: a buffer grown in steps
    // costs more in copies and fresh memory than the writing itself.
    void reserveFaces(qsizetype faces);

    int lineCount() const { return lines; }
    // The lines without their ends, for reading the text back.
    QStringList allLines() const;
    QByteArray bytes() const { return text; }

    // The shortest C-locale text of the number that reads back exactly; a
    // negative zero is written as "0".
    static QString number(double value);

private:
    void appendLine(const char* begin, const char* end);
    void integerLine(int value);

    QByteArray text;
    int lines = 0;
};
