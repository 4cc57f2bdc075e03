/*
 * Builds a table of small changes, each touching one field of a cross-section, and runs a caller's
 * check on solved sections with one change applied at a time. Each chosen design is applied to a
 * Kayak of its own, stations are picked along its sections, and at each station the entries of the
 * table are applied in turn to new copies of the solved section. The check gets both the untouched
 * section and the copy, so it can compare what it works out from the two.
 */
#include "support/SectionFieldChanges.h"

#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

namespace SectionFieldChanges {

// The list is kept by hand: a field added to CrossSection is covered only once it has a row here.
// The mark at the end of a row has to be chosen with the row, as the checks receive it along with
// the change.
std::vector<SectionFieldChange> all()
{
    // The function handed back holds the member pointer and the amount by value, because it lives
    // on in the table after this call has returned. With rDraft and 1.5, a section whose rDraft is
    // 10 comes out with 11.5.
    const auto plus = [](double CrossSection::*field, double by) {
        return [=](CrossSection& s) { s.*field += by; };
    };
    // The amount goes by the kind of field: 15 for those named as areas, 0.01 for the angles and
    // 1.5 for the other measures. The helper takes pointers to double members only, so the three
    // counted codes and the flag bring functions of their own.
    return {
        {"rDeckHt", plus(&CrossSection::rDeckHt, 1.5), true},
        {"rSeamHt", plus(&CrossSection::rSeamHt, 1.5), true},
        {"rSeamHalfWth", plus(&CrossSection::rSeamHalfWth, 1.5), true},
        {"rDraft", plus(&CrossSection::rDraft, 1.5), false},
        {"rWatHalfWth", plus(&CrossSection::rWatHalfWth, 1.5), false},
        {"iTypeIntersection", [](CrossSection& s) { s.iTypeIntersection += 1; }, false},
        {"Y_ip", plus(&CrossSection::Y_ip, 1.5), false},
        {"X_sp", plus(&CrossSection::X_sp, 1.5), false},
        {"Y_sp", plus(&CrossSection::Y_sp, 1.5), false},
        {"rQuadChord", plus(&CrossSection::rQuadChord, 1.5), false},
        {"rQuadAngle", plus(&CrossSection::rQuadAngle, 0.01), false},
        {"rQuadArea", plus(&CrossSection::rQuadArea, 15), false},
        {"rQuadDiaArcArea", plus(&CrossSection::rQuadDiaArcArea, 15), false},
        {"rQuadIsoArcArea", plus(&CrossSection::rQuadIsoArcArea, 15), false},
        {"rIsoAngle", plus(&CrossSection::rIsoAngle, 0.01), false},
        {"rQuadNearCorner", plus(&CrossSection::rQuadNearCorner, 1.5), false},
        {"rArea", plus(&CrossSection::rArea, 15), false},
        {"iTypeBottom", [](CrossSection& s) { s.iTypeBottom += 1; }, false},
        {"iPoint", [](CrossSection& s) { s.iPoint += 1; }, false},
        {"rMinHalfKeel", plus(&CrossSection::rMinHalfKeel, 1.5), false},
        {"rMaxKeelAng", plus(&CrossSection::rMaxKeelAng, 0.01), false},
        {"rMaxWatAng", plus(&CrossSection::rMaxWatAng, 0.01), false},
        {"rActualWatAng", plus(&CrossSection::rActualWatAng, 0.01), false},
        {"rWetSurOneSec", plus(&CrossSection::rWetSurOneSec, 1.5), false},
        {"X_ip", plus(&CrossSection::X_ip, 1.5), false},
        {"rQuadFarCorner", plus(&CrossSection::rQuadFarCorner, 1.5), false},
        {"xFirst", plus(&CrossSection::xFirst, 1.5), false},
        {"yFirst", plus(&CrossSection::yFirst, 1.5), false},
        {"xCenter", plus(&CrossSection::xCenter, 1.5), false},
        {"yCenter", plus(&CrossSection::yCenter, 1.5), false},
        {"rRadius", plus(&CrossSection::rRadius, 1.5), false},
        {"angStart", plus(&CrossSection::angStart, 0.01), false},
        {"angEnd", plus(&CrossSection::angEnd, 0.01), false},
        {"fUnsettled", [](CrossSection& s) { s.fUnsettled = !s.fUnsettled; }, false},
    };
}

std::vector<DesignVariant> designOfEachFamily()
{
    // The texts are keys into DesignSet, so a design renamed there has to be renamed here too.
    return {DesignSet::named("hollow side, keel end width 10"),
            DesignSet::named("straight side, arch deck, ends off the grid"),
            DesignSet::named("sponson side, ellipse deck, enter 205 leave 4787"),
            DesignSet::named("short 4000, Bezier side, Bezier deck")};
}

void forEachChangedAlone(const Check& check)
{
    for (const DesignVariant& design : designOfEachFamily()) {
        // A new Kayak for each design keeps anything solved for the one before out of this one.
        Kayak kayak;
        DesignSet::apply(kayak, design);
        const std::vector<CrossSection>& sections = kayak.XG->axXS;
        // The first and last sections are left out, and writing k + 1 on the left avoids taking
        // one from an unsigned zero. The stride is a whole-number division that needs nine or more
        // sections to stay above zero: 100 sections give a stride of 11 and the stations 1, 12, 23
        // and so on to 89.
        for (std::size_t k = 1; k + 1 < sections.size(); k += sections.size() / 9) {
            const CrossSection& solved = sections[k];
            for (const SectionFieldChange& field : all()) {
                // Copied afresh for each field, so changes never add up and the solved section
                // stays as the reference.
                CrossSection changed = solved;
                field.change(changed);
                check(solved, changed, field, static_cast<int>(k),
                      DesignSet::testName(design).toStdString() + ", station " + std::to_string(k) + ", " +
                          field.name);
            }
        }
    }
}

}  // namespace SectionFieldChanges
