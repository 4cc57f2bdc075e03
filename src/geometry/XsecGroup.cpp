#include "geometry/XsecGroup.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/RealToInt.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "geometry/Birdview.h"

#include <exception>

XsecGroup::XsecGroup(Kayak& owner)
    : owner(owner)
{
}

void XsecGroup::myRedim()
{
    try {
        const int length = owner.kayakCore->coreNow_Int.get2(1);
        const int lenCM = RealToInt::round(length / 10.0, QStringLiteral("section count"));
        if (lenCM < 0)
            throw CheckedFailure("A hull length below zero has no sections");
        std::vector<CrossSection> sections;
        sections.reserve(static_cast<size_t>(lenCM) + 1);
        for (int i = 0; i <= lenCM; ++i)
            sections.emplace_back(i * 10);
        axXS = std::move(sections);
        iLenCM = lenCM;
        owner.UM->dimXG_Up2D = true;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("A bug in myRedim"));
    }
}

void XsecGroup::UpdateAllXS()
{
    if (!owner.UM->dimXG_Up2D)
        myRedim();
    if (!owner.UM->allXS_Up2D) {
        // Each section takes its seam and waterline half widths from the plan
        // curves at its station; solving the rest of a section comes with the
        // section-solver work.
        for (CrossSection& section : axXS) {
            section.rSeamHalfWth = owner.BV->rSeamWidthHalfAtPoint(section.iPoint);
            section.rWatHalfWth = owner.BV->rWatWthHalfAtPoint(section.iPoint);
        }
        owner.UM->allXS_Up2D = true;
    }
}
