/*
 * Relays index changes to the window through a flag read at each change.
 */
#include "controls/widgets/NoChangePopUp.h"

NoChangePopUp::NoChangePopUp(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (respondToChange)
            emit TellWindowChange(this);
    });
}

void NoChangePopUp::selectQuietly(int index)
{
    const bool armed = respondToChange;
    respondToChange = false;
    // With 3 rows, index 3 becomes -1, which selects nothing.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    respondToChange = armed;
}
