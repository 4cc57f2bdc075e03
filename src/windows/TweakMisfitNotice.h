#pragma once

#include <QString>

// What a tweak window tells on opening over a tweak in use whose fixed
// points no longer fit the design (a design that came so): which point, and
// that the tweak gives way to a new proposal.
class TweakMisfitNotice {
public:
    // `tweak` "rocker" or "seam-width", `line` the design's line it follows
    // ("rocker", "seam"), `misfit` the point that does not fit, in words.
    static QString text(const QString& tweak, const QString& line, const QString& misfit);
};
