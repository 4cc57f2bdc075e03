// Every rule that moves something by itself, over start designs of every
// family and the generator's: the repairs of the deck and the tweaks, the
// raise of a short file, the rule of the stations, the deck's build, the
// hand-overs of a removed tweak point, the start-over of a tweak in use
// that no longer fits, the settling of a tweak switched on or off, and the
// plan view's seam kept clear of the waterline. Each rule is driven as the
// program drives it -- a design entering from its file, or a command
// through the door -- and each row checks the one account of what moved:
//   (a) the one box names every point and station that moved once, with
//       where it was and where it is, and names no place never held;
//   (b) the figures held (wetted surface, volume, centre of the hull's
//       volume, the waterline of the polygons) are those of the same design
//       entered fresh from its save, and the save reopens as held, telling
//       nothing but the hull's own report;
//   (c) the design counts as changed exactly when it differs from what it
//       was: for an entry, from its file as the file holds it.
// Rows that wait for a mend being made elsewhere are marked as open: the
// run reports their failures and does not fail on them.

#include "GeneratedDesignFiles.h"
#include "MovedValuesAccount.h"
#include "ReadDesignCheck.h"

#include "core/DesignStoreIndex.h"
#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "design/LengthChange.h"
#include "design/StationLimits.h"
#include "design/TweakRules.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Birdview.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/HeldFigures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace ReadCheck;
using W = WriteReadCore;
using Account = MovedValuesAccount;

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);
const QString savedDesigns = QStringLiteral(HALVOREN_SAVED_DESIGNS);

// A start design, as a file of the program's form holds it; a generated one
// also in the form it was generated in.
struct Start {
    std::string name;
    Design design;
    QByteArray asGenerated;
    // Its entry meets a fault not mended yet: reported, not failed.
    const char* entryOpen = nullptr;
};

Design ofVariant(const DesignVariant& variant)
{
    Design d = DesignFixtures::tutor();
    for (const auto& [row, value] : variant.values)
        d.values[static_cast<size_t>(row)] = value;
    if (!variant.deck.empty()) {
        d.deck.clear();
        for (const auto& [station, height] : variant.deck)
            d.deck.append(QPoint(station, height));
    }
    return d;
}

// Create's design of that length, 150 kg, middle width class.
Design created(int length)
{
    Kayak k(Kayak::Memory::None);
    k.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Create%1").arg(length), QString(), length, 2, 150000);
    const DesignState s = DesignState::of(*k.kayakCore);
    Design d;
    for (int row = 0; row <= W::iLastParameter; ++row)
        d.values[static_cast<size_t>(row)] = s.values.value(row);
    d.name = s.texts.value(0);
    d.note = s.texts.value(1);
    d.deck = s.deck;
    return d;
}

// The tutor, every family of the design set (side and deck types, seam and
// keel end widths, ends off the grid, short and long hulls), a hull off the
// 10 mm grid, one under the least length a design keeps, Create's longest,
// and the generator's first files; each with the points both tweak windows
// propose for it, both tweaks off.
const std::vector<Start>& starts()
{
    static const std::vector<Start> all = [] {
        using GeneratedDesignFiles::withProposals;
        std::vector<Start> out;
        out.push_back({"tutor", GeneratedDesignFiles::tutorWithProposals(), {}});
        for (const DesignVariant& v : DesignSet::designs())
            out.push_back({v.name.toStdString(), withProposals(ofVariant(v)), {}});
        out.push_back({"tutor scaled to 4155 mm", withProposals(ofVariant(DesignSet::scaledTutor({}, 4155, {}))), {}});
        out.push_back({"tutor scaled to 387 mm", withProposals(ofVariant(DesignSet::scaledTutor({}, 387, {}))), {}});
        out.push_back({"Create 8000 mm", withProposals(created(8000)), {}});
        // A waterline the seam leaves no room for, its seam-width points
        // wider than the seam.
        out.push_back({"looked-at-seam-width-window-tells-waterline-outside-seam.xml",
                       GeneratedDesignFiles::designOfFile(QDir(entered).filePath(
                           QStringLiteral("looked-at-seam-width-window-tells-waterline-outside-seam.xml"))),
                       {}});
        const GeneratedDesignFiles::Generator generator(entered, savedDesigns);
        const unsigned first = GeneratedDesignFiles::firstSeed();
        // The first files, and seeds further on that once met a fault.
        std::vector<unsigned> seeds;
        for (unsigned seed = first; seed < first + GeneratedDesignFiles::count(12); ++seed)
            seeds.push_back(seed);
        // A narrowed waterline's notice named the seam-width point the
        // switch's settling had named already.
        seeds.push_back(20261464u);
        for (const unsigned seed : seeds) {
            const GeneratedDesignFiles::Generated g = generator.make(seed);
            if (g.form.professional || GeneratedDesignFiles::knownFault(seed, "door"))
                continue;
            out.push_back({"seed " + std::to_string(seed) + ": " + g.madeOf, g.design, g.document()});
        }
        return out;
    }();
    return all;
}

