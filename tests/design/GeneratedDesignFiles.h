#pragma once

// Design files made from a seed, where the entry's rules have most to do:
// the tutor and the files of the entry's own cases as templates, each
// changed by a few of the moves a designer's file can come with -- a hull
// shorter than the least length (its stations and points shrunk with it,
// its length off the 10 mm grid), a waterline wider or narrower than its
// seam leaves room for, tweak points that no longer stand on the design's
// lines, seam-width points near the midline, tweaks switched on or off,
// shape factors moved. The same seed makes the same files: a failure names
// its seed and what the file was made of. HALVOREN_GENERATED_SEED sets the
// first seed and HALVOREN_GENERATED_FILES the count, to run longer.

#include "DesignFixtures.h"
#include "DesignState.h"

#include "core/DesignStoreIndex.h"
#include "design/DesignFileReader.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "support/DesignWriteFixture.h"

#include <QDir>
#include <QList>
#include <QPoint>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace GeneratedDesignFiles {

using DesignFixtures::Design;

struct Generated {
    unsigned seed = 0;
    std::string madeOf;
    Design design;
};

inline unsigned fromEnvironment(const char* name, unsigned otherwise)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return otherwise;
    return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
}

inline unsigned firstSeed()
{
    return fromEnvironment("HALVOREN_GENERATED_SEED", 20261230u);
}

inline unsigned count(unsigned otherwise)
{
    return fromEnvironment("HALVOREN_GENERATED_FILES", otherwise);
}

// A file read as the reader reads it, as a design to change.
inline Design designOfFile(const QString& path)
{
    Design d;
    const DesignFileReader::Outcome read = DesignFileReader::read(path);
    if (!read.content)
        return d;
    const DesignFileContent& c = *read.content;
    d.values = c.values;
    d.name = c.name;
    d.note = c.note;
    d.deck = c.deck;
    d.rocker = c.rocker;
    d.seamWidth = c.seamWidth;
    return d;
}

// The tutor with the points both tweak windows propose for it, both tweaks
// off.
inline Design tutorWithProposals()
{
    Design d = DesignFixtures::tutor();
    Kayak proposer(Kayak::Memory::None);
    WriteReadCore& core = *proposer.kayakCore;
    for (int row = 0; row <= WriteReadCore::iLastParameter; ++row)
        core.nowInts(fixtureWrite()).set2(row, d.values[static_cast<size_t>(row)]);
    proposer.redundantUpdate();
    TwkRckBez& rocker = *proposer.SV->rockerTwk;
    rocker.initialValuesProposed(fixtureWrite());
    d.rocker = DesignState::points(rocker.rockPoints());
    TwkSmWthBez& seamWidth = *proposer.BV->smWthTwk;
    seamWidth.initialValuesProposed(fixtureWrite());
    d.seamWidth = DesignState::points(seamWidth.seamWidthPoints());
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    return d;
}

class Generator {
public:
    // `entered` is the folder of the entry's case files, the templates
    // beside the tutor.
    explicit Generator(const QString& entered)
    {
        templates.push_back({"the tutor", tutorWithProposals()});
        const QDir folder(entered);
        for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
            Design d = designOfFile(folder.filePath(name));
            if (d.values[DesignStore::iLength] > 0)
                templates.push_back({name.toStdString(), d});
        }
    }

    Generated make(unsigned seed) const
    {
        std::mt19937 rng(seed);
        Generated g;
        g.seed = seed;
        const Template& from = templates[pick(rng, 0, static_cast<int>(templates.size()) - 1)];
        g.design = from.design;
        g.design.name = QStringLiteral("Generated%1").arg(seed);
        g.madeOf = from.name;
        const int moves = pick(rng, 1, 4);
        for (int i = 0; i < moves; ++i)
            g.madeOf += ", " + move(rng, g.design);
        return g;
    }

