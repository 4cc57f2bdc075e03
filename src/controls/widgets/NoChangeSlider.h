#pragma once

#include <QSlider>

// A slider that tells its window of a value change, the user's or code's,
// only while respondToChange is true. Windows keep it false while they set
// the slider from the design, so a value set by code is never taken for an
// edit. Only the window writes respondToChange.
class NoChangeSlider : public QSlider {
    Q_OBJECT
public:
    explicit NoChangeSlider(QWidget* parent = nullptr);

    bool respondToChange = false;

    // Sets the value from the design without telling the window, and leaves
    // respondToChange as it was.
    void setValueQuietly(int value);

signals:
    void TellWindowValueChanged(NoChangeSlider* slider);
};
