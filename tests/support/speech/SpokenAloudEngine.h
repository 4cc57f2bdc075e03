#pragma once

#include <QTextToSpeechEngine>
#include <QVoice>

// A speech engine for the tests: it speaks as a real one does, starting a
// moment after it is asked and ending a while later, each change of state
// told by its signal. What it does goes to the error output, a line each
// ("began TEXT", "ended TEXT"), for a test to read in order.
class SpokenAloudEngine : public QTextToSpeechEngine {
    Q_OBJECT

public:
    explicit SpokenAloudEngine(QObject* parent = nullptr);

    QList<QLocale> availableLocales() const override;
    QList<QVoice> availableVoices() const override;
    void say(const QString& text) override;
    void stop(QTextToSpeech::BoundaryHint boundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint boundaryHint) override;
    void resume() override;
    double rate() const override;
    bool setRate(double rate) override;
    double pitch() const override;
    bool setPitch(double pitch) override;
    QLocale locale() const override;
    bool setLocale(const QLocale& locale) override;
    double volume() const override;
    bool setVolume(double volume) override;
    QVoice voice() const override;
    bool setVoice(const QVoice& voice) override;
    QTextToSpeech::State state() const override;
    QTextToSpeech::ErrorReason errorReason() const override;
    QString errorString() const override;

private:
    void become(QTextToSpeech::State next);

    QTextToSpeech::State now = QTextToSpeech::Ready;
};
