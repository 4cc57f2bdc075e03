#include "DxfMeshFixture.h"

#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// The refined test hull, as the folder writers find a mesh before it is
// released.
class FolderFiles : public testing::Test {
protected:
    FolderFiles()
    {
        mesh.testHullEndToEnd();
        mesh.SetAccuracyProfileXS(4.0, 3.0);
        mesh.AddEnoughBulkheads();
        mesh.DimensionXS_Arrays();
        mesh.TestFillActXS();
        mesh.CheckPointToLine = true;
        mesh.AddEnoughVertices();
        DesignClock::set(QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30)));
        QDir(folder()).removeRecursively();
    }
    ~FolderFiles() override
    {
        DesignClock::set(QDateTime());
        QDir(folder()).removeRecursively();
    }

    static QString folder() { return AppFolders::dataSubfolder(QStringLiteral("HalvorenDXF")); }
    static QStringList files() { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    static QStringList lines(const QString& name)
    {
        QFile file(QDir(folder()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"))
                                              : QStringList();
    }

    ScriptedDialogService dialogs;
    OpenMesh mesh;
};

TEST_F(FolderFiles, NamesWithinOneMinute)
{
    mesh.InterchangeXZ(QStringLiteral("Sea Wolf Expedition"));
    mesh.InterchangeNone(QStringLiteral("Sea Wolf Expedition"));
    EXPECT_EQ(files(), QStringList({"240315_142530DXF_Sea Wolf E.dxf", "240315_1425DXF_Sea Wolf Exp.dxf"}));
    // The third call of the minute comes back to the first name, and
    // replaces no file.
    EXPECT_THROW(mesh.InterchangeXZ(QStringLiteral("Sea Wolf Expedition")), std::exception);
    EXPECT_EQ(files().size(), 2);
    mesh.InterchangeNone(QString());
    EXPECT_TRUE(files().contains(QStringLiteral("240315_142530dxfFileHVP_.dxf")));
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.first(),
              mesh.rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved in the folder HalvorenDXF.")));
    EXPECT_EQ(lines(QStringLiteral("240315_1425DXF_Sea Wolf Exp.dxf")).at(1),
              QStringLiteral("DXF created from HalvorenPro: 240315_1425DXF_Sea Wolf Exp.dxf"));
}

TEST_F(FolderFiles, AxisOrdersExchangeTheCornerValues)
{
    mesh.SetBothSides(true);
    mesh.InterchangeXZ(QStringLiteral("A"));
    mesh.InterchangeNone(QStringLiteral("B"));
    const QStringList xz = lines(QStringLiteral("240315_1425DXF_A.dxf"));
    const QStringList none = lines(QStringLiteral("240315_142530DXF_B.dxf"));
    ASSERT_EQ(xz.size(), none.size());
    int faces = 0;
    const int entities = static_cast<int>(xz.indexOf(QStringLiteral("ENTITIES")));
    for (int i = entities + 1; i + 1 < xz.size(); i += 2) {
        const int code = xz.at(i).toInt();
        if (xz.at(i) == QStringLiteral("0") && xz.at(i + 1) == QStringLiteral("3DFACE"))
            ++faces;
        if (code < 10 || code > 33)
            continue;
        // x and z trade places: the XZ file's x is the other's z.
        const int partner = code < 20 ? i + 4 : code >= 30 ? i - 4 : i;
        EXPECT_EQ(xz.at(i + 1), none.at(partner + 1)) << i;
    }
    EXPECT_EQ(xz.size() - 1, 99 + 30 * faces);
    // The mirror face negates the half-width, whichever axis carries it.
    // The first face lists its last corner (the bow point) first, its mirror
    // lists it last.
    const int first = static_cast<int>(xz.indexOf(QStringLiteral("3DFACE"))) - 1;
    const int mirror = first + 30;
    ASSERT_EQ(xz.at(mirror + 1), QStringLiteral("3DFACE"));
    EXPECT_EQ(xz.at(mirror + 24), QStringLiteral("13"));
    EXPECT_EQ(xz.at(mirror + 25), xz.at(first + 7));
    EXPECT_EQ(xz.at(first + 11).toDouble(), 50.0);
    EXPECT_EQ(xz.at(mirror + 29).toDouble(), -50.0);
}

TEST_F(FolderFiles, UnderwaterBodyFile)
{
    mesh.MakeDXF_OnlyUW();
    ASSERT_EQ(files(), QStringList({"240315_142530_dxfFileUW_.dxf"}));
    const QStringList l = lines(files().first());
    EXPECT_EQ(l.at(1), QStringLiteral("DXF created from HalvorenPro: 240315_142530_dxfFileUW_.dxf"));
    const int faces = (mesh.GetTotUW() + 1) * mesh.GetNumUW() + mesh.GetTotBulk() + 1;
    EXPECT_EQ(l.size() - 1, 99 + 30 * faces);
    EXPECT_EQ(dialogs.messages, QStringList({mesh.rsSavedMessage(
                                    QStringLiteral("Data(DXF format) on this design saved in the folder HalvorenDXF."))}));

    // Without an underwater bulkhead nothing is written, not even a start.
    OpenMesh dry;
    dry.zStern = 1000;
    EXPECT_THROW(dry.MakeDXF_OnlyUW(), std::exception);
    EXPECT_EQ(files().size(), 1);
}

TEST_F(FolderFiles, UnderwaterBodyWithoutKeelBand)
{
    mesh.xBow = 0.0;
    mesh.MakeDXF_OnlyUW();
    const QStringList l = lines(files().first());
    EXPECT_EQ(l.size() - 1, 99 + 30 * (2 * mesh.GetNumUW() + (mesh.GetTotUW() - 1) * mesh.GetNumUW()));
}

}  // namespace
