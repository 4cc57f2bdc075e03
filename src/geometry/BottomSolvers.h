#pragma once

// The thirteen bottom solvers of a cross section, one per bottom type. Each
// works on the section as the update pipeline left it and writes its solved
// bottom record: the fitted arc or corner point, the water angle and the
// wetted girth.
#include "geometry/bottom/ClosedFormBottoms.h"
#include "geometry/bottom/ConcaveArcBottoms.h"
#include "geometry/bottom/ConvexArcBottoms.h"
#include "geometry/bottom/NearFullBottoms.h"
#include "geometry/bottom/SlideDiagonalBottom.h"
#include "geometry/bottom/TooBigBottom.h"
