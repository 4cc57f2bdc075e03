#pragma once

#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"

#include <QString>

// The displacement, kg, as the particulars window shows it.
inline QString particularsKilograms(double displacement)
{
    Particulars shown;
    shown.displacement = displacement;
    ParticularsText texts;
    texts.fillOpening(shown, 0);
    return texts.dispMet;
}
