/*
 * Judges typed characters one at a time and cleans up a whole name afterwards. keyDown decides on
 * a single key from the caret's place and the character before it; typed passes a longer text
 * through keyDown, keeping a running copy of the field so that each character meets the ones taken
 * before it. normalise works on finished text and does not rely on the keys having been filtered.
 */
#include "controls/DesignNameText.h"

#include "core/TutorName.h"

const QString DesignNameText::reservedMessage =
    QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a design.");

DesignNameText::KeyVerdict DesignNameText::keyDown(const QString& keyText, int caret, const QString& text)
{
    KeyVerdict verdict;
    // Keys without a character (arrows and the like) are control keys too.
    if (keyText.isEmpty())
        return verdict;
    const int c = keyText[0].unicode();
    if (c < 32 || c == 127)
        return verdict;
    // Of 91 to 96 only 95, the underscore, gets through, and c > 122 also refuses every character
    // beyond ASCII.
    if ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || c > 122 || (c >= 91 && c <= 96 && c != 95)) {
        verdict.refused = true;
        return verdict;
    }
    if (caret <= 0) {
        if (c == 32)
            verdict.message = QStringLiteral("The name has to start with an letter not a space.");
        else if (c == 95)
            verdict.message = QStringLiteral("The name has to start with an letter");
        else if (c >= 48 && c <= 57)
            verdict.message = QStringLiteral("The name has to start with an letter not a number.");
        verdict.refused = !verdict.message.isEmpty();
        return verdict;
    }
    // A caret past the end of the text gives a null character, which equals neither a space nor an
    // underscore, so the key passes.
    const QChar before = caret <= text.size() ? text[caret - 1] : QChar();
    if ((c == 32 && before == QLatin1Char(' ')) || (c == 95 && before == QLatin1Char('_')))
        verdict.refused = true;
    return verdict;
}

DesignNameText::Typed DesignNameText::typed(const QString& given, int caret, const QString& text)
{
    Typed out;
    QString now = text;
    for (const QChar c : given) {
        const KeyVerdict verdict = keyDown(QString(c), caret, now);
        if (out.message.isEmpty())
            out.message = verdict.message;
        // A line end or a tab, which a key would not type into the line.
        if (verdict.refused || c.unicode() < 32 || c.unicode() == 127)
            continue;
        // With "a", two spaces and "b" given to an empty field, the second space finds the first
        // in this copy and is refused, leaving "a b".
        now.insert(caret++, c);
        out.text += c;
    }
    return out;
}

QString DesignNameText::normalise(const QString& text, bool* reserved)
{
    QString t = text;
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    while (t.contains(QLatin1String("__")))
        t.replace(QLatin1String("__"), QLatin1String("_"));
    for (int at = t.indexOf(QLatin1String("_ ")); at >= 0; at = t.indexOf(QLatin1String("_ ")))
        t.remove(at, 1);
    for (int at = t.indexOf(QLatin1String(" _")); at >= 0; at = t.indexOf(QLatin1String(" _")))
        t.remove(at, 1);
    // Runs from the end so that a removal shifts only characters already checked.
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        if (!isNameCharacter(t[i]))
            t.remove(i, 1);
    }
    // The first character is judged among those the name keeps.
    while (!t.isEmpty() && (t[0].unicode() < 65 || t[0] == QLatin1Char('_')))
        t.remove(0, 1);
    // Compared after the cleaning, so the match is made on the name as it would be kept.
    const bool isReserved = TutorName::matches(t);
    if (isReserved)
        t.clear();
    if (reserved)
        *reserved = isReserved;
    return t;
}

bool DesignNameText::isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '_';
}
