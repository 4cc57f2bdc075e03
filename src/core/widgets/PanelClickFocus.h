#pragma once

#include <QObject>

class QWidget;

// A click on a window's empty panel (or on a label of it, which takes no
// click of its own) gives the window the keyboard, as a click beside the
// controls does on a desktop: the window's own keys (the space bar's
// refresh) then reach it. A click on a control or a drawing, or on the menu
// bar, moves no focus but as that control takes it.
class PanelClickFocus : public QObject {
    Q_OBJECT
public:
    // Watches the panel, which takes no focus itself, for the window that
    // holds it.
    static void watch(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PanelClickFocus(QObject* parent);
};
