#include "output/DxfText.h"

#include <charconv>

void DxfText::line(const QString& text)
{
    lines.append(text);
}

void DxfText::pair(const QString& code, const QString& value)
{
    lines.append(code);
    lines.append(value);
}

void DxfText::pair(const QString& code, double value)
{
    pair(code, number(value));
}

void DxfText::pair(const QString& code, int value)
{
    pair(code, QString::number(value));
}

QByteArray DxfText::bytes() const
{
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toLatin1();
        out += "\r\n";
    }
    return out;
}

QString DxfText::number(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}