private:
    struct Template {
        std::string name;
        Design design;
    };

    static int pick(std::mt19937& rng, int least, int most)
    {
        return std::uniform_int_distribution<int>(least, most)(rng);
    }

    static std::string move(std::mt19937& rng, Design& d)
    {
        auto& v = d.values;
        switch (pick(rng, 0, 7)) {
        case 0:
            return shortened(rng, d);
        case 1: {
            // The waterline from well inside its seam to wider than it.
            const int seam = v[DesignStore::iSeamMaxWth];
            v[DesignStore::iWtrLnMaxWth] = std::max(100, seam + pick(rng, -seam / 2, 80));
            return "waterline " + std::to_string(v[DesignStore::iWtrLnMaxWth]) + " mm";
        }
        case 2: {
            if (d.rocker.isEmpty())
                return "no rocker points to move";
            const int at = pick(rng, 0, static_cast<int>(d.rocker.size()) - 1);
            const int by = pick(rng, -30, 30);
            d.rocker[at].setY(d.rocker[at].y() + by);
            return "rocker point " + std::to_string(at) + " moved " + std::to_string(by) + " mm";
        }
        case 3: {
            if (d.seamWidth.size() < 3)
                return "no seam-width points to draw in";
            const int at = pick(rng, 1, static_cast<int>(d.seamWidth.size()) - 2);
            const int to = pick(rng, 2, 12);
            d.seamWidth[at].setY(d.seamWidth[at].y() / to);
            return "seam-width point " + std::to_string(at) + " drawn in to 1/" + std::to_string(to);
        }
        case 4: {
            if (d.seamWidth.isEmpty())
                return "no seam-width points to move";
            const int at = pick(rng, 0, static_cast<int>(d.seamWidth.size()) - 1);
            const int by = pick(rng, -20, 20);
            d.seamWidth[at].setY(std::max(0, d.seamWidth[at].y() + by));
            return "seam-width point " + std::to_string(at) + " moved " + std::to_string(by) + " mm";
        }
        case 5: {
            const bool rocker = pick(rng, 0, 1) == 1;
            const int row = rocker ? DesignStore::iTwkRockInUse : DesignStore::iTwkSmWthInUse;
            v[row] = pick(rng, 0, 1);
            return std::string(rocker ? "rocker" : "seam-width") + " tweak " + (v[row] ? "on" : "off");
        }
        case 6: {
            // A tweak with no points, as a design whose tweak window was
            // never opened.
            const bool rocker = pick(rng, 0, 1) == 1;
            (rocker ? d.rocker : d.seamWidth).clear();
            v[rocker ? DesignStore::iTotRockPoint : DesignStore::iTotSmWthPoint] = 0;
            v[rocker ? DesignStore::iTwkRockInUse : DesignStore::iTwkSmWthInUse] = 0;
            return std::string("no ") + (rocker ? "rocker" : "seam-width") + " points";
        }
        default: {
            // A shape factor of the plan, the profile or the curve of
            // areas, anywhere in its range.
            static const int factors[] = {DesignStore::iCA_B,       DesignStore::iCA_S,       DesignStore::iSeamWth_B,
                                          DesignStore::iSeamWth_S,  DesignStore::iWtrLnWth_B, DesignStore::iWtrLnWth_S,
                                          DesignStore::iRock_B,     DesignStore::iRock_S,     DesignStore::iSeamHt_B};
            const int row = factors[pick(rng, 0, static_cast<int>(std::size(factors)) - 1)];
            v[row] = pick(rng, 1, 300);
            return "factor row " + std::to_string(row) + " " + std::to_string(v[row]);
        }
        }
    }

    // The hull shrunk to under the least length a design keeps, off the
    // 10 mm grid: every station and point along it shrunk in proportion.
    static std::string shortened(std::mt19937& rng, Design& d)
    {
        auto& v = d.values;
        const int was = v[DesignStore::iLength];
        const int length = pick(rng, 120, 399);
        const auto along = [&](int x) { return static_cast<int>(static_cast<long long>(x) * length / was); };
        v[DesignStore::iLength] = length;
        for (const int row : {DesignStore::iEnter, DesignStore::iLeave, DesignStore::iCA_LocMaxArea,
                              DesignStore::iSeamLocMaxWth, DesignStore::iWtrLnLocMaxWth, DesignStore::iSeamLocHtLow,
                              DesignStore::iRockLocMaxDrft})
            v[row] = along(v[row]);
        for (QList<QPoint>* points : {&d.deck, &d.rocker, &d.seamWidth}) {
            for (QPoint& p : *points)
                p.setX(along(p.x()));
        }
        return "shortened to " + std::to_string(length) + " mm";
    }

    std::vector<Template> templates;
};

}  // namespace GeneratedDesignFiles
