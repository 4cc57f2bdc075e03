/*
 * Builds the sorted rows of the snapshot and design lists from what lies in the folders. For
 * snapshots the file name is the only source: isSnapshotName vets it, then snapshotRow cuts it up
 * by position without further checks. Designs take their time from the file system instead. Both
 * listings first clear the leftovers of interrupted saves, and both pass their hours through
 * twelveHourTime.
 */
#include "persistence/FolderRows.h"

#include "core/CheckedFileWrite.h"
#include "core/DialogService.h"
#include "core/general/DateText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The stray files named in the message, at most; the rest are counted.
constexpr int namedStrays = 5;

void tellStrays(const QStringList& strays)
{
    if (strays.isEmpty())
        return;
    // Seven strays give five names followed by " and 2 more".
    QString names = strays.mid(0, namedStrays).join(QStringLiteral(", "));
    if (strays.size() > namedStrays)
        names += QStringLiteral(" and %1 more").arg(strays.size() - namedStrays);
    DialogService::instance().showMessage(
        QStringLiteral("These files in the snapshot folders are not snapshots and are not listed: ") + names);
}

}  // namespace

QString FolderRows::rsWhySnap(const QString& suffix)
{
    static const struct {
        const char* suffix;
        const char* text;
    } reasons[] = {{"_T", "time elapsed"}, {"_X", "not saved"}, {"_C", "saved"},
                   {"_S", "start"},        {"_P", "HalvorenPro"}, {"_D", "deleted"}};
    for (const auto& r : reasons) {
        if (suffix.compare(QLatin1String(r.suffix), Qt::CaseInsensitive) == 0)
            return QLatin1String(r.text);
    }
    return QStringLiteral("?");
}

QString FolderRows::twelveHourTime(int hour, const QString& hourDigits, const QString& minuteDigits)
{
    // Hour 14 becomes "02", while 12 stays "12" with PM and 0 stays "00" with AM.
    const QString hourText = hour > 12 ? QStringLiteral("%1").arg(hour - 12, 2, 10, QLatin1Char('0')) : hourDigits;
    return hourText + QLatin1Char(':') + minuteDigits + QLatin1Char(' ')
        + (hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
}

bool FolderRows::isSnapshotName(const QString& file)
{
    const int stampLength = 11;
    // The length is tested first, because file[6] must exist. Eleven stamp characters and a
    // two-character suffix make 13 the shortest name; the suffix itself is not checked, and an
    // unknown one shows as "?" later.
    if (file.size() < stampLength + 2 || file[6] != QLatin1Char('_'))
        return false;
    for (int i = 0; i < stampLength; ++i) {
        if (i != 6 && !(file[i] >= QLatin1Char('0') && file[i] <= QLatin1Char('9')))
            return false;
    }
    // The digits were checked above, so toInt cannot fail. The minutes at position 9 are left out
    // on purpose of the range test, as a counter may have raised them to 99.
    const auto number = [&file](int from) { return file.mid(from, 2).toInt(); };
    return number(2) >= 1 && number(2) <= 12 && number(4) >= 1 && number(4) <= 31 && number(7) <= 23;
}

FolderRows::Snapshot FolderRows::snapshotRow(const QString& folder, const QString& file)
{
    const auto digits = [&file](int from) { return file.mid(from, 2); };
    Snapshot row;
    row.date = GeneralMethods::rsMonth3(digits(2).toInt()) + QLatin1Char(' ') + digits(4) + QStringLiteral(", 20")
        + digits(0);
    row.time = twelveHourTime(digits(7).toInt(), digits(7), digits(9));
    // The 13 characters removed are stamp and suffix: "110305_1432Kayak_T" has 18, so five remain
    // from position 11, "Kayak". The lower bound of 0 matters because mid takes a negative count
    // as "all the rest".
    row.design = file.mid(11, std::max<qsizetype>(0, file.size() - 13));
    row.why = rsWhySnap(file.right(2));
    row.folder = folder;
    row.file = file;
    // Every part has a fixed width, so comparing these keys as text compares the times. A raised
    // minute is carried over unchanged: "110305_1475" ends in "14:75".
    row.timeKey = QStringLiteral("20") + digits(0) + QLatin1Char('-') + digits(2) + QLatin1Char('-') + digits(4)
        + QLatin1Char(' ') + digits(7) + QLatin1Char(':') + digits(9);
    return row;
}

QList<FolderRows::Snapshot> FolderRows::snapshots(const QString& snapshotFolder)
{
    QList<Snapshot> rows;
    const QDir top(snapshotFolder);
    QStringList strays;
    for (const QFileInfo& month : top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // Has to come before the folder is listed, or cleared files would still turn up in the
        // entries.
        CheckedFileWrite::clearLeftovers(month.filePath());
        const QDir inside(month.filePath());
        for (const QFileInfo& file : inside.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            // One that could not be cleared stays unlisted and untold, also
            // where a leading dot does not hide a file.
            if (CheckedFileWrite::isLeftover(file.fileName()))
                continue;
            if (isSnapshotName(file.fileName()))
                rows.append(snapshotRow(month.fileName(), file.fileName()));
            else
                strays.append(month.fileName() + QLatin1Char('/') + file.fileName());
        }
    }
    tellStrays(strays);
    // Newest first by the stamp that begins every name; the folder decides
    // between equal names, so the order is strict.
    std::sort(rows.begin(), rows.end(), [](const Snapshot& a, const Snapshot& b) {
        return a.file != b.file ? a.file > b.file : a.folder > b.folder;
    });
    QString previousDate;
    QString previousFolder;
    // Runs after the sort, since the flags compare each row with the one shown above it. Dates Mar
    // 05, Mar 05, Mar 04 give false, true, false. The first row is never grey, as its texts are
    // not empty and the previous ones are.
    for (Snapshot& row : rows) {
        row.greyFolder = row.folder == previousFolder;
        if (!row.greyFolder)
            previousFolder = row.folder;
        row.greyDate = row.date == previousDate;
        if (!row.greyDate)
            previousDate = row.date;
    }
    return rows;
}

FolderRows::Design FolderRows::designRow(const QString& name, const QDateTime& created)
{
    Design row;
    row.name = name;
    // Must be set before part is used, because the lambda cuts from this field. In "2011-03-05
    // 14:32:10" the month is at 5, the day at 8, the hour at 11 and the minute at 14.
    row.dateTime = created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const auto part = [&row](int from, int count) { return row.dateTime.mid(from, count); };
    row.date = GeneralMethods::rsMonth3(part(5, 2).toInt()) + QLatin1Char(' ') + part(8, 2) + QStringLiteral(", ")
        + part(0, 4);
    row.time = twelveHourTime(part(11, 2).toInt(), part(11, 2), part(14, 2));
    return row;
}

QList<FolderRows::Design> FolderRows::designs(const QString& designsFolder)
{
    CheckedFileWrite::clearLeftovers(designsFolder);
    QList<Design> rows;
    for (const QFileInfo& file : QDir(designsFolder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        // One that could not be cleared is no row, also where a leading dot
        // does not hide a file.
        if (CheckedFileWrite::isLeftover(file.fileName()))
            continue;
        const QDateTime born = file.birthTime();
        rows.append(designRow(file.fileName(), born.isValid() ? born : file.lastModified()));
    }
    // The text form sorts by time down to the second; designs of the same second follow by name,
    // which is unique within the folder.
    std::sort(rows.begin(), rows.end(), [](const Design& a, const Design& b) {
        return a.dateTime != b.dateTime ? a.dateTime > b.dateTime : a.name < b.name;
    });
    return rows;
}
