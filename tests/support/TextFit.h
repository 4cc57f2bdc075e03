#pragma once

#include <QStringList>

class QWidget;

// The texts of a window's labels, buttons, check boxes, radio buttons and
// group-box captions that are wider than their controls, one line each
// ("Feet and Inches: needs 118 px, has 115"). Controls hidden by the window
// itself are passed over. A test asserts the list is empty.
QStringList textsWiderThanControls(const QWidget* window);