// ---- The rules that act as a design enters: the file they meet.

// The file as it came, for a rule that acts as it stands.
using FileOf = std::function<bool(Design&)>;

// The index of an inner point of the list that none of the design's lines
// fix: not an end, not next to one, not on a station given.
int freeInner(const QList<QPoint>& points, const QList<int>& fixedStations)
{
    const int n = static_cast<int>(points.size());
    for (int i = n / 2, step = 1; i >= 2 && i <= n - 3; i += (step % 2 ? step : -step), ++step) {
        if (!fixedStations.contains(points[i].x()))
            return i;
    }
    return -1;
}

QList<int> rockerFixed(const Design& d)
{
    const auto& v = d.values;
    return {v[W::iEnter], v[W::iRockLocMaxDrft], v[W::iLeave]};
}

// Every station and point along the hull taken to `length` in proportion.
void resized(Design& d, int length)
{
    auto& v = d.values;
    const int was = v[W::iLength];
    const auto along = [&](int x) { return static_cast<int>(static_cast<long long>(x) * length / was); };
    v[W::iLength] = length;
    for (const int row : {W::iEnter, W::iLeave, W::iCA_LocMaxArea, W::iSeamLocMaxWth, W::iWtrLnLocMaxWth,
                          W::iSeamLocHtLow, W::iRockLocMaxDrft})
        v[static_cast<size_t>(row)] = along(v[static_cast<size_t>(row)]);
    for (QList<QPoint>* points : {&d.deck, &d.rocker, &d.seamWidth}) {
        for (QPoint& p : *points)
            p.setX(along(p.x()));
    }
}

struct EntryRule {
    const char* name;
    // Makes the start's file one the rule acts on; false where the start
    // gives it nothing to act on.
    FileOf file;
    // Waits for a mend being made elsewhere: reported, not failed.
    const char* knownOpen = nullptr;
};

const EntryRule entryRules[] = {
    {"entered as it came", [](Design&) { return true; }},
    {"the rule of the stations: the lowest seam 5 mm from the stern",
     [](Design& d) {
         d.values[W::iSeamLocHtLow] = d.values[W::iLength] - 5;
         return true;
     }},
    {"the deck's build: a deck point drawn under the lowest seam",
     [](Design& d) {
         if (d.deck.size() < 3)
             return false;
         d.deck[d.deck.size() / 2].setY(std::max(0, d.values[W::iSeamHtLow] - 20));
         return true;
     }},
    {"the raise of a short file, 300 mm",
     [](Design& d) {
         resized(d, 300);
         return true;
     }},
    {"the rocker's repair, switched off: a free point raised 6 cm",
     [](Design& d) {
         const int i = freeInner(d.rocker, rockerFixed(d));
         if (i < 0)
             return false;
         d.values[W::iTwkRockInUse] = 0;
         d.rocker[i].setY(d.rocker[i].y() + 60);
         return true;
     }},
    {"the start-over of a rocker in use: the draft 3 cm deeper, its point left",
     [](Design& d) {
         if (d.rocker.size() < 5)
             return false;
         d.values[W::iTwkRockInUse] = 1;
         d.values[W::iRockMaxDrft] += 30;
         return true;
     }},
    {"points left out: a rocker in use with no point at the greatest draft",
     [](Design& d) {
         const int at = static_cast<int>(std::find_if(d.rocker.begin(), d.rocker.end(), [&](const QPoint& p) {
                                             return p.x() == d.values[W::iRockLocMaxDrft];
                                         }) - d.rocker.begin());
         if (at <= 0 || at >= d.rocker.size() - 1)
             return false;
         d.rocker.removeAt(at);
         d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
         d.values[W::iTwkRockInUse] = 1;
         return true;
     }},
    {"the seam's rules, switched off: a seam-width point drawn in to the midline",
     [](Design& d) {
         const int i = freeInner(d.seamWidth, {d.values[W::iSeamLocMaxWth]});
         if (i < 0)
             return false;
         d.values[W::iTwkSmWthInUse] = 0;
         d.seamWidth[i].setY(2);
         return true;
     }},
    {"the start-over of a seam width in use: the seam 4 cm wider, its point left",
     [](Design& d) {
         if (d.seamWidth.size() < 3)
             return false;
         d.values[W::iTwkSmWthInUse] = 1;
         d.values[W::iSeamMaxWth] += 40;
         return true;
     }},
};

