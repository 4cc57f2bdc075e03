/*
 * Reads and writes the note of one stability run and converts its line breaks between the stored
 * and the shown form. Neither database call converts anything, so a caller passes typed text
 * through the storing form before saving and stored text through the showing form after reading.
 */
#include "analysis/StabilityNotes.h"

#include "core/general/TextCleanup.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/sql/StableStatements.h"

#include <QSqlQuery>

namespace StabilityNotes {

bool read(const MemoryDatabase& memory, int stID, QString& note)
{
    if (!memory.hasDatabaseFile())
        return false;
    QSqlQuery select(memory.rsqlDB());
    // A run that is not found counts as a failure, and the caller's note is then left untouched.
    if (!SQL_Strings::sqlStabilityNote_From_stID(stID).exec(select) || !select.next())
        return false;
    note = select.value(0).toString();
    return true;
}

bool save(const MemoryDatabase& memory, int stID, const QString& note)
{
    QSqlDatabase db = memory.rsqlDB();
    db.transaction();
    QSqlQuery update(db);
    // Exactly one row must change, so an unknown run fails here instead of passing as saved.
    if (!SQL_Strings::sqlSetStabilityNote(stID, note).exec(update) || update.numRowsAffected() != 1) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

QString forStoring(const QString& typed)
{
    QString text = typed;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    text.replace(QChar::LineSeparator, QLatin1Char('\r'));
    // Blank lines between paragraphs do not survive: "a", two breaks and "b" are stored with a
    // single carriage return.
    return GeneralMethods::rxNoDoubleCR(text.trimmed());
}

QString forShowing(const QString& stored)
{
    QString text = stored;
    // Pairs go first; otherwise the next replacement would turn each into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace StabilityNotes
