#include "windows/DesignEditJudge.h"

#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

QString DesignEditJudge::judge(Kayak& design, const WriteReadCore::CopyParts& before)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const DesignGate::Verdict verdict = DesignGate::judge(
        [&content](Kayak& scratch) { DesignFileReader::apply(*scratch.kayakCore, content, QString()); });
    if (!verdict.refusal.isEmpty())
        putBack(design, before);
    return verdict.refusal;
}

void DesignEditJudge::putBack(Kayak& design, const WriteReadCore::CopyParts& before)
{
    WriteReadCore& core = *design.kayakCore;
    core.putBackNow(before);
    // A refused longer hull may have taken the station past the old stern.
    const int length = design.storedNow(WriteReadCore::iLength);
    if (design.iLocation > length - 10 || design.iLocation < 10)
        design.iLocation = (length / 20) * 10;
    design.SideConstraintFromStore();
    design.redundantUpdate();
    design.SV->BezDeckUpdate();
    design.CA->DisplacementFromMaxArea();
    design.PolyVorn->NilDisplacementValues();
    design.UM->UpdateEverything();
}