// ---- The rules that act within a command: the user's own step, then the
// rule, as the program runs them in one command through the door.

struct CommandRule {
    const char* name;
    // Whether the design entered gives the rule something to act on.
    std::function<bool(Kayak&)> applies;
    // The user's own step: what the command sets, which no box need name.
    std::function<void(Kayak&, const DesignWrite&)> user;
    // The rule the program runs after the step in the same command; the
    // door's own steps (its repairs, its settlings) run after it.
    std::function<void(Kayak&, const DesignWrite&)> rule;
    // The design the user's step leaves, where the step and its rule are
    // one call (a removal): the design before with only the user's change.
    std::function<void(DesignState&, Kayak&)> asTheUserLeftIt = {};
    // A window only looked at: nothing may change or be told.
    bool movesNothing = false;
    const char* knownOpen = nullptr;
    // The user's step moves the hull's stern: the deck's stern end follows.
    bool sternEndFollowsTheLength = false;
};

// A value stored as a field commits it, the tracker told nothing: the door
// finds what the command changed by comparing the design with what it was.
void setRow(Kayak& k, const DesignWrite& write, int row, int value)
{
    k.kayakCore->nowInts(write).set2(row, value);
}

// A value stored as the plan view's field commits it, the tracker told: the
// rules the field's window runs as it is left read the tracker.
void setRowTold(Kayak& k, const DesignWrite& write, int row, int value)
{
    setRow(k, write, row, value);
    k.UM->StoreRowChanged(row);
}

const TweakRules& rockerRules()
{
    return *TweakRules::all().at(0);
}

const TweakRules& seamWidthRules()
{
    return *TweakRules::all().at(1);
}

// The free point a tweak window's Delete Point removes: neither an end, nor
// next to one, nor a fixed point; -1 where there is none.
// Which of the free points the removals take: -1, the one nearest the
// middle; else the nth from the bow.
int removalChoice = -1;

int removable(int n, const QList<int>& fixed)
{
    QList<int> free;
    for (int i = 2; i <= n - 3; ++i) {
        if (!fixed.contains(i))
            free.append(i);
    }
    if (free.isEmpty())
        return -1;
    if (removalChoice >= 0)
        return free.value(removalChoice, -1);
    return *std::min_element(free.begin(), free.end(),
                             [n](int a, int b) { return std::abs(2 * a - n) < std::abs(2 * b - n); });
}

int removableRocker(Kayak& k)
{
    const TwkRckBez& c = *k.SV->rockerTwk;
    return removable(c.rockPoints().uBound() + 1, {c.fixEntryIndex, c.fixLowIndex, c.fixLeaveIndex});
}

int removableSeamWidth(Kayak& k)
{
    const TwkSmWthBez& c = *k.BV->smWthTwk;
    return removable(c.seamWidthPoints().uBound() + 1, {c.fixWideIndex});
}

