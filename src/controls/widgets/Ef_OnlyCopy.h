#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// A text field whose text the user may select and copy but not change: every
// key beeps and is swallowed, Tab included unless the field lets Tab move the
// focus; only copy and select-all pass. Its window sets the text.
class Ef_OnlyCopy : public QLineEdit {
    Q_OBJECT
public:
    explicit Ef_OnlyCopy(QWidget* parent = nullptr);

    // False lets Tab and Backtab move the focus as in any other field.
    void setTakesTab(bool takes) { takesTab = takes; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The text and its selection stay the Edit items' for the menu bar's
    // keyboard.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event);

private:
    bool takesTab = true;
};
