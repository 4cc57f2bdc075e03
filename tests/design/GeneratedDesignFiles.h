#pragma once

// Design files made from a seed, where the entry's rules have most to do: the
// tutor, the files of the entry's own cases and files as the program saved
// them as templates, with their tweak points as held or as the tweak windows
// propose them, each changed by a few of the moves a designer's file can come
// with -- a hull shorter than the least length or a long one (its stations and
// points in proportion, its length off the 10 mm grid), a waterline wider or
// narrower than its seam leaves room for, the seam heights, draft and stations
// a tweak's fixed points sit on changed (the points moved with them or left
// where they were), tweak points moved up, down and along the hull, seam-width
// points near the midline, deck points moved and drawn down to the seam, the
// lowest seam moved next to an end, tweaks switched on or off (a switch
// reading 2 among them), shape factors moved -- and written in the file form
// of the program or in one of the older forms the reader admits (the legacy
// layouts, a file version other than 1, a day number alone, in-use flags left
// out) or as an older professional-edition file. The same seed makes the same
// file: a failure names its seed and what the file was made of.
// HALVOREN_GENERATED_SEED sets the first seed and HALVOREN_GENERATED_FILES the
// count, to run longer; the seeds of `knownFaults` are skipped unless
// HALVOREN_RUN_KNOWN_FAULTS is set.

#include "DesignFixtures.h"
#include "DesignState.h"
#include "ReadDesignCheck.h"

#include "core/DesignStoreIndex.h"
#include "design/DesignFileReader.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "support/DesignWriteFixture.h"

#include <QByteArray>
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
using DesignFixtures::Form;

// How the file is written: the program's own form or an older one.
struct FileForm {
    Form form = Form::Version1;
    // The file version in `whenSaved`: anything but 1 is read in the legacy
    // layout.
    int fileVersion = 1;
    // `whenSaved` holds the day number alone, as the oldest files have it.
    bool dayOnly = false;
    // The in-use flags of the point sections that hold no points left out.
    bool flagsLeftOut = false;
    // An older professional-edition file, line by line: the design's values,
    // texts and deck points, no tweak points.
    bool professional = false;
};

struct Generated {
    unsigned seed = 0;
    std::string madeOf;
    Design design;
    FileForm form;

    // The file's text.
    QByteArray document() const
    {
        if (form.professional)
            return ReadCheck::olderFile(design).text().toUtf8();
        QByteArray text = DesignFixtures::document(design, form.form, form.fileVersion);
        if (form.dayOnly) {
            const QByteArray whenSaved = "<whenSaved><fileVersion>" + QByteArray::number(form.fileVersion)
                + "</fileVersion><daysSince2010>4321</daysSince2010></whenSaved>";
            text.replace(whenSaved, "<whenSaved><daysSince2010>4321</daysSince2010></whenSaved>");
        }
        if (form.flagsLeftOut) {
            const auto& v = design.values;
            const struct {
                const char* count;
                const char* flag;
                int countRow;
                int flagRow;
            } sections[] = {{"totRckPt", "twkRockInUse", DesignStore::iTotRockPoint, DesignStore::iTwkRockInUse},
                            {"totSeamHtPt", "twkSmHtInUse", DesignStore::iTotSmHtPoint, DesignStore::iTwkSmHtInUse},
                            {"totSeamWthPt", "twkSmWthInUse", DesignStore::iTotSmWthPoint,
                             DesignStore::iTwkSmWthInUse},
                            {"totWtrPt", "twkWtrInUse", DesignStore::iTotWtrPoint, DesignStore::iTwkWtrInUse},
                            {"totCrvArPt", "twkCrvArInUse", DesignStore::iTotCrvArPoint, DesignStore::iTwkCrvArInUse}};
            for (const auto& section : sections) {
                const bool rocker = section.countRow == DesignStore::iTotRockPoint;
                const bool seamWidth = section.countRow == DesignStore::iTotSmWthPoint;
                const qsizetype points = rocker ? design.rocker.size() : seamWidth ? design.seamWidth.size() : 0;
                // Only a section with no points may go without its flag; the
                // counts of the carried sections are written from the store.
                if (points > 0 || (!rocker && !seamWidth && v[static_cast<size_t>(section.countRow)] != 0))
                    continue;
                const QByteArray counted = QByteArray("<") + section.count + ">0</" + section.count + ">";
                const QByteArray flag = QByteArray("<") + section.flag + ">"
                    + QByteArray::number(v[static_cast<size_t>(section.flagRow)]) + "</" + section.flag + ">";
                text.replace(counted + flag, counted);
            }
        }
        return text;
    }
};

