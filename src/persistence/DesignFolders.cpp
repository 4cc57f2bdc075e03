/*
 * Finds the program's folders and answers whether a name or a path belongs to the designs folder.
 * The designs and snapshot folders both come from childFolder, which first asks rfolderHalvorenLT
 * for the parent. Failures are shown at the point where they occur and travel on as an empty path,
 * so callers test for emptiness and need not catch a std::exception.
 */
#include "persistence/DesignFolders.h"

#include "core/AppFolders.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// The class name used in failure reports, which differs from the C++ class. The text in problem()
// spells it out separately, so a change has to be made in both places.
const QString className = QStringLiteral("WriteReadCore");

QString problem(const QString& method, const QString& detail)
{
    return QStringLiteral("WriteReadCore %1 has a problem that I did not anticipate. %2").arg(method, detail);
}

// A folder inside the application-data folder, created when missing.
QString childFolder(const QString& method, const QString& name)
{
    try {
        const QString parent = DesignFolders::rfolderHalvorenLT();
        if (parent.isEmpty()) {
            FailureReporter::show(problem(method, QStringLiteral("The folder %1 is nil: Something is really wrong").arg(name)));
            return QString();
        }
        const QString folder = QDir(parent).filePath(name);
        // The result of mkpath is not needed: the isDir test below decides, and it also catches a
        // plain file that occupies the folder's name.
        QDir().mkpath(folder);
        if (!QFileInfo(folder).isDir()) {
            FailureReporter::show(problem(method, QStringLiteral("The folder %1 does not exist after I created it.").arg(name)));
            return QString();
        }
        return folder;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, method));
        return QString();
    }
}

}  // namespace

QString DesignFolders::rfolderHalvorenLT()
{
    const QString method = QStringLiteral("rfolderHalvorenLT");
    try {
        const QString folder = AppFolders::dataFolder();
        if (folder.isEmpty()) {
            FailureReporter::show(problem(method, QStringLiteral("The folder HalvorenLT is nil: Something is really wrong")));
            return QString();
        }
        // The data folder is only checked here, not created; childFolder creates just the folders
        // beneath it.
        if (!QFileInfo(folder).isDir()) {
            FailureReporter::show(
                problem(method, QStringLiteral("The folder HalvorenLT does not exist after I created it.")));
            return QString();
        }
        return folder;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, method));
        return QString();
    }
}

QString DesignFolders::rfolderHalvorenDesigns()
{
    return childFolder(QStringLiteral("rfolderHalvorenDesigns"), QStringLiteral("HalvorenDesigns"));
}

QString DesignFolders::rfolderHalvorenSnapshot()
{
    return childFolder(QStringLiteral("rfolderHalvorenSnapshot"), QStringLiteral("HalvorenSnapshot"));
}

bool DesignFolders::rfIsDesignInDesignFolder(const QString& fileName)
{
    // Without separators the joined path cannot leave the folder. "." and ".." need their own
    // test, since they would be found as existing entries.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    const QString folder = rfolderHalvorenDesigns();
    if (folder.isEmpty())
        return false;
    return QFileInfo::exists(QDir(folder).filePath(fileName));
}

bool DesignFolders::liesInDesignsFolder(const QString& filePath)
{
    // Resolves the file too, so a link in the designs folder that points elsewhere yields its
    // target's folder and is refused. A file that does not exist gives the empty text.
    const QString folder = QFileInfo(filePath).canonicalPath();
    if (folder.isEmpty())
        return false;
    const QString designs = rfolderHalvorenDesigns();
    return !designs.isEmpty() && folder == QFileInfo(designs).canonicalFilePath();
}

QString DesignFolders::rsMonthFolder(const QDateTime& moment)
{
    const QDate date = moment.date();
    // March 2011 gives "11", then "03" padded to two digits, then the month's letters: "1103Mar".
    return QString::number(date.year()).right(2) + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
        + GeneralMethods::rsMonth3(date.month());
}
