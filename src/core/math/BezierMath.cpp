#include "core/math/BezierMath.h"

#include "core/FailureReporter.h"
#include "core/math/PowerCubic.h"

#include <cmath>

namespace {

// Far more halvings than a double parameter in 0..1 can resolve: past this the
// bracket no longer narrows, so going on could only spin.
constexpr int kMaxBisections = 200;

double refuse(const char* message, bool* ok)
{
    FailureReporter::show(QString::fromLatin1(message));
    if (ok)
        *ok = false;
    return 0.0;
}

// A refusal that cannot come from the system's own segments: logged only, so a
// sweep over many stations does not stack up message boxes.
double refuseQuietly(const char* message, bool* ok)
{
    FailureReporter::log(QString::fromLatin1(message));
    if (ok)
        *ok = false;
    return 0.0;
}

double accept(double y, bool* ok)
{
    if (ok)
        *ok = true;
    return y;
}

}  // namespace

namespace MathMethods {

void bezier(double& A, double& B, double& C, double& D, double E1, double E2, double C1, double C2)
{
    A = (E2 - E1) - 3 * C2 + 3 * C1;
    B = 3 * E1 - 6 * C1 + 3 * C2;
    C = 3 * C1 - 3 * E1;
    D = E1;
}

double rBezierY_From_t(double E1, double E2, double C1, double C2, double t)
{
    if (t < 0) {
        FailureReporter::show(QStringLiteral("rBezierY_From_t  -- t has to be >= 0"));
        return 0.0;
    }
    if (t > 1)
        return 0.0;
    double A, B, C, D;
    bezier(A, B, C, D, E1, E2, C1, C2);
    return rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t);
}

double rBezierX_From_t(double E1, double E2, double C1, double C2, double t)
{
    if (t < 0 || t > 1)
        return 0.0;
    double A, B, C, D;
    bezier(A, B, C, D, E1, E2, C1, C2);
    return rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t);
}

double rBezierY_FromKnownX(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                           double C2y, double x, bool* ok)
{
    // A NaN slips through every comparison below and an infinity makes the
    // tolerance infinite: neither leaves anything to bisect.
    if (!std::isfinite(E1x) || !std::isfinite(E2x) || !std::isfinite(C1x) || !std::isfinite(C2x) ||
        !std::isfinite(x))
        return refuseQuietly("rBezierY_FromKnownX  -- the x coordinates have to be finite numbers", ok);

    if (std::abs(E1x - E2x) < 1e-10)
        return refuse("rBezierY_FromKnownX  -- E1x cannot equal E2x", ok);

    const bool increasing = E1x < E2x;
    if (increasing) {
        if (x < E1x || x > E2x)
            return refuse("rBezierY_FromKnownX  -- passed an invalid X parameter. Has to be between E1x and E2x", ok);
        if (C1x < E1x)
            return refuse("rBezierY_FromKnownX  -- you cannot pass a loop function. "
                          "C1x should be greater than E1x if E2x is.",
                          ok);
        if (C2x > E2x)
            return refuse("rBezierY_FromKnownX  -- you cannot pass a loop function. "
                          "C2x should be less than E2x if E1x is.",
                          ok);
    } else {
        if (x > E1x || x < E2x)
            return refuse("rBezierY_FromKnownX  -- passed an invalid X parameter.  Has to be between E1x and E2x",
                          ok);
        if (C1x > E1x)
            return refuse("rBezierY_FromKnownX  -- you cannot pass a loop function. "
                          "C1x should be less than E1x if E2x is.",
                          ok);
        if (C2x < E2x)
            return refuse("rBezierY_FromKnownX  -- you cannot pass a loop function. "
                          "C2x should be greater than E2x if E1x is.",
                          ok);
    }

    const double tolerance = std::abs(E2x - E1x) / 10000;

    if (std::abs(x - E1x) < 1e-10)
        return accept(E1y, ok);
    if (std::abs(x - E2x) < 1e-10)
        return accept(E2y, ok);

    const PowerCubic segment(E1x, E1y, C1x, C1y, C2x, C2y, E2x, E2y);
    const double Ax = segment.Ax, Bx = segment.Bx, Cx = segment.Cx, Dx = segment.Dx;
    const double Ay = segment.Ay, By = segment.By, Cy = segment.Cy, Dy = segment.Dy;

    // Where the halvings' answer can be proved without them it is taken:
    // the halving below stops there too, long before its last step. The
    // proof reaches 52 halvings, the parameters a double holds exactly.
    double proved = 0;
    if (segment.provedParameterAt(PowerCubic::Axis::X, x, increasing, tolerance, 52, -1, proved))
        return accept(Dy + Ay * proved * proved * proved + By * proved * proved + Cy * proved, ok);

    // Each halving keeps x(lo) below x and x(hi) at or above it (mirrored for a
    // decreasing segment), so the bracket always holds a crossing even when a
    // control point lies beyond the far end.
    double lo = 0.0;
    double hi = 1.0;
    double t = 0.5;
    for (int i = 0; i < kMaxBisections; ++i) {
        t = (hi + lo) / 2;
        const double xt = rBezierX_1Ax2Bx3Cx4Dx5t(Ax, Bx, Cx, Dx, t);
        if (!std::isfinite(xt))
            return refuseQuietly("rBezierY_FromKnownX  -- x(t) is not a finite number", ok);
        const bool below = xt < x;
        if (increasing ? below : !below)
            lo = t;
        else
            hi = t;
        if (std::abs(xt - x) < tolerance)
            break;
    }
    // The height at the last parameter tried, not at a point of the final bracket.
    return accept(Dy + Ay * t * t * t + By * t * t + Cy * t, ok);
}

}  // namespace MathMethods
