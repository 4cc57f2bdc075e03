#include "persistence/DesignFolders.h"

#include "core/AppFolders.h"
#include "core/FailureReporter.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

const QString className = QStringLiteral("WriteReadCore");

QString problem(const QString& method, const QString& detail)
{
    return QStringLiteral("WriteReadCore %1 has a problem that I did not anticipate. %2").arg(method, detail);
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
    const QString method = QStringLiteral("rfolderHalvorenDesigns");
    try {
        const QString parent = rfolderHalvorenLT();
        if (parent.isEmpty()) {
            FailureReporter::show(
                problem(method, QStringLiteral("The folder HalvorenDesigns is nil: Something is really wrong")));
            return QString();
        }
        const QString folder = QDir(parent).filePath(QStringLiteral("HalvorenDesigns"));
        QDir().mkpath(folder);
        if (!QFileInfo(folder).isDir()) {
            FailureReporter::show(
                problem(method, QStringLiteral("The folder HalvorenDesigns does not exist after I created it.")));
            return QString();
        }
        return folder;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, method));
        return QString();
    }
}

bool DesignFolders::rfIsDesignInDesignFolder(const QString& fileName)
{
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
    const QString folder = QFileInfo(filePath).canonicalPath();
    if (folder.isEmpty())
        return false;
    const QString designs = rfolderHalvorenDesigns();
    return !designs.isEmpty() && folder == QFileInfo(designs).canonicalFilePath();
}
