// The underwater hull outline of a station, by the section's solved bottom
// type.
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"

#include <QColor>

// Clears the canvas's outline and hands the station to the builder for its bottom type, passing
// back that builder's figures. An empty answer can mean a type without an outline or a builder
// that could not draw. A station outside the hull throws before the canvas is touched.
std::optional<XsecGroup::BottomFigures> XsecGroup::ProvideHullArray_X(int i, cnIsotropic& canvas)
{
    const int type = builderSection(i).iTypeBottom;
    // A builder that gives up may leave the buffer as it found it, so without this the previous
    // outline would remain.
    canvas.D2A.myRedim(-1);
    switch (type) {
    case 0:
        return Bottom00ZeroAreaAtWaterline(i, canvas);
    case 1:
        return Bottom01LessSquare(i, canvas);
    case 2: {
        const auto figures = Bottom02SquareDiagonal(i, canvas);
        // The colour is set even when the figures are empty, and this function does not set it
        // back.
        canvas.setForeColor(QColor(0, 255, 0));
        FailureReporter::log(QStringLiteral("Bottom 2    ") + QString::number(i));
        return figures;
    }
    case 3:
        return Bottom03SlideDiagonalLess(i, canvas);
    case 4:
        return Bottom04DiagonalLeast(i, canvas);
    case 5:
        return Bottom05DiagonalLess(i, canvas);
    case 6: {
        const auto figures = Bottom06DiagonalExact(i, canvas);
        canvas.setForeColor(QColor(255, 0, 255));
        FailureReporter::log(QStringLiteral("Bottom6    ") + QString::number(i));
        return figures;
    }
    case 7:
        return Bottom07DiagonalMore(i, canvas);
    case 8:
        return Bottom08DiagonalMost(i, canvas);
    case 9:
        return Bottom09SlideDiagonalMore(i, canvas);
    case 10:
        return Bottom10SquareDiagonal(i, canvas);
    case 11:
        return Bottom11LessSquare(i, canvas);
    case 12:
        return Bottom12Maximum(i, canvas);
    case 13:
        return Bottom13TooBig(i, canvas);
    default:
        // The keel-only sections have no outline beyond the keel flat.
        return std::nullopt;
    }
}
