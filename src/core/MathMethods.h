#pragma once

// The module of stateless numeric and plane-geometry helpers.
#include "core/math/ArcPoints.h"
#include "core/math/BezierMath.h"
#include "core/math/BisectorTangent.h"
#include "core/math/CircleGeometry.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"
#include "core/math/SmoothHandles.h"
#include "core/math/WorstStationRefinement.h"
