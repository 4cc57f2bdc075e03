#include "DxfExportFixture.h"
#include "DxfMeshFixture.h"
#include "support/DesignWriteFixture.h"

#include "core/AppFolders.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "support/DesignSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

TEST_F(TutorExport, ProfileLoadingPlacesTheFirstBulkheads)
{
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    EXPECT_EQ(mesh.GetBZList(), QList<int>({10, 200, 210, 2700, 2900, 3000, 3200, 4940, 4950, 4990}));
    EXPECT_EQ(mesh.GetEnterNB(), 1);
    EXPECT_EQ(mesh.GetLeaveNB(), 8);
    EXPECT_EQ(mesh.GetTotUW(), 6);
    EXPECT_EQ(mesh.OffsetUW, 2);
    EXPECT_EQ(mesh.ActPreZmm.size(), 499);
    EXPECT_EQ(mesh.OffsetActPreWa, 20);
    EXPECT_EQ(mesh.ActWaX.size(), 474);
    const int deepest = static_cast<int>(mesh.ActPreZmm.indexOf(2700));
    EXPECT_NEAR(mesh.ActKlY.at(deepest), -140.0, 0.5);
    ASSERT_GE(deepest, 0);
    ASSERT_GT(mesh.ActKlY.size(), deepest);
    EXPECT_GT(mesh.ActKlY.first(), 0.0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// The first bulkheads stand at the waterline's ends and at the 10 mm
// stations just inside them, the first past the enter and the last before
// the leave, whether an end lies on a station or between two.
TEST_F(TutorExport, TheStationsJustInsideTheWaterlinesEndsAreBulkheads)
{
    const struct {
        int enter, leave, afterEnter, beforeLeave;
    } cases[] = {
        {200, 4950, 210, 4940}, {210, 4960, 220, 4950}, {209, 4961, 210, 4960},
        {220, 4900, 230, 4890}, {231, 4939, 240, 4930},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enter " << c.enter << ", leave " << c.leave);
        store(WriteReadCore::iEnter, c.enter);
        store(WriteReadCore::iLeave, c.leave);
        solveTutor();
        DXF fresh;
        ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(fresh, kayak));
        const QList<int>& bulkheads = fresh.GetBZList();
        for (const int z : {c.enter, c.leave, c.afterEnter, c.beforeLeave})
            EXPECT_TRUE(bulkheads.contains(z)) << z;
    }
}

TEST_F(TutorExport, StationsOffTheGridSnapToIt)
{
    const struct {
        int station, seed;
    } cases[] = {{2704, 2700}, {2705, 2710}, {3, 10}, {4996, 4990}};
    for (const auto& c : cases)
        EXPECT_EQ(DxfProfileLoader::riSnappedStation(c.station, 4990), c.seed) << c.station;

    store(WriteReadCore::iEnter, 205);
    store(WriteReadCore::iLeave, 4955);
    store(WriteReadCore::iRockLocMaxDrft, 2704);
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    EXPECT_EQ(mesh.ActPreZmm.size(), 501);
    EXPECT_EQ(mesh.ActWaX.size(), 475);
    for (const int z : {205, 210, 2700, 4950, 4955})
        EXPECT_TRUE(mesh.GetBZList().contains(z)) << z;
    for (const int z : mesh.GetBZList())
        EXPECT_TRUE(mesh.ActPreZmm.contains(z)) << z;
}

TEST_F(TutorExport, EndsOffTheGridNearBothEndsExport)
{
    // The last profile grid position of a 5000 or 5005 mm hull is 4990: a
    // waterline leaving beyond it must still be a profile sample and a
    // bulkhead.
    const DesignVariant offGrid = DesignSet::designs().at(2);
    ASSERT_EQ(offGrid.values.front(), std::make_pair(int(WriteReadCore::iLength), 5005));
    const struct {
        int length, enter, leave;
    } cases[] = {{5005, 15, 4995}, {5005, 5, 4998}, {5005, 13, 4991}, {5000, 15, 4995}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.enter << " " << c.leave);
        DesignVariant variant = offGrid;
        variant.values.front().second = c.length;
        variant.values.push_back({WriteReadCore::iEnter, c.enter});
        variant.values.push_back({WriteReadCore::iLeave, c.leave});
        DesignSet::apply(kayak, variant);
        ASSERT_EQ(stored(WriteReadCore::iLeave), c.leave);
        dialogs.messages.clear();
        ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
        EXPECT_TRUE(mesh.ActPreZmm.contains(c.enter));
        EXPECT_TRUE(mesh.ActPreZmm.contains(c.leave));
        EXPECT_EQ(mesh.GetBZ(mesh.GetEnterNB()), c.enter);
        EXPECT_EQ(mesh.GetBZ(mesh.GetLeaveNB()), c.leave);
        EXPECT_EQ(build(), DxfExport::Outcome::Written);
        EXPECT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
        EXPECT_FALSE(written(chooser.answer).isEmpty());
    }
}

