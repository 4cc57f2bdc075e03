/*
 * Drives one mesh build from the stored design to the written result. The sections are refreshed
 * first, then the profile places the bulkheads, and the section loader samples at those bulkheads,
 * so the stages can't be swapped. Both loaders write into the same mesh, which a scope guard
 * empties.
 */
#include "output/DxfExport.h"

#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "output/DXF.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"

namespace {

// Empties the mesh when the build leaves, whichever way it leaves.
class MeshRelease {
public:
    explicit MeshRelease(DXF& mesh) : mesh(mesh) { release(); }
    ~MeshRelease() { release(); }
    MeshRelease(const MeshRelease&) = delete;
    MeshRelease& operator=(const MeshRelease&) = delete;

private:
    void release()
    {
        mesh.FreeProfileMemory();
        mesh.FreeXSMemory();
    }
    DXF& mesh;
};

}  // namespace

DxfExport::Outcome DxfExport::run(DXF& mesh, Kayak& design, const Progress& progress)
{
    const auto tell = [&progress](int percent) {
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (progress)
            progress(percent);
    };
    // Stands outside the try, so the mesh is still filled while a failure is being reported and is
    // emptied only on return.
    MeshRelease release(mesh);
    try {
        mesh.ShowMsgBoxes = false;
        tell(10);
        design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
        // The loader has already shown its failure, so this way out adds no second message.
        if (!DxfProfileLoader::FillProfileArrays(mesh, design))
            return Outcome::Failed;
        mesh.AddEnoughBulkheads();
        tell(30);
        DxfSectionLoader::FillXS_Arrays(mesh, design);
        mesh.AddEnoughVertices();
        tell(90);
        switch (mesh.MakeDXF_File(design.kayakCore->coreNow_Str.get2(0))) {
        case DXF::FileResult::Written: return Outcome::Written;
        case DXF::FileResult::Cancelled: return Outcome::Cancelled;
        case DXF::FileResult::Failed: return Outcome::Failed;
        }
        return Outcome::Failed;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("winOutput"), QStringLiteral("pbDXF_File Action")));
        return Outcome::Failed;
    }
}