const CommandRule commandRules[] = {
    {"the deck's repair after the lowest seam is raised 8 cm", [](Kayak&) { return true; },
     [](Kayak& k, const DesignWrite& w) { setRow(k, w, W::iSeamHtLow, k.storedNow(W::iSeamHtLow) + 80); },
     [](Kayak&, const DesignWrite&) {}},
    // Every station a field takes, held at its far limit, is one the rule
    // of the stations keeps where it is as the window is left.
    {"the rule of the stations as a window is left: the lowest seam typed 5 mm from the stern",
     [](Kayak&) { return true; },
     [](Kayak& k, const DesignWrite& w) {
         setRow(k, w, W::iSeamLocHtLow,
                StationLimits::held(StationLimits::Station::LowestSeam, k.storedNow(W::iLength) - 5,
                                    StationLimits::of(k)));
     },
     [](Kayak& k, const DesignWrite& w) { k.LocationConsistent(w); }},
    {"the rule of the stations as a window is left: the deepest draft typed 5 mm from the stern",
     [](Kayak&) { return true; },
     [](Kayak& k, const DesignWrite& w) {
         setRow(k, w, W::iRockLocMaxDrft,
                StationLimits::held(StationLimits::Station::DeepestDraft, k.storedNow(W::iLength) - 5,
                                    StationLimits::of(k)));
     },
     [](Kayak& k, const DesignWrite& w) { k.LocationConsistent(w); }},
    {"a length 30 cm shorter, as the profile's Length takes it", [](Kayak&) { return true; },
     [](Kayak& k, const DesignWrite& w) {
         const int length = StationLimits::held(StationLimits::Station::Length, k.storedNow(W::iLength) - 300,
                                                StationLimits::of(k));
         LengthChange(k).store(w, std::max(length, k.storedNow(W::iLeave) + 10));
     },
     [](Kayak& k, const DesignWrite& w) {
         LengthChange(k).moveDeckStern(w);
         k.SV->deckBL->RuleNoHangingOffStern();
         k.SV->deckBL->RuleUncrowd(1);
         k.SV->deckBL->RuleNoHangingOffStern();
         k.SV->EnforceReasonableDeckLine();
         k.kayakCore->UpdateCoreDeckDataFromSV_DeckBL(w);
         k.LocationConsistent(w);
     },
     {}, false, nullptr, true},
    {"the plan view left: the waterline 2 cm wider than the seam", [](Kayak&) { return true; },
     [](Kayak& k, const DesignWrite& w) { setRowTold(k, w, W::iWtrLnMaxWth, k.storedNow(W::iSeamMaxWth) + 20); },
     [](Kayak& k, const DesignWrite& w) { k.BV->PreventSeamWaterOverlap(w); }},
    {"a rocker point removed: the profile's hand-over",
     [](Kayak& k) { return removableRocker(k) >= 0; },
     [](Kayak& k, const DesignWrite& w) {
         k.SV->rockerTwk->setChosenRockIndex(removableRocker(k));
         k.SV->rockerTwk->removeChosenRockerPoint(w);
     },
     [](Kayak&, const DesignWrite&) {},
     [](DesignState& s, Kayak& k) { s.rocker.removeAt(removableRocker(k)); }},
    {"a seam-width point removed: the seam's hand-over",
     [](Kayak& k) { return removableSeamWidth(k) >= 0; },
     [](Kayak& k, const DesignWrite& w) {
         k.BV->smWthTwk->setChosenSmWthIndex(removableSeamWidth(k));
         k.BV->smWthTwk->removeChosenSmWthPoint(w);
     },
     [](Kayak&, const DesignWrite&) {},
     [](DesignState& s, Kayak& k) { s.seamWidth.removeAt(removableSeamWidth(k)); }},
    // The switch's commit settles the points as they come into use.
    {"the rocker switched on: its settling in use",
     [](Kayak& k) { return !rockerRules().inUse(k) && rockerRules().pointCount(k) >= 2; },
     [](Kayak& k, const DesignWrite& w) { rockerRules().setInUse(k, w, true); },
     [](Kayak&, const DesignWrite&) {}},
    {"the rocker switched on with a free point raised 6 cm: its settling in use",
     [](Kayak& k) { return !rockerRules().inUse(k) && removableRocker(k) >= 0; },
     [](Kayak& k, const DesignWrite& w) {
         const int i = removableRocker(k);
         auto points = k.SV->rockerTwk->rockPoints(w);
         points.set2(i, k.SV->rockerTwk->rockPoints().get2(i) + 60);
         // As the window redraws the point moved: its controls made anew.
         k.SV->rockerTwk->reDoControlPoints();
         k.UM->ItemChanged(rockerRules().changeItem());
         rockerRules().setInUse(k, w, true);
     },
     [](Kayak&, const DesignWrite&) {}},
    {"the seam width switched on with a free point 3 cm wider than the seam: its settling in use",
     [](Kayak& k) { return !seamWidthRules().inUse(k) && removableSeamWidth(k) >= 0; },
     [](Kayak& k, const DesignWrite& w) {
         const int i = removableSeamWidth(k);
         auto points = k.BV->smWthTwk->seamWidthPoints(w);
         points.set2(i, k.storedNow(W::iSeamMaxWth) / 2 + 30);
         k.BV->smWthTwk->reDoControlPoints();
         k.UM->ItemChanged(seamWidthRules().changeItem());
         seamWidthRules().setInUse(k, w, true);
     },
     [](Kayak&, const DesignWrite&) {}},
    // A tweak window opened and left, nothing done in it.
    {"Tweak > Rocker only looked at", [](Kayak&) { return true; }, [](Kayak&, const DesignWrite&) {},
     [](Kayak& k, const DesignWrite& w) {
         rockerRules().windowOpens(k, w);
         rockerRules().windowLeaves(k, w);
     }, {}, true},
    {"Tweak > Seam Width only looked at", [](Kayak&) { return true; }, [](Kayak&, const DesignWrite&) {},
     [](Kayak& k, const DesignWrite& w) {
         seamWidthRules().windowOpens(k, w);
         seamWidthRules().windowLeaves(k, w);
     }, {}, true},
};

