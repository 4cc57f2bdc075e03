#pragma once

#include "geometry/CrossSection.h"

#include <vector>

class Kayak;

// The cross sections of the hull, one every 10 mm: section k stands at
// station k × 10 mm, for k from 0 to iLenCM.
//
// Sizing the group exists; solving the sections comes with the section-solver
// work and for now only marks them current.
class XsecGroup {
public:
    explicit XsecGroup(Kayak& owner);
    virtual ~XsecGroup() = default;

    // Sets iLenCM from the stored length and replaces the sections by
    // iLenCM + 1 new ones.
    virtual void myRedim();
    // Sizes the group first when it is stale, then solves every section when
    // they are stale.
    virtual void UpdateAllXS();

    // The hull length in whole centimetres: the last section index.
    int iLenCM = 0;
    // Whether the underwater side-angle constraint of the sections is on.
    int iSideConstraint = 0;
    std::vector<CrossSection> axXS;

private:
    Kayak& owner;
};
