#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QTableWidget;
class QTreeWidget;
class QWidget;

// The texts of a window's labels, buttons, check boxes, radio buttons and
// group-box captions that are wider than their controls, one line each
// ("Feet and Inches: needs 118 px, has 115"). Controls hidden by the window
// itself are passed over. A test asserts the list is empty.
QStringList textsWiderThanControls(const QWidget* window);

// A read-out label and the longest text it shows at run time.
struct LabelValue {
    const QLabel* label;
    QString longest;
};

// The values that would not fit their labels ("0.000: needs 40 px, has 33"),
// measured without changing the labels.
QStringList valuesWiderThanLabels(std::initializer_list<LabelValue> values);

// The headings and cells of a list wider than their columns
// ("When 12-17 21:30: needs 72 px, has 64"); the tick box of a column with
// tick boxes takes its room first.
QStringList cellsWiderThanColumns(const QTreeWidget* list);
QStringList cellsWiderThanColumns(const QTableWidget* table);

// Labels of one row whose texts, as drawn, run into each other, less than
// two pixels apart: a caption ending where the next label's text begins
// ("Seat Height|3.7 cm: 0 px apart"). A label's text is taken as it stands,
// or as the value given for it.
QStringList labelsRunningTogether(const QWidget* window, std::initializer_list<LabelValue> values = {});