// The stations, heights and widths a box names by their value then and now.
constexpr int namedRows[] = {W::iLength,        W::iEnter,         W::iLeave,        W::iCA_LocMaxArea,
                             W::iSeamLocMaxWth, W::iWtrLnLocMaxWth, W::iSeamLocHtLow, W::iRockLocMaxDrft,
                             W::iSeamHtBow,     W::iSeamHtLow,     W::iSeamHtStern,  W::iRockMaxDrft,
                             W::iWtrLnMaxWth,   W::iSeamMaxWth};

// The design as a file holds it, as the state the account compares.
DesignState stateOf(const Design& d)
{
    DesignState s;
    for (int row = 0; row <= W::iLastParameter; ++row)
        s.values << d.values[static_cast<size_t>(row)];
    s.texts << d.name << d.note;
    s.deck = d.deck;
    s.rocker = d.rocker;
    s.seamWidth = d.seamWidth;
    return s;
}

class SelfMovingRulesTable : public ReadDesignCheck {
protected:
    Kayak& design() { return *app.Vorn; }
    bool countsAsChanged() { return !core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")); }

    // What one row found wrong, in words.
    QStringList faults;
    void fault(const QString& what) { faults << what; }

    std::vector<Account::StoreMove> storeMoves(const DesignState& before, const DesignState& after,
                                               const std::vector<int>& set = {})
    {
        std::vector<Account::StoreMove> out;
        for (const int row : namedRows) {
            if (std::find(set.begin(), set.end(), row) != set.end())
                continue;
            if (before.values.value(row) != after.values.value(row))
                out.push_back({row, before.values.value(row), after.values.value(row)});
        }
        return out;
    }

    // (b): the figures held are those of the design's save entered fresh,
    // and the save reopens as held, telling nothing but the hull's report.
    void expectHeldAsItsSaveOpens(const QString& firstOpening)
    {
        const HeldFigures::Figures held = HeldFigures::of(design());
        const DesignState state = DesignState::of(core());
        const QString saved = folder.filePath(QStringLiteral("saved%1.xml").arg(++files));
        if (const QString failed = DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved);
            !failed.isEmpty()) {
            fault(QStringLiteral("the save failed: ") + failed);
            return;
        }
        const qsizetype from = dialogs.boxes.size();
        Kayak fresh(Kayak::Memory::None);
        if (!readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); })) {
            fault(QStringLiteral("the save does not open: ") + dialogs.texts(from).join('|'));
            return;
        }
        // The hull's own report and a figure beyond a hull's (its wetted
        // surface), told at every opening of it, are no change; nor is
        // anything the first opening told.
        const QString report = fresh.XG->reportOfLastPass().text();
        for (const QString& paragraph :
             dialogs.texts(from).join(QStringLiteral("\n\n")).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
            const bool ofTheHull = (!report.isEmpty() && report.contains(paragraph))
                || paragraph.startsWith(QLatin1String("The design's wetted surface is "));
            if (!ofTheHull && !firstOpening.contains(paragraph))
                fault(QStringLiteral("the save tells: ") + paragraph);
        }
        const DesignState again = DesignState::of(*fresh.kayakCore);
        for (int row = 1; row <= W::iLastParameter; ++row) {
            if (row != W::iDaysSince2010 && again.values.value(row) != state.values.value(row))
                fault(QStringLiteral("the save opens with %1 at %2 (held %3)")
                          .arg(W::parameterName(row))
                          .arg(again.values.value(row))
                          .arg(state.values.value(row)));
        }
        if (again.deck != state.deck || again.rocker != state.rocker || again.seamWidth != state.seamWidth)
            fault(QStringLiteral("the save opens with other points"));
        if (const QString differ = HeldFigures::differ(held, HeldFigures::of(fresh)); !differ.isEmpty())
            fault(differ);
    }

    void expectAccount(const QString& box, const DesignState& before, const DesignState& after,
                       const std::vector<Account::StoreMove>& moves)
    {
        for (const QString& f : Account::faults(box, before, after, moves))
            fault(f);
    }

    bool commandRow(const CommandRule& rule, const Start& start, bool& acted);

    // The run's findings for one row and start. A row marked open reports
    // them, its first case and how many, and fails only with
    // HALVOREN_RUN_KNOWN_FAULTS set.
    std::map<std::string, int> waiting;
    void report(const std::string& row, const Start& start, const char* knownOpen, const QString& box)
    {
        if (faults.isEmpty())
            return;
        const std::string found = faults.join(QStringLiteral("; ")).toStdString();
        faults.clear();
        if (knownOpen && !std::getenv("HALVOREN_RUN_KNOWN_FAULTS")) {
            if (waiting[knownOpen]++ == 0)
                std::cout << "[ open: " << knownOpen << " ] " << row << ", from " << start.name << ": " << found
                          << '\n';
            return;
        }
        ADD_FAILURE() << row << ", from " << start.name << ": " << found << "\nthe box: " << box.toStdString();
    }
    void TearDown() override
    {
        for (const auto& [why, cases] : waiting)
            std::cout << "[ open: " << why << " ] " << cases << " cases wait for the mend\n";
        ReadDesignCheck::TearDown();
    }
};

