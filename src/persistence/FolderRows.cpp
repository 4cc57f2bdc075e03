#include "persistence/FolderRows.h"

#include "core/general/DateText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    const QString hourText = hour > 12 ? QStringLiteral("%1").arg(hour - 12, 2, 10, QLatin1Char('0')) : hourDigits;
    return hourText + QLatin1Char(':') + minuteDigits + QLatin1Char(' ')
        + (hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
}

FolderRows::Snapshot FolderRows::snapshotRow(const QString& folder, const QString& file)
{
    const auto digits = [&file](int from) { return file.mid(from, 2); };
    Snapshot row;
    row.date = GeneralMethods::rsMonth3(digits(2).toInt()) + QLatin1Char(' ') + digits(4) + QStringLiteral(", 20")
        + digits(0);
    row.time = twelveHourTime(digits(7).toInt(), digits(7), digits(9));
    row.design = file.mid(11, std::max<qsizetype>(0, file.size() - 13));
    row.why = rsWhySnap(file.right(2));
    row.folder = folder;
    row.file = file;
    row.timeKey = QStringLiteral("20") + digits(0) + QLatin1Char('-') + digits(2) + QLatin1Char('-') + digits(4)
        + QLatin1Char(' ') + digits(7) + QLatin1Char(':') + digits(9);
    return row;
}

QList<FolderRows::Snapshot> FolderRows::snapshots(const QString& snapshotFolder)
{
    QList<Snapshot> rows;
    const QDir top(snapshotFolder);
    for (const QFileInfo& month : top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QDir inside(month.filePath());
        for (const QFileInfo& file : inside.entryInfoList(QDir::Files | QDir::NoSymLinks))
            rows.append(snapshotRow(month.fileName(), file.fileName()));
    }
    // Newest first by the stamp that begins every name; the folder decides
    // between equal names, so the order is strict.
    std::sort(rows.begin(), rows.end(), [](const Snapshot& a, const Snapshot& b) {
        return a.file != b.file ? a.file > b.file : a.folder > b.folder;
    });
    QString previousDate;
    QString previousFolder;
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
    row.dateTime = created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const auto part = [&row](int from, int count) { return row.dateTime.mid(from, count); };
    row.date = GeneralMethods::rsMonth3(part(5, 2).toInt()) + QLatin1Char(' ') + part(8, 2) + QStringLiteral(", ")
        + part(0, 4);
    row.time = twelveHourTime(part(11, 2).toInt(), part(11, 2), part(14, 2));
    return row;
}

QList<FolderRows::Design> FolderRows::designs(const QString& designsFolder)
{
    QList<Design> rows;
    for (const QFileInfo& file : QDir(designsFolder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        const QDateTime born = file.birthTime();
        rows.append(designRow(file.fileName(), born.isValid() ? born : file.lastModified()));
    }
    std::sort(rows.begin(), rows.end(), [](const Design& a, const Design& b) {
        return a.dateTime != b.dateTime ? a.dateTime > b.dateTime : a.name < b.name;
    });
    return rows;
}
