#pragma once

#include <QObject>
#include <QTextToSpeechPlugin>

// Hands the toolkit the tests' speech engine (SpokenAloudEngine), found as
// the engine "spokenaloud" where a test adds the tests' plug-in folder to
// the library paths.
class SpokenAloudPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "SpokenAloudPlugin.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap& parameters, QObject* parent,
                                                  QString* errorString) const override;
};