// The seeds whose files meet a fault of the program the generated runs still
// find (those of the first 300 seeds from the default first seed), grouped
// by the fault, with the route that finds it ("door": the design door alone;
// "windows": File > Open and the windows looked at; a file failing there
// fails on every route into the windows) and the cause. Their files are
// skipped, naming the cause, until the fault is mended and its seeds
// removed; with HALVOREN_RUN_KNOWN_FAULTS set nothing is skipped.
struct KnownFault {
    const char* route;
    const char* cause;
    std::vector<unsigned> seeds;
};

inline const std::vector<KnownFault>& knownFaults()
{
    // None today: the first 300 seeds pass every route, and 3,000 pass the
    // door.
    static const std::vector<KnownFault> faults;
    return faults;
}

// The cause a seed's file meets on the route, or nullptr.
inline const char* knownFault(unsigned seed, const char* route)
{
    if (std::getenv("HALVOREN_RUN_KNOWN_FAULTS"))
        return nullptr;
    for (const KnownFault& f : knownFaults()) {
        if (std::string(f.route) == route && std::find(f.seeds.begin(), f.seeds.end(), seed) != f.seeds.end())
            return f.cause;
    }
    return nullptr;
}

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

// The design with the points both tweak windows propose for its values in
// place of its own, both tweaks off.
inline Design withProposals(Design d)
{
    // The tweaks off while the lines are readied: the proposal is made from
    // the design's own lines.
    d.values[DesignStore::iTwkRockInUse] = 0;
    d.values[DesignStore::iTwkSmWthInUse] = 0;
    Kayak proposer(Kayak::Memory::None);
    WriteReadCore& core = *proposer.kayakCore;
    for (int row = 0; row <= WriteReadCore::iLastParameter; ++row)
        core.nowInts(fixtureWrite()).set2(row, d.values[static_cast<size_t>(row)]);
    proposer.redundantUpdate();
    // An entry 5 mm from the bow leaves the bow's near points no room, and
    // the rocker window proposes nothing there: the design keeps its own.
    if (std::min(50, d.values[DesignStore::iEnter] - 5) != 0) {
        TwkRckBez& rocker = *proposer.SV->rockerTwk;
        rocker.initialValuesProposed(fixtureWrite());
        d.rocker = DesignState::points(rocker.rockPoints());
    }
    TwkSmWthBez& seamWidth = *proposer.BV->smWthTwk;
    seamWidth.initialValuesProposed(fixtureWrite());
    d.seamWidth = DesignState::points(seamWidth.seamWidthPoints());
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    return d;
}

// The tutor with the points both tweak windows propose for it, both tweaks
// off.
inline Design tutorWithProposals()
{
    return withProposals(DesignFixtures::tutor());
}

