/*
 * Copies a design file to the desktop, or files it among the snapshots and then deletes it. Both
 * operations start with designFile, which turns the name into a path and has already told the user
 * when it returns the empty text, so they then just return false. Deletion runs in a fixed order
 * of month folder, free name, copy, comparison and removal, and a failure at any step leaves the
 * design in place. Nothing is kept between calls.
 */
#include "persistence/DesignFolderFiles.h"

#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/general/DateText.h"
#include "persistence/DesignFolders.h"
#include "persistence/DesignNames.h"
#include "persistence/FreeFileName.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void tell(const QString& text)
{
    DialogService::instance().showMessage(text);
}

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// True when the copy holds exactly what the original holds.
bool isWholeCopy(const QString& original, const QString& copy)
{
    const QByteArray a = digestOf(original);
    // An empty digest stands for a file that could not be read, so two unreadable files must not
    // compare as equal. A design of zero bytes still passes, because its SHA-256 digest has 32
    // bytes.
    return !a.isEmpty() && a == digestOf(copy);
}

}  // namespace

QString DesignFolderFiles::designFile(const QString& name)
{
    if (!DesignFolders::rfIsDesignInDesignFolder(name)) {
        tell(QStringLiteral("The design, ") + name + QStringLiteral("is no longer in the HalvorenDesigns folder"));
        return QString();
    }
    return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(name);
}

bool DesignFolderFiles::copyToDesktop(const QString& name)
{
    const QString file = designFile(name);
    if (file.isEmpty())
        return false;
    const QString desktop = AppFolders::desktopFolder();
    if (desktop.isEmpty() || !QDir().mkpath(desktop)) {
        tell(QStringLiteral("There is no desktop folder to put a copy of ") + name + QStringLiteral(" into."));
        return false;
    }
    const QString target = QDir(desktop).filePath(name);
    // QFile::copy refuses an existing target as well, but this test lets the user hear the reason
    // and also catches a broken link.
    if (FreeFileName::isTaken(target)) {
        tell(QStringLiteral("The desktop already holds an item named ") + name + QStringLiteral(": nothing was copied."));
        return false;
    }
    if (!QFile::copy(file, target)) {
        tell(QStringLiteral("The design ") + name + QStringLiteral(" could not be copied to the desktop."));
        return false;
    }
    return true;
}

bool DesignFolderFiles::deletePermanently(const QString& name)
{
    const QString file = designFile(name);
    if (file.isEmpty())
        return false;
    const QString kept = QStringLiteral("The design ") + name
        + QStringLiteral(" was kept: its copy could not be filed among the snapshots.");
    const QString snapshots = DesignFolders::rfolderHalvorenSnapshot();
    // Read once, so that the month folder and the stamp in the file name agree even if the month
    // turns during the call.
    const QDateTime now = DesignClock::now();
    const QString month = snapshots.isEmpty() ? QString() : QDir(snapshots).filePath(DesignFolders::rsMonthFolder(now));
    if (month.isEmpty() || !QDir().mkpath(month)) {
        tell(kept);
        return false;
    }
    // "Sea.Kayak" deleted on 5 January 2024 at 09:30 is filed as "240105_0930Sea_Kayak_D", or with
    // "0931" if that name is taken.
    const QString copy = FreeFileName::rsFreeDatedPath(month, GeneralMethods::rsAlphaDateTime(3, now),
                                                       DesignNames::rsNameAcceptable(name) + QStringLiteral("_D"));
    if (copy.isEmpty() || !QFile::copy(file, copy)) {
        tell(kept);
        return false;
    }
    if (!isWholeCopy(file, copy)) {
        // Left in place, the differing copy would later be listed as a snapshot.
        QFile::remove(copy);
        tell(kept);
        return false;
    }
    if (!QFile::remove(file)) {
        tell(QStringLiteral("The design ") + name + QStringLiteral(" could not be deleted."));
        return false;
    }
    return true;
}
