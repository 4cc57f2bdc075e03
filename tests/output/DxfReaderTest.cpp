/*
 * Checks written DXF files from outside the program: a separate Python process parses the file
 * with ezdxf and prints its findings as JSON, which the tests compare with what a closed hull must
 * show. A test prepares a kayak or a mesh, has the file written, and hands the path in
 * chooser.answer to read(), which runs the script and parses its output. checkedVolume() joins
 * these steps for the fixture's kayak, while the test hull goes through the same reader with a box
 * given by hand. Where Python cannot import ezdxf, the tests are skipped.
 */
#include "DxfExportFixture.h"
#include "DxfMeshFixture.h"

#include "geometry/PolyKayak.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Reads a DXF file with the ezdxf library of the system's Python and tells,
// as JSON, what a CAD program would find in it: the kinds, layers and
// colours of its entities, corners that are not numbers or lie outside the
// given box, and, after merging corners within 0.001 mm and dropping faces
// without area, the edges not shared by exactly two faces, whether the faces
// can be oriented alike and the volume they then enclose.
const char* const readerScript = R"PY(
import json, math, sys
import ezdxf

path = sys.argv[1]
box = [float(v) for v in sys.argv[2:8]]
doc = ezdxf.readfile(path)
entities = list(doc.modelspace())
out = {"count": len(entities),
       "types": sorted({e.dxftype() for e in entities}),
       "layers": sorted({e.dxf.layer for e in entities}),
       "colors": sorted({e.dxf.color for e in entities})}
points, cells, faces = [], {}, []
nan = outside = 0

def index(p):
    key = tuple(int(math.floor(c / 0.001)) for c in p)
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            for dz in (-1, 0, 1):
                for i in cells.get((key[0] + dx, key[1] + dy, key[2] + dz), ()):
                    if max(abs(a - b) for a, b in zip(points[i], p)) <= 0.001:
                        return i
    points.append(p)
    cells.setdefault(key, []).append(len(points) - 1)
    return len(points) - 1

def sub(a, b): return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]

for e in entities:
    if e.dxftype() != "3DFACE":
        continue
    corners = [tuple(e.dxf.get(n)) for n in ("vtx0", "vtx1", "vtx2", "vtx3")]
    for c in corners:
        if any(math.isnan(v) for v in c):
            nan += 1
        elif not (box[0] - 1e-6 <= c[0] <= box[1] + 1e-6 and box[2] - 1e-6 <= c[1] <= box[3] + 1e-6
                  and box[4] - 1e-6 <= c[2] <= box[5] + 1e-6):
            outside += 1
    ids = []
    for c in corners:
        i = index(c)
        if not ids or ids[-1] != i:
            ids.append(i)
    while len(ids) > 1 and ids[0] == ids[-1]:
        ids.pop()
    if len(set(ids)) != len(ids) or len(ids) < 3:
        continue
    p = [points[i] for i in ids]
    n = [0.0, 0.0, 0.0]
    for k in range(1, len(p) - 1):
        c = cross(sub(p[k], p[0]), sub(p[k + 1], p[0]))
        n = [n[0] + c[0], n[1] + c[1], n[2] + c[2]]
    if math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2) < 1e-9:
        continue
    faces.append(ids)

edges = {}
for f, ids in enumerate(faces):
    for k in range(len(ids)):
        a, b = ids[k], ids[(k + 1) % len(ids)]
        edges.setdefault((min(a, b), max(a, b)), []).append(f)
out["faces"] = len(faces)
out["nan"] = nan
out["outside"] = outside
out["badEdges"] = sum(1 for v in edges.values() if len(v) != 2)

def directed(ids):
    return {(ids[k], ids[(k + 1) % len(ids)]) for k in range(len(ids))}

flip = [None] * len(faces)
orientable = True
for start in range(len(faces)):
    if flip[start] is not None:
        continue
    flip[start] = False
    stack = [start]
    while stack:
        f = stack.pop()
        ids = faces[f][::-1] if flip[f] else faces[f]
        for (a, b) in directed(ids):
            for g in edges[(min(a, b), max(a, b))]:
                if g == f:
                    continue
                same = (a, b) in directed(faces[g])
                want = same
                if flip[g] is None:
                    flip[g] = want
                    stack.append(g)
                elif flip[g] != want:
                    orientable = False
out["orientable"] = orientable
volume = 0.0
for f, ids in enumerate(faces):
    p = [points[i] for i in (ids[::-1] if flip[f] else ids)]
    for k in range(1, len(p) - 1):
        c = cross(p[k], p[k + 1])
        volume += (p[0][0] * c[0] + p[0][1] * c[1] + p[0][2] * c[2]) / 6.0
out["volumeMM3"] = abs(volume)
print(json.dumps(out))
)PY";

const QString python = QStringLiteral("/usr/bin/python3");

