/*
 * The constructor builds the Palette, so PAL starts out non-null.
 */
#include "core/Kayak.h"

Kayak::Kayak()
    : PAL(std::make_unique<Palette>())
{
}
