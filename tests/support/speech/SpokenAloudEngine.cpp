/*
 * Stands in for a speech engine without making a sound: timers play the part of speaking, and the
 * start and end of each text are written to standard error. The state changes along with those
 * lines, through one function that also sends the signal, while voice and sound settings stay
 * fixed.
 */
#include "SpokenAloudEngine.h"

#include <QTimer>

#include <cstdio>

namespace {

// How long the engine takes to start speaking, and to speak a text.
constexpr int startingMs = 20;
constexpr int speakingMs = 200;

}  // namespace

SpokenAloudEngine::SpokenAloudEngine(QObject* parent)
    : QTextToSpeechEngine(parent)
{
}

QList<QLocale> SpokenAloudEngine::availableLocales() const { return {QLocale::c()}; }
QList<QVoice> SpokenAloudEngine::availableVoices() const { return {}; }

// Returns at once; the rest happens in the event loop, with the start after 20 ms and the end 200
// ms later, at about 220 ms.
void SpokenAloudEngine::say(const QString& text)
{
    const QByteArray words = text.toUtf8();
    // The bytes are captured by value because both timers fire after this call is over. Passing
    // the engine as context drops a pending timer if the engine is destroyed first.
    QTimer::singleShot(startingMs, this, [this, words] {
        std::fprintf(stderr, "began %s\n", words.constData());
        become(QTextToSpeech::Speaking);
        QTimer::singleShot(speakingMs, this, [this, words] {
            std::fprintf(stderr, "ended %s\n", words.constData());
            become(QTextToSpeech::Ready);
        });
    });
}

void SpokenAloudEngine::stop(QTextToSpeech::BoundaryHint) { become(QTextToSpeech::Ready); }
void SpokenAloudEngine::pause(QTextToSpeech::BoundaryHint) {}
void SpokenAloudEngine::resume() {}
double SpokenAloudEngine::rate() const { return 0.0; }
// This setter and the others below refuse by returning false, in keeping with the fixed values
// their getters report.
bool SpokenAloudEngine::setRate(double) { return false; }
double SpokenAloudEngine::pitch() const { return 0.0; }
bool SpokenAloudEngine::setPitch(double) { return false; }
QLocale SpokenAloudEngine::locale() const { return QLocale::c(); }
bool SpokenAloudEngine::setLocale(const QLocale&) { return false; }
double SpokenAloudEngine::volume() const { return 1.0; }
bool SpokenAloudEngine::setVolume(double) { return false; }
QVoice SpokenAloudEngine::voice() const { return {}; }
bool SpokenAloudEngine::setVoice(const QVoice&) { return false; }
QTextToSpeech::State SpokenAloudEngine::state() const { return now; }
QTextToSpeech::ErrorReason SpokenAloudEngine::errorReason() const { return QTextToSpeech::ErrorReason::NoError; }
QString SpokenAloudEngine::errorString() const { return {}; }

void SpokenAloudEngine::become(QTextToSpeech::State next)
{
    // Listeners hear of real changes only, so setting Ready twice sends one signal at most.
    if (next == now)
        return;
    // Stored before the signal, so a slot that asks for state() already gets the new one.
    now = next;
    emit stateChanged(next);
}
