/*
 * Sets up a WholeUnitField with 100, the square millimetres per square centimetre.
 */
#include "controls/widgets/Ef_PosIntSquCmMm.h"

Ef_PosIntSquCmMm::Ef_PosIntSquCmMm(QWidget* parent)
    : WholeUnitField(100, QStringLiteral("Ef_PosIntSquCmMm"), false, parent)
{
}
