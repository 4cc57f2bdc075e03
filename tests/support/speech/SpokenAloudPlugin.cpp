/*
 * Builds a new SpokenAloudEngine per call from the parent alone, ignoring the other arguments.
 */
#include "SpokenAloudPlugin.h"

#include "SpokenAloudEngine.h"

QTextToSpeechEngine* SpokenAloudPlugin::createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                                 QString*) const
{
    return new SpokenAloudEngine(parent);
}
