#pragma once

#include <functional>

class DXF;
class Kayak;

// One "Create DXF" build of the open design on the output window's mesh:
// loads the profile, adds bulkheads, samples the sections, adds vertices and
// writes the whole-hull file through the save dialog. It runs straight
// through. The mesh is emptied before the build starts and again on every
// way out, so the next build starts clean whatever happened; its settings
// (accuracies, both sides, point-to-line) are kept. Every failure is
// reported before the call returns: a failed loading writes no file.
class DxfExport {
public:
    enum class Outcome { Written, Cancelled, Failed };
    // Told the progress (10, 30, 90) as the build passes its stages.
    using Progress = std::function<void(int percent)>;

    static Outcome run(DXF& mesh, Kayak& design, const Progress& progress = Progress());
};
