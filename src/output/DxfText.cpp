#include "output/DxfText.h"

#include <charconv>

namespace {

// Room for the longest shortest round-trip text of a double.
constexpr int numberRoom = 32;
// A face's 30 lines, twelve of them coordinates of up to 17 digits, take
// about 250 bytes.
constexpr qsizetype faceBytes = 300;

// Writes the number's text at begin and returns its end.
char* writeNumber(char* begin, double value)
{
    if (value == 0.0) {
        *begin = '0';
        return begin + 1;
    }
    return std::to_chars(begin, begin + numberRoom, value).ptr;
}

}  // namespace

void DxfText::appendLine(const char* begin, const char* end)
{
    text.append(begin, end - begin);
    text.append("\r\n", 2);
    ++lines;
}

void DxfText::reserveFaces(qsizetype faces)
{
    text.reserve(text.size() + faces * faceBytes);
}

void DxfText::line(const QString& value)
{
    const QByteArray latin1 = value.toLatin1();
    appendLine(latin1.constData(), latin1.constData() + latin1.size());
}

void DxfText::integerLine(int value)
{
    char buffer[numberRoom];
    appendLine(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void DxfText::pair(int code, const QString& value)
{
    integerLine(code);
    line(value);
}

void DxfText::pair(int code, double value)
{
    integerLine(code);
    char buffer[numberRoom];
    appendLine(buffer, writeNumber(buffer, value));
}

void DxfText::pair(int code, int value)
{
    integerLine(code);
    integerLine(value);
}

QStringList DxfText::allLines() const
{
    QStringList all = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    all.removeLast();
    return all;
}

QString DxfText::number(double value)
{
    char buffer[numberRoom];
    const char* end = writeNumber(buffer, value);
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}