class Generator {
public:
    // `entered` is the folder of the entry's case files, `saved` that of
    // files as the program saved them, tweaks in use among them: the
    // templates beside the tutor.
    Generator(const QString& entered, const QString& saved)
    {
        const Design tutor = tutorWithProposals();
        templates.push_back({"the tutor", tutor, tutor});
        for (const QString& path : {entered, saved}) {
            const QDir folder(path);
            for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
                Design d = designOfFile(folder.filePath(name));
                if (d.values[DesignStore::iLength] > 0)
                    templates.push_back({name.toStdString(), d, withProposals(d)});
            }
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
        // The points a tweak window proposed, as a file saved once the
        // window was looked at holds them.
        switch (pick(rng, 0, 5)) {
        case 0:
            g.design.rocker = from.proposed.rocker;
            g.design.values[DesignStore::iTotRockPoint] = from.proposed.values[DesignStore::iTotRockPoint];
            g.madeOf += ", its rocker points as proposed";
            break;
        case 1:
            g.design.seamWidth = from.proposed.seamWidth;
            g.design.values[DesignStore::iTotSmWthPoint] = from.proposed.values[DesignStore::iTotSmWthPoint];
            g.madeOf += ", its seam-width points as proposed";
            break;
        default:
            break;
        }
        const int moves = pick(rng, 1, 4);
        for (int i = 0; i < moves; ++i)
            g.madeOf += ", " + move(rng, g.design);
        g.form = fileForm(rng);
        g.madeOf += ", " + formName(g.form);
        return g;
    }

private:
    struct Template {
        std::string name;
        Design design;
        // The same design with the points the tweak windows propose for it.
        Design proposed;
    };

    static int pick(std::mt19937& rng, int least, int most)
    {
        return std::uniform_int_distribution<int>(least, most)(rng);
    }

    // The program's own form most often; each older form the reader admits
    // now and then.
    static FileForm fileForm(std::mt19937& rng)
    {
        FileForm f;
        switch (pick(rng, 0, 10)) {
        case 0:
            f.form = Form::LegacyWithWhenSaved;
            f.fileVersion = pick(rng, 0, 1) == 0 ? 0 : 2;
            break;
        case 1:
            f.form = Form::LegacyWithWhenSaved;
            f.fileVersion = 0;
            f.dayOnly = true;
            break;
        case 2:
            f.form = Form::LegacyWithoutWhenSaved;
            f.fileVersion = 0;
            break;
        case 3:
            f.professional = true;
            return f;
        default:
            break;
        }
        f.flagsLeftOut = f.form != Form::Version1 && pick(rng, 0, 1) == 1;
        return f;
    }

    static std::string formName(const FileForm& f)
    {
        if (f.professional)
            return "an older professional-edition file";
        std::string name;
        switch (f.form) {
        case Form::Version1:
            return "the program's file form";
        case Form::LegacyWithWhenSaved:
            name = f.dayOnly ? "the legacy layout, its day number alone"
                             : "the legacy layout, file version " + std::to_string(f.fileVersion);
            break;
        case Form::LegacyWithoutWhenSaved:
            name = "the legacy layout without whenSaved";
            break;
        }
        return name + (f.flagsLeftOut ? ", in-use flags left out" : "");
    }

