#pragma once

#include <QLineEdit>

class QKeyEvent;

// A text field whose text the user may select and copy but not change: every
// key beeps and is swallowed, Tab included; only copy and select-all pass.
// Its window sets the text.
class Ef_OnlyCopy : public QLineEdit {
    Q_OBJECT
public:
    explicit Ef_OnlyCopy(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event);
};
