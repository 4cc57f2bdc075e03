/*
 * Builds a container's dump as one string and hands it over for writing at the end. The folder is
 * checked first, the layout then gives the name and the leading lines, and the row callback fills
 * the rest. A callback that throws therefore leaves no partial file.
 */
#include "core/RecordDump.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedList.h"
#include "core/CheckedFileWrite.h"
#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "core/general/TextCleanup.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QChar tab = QLatin1Char('\t');
const QLatin1String lineEnd("\n");

QString headerLine(const QStringList& titles)
{
    // Both header lines start with the index title so that their columns line up with the rows.
    return (CheckedList::of({QStringLiteral("index")}) + titles).join(tab);
}

}  // namespace

QString RecordDump::fileName(const QString& stamp, const Layout& layout)
{
    return GeneralMethods::rsCorrectFileName(stamp + layout.letterPair + layout.tag + layout.debugName, 35);
}

RecordDump::Outcome RecordDump::write(const Layout& layout, int lastRow,
                                      const std::function<QStringList(int)>& rowFields)
{
    const QString folder = AppFolders::debugFolder();
    if (!QFileInfo(folder).isDir())
        return Outcome::NoFolder;

    // Dumps with the same stamp, letter pair, tag and debug name share one path.
    const QString path = QDir(folder).filePath(fileName(GeneralMethods::rsAlphaDateTime(layout.stampKind), layout));
    QString text = layout.classLabel + lineEnd + layout.debugName + lineEnd;
    if (layout.withMessage)
        text += layout.note + lineEnd;
    text += headerLine(layout.columnTitles) + lineEnd;
    if (layout.withMessage)
        text += headerLine(layout.messageTitles) + lineEnd;
    // A lastRow of -1 skips the loop and still leaves a file with its headers.
    for (int r = 0; r <= lastRow; ++r) {
        const QString index =
            layout.indexPattern.isEmpty() ? QString::number(r) : NumberFormat::format(r, layout.indexPattern);
        text += (CheckedList::of({index}) + rowFields(r)).join(tab) + lineEnd;
    }
    const QString failure = CheckedFileWrite::replaceWhole(path, text.toUtf8());
    if (!failure.isEmpty())
        throw CheckedFailure("cannot write the dump " + path.toStdString() + ": " + failure.toStdString());
    return Outcome::Written;
}
