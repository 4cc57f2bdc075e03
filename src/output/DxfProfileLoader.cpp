/*
 * Copies the design's stored measures and curve heights into the mesh. The hull's ends and the
 * seed bulkheads go in before the sample arrays are dimensioned. The curves are then read at the
 * mesh's own sample positions, and the closing calls come after those values are in place. A
 * standard exception on the way is shown and becomes false.
 */
#include "output/DxfProfileLoader.h"

#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "output/DXF.h"

#include <algorithm>
#include <cmath>

int DxfProfileLoader::riSnappedStation(int station, int lastGrid)
{
    // Halves round up: 234 gives 230 and 235 gives 240. Floor, unlike integer division, also
    // rounds negative stations downwards.
    const int snapped = static_cast<int>(std::floor((station + 5) / 10.0)) * 10;
    // The inner max keeps the upper bound from dropping below 10, since std::clamp is undefined
    // with crossed bounds.
    return std::clamp(snapped, 10, std::max(lastGrid, 10));
}

bool DxfProfileLoader::FillProfileArrays(DXF& mesh, Kayak& design)
{
    try {
        const int enter = design.storedNow(WriteReadCore::iEnter);
        const int leave = design.storedNow(WriteReadCore::iLeave);
        const int length = design.storedNow(WriteReadCore::iLength);
        mesh.zBow = 0;
        mesh.zStern = length;
        mesh.zEnter = enter;
        mesh.zLeave = leave;
        mesh.xBow = design.storedNow(WriteReadCore::iMinSeamHalf);
        mesh.xStern = mesh.xBow;
        mesh.xEnterLeave = design.storedNow(WriteReadCore::iMinKeelHalf);
        mesh.yBow = design.storedNow(WriteReadCore::iSeamHtBow);
        mesh.yStern = design.storedNow(WriteReadCore::iSeamHtStern);

        const int lastGrid = DXF::riLastGridPosition(length);
        // The next grid position strictly behind the entry: 250 and 253 both give 260. Its
        // counterpart lies strictly ahead of the leave, so 4000 gives 3990 and 4003 gives 4000.
        const int afterEnter = enter % 10 == 0 ? enter + 10 : enter / 10 * 10 + 10;
        const int beforeLeave = leave % 10 == 0 ? leave - 10 : leave / 10 * 10;
        // Entry and leave keep their exact stations; the four design stations after them are
        // snapped. Seeds may coincide, as when two stations round to the same position.
        const int seeds[10] = {mesh.zEnter,
                               mesh.zLeave,
                               riSnappedStation(design.storedNow(WriteReadCore::iRockLocMaxDrft), lastGrid),
                               riSnappedStation(design.storedNow(WriteReadCore::iSeamLocHtLow), lastGrid),
                               riSnappedStation(design.storedNow(WriteReadCore::iSeamLocMaxWth), lastGrid),
                               riSnappedStation(design.storedNow(WriteReadCore::iWtrLnLocMaxWth), lastGrid),
                               afterEnter,
                               beforeLeave,
                               10,
                               lastGrid};
        mesh.DimensionBZ(9);
        for (int k = 0; k < 10; ++k)
            mesh.SetBZ(k, seeds[k]);
        mesh.PrepareBulkhead();
        mesh.DimensionActPreArrays();

        const int n = mesh.GetUpperBoundProfileDkSmKl();
        const int w = mesh.GetUpperBoundProfileWa();
        Sideview& profile = *design.SV;
        Birdview& plan = *design.BV;
        for (int i = 0; i <= n; ++i) {
            const int z = mesh.ActPreZmm.at(i);
            // Waterline entries start OffsetActPreWa samples into the profile: with an offset of
            // 25, sample 30 fills entry 5. Samples outside 0 to w get no waterline width.
            const int k = i - mesh.OffsetActPreWa;
            if (k >= 0 && k <= w)
                mesh.ActWaX[k] = plan.rWatWthHalfAtPoint(z);
            mesh.ActDkY[i] = profile.rBezDeckHeightAtPoint(z);
            mesh.ActSmY[i] = profile.rSeamHeightAtPoint(z);
            mesh.ActSmX[i] = plan.rSeamWidthHalfAtPoint(z);
            // Draft counts downwards but mesh heights count upwards, so a draft of 120 is stored
            // as -120 and a keel above the water gets a positive height.
            mesh.ActKlY[i] = -profile.rDraftAtPoint(z);
        }
        mesh.PrepareDK_SD_UW();
        mesh.FillPreDkY();
        mesh.FillPreKlY();
        mesh.FillPreSmX();
        mesh.FillPreSmY();
        mesh.FillPreWaX();
        return true;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("winOutput"), QStringLiteral("FillProfileArrays")));
        return false;
    }
}