bool readerAvailable()
{
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // A failed start or a timeout already ends the chain at waitForFinished(). The exit code is 0
    // only if the import succeeded, since an ImportError makes Python exit with 1.
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

class DxfReader : public TutorExport {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and the test body does not run, so a machine
        // without ezdxf reports a skip and not a failure.
        if (!readerAvailable())
            GTEST_SKIP() << "the system's /usr/bin/python3 cannot import ezdxf (Debian package python3-ezdxf)";
        // Both halves are needed below: checkedVolume() expects twice expectedFaces().
        mesh.SetBothSides(true);
    }

    // Takes the box from the stored dimensions at the time of the call, so it follows a test that
    // changes them. The order is the script's: lowest and highest half-width, position along the
    // hull, then height, with the draft negative because it lies below the waterline.
    QJsonObject read(const QString& path)
    {
        // Dividing by 2.0 keeps the half millimetre of an odd width: 601 gives 300.5.
        const double half = stored(WriteReadCore::iSeamMaxWth) / 2.0;
        return read(path, {QString::number(-half), QString::number(half), QStringLiteral("0"),
                           QString::number(stored(WriteReadCore::iLength)),
                           QString::number(-stored(WriteReadCore::iRockMaxDrft)), QString::number(kayak.SV->iHighestDeck)});
    }

    QJsonObject read(const QString& path, const QStringList& box)
    {
        QProcess reader;
        // After -c Python passes the remaining arguments on untouched, so a negative limit such as
        // -300 is not taken for an option. The path arrives as sys.argv[1] and the six limits as
        // sys.argv[2] to [7].
        reader.start(python, QStringList{QStringLiteral("-c"), QString::fromUtf8(readerScript), path} + box);
        EXPECT_TRUE(reader.waitForFinished(120000));
        const QByteArray output = reader.readAllStandardOutput();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form. A failed run therefore goes on and yields an empty object if nothing was printed.
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().constData();
        return QJsonDocument::fromJson(output).object();
    }

    // Builds the file and checks what the reader finds in it; the volume the
    // faces enclose in cm³.
    double checkedVolume()
    {
        // Leaves only this build's messages in the failure text below, as a test may build more
        // than once.
        dialogs.messages.clear();
        EXPECT_EQ(build(), DxfExport::Outcome::Written) << qPrintable(dialogs.messages.join('\n'));
        const QJsonObject r = read(chooser.answer);
        EXPECT_EQ(r.value("types").toVariant().toStringList(), QStringList({"3DFACE"}));
        EXPECT_EQ(r.value("layers").toVariant().toStringList(), QStringList({"1"}));
        EXPECT_EQ(r.value("colors").toVariant().toList(), QVariantList({1}));
        // Counts the entities as written, including faces without area that the script leaves out
        // of its edge check.
        EXPECT_EQ(r.value("count").toInt(), 2 * expectedFaces());
        EXPECT_EQ(r.value("nan").toInt(), 0);
        EXPECT_EQ(r.value("outside").toInt(), 0);
        // A missing key reads as -1, not as the 0 that stands for a closed surface.
        EXPECT_EQ(r.value("badEdges").toInt(-1), 0);
        // The volume is a sum of signed tetrahedra, which means something only if all faces are
        // wound alike.
        EXPECT_TRUE(r.value("orientable").toBool());
        return r.value("volumeMM3").toDouble() / 1000.0;
    }
};

TEST_F(DxfReader, BothSidesAtTheDefaultAndTheFinestAccuracyAreClosed)
{
    checkedVolume();
    mesh.SetAccuracyFromSlider(100);
    const double volume = checkedVolume();
    // The hull's own volume is read only after its polygons were built; ASSERT ends the test if
    // that fails.
    ASSERT_TRUE(kayak.PolyVorn->BuildFor(kayak));
    const double hull = kayak.PolyVorn->TotalVolumeCM3;
    // The flat faces only approximate the hull, so the two volumes may differ by 1 %: 3000 cm³ for
    // a hull of 300000 cm³.
    EXPECT_NEAR(volume, hull, 0.01 * hull);
}

TEST_F(DxfReader, EndsCloseWithTheRowsPresent)
{
    // The test hull before any vertex is added: one deck row, two side rows,
    // one underwater row, and end widths at bow and stern.
    OpenMesh hull;
    hull.testHullEndToEnd();
    // This mesh is separate from the fixture's, so the setting made in SetUp does not reach it.
    hull.SetBothSides(true);
    ASSERT_EQ(hull.GetNumDK(), 1);
    ASSERT_EQ(hull.MakeDXF_File(QStringLiteral("Test hull")), DXF::FileResult::Written);
    // The box is the test hull's own, in mm: 300 to either side, 5000 long, the keel down to -100
    // and the deck up to 350. The stored kayak dimensions do not describe this hull.
    const QJsonObject r = read(chooser.answer, {"-300", "300", "0", "5000", "-100", "350"});
    EXPECT_EQ(r.value("types").toVariant().toStringList(), QStringList({"3DFACE"}));
    EXPECT_EQ(r.value("outside").toInt(-1), 0);
    EXPECT_EQ(r.value("badEdges").toInt(-1), 0);
    EXPECT_TRUE(r.value("orientable").toBool());
}

TEST_F(DxfReader, EndWidthsKeepTheHullClosed)
{
    // Each case sets one end width to 20 and the other to 0, so each is tried without the other.
    const struct {
        int seamEnd, keel;
    } cases[] = {{20, 0}, {0, 20}};
    for (const auto& c : cases) {
        // Both values are stored on each pass, so the second case does not inherit the 20 of the
        // first.
        store(WriteReadCore::iMinSeamHalf, c.seamEnd);
        store(WriteReadCore::iMinKeelHalf, c.keel);
        kayak.UM->ItemChanged(QStringLiteral("iMinSeamHalf"));
        kayak.UM->ItemChanged(QStringLiteral("iMinKeelHalf"));
        // Brings the kayak up to date with both changes before checkedVolume() builds from it.
        kayak.UM->UpdateEverything();
        // Failures are reported at lines inside checkedVolume(), which both cases share; the
        // traced 20 or 0 tells them apart.
        SCOPED_TRACE(c.seamEnd);
        checkedVolume();
    }
}

}  // namespace
