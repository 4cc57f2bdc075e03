#include "windows/StartDesign.h"

#include "core/TutorName.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

namespace {

// The shared end of both: the displacement, the sections, the deck line and
// then everything else derived from the design.
void bringUpToDate(Kayak& design, bool deckAsLoaded)
{
    design.SideConstraintFromStore();
    design.CA->DisplacementFromMaxArea();
    design.XG->myRedim();
    design.SV->BezDeckUpdate();
    if (deckAsLoaded)
        design.kayakCore->keepRepairedDeckAsLoaded();
    design.UM->UpdateEverything();
    design.XG->UpdateAllXS();
    design.SV->HighestDeckDetermine();
}

}  // namespace

QString StartDesign::nameForNewDesign(const QString& typed)
{
    return TutorName::matches(typed) ? QStringLiteral("TudorKayak") : typed;
}

void StartDesign::createNew(Kayak& design, const QString& name, const QString& note, int length, int widthClass,
                            int displacement)
{
    WriteReadCore& core = *design.kayakCore;
    core.proDeckSoft = 0;
    core.proDeckOriginal.myRedim(-1);
    core.designCameFromHalvorenDesigns = false;
    core.beginCore(nameForNewDesign(name), note, length, widthClass, displacement);
    bringUpToDate(design, false);
}

void StartDesign::loadTutor(Kayak& design)
{
    design.kayakCore->defaultCore();
    bringUpToDate(design, true);
}
