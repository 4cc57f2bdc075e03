#include "analysis/PriorStability.h"

PriorStability::PriorStability()
    : Name(slotCount), HeightCG(slotCount, 0), Weight(slotCount, 0), TimeCreated(slotCount)
{
}
