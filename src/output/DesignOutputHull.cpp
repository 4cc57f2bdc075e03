#include "output/DesignOutputHull.h"

#include "core/CheckedFailure.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "output/KeelOutOfWater.h"
#include "output/OutputSection.h"

#include <optional>
#include <string>

namespace {

// A solved section of the design behind the output view, with the half-width
// of its keel flat as the files draw it. Where that is the flat out of the
// water, the side answers the keel's height across it and nothing on the
// section's own flat beyond it.
class DesignSection final : public OutputSection {
public:
    DesignSection(const CrossSection& s, std::optional<double> flatOutOfWater)
        : cs(s), outOfWater(flatOutOfWater.has_value())
    {
        rDeckHt = s.rDeckHt;
        rSeamHt = s.rSeamHt;
        rDraft = s.rDraft;
        rSeamHalfWth = s.rSeamHalfWth;
        rWatHalfWth = s.rWatHalfWth;
        rMinHalfKeel = flatOutOfWater.value_or(s.rMinHalfKeel);
    }
    double rChosenDeckY_X(double x) const override { return cs.rChosenDeckY_X(x); }
    double rChosenDeckX_Y(double y) const override { return cs.rChosenDeckX_Y(y); }
    double rChosenSideHullY_X(double x) const override { return side(x, cs.rChosenSideHullY_X(x)); }
    double rChosenSideHullX_Y(double y) const override { return cs.rChosenSideHullX_Y(y); }
    double rChosenSideY_X(double x) const override { return side(x, cs.rChosenSideY_X(x)); }
    double rHullY_X(double x) const override { return cs.rHullY_X(x); }

private:
    double side(double x, double y) const
    {
        if (!outOfWater)
            return y;
        const double keel = -rDraft;
        if (KeelOutOfWater::isOnFlat(x, rMinHalfKeel, keel))
            return keel;
        return KeelOutOfWater::isSectionFlatBeyond(x, y, rMinHalfKeel, keel) ? noValue : y;
    }

    const CrossSection& cs;
    const bool outOfWater;
};

}  // namespace

DesignOutputHull::DesignOutputHull(Kayak& owner) : design(owner) {}

DesignOutputHull::~DesignOutputHull() = default;

QString DesignOutputHull::name() const
{
    if (!design.kayakCore)
        throw CheckedFailure("The design has no design store");
    return design.kayakCore->coreNow_Str.get2(0);
}

int DesignOutputHull::length() const
{
    return design.storedNow(WriteReadCore::iLength);
}

int DesignOutputHull::seamHeightBow() const
{
    return design.storedNow(WriteReadCore::iSeamHtBow);
}

int DesignOutputHull::seamHeightStern() const
{
    return design.storedNow(WriteReadCore::iSeamHtStern);
}

int DesignOutputHull::seamMaxWidth() const
{
    return design.storedNow(WriteReadCore::iSeamMaxWth);
}

const OutputSection& DesignOutputHull::section(int stationMM) const
{
    if (!design.XG)
        throw CheckedFailure("The design has no section group");
    const auto& sections = design.XG->axXS;
    const int index = stationMM / 10;
    if (stationMM < 0 || index >= static_cast<int>(sections.size()))
        throw CheckedFailure("No section at station " + std::to_string(stationMM));
    if (views.size() != sections.size()) {
        views.clear();
        views.resize(sections.size());
    }
    auto& view = views[static_cast<size_t>(index)];
    if (!view) {
        const CrossSection& s = sections[static_cast<size_t>(index)];
        view = std::make_unique<DesignSection>(s, keelFlatOutOfWater(s));
    }
    return *view;
}

// Ahead of the waterline's entry and behind its leave a design with a keel
// end width draws its keel at the width out of the water, as the DXF mesh
// does, not at the full end width: near the tips that would stand wider than
// the seam. Elsewhere the section's own keel flat stands: no width.
std::optional<double> DesignOutputHull::keelFlatOutOfWater(const CrossSection& s) const
{
    const int keelEnd = design.storedNow(WriteReadCore::iMinKeelHalf);
    if (keelEnd <= 0)
        return std::nullopt;
    const int seamEnd = design.storedNow(WriteReadCore::iMinSeamHalf);
    if (s.iPoint <= design.storedNow(WriteReadCore::iEnter))
        return KeelOutOfWater::halfWidth(keelEnd, seamEnd, seamHeightBow(), -s.rDraft);
    if (s.iPoint >= design.storedNow(WriteReadCore::iLeave))
        return KeelOutOfWater::halfWidth(keelEnd, seamEnd, seamHeightStern(), -s.rDraft);
    return std::nullopt;
}

double DesignOutputHull::deckHeightAt(int stationMM) const
{
    if (!design.SV)
        throw CheckedFailure("The design has no profile curves");
    return design.SV->rBezDeckHeightAtPoint(stationMM);
}

double DesignOutputHull::draftAt(int stationMM) const
{
    if (!design.SV)
        throw CheckedFailure("The design has no profile curves");
    return design.SV->rDraftAtPoint(stationMM);
}