TEST_F(TutorExport, SectionSamplesComeFromTheSectionAtTheBulkhead)
{
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    const int b = static_cast<int>(mesh.GetBZList().indexOf(2700));
    const CrossSection& section = kayak.XG->axXS.at(270);
    const double seam = mesh.GetSD_ValueX(b, 0);
    const double water = mesh.GetSD_ValueX(b, 1);
    for (const int k : {0, 100, 199}) {
        EXPECT_DOUBLE_EQ(mesh.GetActDK_Y(b, k), section.rChosenDeckY_X(seam * (k + 1) / 201));
        EXPECT_NEAR(mesh.GetActSD_Y(b, k), section.rChosenSideY_X(seam - (seam - water) * (k + 1) / 201), 1e-9);
        EXPECT_NEAR(mesh.GetActUW_Y(b, k), section.rHullY_X(water - water * (k + 1) / 201), 1e-9);
    }
    // Never the missing marker: every sample has a value.
    for (int i = 0; i < mesh.GetTotBulk(); ++i) {
        for (int k = 0; k < DXF::TOTAL_VERTEX_NUMBER; ++k) {
            ASSERT_NE(mesh.GetActDK_Y(i, k), DXF::missing);
            ASSERT_NE(mesh.GetActSD_Y(i, k), DXF::missing);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(TutorExport, CreateDxfWritesTheFileAndReports)
{
    DesignClock::set(QDateTime(QDate(2024, 3, 3), QTime(14, 5, 30)));
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("RazivEvoza"));
    QList<int> progress;
    ASSERT_EQ(DxfExport::run(mesh, kayak, [&progress](int p) { progress << p; }), DxfExport::Outcome::Written);
    EXPECT_EQ(progress, QList<int>({10, 30, 90}));
    EXPECT_EQ(chooser.asked, QStringList({AppFolders::documentsFolder(), QString(),
                                          QStringLiteral("240303_1405DXF_RazivEvoza.dxf"), QStringLiteral("Saving DXF File")}));
    const QByteArray bytes = written(chooser.answer);
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Every line ends in CR LF, the last one is empty.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    ASSERT_EQ(lines.size() - 1, 99 + 30 * expectedFaces());
    EXPECT_EQ(lines.at(1), QStringLiteral("DXF created from HalvorenLT: 240303_1405DXF_RazivEvoza.dxf"));
    EXPECT_EQ(lines.mid(lines.size() - 6), QStringList({"0", "ENDSEC", "0", "EOF", "", ""}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), mesh.rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved.")));
    // The mesh is empty again, its counts kept.
    EXPECT_TRUE(mesh.GetBZList().isEmpty());
    EXPECT_TRUE(mesh.GetVertexDK().isEmpty());
    EXPECT_GT(mesh.GetTotBulk(), 10);
}

TEST_F(TutorExport, BuildsInARowGiveTheSameFile)
{
    DesignClock::set(QDateTime(QDate(2024, 3, 3), QTime(14, 5)));
    ASSERT_EQ(build(), DxfExport::Outcome::Written);
    const QByteArray first = written(chooser.answer);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_EQ(build(), DxfExport::Outcome::Written);
    EXPECT_EQ(written(chooser.answer), first);

    // A file that cannot be written is reported and taken as nothing saved.
    const QString good = chooser.answer;
    chooser.answer = folder.filePath(QStringLiteral("missing/hull.dxf"));
    dialogs.messages.clear();
    EXPECT_EQ(build(), DxfExport::Outcome::Failed);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: DXF InterchangeYZ"}));
    EXPECT_FALSE(QFile::exists(chooser.answer));

    // A loading that fails writes nothing and leaves nothing behind.
    chooser.answer = good;
    QFile::remove(good);
    const int length = stored(WriteReadCore::iLength);
    shortenStoreBelow(WriteReadCore::iMinKeelHalf);
    dialogs.messages.clear();
    EXPECT_EQ(build(), DxfExport::Outcome::Failed);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: winOutput FillProfileArrays"}));
    EXPECT_FALSE(QFile::exists(good));
    EXPECT_TRUE(mesh.GetBZList().isEmpty());

    dialogs.messages.clear();
    kayak.defaultKayak(fixtureWrite());
    solveTutor();
    ASSERT_EQ(stored(WriteReadCore::iLength), length);
    ASSERT_EQ(build(), DxfExport::Outcome::Written);
    EXPECT_EQ(written(good), first);
}

TEST_F(TutorExport, CancelWritesNothing)
{
    chooser.answer.clear();
    EXPECT_EQ(build(), DxfExport::Outcome::Cancelled);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(mesh.GetBZList().isEmpty());
}

}  // namespace

namespace {

TEST_F(TutorExport, SamplesOutsideTheSectionTakeTheNearestValueOrRunToTheKeelCorner)
{
    // A keel wider than the seam near the stern: at 4950 mm the section is
    // narrower than the keel, its side has no point between the seam and the
    // keel, and its deck ends before the seam's half-width.
    store(WriteReadCore::iMinSeamHalf, 0);
    store(WriteReadCore::iMinKeelHalf, 20);
    kayak.UM->ItemChanged(QStringLiteral("iMinSeamHalf"));
    kayak.UM->ItemChanged(QStringLiteral("iMinKeelHalf"));
    kayak.UM->UpdateEverything();
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    // Every sample outside its section holds the value of the nearest sample
    // of its part inside it; where the keel stands above the water, the
    // side's samples missing next to the keel corner lie on the straight line
    // from its nearest sample to the corner instead.
    int outside = 0;
    int bridged = 0;
    for (int i = 0; i < mesh.GetTotBulk(); ++i) {
        const CrossSection& section = kayak.XG->axXS.at(mesh.GetBZ(i) / 10);
        const double seam = mesh.GetSD_ValueX(i, 0);
        const double lower = mesh.GetSD_ValueX(i, 1);
        const double keel = mesh.GetSD_ValueY(i, 1);
        const bool underwater = i > mesh.GetEnterNB() && i < mesh.GetLeaveNB();
        for (int part = 1; part <= (underwater ? 3 : 2); ++part) {
            const auto at = [&](int k) {
                if (part == 1)
                    return section.rChosenDeckY_X(seam * (k + 1) / 201);
                if (part == 2)
                    return section.rChosenSideY_X(seam - (seam - lower) * (k + 1) / 201);
                return section.rHullY_X(lower - (lower - 20) * (k + 1) / 201);
            };
            const auto stored = [&](int k) {
                return part == 1 ? mesh.GetActDK_Y(i, k) : part == 2 ? mesh.GetActSD_Y(i, k) : mesh.GetActUW_Y(i, k);
            };
            bool anyValid = false;
            for (int k = 0; k < DXF::TOTAL_VERTEX_NUMBER; ++k)
                anyValid = anyValid || at(k) != DXF::missing;
            int lastRun = DXF::TOTAL_VERTEX_NUMBER;
            while (part == 2 && keel > 0 && lastRun > 0 && at(lastRun - 1) == DXF::missing)
                --lastRun;
            for (int k = 0; anyValid && k < DXF::TOTAL_VERTEX_NUMBER; ++k) {
                if (at(k) != DXF::missing)
                    continue;
                ++outside;
                if (k >= lastRun) {
                    const double from = at(lastRun - 1);
                    EXPECT_NEAR(stored(k), from + (keel - from) * (k - lastRun + 1) / (201 - lastRun), 1e-9)
                        << i << " " << k;
                    ++bridged;
                    continue;
                }
                int d = 1;
                while ((k - d < 0 || at(k - d) == DXF::missing) && (k + d > 199 || at(k + d) == DXF::missing))
                    ++d;
                const double nearest = k - d >= 0 && at(k - d) != DXF::missing ? at(k - d) : at(k + d);
                EXPECT_EQ(stored(k), nearest) << i << " " << part << " " << k;
            }
        }
    }
    EXPECT_GT(outside, 0);
    EXPECT_GT(bridged, 0);
    const int b = static_cast<int>(mesh.GetBZList().indexOf(4950));
    // The side runs straight from the seam to the keel point.
    const double top = mesh.GetSD_ValueY(b, 0);
    const double bottom = mesh.GetSD_ValueY(b, 1);
    for (const int k : {0, 100, 199})
        EXPECT_NEAR(mesh.GetActSD_Y(b, k), top + (bottom - top) * (k + 1) / 201, 1e-9);
    for (int i = 0; i < mesh.GetTotBulk(); ++i) {
        for (int k = 0; k < DXF::TOTAL_VERTEX_NUMBER; ++k) {
            ASSERT_NE(mesh.GetActDK_Y(i, k), DXF::missing) << i << " " << k;
            ASSERT_NE(mesh.GetActSD_Y(i, k), DXF::missing) << i << " " << k;
        }
    }
}

}  // namespace

namespace {

TEST_F(TutorExport, OffGridBulkheadsBlendTheirNeighbours)
{
    store(WriteReadCore::iEnter, 205);
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    const int b = static_cast<int>(mesh.GetBZList().indexOf(205));
    ASSERT_GE(b, 0);
    const CrossSection& lower = kayak.XG->axXS.at(20);
    const CrossSection& upper = kayak.XG->axXS.at(21);
    const double seam = mesh.GetSD_ValueX(b, 0);
    for (const int k : {0, 100, 150}) {
        const double x = seam * (k + 1) / 201;
        ASSERT_NE(lower.rChosenDeckY_X(x), DXF::missing);
        ASSERT_NE(upper.rChosenDeckY_X(x), DXF::missing);
        EXPECT_NEAR(mesh.GetActDK_Y(b, k), 0.5 * lower.rChosenDeckY_X(x) + 0.5 * upper.rChosenDeckY_X(x), 1e-9) << k;
    }
}

TEST_F(TutorExport, TooBigSectionsTakeTheSubstituteBottom)
{
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    kayak.XG->axXS.at(300).iTypeBottom = 12;
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    const int b = static_cast<int>(mesh.GetBZList().indexOf(3000));
    const double w = mesh.GetSD_ValueX(b, 1);
    const double t = -kayak.SV->rDraftAtPoint(3000);
    // Two straight pieces: from the waterline point down to 0.9 of the keel
    // depth at 0.9 of the half-width, then to the keel at the centre line.
    for (const int k : {0, 10, 20, 100, 199}) {
        const double x = w - w * (k + 1) / 201;
        const double expected = x > 0.9 * w ? 0.9 * t * (w - x) / (0.1 * w) : 0.9 * t + (0.9 * w - x) * 0.1 * t / (0.9 * w);
        EXPECT_NEAR(mesh.GetActUW_Y(b, k), expected, 1e-9) << k;
    }
}

// An underwater outline whose first and last samples lie within 0.001 mm of
// each other leaves the refinement nothing to measure by: it is laid anew,
// falling evenly by 0.01 mm from 0.01 above its first sample, next to the
// waterline, down to that sample's height next to the keel. Here the deepest
// bulkhead of the tutor takes a waterline only 0.0002 mm wide, so all its
// samples lie at the bottom of the keel's V, within 0.00003 mm of each other.
TEST_F(TutorExport, AnAlmostFlatUnderwaterOutlineFallsEvenlyFromItsFirstSample)
{
    OpenMesh narrow;
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(narrow, kayak));
    narrow.AddEnoughBulkheads();
    const int b = static_cast<int>(narrow.GetBZList().indexOf(2700));
    ASSERT_GE(b, narrow.OffsetUW);
    ASSERT_LT(b, narrow.OffsetUW + narrow.GetTotUW());
    ASSERT_EQ(narrow.xEnterLeave, 0);
    const double w = 0.0002;
    Dou2Array& side = narrow.SD.at(static_cast<size_t>(b));
    side.set(side.uBound(), w, side.get2(side.uBound()));
    DxfSectionLoader::FillXS_Arrays(narrow, kayak);

    const CrossSection& section = kayak.XG->axXS.at(270);
    const double first = section.rHullY_X(w - w / 201);
    ASSERT_LT(std::fabs(first - section.rHullY_X(w - 200 * w / 201)), 0.001);
    for (int k = 0; k < DXF::TOTAL_VERTEX_NUMBER; ++k)
        ASSERT_NEAR(narrow.GetActUW_Y(b, k), first + 0.01 * (199 - k) / 199, 1e-10) << k;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

}  // namespace
