/*
 * Sets up a WholeUnitField with 10, the millimetres in one centimetre.
 */
#include "controls/widgets/Ef_PosIntCmMm.h"

Ef_PosIntCmMm::Ef_PosIntCmMm(QWidget* parent)
    : WholeUnitField(10, QStringLiteral("Ef_PosIntCmMm"), false, parent)
{
}