    static std::string move(std::mt19937& rng, Design& d)
    {
        auto& v = d.values;
        switch (pick(rng, 0, 10)) {
        case 0:
            return resized(rng, d);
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
            if (pick(rng, 0, 2) == 0) {
                // Next to the midline.
                d.seamWidth[at].setY(pick(rng, 0, 4));
                return "seam-width point " + std::to_string(at) + " drawn in to " +
                    std::to_string(d.seamWidth[at].y()) + " mm";
            }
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
            // A switch reading 2 is admitted as off.
            const int to = pick(rng, 0, 4);
            v[row] = to == 4 ? 2 : to % 2;
            return std::string(rocker ? "rocker" : "seam-width") + " tweak switch " + std::to_string(v[row]);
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
        case 7:
            return alongTheHull(rng, d);
        case 8:
            return deckMoved(rng, d);
        case 9:
            return fixedLineChanged(rng, d);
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

    // A station strictly between the points' neighbours, or the point's own
    // when they leave no room.
    static int between(std::mt19937& rng, const QList<QPoint>& points, int at)
    {
        const int least = points[at - 1].x() + 1;
        const int most = points[at + 1].x() - 1;
        return least <= most ? pick(rng, least, most) : points[at].x();
    }

    // An inner rocker point moved along the hull, between its neighbours: a
    // point that stood on the entry, the lowest point or the leave among
    // them.
    static std::string alongTheHull(std::mt19937& rng, Design& d)
    {
        if (d.rocker.size() < 3)
            return "no rocker points to move along the hull";
        // Mostly a point the design's lines leave free; now and then one
        // that stood on them.
        const auto& v = d.values;
        const auto fixed = [&](int i) {
            const int x = d.rocker[i].x();
            return x == v[DesignStore::iEnter] || x == v[DesignStore::iRockLocMaxDrft] || x == v[DesignStore::iLeave];
        };
        QList<int> free;
        for (int i = 1; i + 1 < d.rocker.size(); ++i) {
            if (!fixed(i))
                free.append(i);
        }
        const int at = !free.isEmpty() && pick(rng, 0, 3) > 0 ? free[pick(rng, 0, static_cast<int>(free.size()) - 1)]
                                                              : pick(rng, 1, static_cast<int>(d.rocker.size()) - 2);
        const int was = d.rocker[at].x();
        d.rocker[at].setX(between(rng, d.rocker, at));
        return "rocker point " + std::to_string(at) + " moved along the hull from " + std::to_string(was) + " to " +
            std::to_string(d.rocker[at].x()) + " mm";
    }

    // A deck point moved along the hull or up and down, or drawn down to
    // about the lowest seam height; or the lowest seam moved next to an end,
    // where the deck must clear it.
    static std::string deckMoved(std::mt19937& rng, Design& d)
    {
        if (d.deck.size() < 3)
            return "no deck points to move";
        const int at = pick(rng, 1, static_cast<int>(d.deck.size()) - 2);
        QPoint& p = d.deck[at];
        const std::string which = "deck point " + std::to_string(at);
        switch (pick(rng, 0, 3)) {
        case 0:
            p.setX(between(rng, d.deck, at));
            return which + " moved along the hull to " + std::to_string(p.x()) + " mm";
        case 1: {
            const int by = pick(rng, -40, 40);
            p.setY(std::max(0, p.y() + by));
            return which + " moved " + std::to_string(by) + " mm";
        }
        case 2: {
            const int low = d.values[DesignStore::iSeamHtLow];
            p.setY(std::max(0, low + pick(rng, -20, 30)));
            return which + " drawn down to " + std::to_string(p.y()) + " mm, by the seam";
        }
        default: {
            const int length = d.values[DesignStore::iLength];
            const int by = pick(rng, 1, 10);
            int& low = d.values[DesignStore::iSeamLocHtLow];
            low = pick(rng, 0, 1) == 0 ? by : std::max(by, length - by);
            return "the lowest seam at " + std::to_string(low) + " mm";
        }
        }
    }

    // A height or station a tweak's fixed point sits on changed: the seam's
    // heights at the ends, the draft, the stations of the lowest point, the
    // entry and the leave, the seam's widest station and width, its least
    // half-width. The tweak's point moved with it half the time, as a
    // design whose tweak followed the change holds it; else left where it
    // was.
    static std::string fixedLineChanged(std::mt19937& rng, Design& d)
    {
        auto& v = d.values;
        const int length = v[DesignStore::iLength];
        const auto pointAt = [](QList<QPoint>& points, int station) -> QPoint* {
            for (QPoint& p : points) {
                if (p.x() == station)
                    return &p;
            }
            return nullptr;
        };
        const bool follow = pick(rng, 0, 1) == 1;
        int row = 0;
        QPoint* fixed = nullptr;
        int station = 0;
        int height = 0;
        switch (pick(rng, 0, 8)) {
        case 0:
            row = DesignStore::iSeamHtBow;
            v[row] = std::max(50, v[row] + pick(rng, -60, 60));
            fixed = d.rocker.isEmpty() ? nullptr : &d.rocker.first();
            station = 0;
            height = v[row];
            break;
        case 1:
            row = DesignStore::iSeamHtStern;
            v[row] = std::max(50, v[row] + pick(rng, -60, 60));
            fixed = d.rocker.isEmpty() ? nullptr : &d.rocker.last();
            station = length;
            height = v[row];
            break;
        case 2:
            row = DesignStore::iRockMaxDrft;
            fixed = pointAt(d.rocker, v[DesignStore::iRockLocMaxDrft]);
            v[row] = std::max(20, v[row] + pick(rng, -40, 40));
            station = v[DesignStore::iRockLocMaxDrft];
            height = -v[row];
            break;
        case 3:
            row = DesignStore::iRockLocMaxDrft;
            fixed = pointAt(d.rocker, v[row]);
            v[row] = std::clamp(v[row] + pick(rng, -400, 400), v[DesignStore::iEnter] + 1,
                                std::max(v[DesignStore::iEnter] + 1, v[DesignStore::iLeave] - 1));
            station = v[row];
            height = -v[DesignStore::iRockMaxDrft];
            break;
        case 4:
            row = DesignStore::iEnter;
            fixed = pointAt(d.rocker, v[row]);
            v[row] = std::clamp(v[row] + pick(rng, -150, 150), 0, std::max(0, v[DesignStore::iRockLocMaxDrft] - 1));
            station = v[row];
            height = 0;
            break;
        case 5:
            row = DesignStore::iLeave;
            fixed = pointAt(d.rocker, v[row]);
            v[row] = std::clamp(v[row] + pick(rng, -150, 150), v[DesignStore::iRockLocMaxDrft] + 1, length);
            station = v[row];
            height = 0;
            break;
        case 6:
            row = DesignStore::iSeamLocMaxWth;
            fixed = pointAt(d.seamWidth, v[row]);
            v[row] = std::clamp(v[row] + pick(rng, -400, 400), 1, std::max(1, length - 1));
            station = v[row];
            height = v[DesignStore::iSeamMaxWth] / 2;
            break;
        case 7:
            row = DesignStore::iSeamMaxWth;
            fixed = pointAt(d.seamWidth, v[DesignStore::iSeamLocMaxWth]);
            v[row] = std::max(200, v[row] + pick(rng, -60, 60));
            station = v[DesignStore::iSeamLocMaxWth];
            height = v[row] / 2;
            break;
        default:
            row = DesignStore::iMinSeamHalf;
            v[row] = pick(rng, 0, 30);
            // Both ends of the seam-width tweak stand at the least
            // half-width.
            if (follow && !d.seamWidth.isEmpty()) {
                d.seamWidth.first().setY(v[row]);
                d.seamWidth.last().setY(v[row]);
            }
            return "least seam half-width " + std::to_string(v[row]) + " mm" +
                (follow ? ", the seam-width ends with it" : "");
        }
        std::string told = WriteReadCore::parameterName(row).toStdString() + " " + std::to_string(v[row]);
        if (!fixed)
            return told + ", no tweak point on it";
        if (!follow)
            return told + ", its tweak point left";
        fixed->setX(station);
        fixed->setY(height);
        return told + ", its tweak point moved with it";
    }

    // The hull shrunk to under the least length a design keeps, or now and
    // then stretched to a long one, off the 10 mm grid: every station and
    // point along it in proportion.
    static std::string resized(std::mt19937& rng, Design& d)
    {
        auto& v = d.values;
        const int was = v[DesignStore::iLength];
        const bool longer = pick(rng, 0, 3) == 0;
        const int length = longer ? pick(rng, 6001, 9999) : pick(rng, 120, 399);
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
        return (longer ? "stretched to " : "shortened to ") + std::to_string(length) + " mm";
    }

    std::vector<Template> templates;
};

}  // namespace GeneratedDesignFiles
