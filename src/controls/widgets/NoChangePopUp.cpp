#include "controls/widgets/NoChangePopUp.h"

NoChangePopUp::NoChangePopUp(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (respondToChange)
            emit TellWindowChange(this);
    });
}
