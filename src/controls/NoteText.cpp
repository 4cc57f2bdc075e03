#include "controls/NoteText.h"

#include <QRegularExpression>

QString NoteText::withCarriageReturns(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

QString NoteText::killNotAllowed(const QString& text)
{
    // The tilde is removed first so that it can stand in for the carriage
    // return while everything outside space to tilde is removed.
    static const QRegularExpression notPrintable(QStringLiteral("[^ -~]"));
    QString t = text;
    t.remove(QLatin1Char('~'));
    t.replace(QLatin1Char('\r'), QLatin1Char('~'));
    t.remove(notPrintable);
    t.replace(QLatin1Char('~'), QLatin1Char('\r'));
    return t;
}

QString NoteText::limited(const QString& text, int maxChar)
{
    const int limit = maxChar < 0 ? 0 : maxChar;
    if (text.size() > limit)
        return text.left(limit).trimmed();
    return text;
}

QString NoteText::clean(const QString& text, int maxChar)
{
    return limited(killNotAllowed(withCarriageReturns(text).trimmed()).trimmed(), maxChar);
}
