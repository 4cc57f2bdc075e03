#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a designer needs of a refusal, a notice or a report: whole sentences,
// the station or value it is about with the unit a window shows (the design
// windows show centimetres: one unit a sentence, and no millimetres in what
// an edit or an opening tells), large numbers grouped, a difference that is
// there never named as 0 (a figure below the unit's rounding shows its
// digits), subjects and verbs
// that agree, and no name that only the program's code knows. A refusal of
// an edit says what to do instead; a file's refusal also says the file was
// not opened.
namespace RefusalWording {

// Edit: a refusal of an edit in a design window. File: a refusal of a file
// (its values quoted as the file holds them). Report: the section solver's
// report. Notice: what an edit or an opening tells of a design it keeps.
enum class Of { Edit, File, Report, Notice };

// The value a user typed in a field, in the unit the field shows ("cm",
// "cm²", "kg", or empty for a plain number), and the value the field held it
// to when it stopped at a limit.
struct Typed {
    double value = 0;
    QString unit;
    std::optional<double> held;
};

// Whether a box speaks of a design's measures: a number with a length or
// weight unit, or a station. Such a notice is judged by these rules; a box
// that names no value (a file saved under another name, a tweak window's
// review of its curve) tells nothing these rules are about.
bool speaksOfMeasures(const QString& text);

// Each rule the text breaks, in words; empty when it keeps them all.
QStringList faults(const QString& text, Of of);
// The same, and the value typed named in its field's unit, with what the
// field held it to when it did.
QStringList faults(const QString& text, Of of, const Typed& typed);

}  // namespace RefusalWording
