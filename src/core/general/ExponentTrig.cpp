#include "core/general/ExponentTrig.h"

#include "core/math/Angles.h"

#include <cmath>

namespace {

using Angles::kDegreeToRadian;
constexpr double kGuard = 0.00001;

// The cosine and sine forms compute their exponents differently on purpose:
// for some n (17, say) the two differ in the last bit.
double cosExponent(int n)
{
    return 1.0 / (double(n) / 100.0);
}

double sinExponent(int n)
{
    return 100.0 / double(n);
}

}  // namespace

namespace GeneralMethods {

double rCosRadianExp(double t, int n)
{
    if (t > Angles::kHalfPi - kGuard)
        return 0.0;
    if (n == 0)
        return 0.0;
    return std::pow(std::cos(t), cosExponent(n));
}

double rSinRadianExp(double t, int n)
{
    if (t > Angles::kHalfPiNearest + kGuard)
        return 1.0;
    if (t < kGuard)
        return 0.0;
    return std::pow(std::sin(t), sinExponent(n));
}

double rCosDegreeExp(int d, int n)
{
    // cos of 90 degrees with this factor is a tiny negative number.
    if (d == 90 || n == 0)
        return 0.0;
    return std::pow(std::cos(d * kDegreeToRadian), cosExponent(n));
}

double rSinDegreeExp(int d, int n)
{
    if (d == 0 || n == 0)
        return 0.0;
    return std::pow(std::sin(d * kDegreeToRadian), sinExponent(n));
}

}  // namespace GeneralMethods
