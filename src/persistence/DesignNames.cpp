/*
 * Turns free text into a name fit for a design file and finds a variant that is still free in the
 * designs folder. rsNonDuplicateName takes its argument as it is, so text from outside has to pass
 * through rsNameAcceptable first. The free name is only looked up, not reserved.
 */
#include "persistence/DesignNames.h"

#include "core/CheckedFailure.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "persistence/DesignFolders.h"
#include "persistence/FreeFileName.h"

#include <QDir>

#include <exception>

QString DesignNames::rsNameAcceptable(const QString& text)
{
    QString name;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '_' || u == '.')
            name += QLatin1Char('_');
        else if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            name += c;
    }
    name.truncate(maxLength);
    // Replacing the digit, not prefixing it, keeps the length within the limit: "2 Fast.Boat"
    // becomes "2_Fast_Boat" and then "__Fast_Boat".
    if (!name.isEmpty() && name[0].isDigit())
        name[0] = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("Kayak") + GeneralMethods::rsAlphaDateTime(5, DesignClock::now());
    return name;
}

QString DesignNames::rsNonDuplicateName(const QString& name)
{
    try {
        const QString folder = DesignFolders::rfolderHalvorenDesigns();
        if (folder.isEmpty())
            throw CheckedFailure("There is no designs folder");
        const QDir designs(folder);
        if (!FreeFileName::isTaken(designs.filePath(name)))
            return name;
        // Two places are left for the counter: "Greenland_Traveler" has 18 characters and becomes
        // "Greenland_Travel01".
        const QString stem = name.left(maxLength - 2);
        QString candidate;
        for (int n = 1;; ++n) {
            candidate = stem + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            if (!FreeFileName::isTaken(designs.filePath(candidate)))
                break;
        }
        DialogService::instance().showMessage(
            QStringLiteral("There is a design by this name - ") + name
            + QStringLiteral(" - already in place in the HalvorenDesigns folder so the name is being "
                             "changed slightly to ")
            + candidate);
        return candidate;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("WriteReadCore"),
                                                                 QStringLiteral("nameInitialProposal")));
        return QString();
    }
}
