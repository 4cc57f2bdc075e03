/*
 * Relays value changes to the window, gated by a flag read at each change.
 */
#include "controls/widgets/NoChangeSlider.h"

NoChangeSlider::NoChangeSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::valueChanged, this, [this] {
        if (respondToChange)
            emit TellWindowValueChanged(this);
    });
}

void NoChangeSlider::setValueQuietly(int value)
{
    const bool armed = respondToChange;
    // setValue emits valueChanged before it returns, so the flag must drop first.
    respondToChange = false;
    setValue(value);
    respondToChange = armed;
}
