#include "geometry/HeelSection.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

#include <cmath>
#include <limits>

namespace {

// Rays per station, one degree apart from just above the keel direction to
// just below the deck direction; odd, so one ray lies on the horizontal.
constexpr int TOT_RAY = 179;
constexpr double rayStep = 3.141592653589793 / 180;
constexpr int heelAngles = 90;
constexpr int sectorCount = 270;
constexpr int windowWidth = 180;
constexpr int frictionDivisor = 100;

// The topside and deck providers of the side and deck families. Side code 4,
// which older designs carry, has always meant the Bezier side.
using Provider = void (CrossSection::*)(Dou2Array&) const;

Provider sideProvider(int sideType)
{
    switch (sideType) {
    case 0:
        return &CrossSection::rtrnSideArrayHollow;
    case 1:
        return &CrossSection::rtrnSideArrayStraight;
    case 2:
    case 4:
        return &CrossSection::rtrnSideArrayBezier;
    case 3:
        return &CrossSection::rtrnSideArraySponson;
    default:
        return nullptr;
    }
}

Provider deckProvider(int deckType)
{
    switch (deckType) {
    case 0:
        return &CrossSection::rtrnDeckArrayEllipse;
    case 1:
        return &CrossSection::rtrnDeckArrayArch;
    case 2:
        return &CrossSection::rtrnDeckArrayBezier;
    default:
        return nullptr;
    }
}

// A degenerate triangle has no area, never a NaN from a rounding below zero.
double triangleArea(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a = MathMethods::rAreaTriangleThreeVertices(x1, y1, x2, y2, x3, y3);
    return std::isfinite(a) ? a : 0.0;
}

}  // namespace

void HeelSection::fillAllVertices(const XsecGroup& group, int enter, int leave, int sideType, int deckType)
{
    try {
        allVerticesEveryCm.clear();
        const int first = (enter + 10) / 10 + 20;
        const int last = (leave - 10) / 10 - 20;
        if (last < first)
            return;
        const Provider side = sideProvider(sideType);
        const Provider deck = deckProvider(deckType);
        // An unknown family is told once; its part of the outline is left out.
        if (!side || !deck)
            FailureReporter::show(QStringLiteral("ERROR"));
        allVerticesEveryCm.assign(std::size_t(last - first + 1), Dou2Array());
        for (int j = 0; j <= last - first; ++j) {
            Dou2Array& outline = allVerticesEveryCm[std::size_t(j)];
            const CrossSection& section = group.axXS.at(std::size_t(first + j));
            section.rtrnHullArray(outline, 120);
            Dou2Array scratch(120);
            if (side) {
                (section.*side)(scratch);
                outline.addAnotherToMe(scratch);
            }
            if (deck) {
                (section.*deck)(scratch);
                outline.addAnotherToMe(scratch);
            }
            outline.removeAdjacentSameValue();
        }
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable fillAllVertices"));
    }
}

std::array<double, 90> HeelSection::heelWindowSums(const Dou2Array& V, double WL)
{
    std::array<double, heelAngles> W{};
    const int m = V.uBound();
    // An outline of fewer than two rows has no sectors.
    if (m < 1)
        return W;
    const auto x = [&](int i) { return V.get1(i); };
    const auto y = [&](int i) { return V.get2(i) - WL; };
    // Polar angle seen from the centre: -pi/2 straight down, +pi/2 straight up.
    const auto polar = [&](int i) { return std::atan2(y(i), x(i)); };

    std::array<double, TOT_RAY + 2> rx{};
    std::array<double, TOT_RAY + 2> ry{};
    rx[0] = x(0);
    ry[0] = y(0);
    rx[TOT_RAY + 1] = x(m);
    ry[TOT_RAY + 1] = y(m);
    int F = 1;
    double a = polar(F);
    double theta = -3.141592653589793 / 2 + rayStep;
    for (int L = 1; L <= TOT_RAY; ++L) {
        // The search moves forward along the outline and stops at its last
        // vertex, whose segment serves every ray beyond it.
        while (a < theta && F < m) {
            ++F;
            a = polar(F);
        }
        const int E = F - 1;
        double px = 0;
        double py = 0;
        bool ok = false;
        MathMethods::intersectionTwoLinesTwoPointEachLine(0, 0, std::cos(theta), std::sin(theta), x(E), y(E), x(F),
                                                          y(F), px, py, ok);
        // A ray parallel to its segment meets it nowhere: it adds no sector.
        if (ok && std::isfinite(px) && std::isfinite(py)) {
            rx[L] = px;
            ry[L] = py;
        } else {
            rx[L] = rx[L - 1];
            ry[L] = ry[L - 1];
        }
        theta += rayStep;
    }

    std::array<double, sectorCount> S{};
    for (int L = 1; L <= TOT_RAY + 1; ++L)
        S[std::size_t(89 + L)] = triangleArea(0, 0, rx[L], ry[L], rx[L - 1], ry[L - 1]);
    for (int k = 0; k <= 89; ++k)
        S[std::size_t(k)] = S[std::size_t(179 - k)];
    std::array<double, sectorCount - 1> D{};
    for (int i = 0; i < sectorCount - 1; ++i) {
        const double rise = S[std::size_t(i + 1)] - S[std::size_t(i)];
        D[std::size_t(i)] = rise > 0 ? rise : 0;
    }
    double T = 0;
    for (int i = 0; i < windowWidth; ++i)
        T += D[std::size_t(i)];
    for (int k = 0; k < heelAngles - 1; ++k) {
        W[std::size_t(k)] = T;
        T = T - D[std::size_t(k)] + D[std::size_t(k + windowWidth)];
    }
    W[heelAngles - 1] = T;
    return W;
}

void HeelSection::makeRays(QList<int>& values) const
{
    try {
        if (!allWaterline)
            throw CheckedFailure("no upright waterline");
        std::array<double, heelAngles> A{};
        for (const Dou2Array& outline : allVerticesEveryCm) {
            const auto W = heelWindowSums(outline, *allWaterline);
            for (int k = 0; k < heelAngles; ++k)
                A[std::size_t(k)] += W[std::size_t(k)];
        }
        values.resize(heelAngles);
        for (int k = 0; k < heelAngles; ++k) {
            const double whole = std::trunc(A[std::size_t(k)]);
            // Only a finite sum within the integer range becomes a value.
            const bool representable = std::isfinite(whole) && whole >= 0
                                       && whole <= std::numeric_limits<int>::max();
            values[k] = representable ? static_cast<int>(whole) / frictionDivisor : 0;
        }
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable makeRays"));
    }
}
