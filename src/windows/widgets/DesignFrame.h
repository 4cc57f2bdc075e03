#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The frame the plan, profile, cross-section and constraint windows share:
// a title, no close button, and the body of the size the window's layout
// table was drawn for. A click on the body beside the controls gives the
// window the keyboard, and the window watches the body's events.
class DesignFrame {
public:
    static QWidget* frame(QWidget& window, const QString& title, const QSize& designSize);
};
