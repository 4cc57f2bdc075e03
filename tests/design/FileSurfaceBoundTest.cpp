// Files whose hull comes with a wetted surface no hull has (1.5 times its
// waterline length times its waterline beam and twice its draft): the tutor
// with each shape factor at the least and the greatest a reader takes, in
// both readers' files, entering as the windows open a file. Each is refused
// by name or opens as it stands, every figure finite, and a surface beyond
// the bound is told once, with its figure; no edit makes it larger, one that
// makes it smaller is kept.

#include "ReadDesignCheck.h"
#include "analysis/Particulars.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "design/DesignDoor.h"
#include "design/DesignFileReader.h"
#include "design/DesignGate.h"

#include <QRegularExpression>

#include <limits>

namespace {

using namespace ReadCheck;
using W = WriteReadCore;

// The bound, cm², worked from the store the design holds.
double boundOf(const Str1Int1Array& s)
{
    const double waterlineCm = (s.get2(W::iLeave) - s.get2(W::iEnter)) * 0.1;
    return 1.5 * waterlineCm * (s.get2(W::iWtrLnMaxWth) + 2.0 * s.get2(W::iRockMaxDrft)) * 0.1;
}

// The cm² a message names as the design's wetted surface; -1 when it names
// none.
double namedSurface(const QString& message)
{
    static const QRegularExpression figure(QStringLiteral("wetted surface is ([0-9,]+) cm²"));
    const QRegularExpressionMatch m = figure.match(message);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char(',')).toDouble() : -1;
}

struct FactorCase {
    const char* curve;
    int firstRow;
};
// The four shape factors of each curve, from its first row.
const FactorCase curves[] = {{"curve of areas", DesignStore::iCA_B},
                             {"seam width", DesignStore::iSeamWth_B},
                             {"waterline width", DesignStore::iWtrLnWth_B},
                             {"seam height", DesignStore::iSeamHt_B},
                             {"rocker", DesignStore::iRock_B}};
// The least factor a reader takes and the greatest a file can hold.
const int factorEnds[] = {1, std::numeric_limits<int>::max()};

class FileSurfaceBound : public ReadDesignCheck {
protected:
    FileSurfaceBound()
    {
        DesignDoor::installTold([this](const DesignDoor::Outcome& o) {
            DialogService::instance().showMessage(o.refused() ? o.refusal : o.notice);
        });
    }
    ~FileSurfaceBound() override { DesignDoor::installTold(nullptr); }


    // The design the file gave, saved and read again, holds the same values.
    void expectOpensAgainAsHeld()
    {
        const QString saved = folder.filePath(QStringLiteral("again%1").arg(files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        const DesignFileReader::Outcome outcome = DesignFileReader::readFor(core(), saved);
        ASSERT_TRUE(outcome.content.has_value());
        for (int row = 1; row <= W::iLastParameter; ++row) {
            if (row != W::iDaysSince2010) {
                EXPECT_EQ(outcome.content->values[static_cast<size_t>(row)], core().coreNow_Int.get2(row))
                    << W::parameterName(row).toStdString();
            }
        }
    }
};

TEST_F(FileSurfaceBound, FilesAreRefusedByNameOrOpenToldOfASurfaceBeyondTheBound)
{
    std::vector<std::pair<QString, Design>> designs = {{QStringLiteral("tutor"), DesignFixtures::tutor()}};
    for (const FactorCase& c : curves) {
        for (int row = c.firstRow; row < c.firstRow + 4; ++row) {
            for (const int factor : factorEnds) {
                Design d = DesignFixtures::tutor();
                d.values[static_cast<size_t>(row)] = factor;
                designs.emplace_back(QStringLiteral("%1 factor %2 at %3")
                                         .arg(QLatin1String(c.curve))
                                         .arg(row - c.firstRow + 1)
                                         .arg(factor),
                                     d);
            }
        }
    }
    for (const auto& [what, design] : designs) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(what.toStdString() + ", " + nameOf(reader));
            app.Vorn->defaultKayak(fixtureWrite());
            core().GetNewKayakReady(fixtureWrite());
            const QList<int> before = core().keepNow().values;
            const QString path = fileOf(design, reader);
            dialogs.messages.clear();
            if (!open(path, reader)) {
                // Refused by the reader in its own words or by the judgement.
                ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
                const QString& refusal = dialogs.messages[0];
                EXPECT_TRUE(refusal.endsWith(QStringLiteral(" The file was not opened."))) << refusal.toStdString();
                EXPECT_EQ(core().keepNow().values, before);
                continue;
            }
            EXPECT_EQ(firstNotFinite(figures(*app.Vorn)), -1);
            expectOpensAgainAsHeld();
            const double surface = Particulars::compute(*app.Vorn).wettedSurface;
            ASSERT_TRUE(std::isfinite(surface));
            const QStringList told = dialogs.messages.filter(QStringLiteral("wetted surface"));
            if (surface <= boundOf(core().coreNow_Int)) {
                EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
                continue;
            }
            ASSERT_EQ(told.size(), 1) << "the surface " << surface << " beyond the bound is told once: "
                                      << dialogs.messages.join('|').toStdString();
            EXPECT_NEAR(namedSurface(told[0]), surface, 0.5 + surface * 1e-12) << told[0].toStdString();
        }
    }
}

// The wetted surface of the design as it is held, cm², computed afresh.
double heldSurface(WriteReadCore& core)
{
    const W::CopyParts held = core.keepNow();
    return DesignGate::judge(held).wettedSurface;
}

// The tutor's first rocker factor at 1 gives a wetted surface far beyond the
// bound: the file opens told. An edit may leave the surface beyond the bound
// but never larger: a kept edit leaves it no larger, a refused one leaves
// the design as it was; the factor at 10 makes it smaller, still beyond the
// bound, and is kept; at 50 it brings the surface within the bound.
TEST_F(FileSurfaceBound, NoEditEnlargesASurfaceTheDesignCameWithBeyondTheBound)
{
    Design d = DesignFixtures::tutor();
    d.values[DesignStore::iRock_B] = 1;
    const auto set = [this](int row, int value) {
        return DesignDoor::run(*app.Vorn, [&](const DesignWrite& write) { core().nowInts(write).set2(row, value); });
    };
    const std::pair<int, int> edits[] = {{W::iWtrLnMaxWth, 550}, {W::iRockMaxDrft, 150}, {DesignStore::iRock_B + 1, 1},
                                         {DesignStore::iRock_B, 10}, {DesignStore::iRock_B, 50}};
    for (const Reader reader : bothReaders) {
        for (const auto& [row, value] : edits) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ", " + W::parameterName(row).toStdString() + " at "
                         + std::to_string(value));
            app.Vorn->defaultKayak(fixtureWrite());
            dialogs.messages.clear();
            ASSERT_TRUE(open(fileOf(d, reader), reader)) << dialogs.messages.join('|').toStdString();
            const double came = heldSurface(core());
            ASSERT_GT(came, boundOf(core().coreNow_Int));
            const QList<int> before = core().keepNow().values;
            const DesignDoor::Outcome edit = set(row, value);
            if (edit.refused()) {
                EXPECT_EQ(core().keepNow().values, before);
            } else {
                EXPECT_EQ(core().coreNow_Int.get2(row), value);
                EXPECT_LE(heldSurface(core()), came);
            }
            // The rocker factor towards the tutor's makes the surface
            // smaller: kept.
            if (row == DesignStore::iRock_B) {
                EXPECT_FALSE(edit.refused()) << edit.refusal.toStdString();
            }
        }
    }
}

}  // namespace
