/*
 * Writes the mesh as DXF text, either the hull in one of three axis orders or the underwater part
 * alone. Each route builds the whole text in memory between frameStart and frameEnd before a
 * checked write, so a failure while building touches no file. InterchangeYZ asks for a path and
 * answers with a FileResult, while the folder routes name the file themselves and let exceptions
 * reach their caller. The saved message comes only after the write has succeeded.
 */
#include "output/DXF.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "output/DxfText.h"
#include "output/OutputFileName.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/FreeFileName.h"

#include <QDir>

namespace {

// Leaves the ENTITIES section open: the faces have to follow, and frameEnd closes it. Group code
// 999 marks a comment in DXF.
void frameStart(const DXF& mesh, DxfText& out, const QString& comment)
{
    out.line(QStringLiteral("999"));
    out.line(comment);
    mesh.HeaderSection(out);
    mesh.TablesSection(out);
    mesh.BlockEmptySection(out);
    out.pair(0, QStringLiteral("SECTION"));
    out.pair(2, QStringLiteral("ENTITIES"));
}

void frameEnd(DxfText& out)
{
    out.pair(0, QStringLiteral("ENDSEC"));
    out.pair(0, QStringLiteral("EOF"));
    out.line(QString());
}

// Writes a folder file that must replace no other file.
void writeNewFile(const QString& path, const QByteArray& bytes)
{
    if (FreeFileName::isTaken(path))
        throw CheckedFailure("the file exists already");
    // The write reports trouble as a non-empty text. It becomes an exception here, as the taken
    // name does, so callers have one kind of failure to handle.
    const QString failure = CheckedFileWrite::replaceWhole(path, bytes);
    if (!failure.isEmpty())
        throw CheckedFailure(failure.toStdString());
}

}  // namespace

QString DXF::rsSuggestedFileName(const QString& designName, const QString& minuteStamp)
{
    // Only the cleaned name is cut, so the stamp and the ending stay whole: SeaKayakLongVersion
    // becomes SeaKayakLongVer.
    return minuteStamp + QStringLiteral("DXF_") + OutputFileName::cleaned(designName).left(15) + QStringLiteral(".dxf");
}

QString DXF::rsSavedMessage(const QString& firstLine) const
{
    // The node count is approximate because it takes the bottom's vertices at every bulkhead,
    // though only TotUW of them have a bottom. Counts of 4, 5 and 4 over 10 bulkheads make 130, or
    // 260 with both sides.
    const int vertices = NumDK + NumSD + NumUW;
    const int nodes = vertices * TotBulk * (BothSides ? 2 : 1);
    return firstLine + QStringLiteral("\n\n") + QString::number(TotBulk) + QStringLiteral(" Bulkheads (Cross-Sections)\n") +
           QString::number(vertices) + QStringLiteral(" Vertices\nTotal Nodes (approx): ") + QString::number(nodes);
}

DXF::FileResult DXF::MakeDXF_File(const QString& name)
{
    return InterchangeYZ(name);
}

DXF::FileResult DXF::InterchangeYZ(const QString& name)
{
    const QString suggested = rsSuggestedFileName(name, GeneralMethods::rsAlphaDateTime(3, DesignClock::now()));
    const QString path = DesignFileChooser::instance().chooseSaveFile(AppFolders::documentsFolder(), QString(), suggested,
                                                                      QStringLiteral("Saving DXF File"));
    // An empty path means no file was chosen; at this point nothing has been built or written.
    if (path.isEmpty())
        return FileResult::Cancelled;
    try {
        DxfText out;
        frameStart(*this, out, QStringLiteral("DXF created from HalvorenLT: ") + suggested);
        WriteHullFaces(out, AxisOrder::HalfWidthPositionHeight);
        frameEnd(out);
        // The bytes go to the chosen path without the test for an existing file that writeNewFile
        // makes.
        const QString failure = CheckedFileWrite::replaceWhole(path, out.bytes());
        if (!failure.isEmpty())
            throw CheckedFailure(failure.toStdString());
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("DXF"), QStringLiteral("InterchangeYZ")));
        return FileResult::Failed;
    }
    DialogService::instance().showMessage(rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved.")));
    return FileResult::Written;
}

// Two files of the same minute differ in their stamp: the second takes the
// seconds too and gives up two characters of the name.
QString DXF::folderFileName(const QString& name)
{
    QString stamp = GeneralMethods::rsAlphaDateTime(3, DesignClock::now());
    const bool repeat = stamp == LastDateTimeStamp;
    QString namePart;
    const QString cleaned = OutputFileName::cleaned(name);
    // The cut includes the four characters of DXF_, so 12 characters of the cleaned name remain,
    // or 10 on a repeat. A name with nothing left after cleaning gets a fixed text, which is not
    // cut.
    if (cleaned.isEmpty())
        namePart = QStringLiteral("dxfFileHVP_");
    else
        namePart = (QStringLiteral("DXF_") + cleaned).left(repeat ? 14 : 16);
    if (repeat)
        stamp = GeneralMethods::rsAlphaDateTime(4, DesignClock::now());
    LastDateTimeStamp = stamp;
    return stamp + namePart + QStringLiteral(".dxf");
}

void DXF::writeFolderFile(AxisOrder order, const QString& name)
{
    // folderFileName changes LastDateTimeStamp, so it is called once and its result serves both
    // the comment inside the file and the path.
    const QString fileName = folderFileName(name);
    DxfText out;
    frameStart(*this, out, QStringLiteral("DXF created from HalvorenPro: ") + fileName);
    WriteHullFaces(out, order);
    frameEnd(out);
    writeNewFile(QDir(AppFolders::dataSubfolder(QStringLiteral("HalvorenDXF"))).filePath(fileName), out.bytes());
    DialogService::instance().showMessage(
        rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved in the folder HalvorenDXF.")));
}

void DXF::InterchangeXZ(const QString& name)
{
    // InterchangeXZ and InterchangeNone differ only in the axis order that reaches WriteHullFaces.
    writeFolderFile(AxisOrder::PositionHeightHalfWidth, name);
}

void DXF::InterchangeNone(const QString& name)
{
    writeFolderFile(AxisOrder::HalfWidthHeightPosition, name);
}

void DXF::MakeDXF_OnlyUW()
{
    // Tested before any text is built, since without an underwater bulkhead there is no bottom to
    // write.
    if (TotUW <= 0)
        throw CheckedFailure("no underwater bulkhead");
    // Uses the longer stamp that folderFileName takes for a repeat, and leaves LastDateTimeStamp
    // alone, so this file has no effect on the names of later ones.
    const QString fileName =
        GeneralMethods::rsAlphaDateTime(4, DesignClock::now()) + QStringLiteral("_dxfFileUW_.dxf");
    DxfText out;
    frameStart(*this, out, QStringLiteral("DXF created from HalvorenPro: ") + fileName);
    WriteUnderwaterFaces(out);
    frameEnd(out);
    writeNewFile(QDir(AppFolders::dataSubfolder(QStringLiteral("HalvorenDXF"))).filePath(fileName), out.bytes());
    DialogService::instance().showMessage(
        rsSavedMessage(QStringLiteral("Data(DXF format) on this design saved in the folder HalvorenDXF.")));
}
