/*
 * Sets up a WholeUnitField with 1000, the thousandths in one kilogram.
 */
#include "controls/widgets/Ef_PosIntKgMmCubed.h"

Ef_PosIntKgMmCubed::Ef_PosIntKgMmCubed(QWidget* parent)
    : WholeUnitField(1000, QStringLiteral("Ef_PosIntKgMmCubed"), false, parent)
{
}