// Each rule acting as a design enters, from each start: what the entry
// moved from its file is told once, the design held is what its save opens
// as, and it counts as changed exactly when it differs from its file.
TEST_F(SelfMovingRulesTable, EveryRuleOfTheEntryAccountsForWhatItMoved)
{
    int rows = 0;
    for (const EntryRule& rule : entryRules) {
        bool acted = false;
        for (const Start& start : starts()) {
            Design file = start.design;
            if (!rule.file(file))
                continue;
            const bool asGenerated = std::string(rule.name) == "entered as it came" && !start.asGenerated.isEmpty();
            const QString path = asGenerated ? write(start.asGenerated) : fileOf(file, Reader::DesignFile);
            const Design asRead = GeneratedDesignFiles::designOfFile(path);
            const qsizetype from = dialogs.boxes.size();
            if (!open(path, Reader::DesignFile))
                continue;
            ++rows;
            const QStringList told = dialogs.texts(from);
            const QString box = told.join(QStringLiteral("\n\n"));
            if (told.size() > 1)
                fault(QStringLiteral("%1 boxes").arg(told.size()));
            for (const QString& f : dialogs.failures(from))
                fault(QStringLiteral("a failure box: ") + f);
            const DesignState before = stateOf(asRead);
            const DesignState after = DesignState::of(core());
            acted = acted || after.values != before.values || after.rocker != before.rocker
                || after.seamWidth != before.seamWidth
                || std::any_of(before.deck.begin(), before.deck.end(),
                               [&](const QPoint& p) { return !after.deck.contains(p); });
            // (a) Every point and station the file held that moved.
            expectAccount(box, before, after, storeMoves(before, after));
            // (c) Counted changed exactly when it differs from the file:
            // a value, a text, a tweak point, a deck point the file held.
            bool differs = before.texts.value(0) != after.texts.value(0)
                || before.texts.value(1) != after.texts.value(1) || before.rocker != after.rocker
                || before.seamWidth != after.seamWidth;
            for (int row = 0; row <= W::iLastParameter; ++row)
                differs = differs || (row != W::iTotDeckPoint && before.values.value(row) != after.values.value(row));
            for (const QPoint& p : before.deck)
                differs = differs || !after.deck.contains(p);
            if (countsAsChanged() != differs)
                fault(QStringLiteral("counts as %1 though it %2 its file")
                          .arg(countsAsChanged() ? QStringLiteral("changed") : QStringLiteral("saved"),
                               differs ? QStringLiteral("differs from") : QStringLiteral("is")));
            // (b)
            expectHeldAsItsSaveOpens(box);
            report(rule.name, start, rule.knownOpen ? rule.knownOpen : start.entryOpen, box);
        }
        EXPECT_TRUE(acted) << rule.name << ": no start gives the rule anything to move";
    }
    EXPECT_GT(rows, 50);
}

