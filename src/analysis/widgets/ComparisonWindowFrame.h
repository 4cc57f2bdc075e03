#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The frame the comparison windows share: an ordinary resizable window
// without a close box whose content area, watched by the window, starts at
// the size its layout was drawn for and grows to 3000 x 2000.
namespace ComparisonWindowFrame {

// Titles the window, puts the content area under its menu bar and sizes
// both; returns the content area.
QWidget* build(QWidget* window, const QString& title, const QSize& designSize);

}  // namespace ComparisonWindowFrame
