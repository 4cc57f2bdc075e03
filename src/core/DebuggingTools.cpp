#include "core/DebuggingTools.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "core/general/TextCleanup.h"

#include <QDir>
#include <QtGlobal>

#if defined(HALVOREN_HAS_SPEECH)
#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>
#endif

namespace {

#if defined(HALVOREN_HAS_SPEECH)
// Speaks through the first available engine and waits for the speech to end,
// keeping the event loop running. False when there is no working engine.
bool speak(const QString& text)
{
    if (QTextToSpeech::availableEngines().isEmpty())
        return false;
    QTextToSpeech speech;
    if (speech.state() == QTextToSpeech::Error)
        return false;

    QEventLoop loop;
    bool started = false;
    QObject::connect(&speech, &QTextToSpeech::stateChanged, &loop, [&](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking)
            started = true;
        else if (started || state == QTextToSpeech::Error)
            loop.quit();
    });
    // An engine that never starts (an empty text, a broken back end) must not
    // keep the caller waiting.
    QTimer startGuard;
    startGuard.setSingleShot(true);
    QObject::connect(&startGuard, &QTimer::timeout, &loop, [&] {
        if (!started)
            loop.quit();
    });

    speech.say(text);
    const QTextToSpeech::State now = speech.state();
    if (now == QTextToSpeech::Error)
        return false;
    if (started && now != QTextToSpeech::Speaking)
        return true;  // started and ended inside say()
    started = started || now == QTextToSpeech::Speaking;
    startGuard.start(2000);
    loop.exec();
    return true;
}
#endif

}  // namespace

void DebuggingTools::say(const QString& text)
{
#if defined(HALVOREN_HAS_SPEECH)
    if (speak(text))
        return;
#endif
    qInfo("%s", qUtf8Printable(text));
}

void DebuggingTools::dixplay(const QVariant& value)
{
    DialogService::instance().showMessage(value.toString());
}

void DebuggingTools::diskAllDoubleArray(const QList<double>& values, const QString& name)
{
    try {
        const QDir folder(AppFolders::debugFolder());
        if (!folder.exists())
            throw CheckedFailure("The debug folder is missing");

        const QString fileName = GeneralMethods::rsCorrectFileName(GeneralMethods::rsAlphaDateTime(4) + name, 35);
        // Only a plain name inside the debug folder is a file to write.
        if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
            DialogService::instance().beep();
            return;
        }

        // Complete or not at all: a failed dump leaves no half-written file.
        QString text = name + QStringLiteral("\nindex\tValue\n");
        for (qsizetype i = 0; i < values.size(); ++i) {
            text += NumberFormat::format(static_cast<double>(i), QStringLiteral("-#")) + QLatin1Char('\t')
                + NumberFormat::format(values[i], QStringLiteral("-0000#.0000")) + QLatin1Char('\n');
        }
        const QString failure = CheckedFileWrite::replaceWhole(folder.filePath(fileName), text.toUtf8());
        if (!failure.isEmpty())
            throw CheckedFailure(("The dump file could not be written: " + failure).toStdString());
    } catch (...) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("DebuggingTools"),
                                                                 QStringLiteral("diskAllDoubleArray")));
    }
}