// Each rule acting within a command, from each start entered as it stands:
// what the rule moved beyond the user's own step is told once in the
// command's box, the figures held are those of the save, and the design
// counts as changed when it differs from what it was.
// One rule of a command from one start entered as it stands: false where
// the start gives the rule nothing to act on. `acted` is set where the rule
// moved something beyond the user's own step.
bool SelfMovingRulesTable::commandRow(const CommandRule& rule, const Start& start, bool& acted)
{
    const qsizetype opening = dialogs.boxes.size();
    if (!open(fileOf(start.design, Reader::DesignFile), Reader::DesignFile) || !rule.applies(design()))
        return false;
    const QString firstOpening = dialogs.texts(opening).join(QStringLiteral("\n\n"));
    const DesignState opened = DesignState::of(core());
    // The program's own proposal, untouched, may go quietly: its
    // window proposes anew as it opens.
    const bool rockerProposal = design().SV->rockerTwk->holdsItsProposal();
    const bool seamWidthProposal = design().BV->smWthTwk->holdsItsProposal();
    const bool countedBefore = countsAsChanged();
    // Every figure current before the command, as the windows showing them
    // hold them: a move the command leaves unmarked shows below.
    HeldFigures::of(design());
    DesignState asTheUserLeftIt = opened;
    if (rule.asTheUserLeftIt)
        rule.asTheUserLeftIt(asTheUserLeftIt, design());
    const qsizetype from = dialogs.boxes.size();
    const DesignDoor::Outcome outcome = DesignDoor::run(design(), [&](const DesignWrite& write) {
        rule.user(design(), write);
        if (!rule.asTheUserLeftIt)
            asTheUserLeftIt = DesignState::of(core());
        rule.rule(design(), write);
    });
    // The one box the windows show: the hull's report, what the
    // steps told, then the command's notice. Without windows the
    // door shows only the first two; nothing else comes.
    const QString box = outcome.refused() ? outcome.refusal : outcome.boxWith(outcome.notice);
    const QStringList told = dialogs.texts(from);
    if (told.size() > 1 || (told.size() == 1 && !box.contains(told.front())))
        fault(QStringLiteral("boxes beside the command's own: ") + told.join('|'));
    for (const QString& f : dialogs.failures(from))
        fault(QStringLiteral("a failure box: ") + f);
    const DesignState after = DesignState::of(core());
    // A removal the tweak's own rules refuse, told, leaves every
    // point where it was.
    if (rule.asTheUserLeftIt && after.rocker.size() == opened.rocker.size()
        && after.seamWidth.size() == opened.seamWidth.size())
        asTheUserLeftIt = opened;
    if (rockerProposal && after.rocker.isEmpty())
        asTheUserLeftIt.rocker.clear();
    if (seamWidthProposal && after.seamWidth.isEmpty())
        asTheUserLeftIt.seamWidth.clear();
    if (outcome.refused()) {
        // A refusal leaves the design as it was.
        if (after.values != opened.values || after.deck != opened.deck || after.rocker != opened.rocker
            || after.seamWidth != opened.seamWidth)
            fault(QStringLiteral("refused, and the design is not as it was"));
        report(rule.name, start, rule.knownOpen, outcome.refusal);
        return true;
    }
    if (rule.sternEndFollowsTheLength && !asTheUserLeftIt.deck.isEmpty()) {
        // The deck's stern end keeps its distance from the stern: it
        // is the new length's, as the user's own step.
        QPoint& stern = asTheUserLeftIt.deck.last();
        stern.setX(stern.x() + after.values.value(W::iLength) - opened.values.value(W::iLength));
    }
    if (rule.movesNothing) {
        if (!box.isEmpty())
            fault(QStringLiteral("a window only looked at tells: ") + box);
        // A window opened on a tweak with no points shows the
        // points it proposes, as loaded: the start copy takes them,
        // and nothing else moves.
        DesignState expected = opened;
        if (opened.rocker.isEmpty())
            expected.rocker = after.rocker;
        if (opened.seamWidth.isEmpty())
            expected.seamWidth = after.seamWidth;
        if (after.values != opened.values && (opened.rocker.isEmpty() || opened.seamWidth.isEmpty())) {
            for (const int row : {W::iTotRockPoint, W::iTotSmWthPoint})
                expected.values[row] = after.values.value(row);
        }
        if (after.values != expected.values || after.deck != expected.deck
            || after.rocker != expected.rocker || after.seamWidth != expected.seamWidth)
            fault(QStringLiteral("a window only looked at moves the design: ")
                  + Account::faults(QString(), expected, after, storeMoves(expected, after)).join("; "));
        if (countsAsChanged() != countedBefore)
            fault(QStringLiteral("a window only looked at changes what counts as saved"));
    } else {
        acted = acted || after.values != asTheUserLeftIt.values || after.deck != asTheUserLeftIt.deck
            || after.rocker != asTheUserLeftIt.rocker || after.seamWidth != asTheUserLeftIt.seamWidth;
        // (a) What the rule moved beyond the user's own step.
        expectAccount(box, asTheUserLeftIt, after, storeMoves(asTheUserLeftIt, after));
        // (c) A command that moved anything counts as a change.
        const bool differs = after.values != opened.values || after.texts != opened.texts
            || after.deck != opened.deck || after.rocker != opened.rocker
            || after.seamWidth != opened.seamWidth;
        if (differs && !countsAsChanged())
            fault(QStringLiteral("the command moved the design and it counts as saved"));
        if (outcome.changed != differs)
            fault(QStringLiteral("the door's outcome says %1").arg(outcome.changed ? "changed" : "unchanged"));
    }
    // The start copy is the design as it was opened, whatever ran
    // (but for the count of a proposal taken as loaded).
    if (!rule.movesNothing && DesignState::of(core()).start != opened.start)
        fault(QStringLiteral("the command moved the start copy"));
    // (b)
    expectHeldAsItsSaveOpens(firstOpening);
    report(rule.name, start, rule.knownOpen, box);
    return true;
}

