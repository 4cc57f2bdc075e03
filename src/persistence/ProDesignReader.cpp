/*
 * Lets a file through to the core's openPro() only when its first line marks it as an older
 * professional design. A file that gave no text and one of another kind get the same message and
 * false; a std::exception on the way is reported and gives false as well.
 */
#include "persistence/ProDesignReader.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/WriteReadCore.h"
#include "persistence/DesignFileKind.h"
#include "persistence/DesignFileLayout.h"

#include <QIODevice>
#include <QTextStream>

#include <exception>

void ProDesignReader::openPro(WriteReadCore&, QTextStream&)
{
    throw CheckedFailure("Older professional design files cannot be read yet");
}

bool ProDesignReader::openProFile(WriteReadCore& core, const QString& fileName)
{
    const QString className = QStringLiteral("WriteReadCore");
    const QString method = QStringLiteral("openProFile");
    try {
        const std::optional<QString> text = DesignFileKind::readText(fileName, DesignFileLayout::maxFileBytes);
        // The stream works on this string through a pointer, so the string must outlive it.
        // Missing text becomes an empty string here and is turned away by the test below.
        QString lines = text.value_or(QString());
        QTextStream stream(&lines, QIODevice::ReadOnly);
        const QString tag = stream.readLine();
        if (!text || DesignFileKind::classify(tag, QString(), DesignFileKind::MarkerLines::FirstOnly)
                         != DesignFileKind::ProFile) {
            FailureReporter::show(QStringLiteral("There is a problem with CLASS: %1\nMETHOD: %2\n%1.%2")
                                      .arg(className, method));
            return false;
        }
        // The tag line has been consumed by readLine(), which leaves the stream where openPro()
        // expects it.
        core.openPro(stream);
        return true;
    } catch (const std::exception&) {
        FailureReporter::reportModule(className, method);
        return false;
    }
}
