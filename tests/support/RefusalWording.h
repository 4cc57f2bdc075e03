#pragma once

#include <QString>
#include <QStringList>

// What a designer needs of a refusal or a report: whole sentences, the
// station or value it is about with the unit a window shows, large numbers
// grouped, and no name that only the program's code knows. A file's refusal
// also says the file was not opened.
namespace RefusalWording {

enum class Of { Edit, File, Report };

// Each rule the text breaks, in words; empty when it keeps them all.
QStringList faults(const QString& text, Of of);

}  // namespace RefusalWording
