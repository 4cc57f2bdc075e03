/*
 * Replaces the base field's conversions so that the number held is half the width shown: 25 mm
 * held reads as 5 cm, and one millimetre more adds 0.2 cm.
 */
#include "controls/widgets/EditField_PosIntDotHalf.h"

#include "controls/EntryText.h"

// The scale is unused: the half-width conversion replaces the plain one.
EditField_PosIntDotHalf::EditField_PosIntDotHalf(QWidget* parent)
    : WholeUnitField(1, QStringLiteral("EditField_PosIntDotHalf"), true, parent)
{
}

QString EditField_PosIntDotHalf::textForValue(int amount) const
{
    return EntryText::halfWidthText(amount);
}

int EditField_PosIntDotHalf::valueFromText(const QString& text) const
{
    return EntryText::halfWidthFromText(text);
}

QString EditField_PosIntDotHalf::tidiedText(const QString& edited) const
{
    return EntryText::keepOneAfterPoint(edited);
}
