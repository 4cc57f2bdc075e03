/*
 * Solves the tutor design before a test starts, so that build() can export it at once to the path
 * in chooser.answer and written() can read that path back, giving empty bytes when the file can't
 * be opened.
 */
#pragma once

#include "geometry/TutorDesign.h"

#include "core/DesignClock.h"
#include "output/DXF.h"
#include "output/DxfExport.h"
#include "support/ScriptedSaveChooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The solved tutor design, its output window's mesh and a folder to save in.
class TutorExport : public TutorDesign {
protected:
    TutorExport()
    {
        solveTutor();
        mesh.CheckPointToLine = true;
        chooser.answer = folder.filePath(QStringLiteral("hull.dxf"));
    }
    ~TutorExport() override { DesignClock::set(QDateTime()); }

    DxfExport::Outcome build() { return DxfExport::run(mesh, kayak); }
    QByteArray written(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The number of faces the whole-hull file holds for the mesh's counts.
    int expectedFaces() const
    {
        const int strip = mesh.GetNumDK() - 1 + mesh.GetNumSD();
        const int total = mesh.GetTotBulk();
        // One strip at either end and one in each gap between bulkheads; underwater there is one
        // row more than bulkheads, so 6 of them give 7 rows of GetNumUW() faces.
        int faces = 2 * strip + (total - 1) * strip + (mesh.GetTotUW() + 1) * mesh.GetNumUW();
        if (mesh.xBow > 0 || mesh.xEnterLeave > 0) {
            faces += mesh.GetEnterNB() + 1 + (mesh.xEnterLeave > 0 ? mesh.GetLeaveNB() - mesh.GetEnterNB() : 0) +
                     (total - 1 - mesh.GetLeaveNB()) + 1;
        }
        return faces;
    }

    ScriptedSaveChooser chooser;
    QTemporaryDir folder;
    DXF mesh;
};