TEST_F(SelfMovingRulesTable, EveryRuleOfACommandAccountsForWhatItMoved)
{
    int rows = 0;
    for (const CommandRule& rule : commandRules) {
        // The starts reach the rule: it moves something beyond the user's
        // step from one of them at least.
        bool acted = false;
        for (const Start& start : starts())
            rows += commandRow(rule, start, acted) ? 1 : 0;
        if (!rule.movesNothing)
            EXPECT_TRUE(acted) << rule.name << ": no start gives the rule anything to move";
    }
    EXPECT_GT(rows, 50);
}

// Every free point of each tweak removed in turn, from Create's hulls and
// the families with their proposed points, both tweaks off: what the
// hand-over of the removal moves of the other points is told once, with
// where each stood.
TEST_F(SelfMovingRulesTable, EveryFreePointRemovedAccountsForTheHandOver)
{
    const CommandRule* removals[] = {&commandRules[5], &commandRules[6]};
    ASSERT_EQ(std::string(removals[0]->name), "a rocker point removed: the profile's hand-over");
    ASSERT_EQ(std::string(removals[1]->name), "a seam-width point removed: the seam's hand-over");
    std::vector<Start> hulls;
    for (const int length : {4000, 5000, 6500, 8000})
        hulls.push_back({"Create " + std::to_string(length) + " mm",
                         GeneratedDesignFiles::withProposals(created(length)), {}});
    for (const Start& s : starts()) {
        if (s.asGenerated.isEmpty())
            hulls.push_back(s);
    }
    int removed = 0;
    for (const CommandRule* rule : removals) {
        bool acted = false;
        for (const Start& start : hulls) {
            for (removalChoice = 0; removalChoice < 40; ++removalChoice) {
                if (!commandRow(*rule, start, acted))
                    break;
                ++removed;
            }
            removalChoice = -1;
        }
        EXPECT_TRUE(acted) << rule->name << ": no removal hands anything over";
    }
    EXPECT_GT(removed, 100);
}

}  // namespace
