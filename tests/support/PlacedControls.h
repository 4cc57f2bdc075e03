#pragma once

#include <QRect>

#include <initializer_list>

class QWidget;

// One row of a window's layout table: where a control stands in the window's
// content area, its font's pixel size and its text.
struct PlacedControl {
    QWidget* control;
    QRect place;
    const char* text;  // nullptr: not a text control
    int pixels;        // 0: the system size or no text
};

// The control's rectangle in the content area's coordinates.
QRect inContent(const QWidget* body, const QWidget* control);

// Expects every control where its row puts it, with its row's font size and
// text (a label's, button's or group box's).
void expectPlaced(const QWidget* body, std::initializer_list<PlacedControl> controls);
