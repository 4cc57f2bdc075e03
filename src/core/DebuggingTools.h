#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Developer aids, called from inside other routines while investigating; none
// is a command of the user interface.
namespace DebuggingTools {

// Speaks the text and returns when the speech has ended. Where no speech
// engine exists the text goes to the debug log instead.
void say(const QString& text);

// Shows the value, converted to text, in a message box.
void dixplay(const QVariant& value);

// Writes the array into a new tab-separated file in the debug folder, named by
// the time stamp and the name: the name, the header "index<TAB>Value", then one
// line per element. A failure is reported and the call returns normally.
void diskAllDoubleArray(const QList<double>& values, const QString& name);

}  // namespace DebuggingTools
