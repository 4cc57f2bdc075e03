/*
 * Builds test designs as lists of store rows and deck points and lays them into a Kayak.
 * scaledTutor works out the designs of other lengths, designs holds the fixed set, and named finds
 * one by its exact text. apply starts from the default kayak, writes the variant's changes over
 * it, then brings the results up to date before copying the settled design to start and snap.
 */
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"

#include "core/Location.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using W = WriteReadCore;

DesignVariant DesignSet::scaledTutor(const QString& name, int length, const std::vector<std::pair<int, int>>& more)
{
    // The stations below are for a length of 5000, so 6000 gives a factor of 1.2 and station 200
    // goes to 240; at cuts fractions off toward zero.
    const double k = length / 5000.0;
    auto at = [k](int station) { return static_cast<int>(station * k); };
    DesignVariant variant{name,
                          {{W::iLength, length},
                           {W::iEnter, at(200)},
                           {W::iLeave, at(4950)},
                           {W::iCA_LocMaxArea, at(3200)},
                           {W::iSeamLocMaxWth, at(3200)},
                           {W::iWtrLnLocMaxWth, at(3000)},
                           {W::iSeamLocHtLow, at(2900)},
                           {W::iRockLocMaxDrft, at(2700)}},
                          {{50, 390}, {at(1800), 220}, {at(2350), 260}, {at(2800), 190}, {at(3000), 270},
                           {length - 20, 200}}};
    for (const auto& [row, value] : more) {
        // A row given in more replaces the scaled value instead of adding a second pair: for the
        // 6000 hull, iEnter 240 becomes 247 and iLeave 5940 becomes 5933.
        auto same = std::find_if(variant.values.begin(), variant.values.end(),
                                 [row](const std::pair<int, int>& kept) { return kept.first == row; });
        if (same != variant.values.end())
            same->second = value;
        else
            variant.values.emplace_back(row, value);
    }
    return variant;
}

const std::vector<DesignVariant>& DesignSet::designs()
{
    static const std::vector<DesignVariant> set = {
        {QStringLiteral("hollow side, keel end width 10"),
         {{W::iSideType, 0}, {W::iMinKeelHalf, 10}},
         {}},
        {QStringLiteral("hollow side, seam end width 20"),
         {{W::iSideType, 0}, {W::iMinSeamHalf, 20}},
         {}},
        {QStringLiteral("straight side, arch deck, ends off the grid"),
         {{W::iLength, 5005}, {W::iEnter, 15}, {W::iLeave, 4995}, {W::iSideType, 1}, {W::iDeckType, 1},
          {W::iDeckPeak, 20}},
         {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4985, 200}}},
        {QStringLiteral("sponson side, ellipse deck, enter 205 leave 4787"),
         {{W::iSideType, 3}, {W::iDeckType, 0}, {W::iEnter, 205}, {W::iLeave, 4787}, {W::iMinKeelHalf, 4}},
         {}},
        scaledTutor(QStringLiteral("short 4000, Bezier side, Bezier deck"), 4000,
                    {{W::iSideType, 2}, {W::iDeckType, 2}, {W::iMinSeamHalf, 6}}),
        scaledTutor(QStringLiteral("long 6000, old Bezier side code 4, arch deck, keel and seam widths"), 6000,
                    {{W::iSideType, 4}, {W::iDeckType, 1}, {W::iMinKeelHalf, 5}, {W::iMinSeamHalf, 5},
                     {W::iEnter, 247}, {W::iLeave, 5933}}),
        {QStringLiteral("hollow side, keel end width 7"),
         {{W::iSideType, 0}, {W::iMinKeelHalf, 7}},
         {}},
        {QStringLiteral("sponson side, keel end width 7"),
         {{W::iSideType, 3}, {W::iMinKeelHalf, 7}},
         {}},
    };
    return set;
}

void DesignSet::apply(Kayak& kayak, const DesignVariant& variant)
{
    // A variant lists only what differs, so it needs the default design laid down first.
    kayak.defaultKayak(fixtureWrite());
    WriteReadCore& core = *kayak.kayakCore;
    for (const auto& [row, value] : variant.values)
        core.nowInts(fixtureWrite()).set2(row, value);
    if (!variant.deck.empty()) {
        // myRedim gets the last index, not the count: six points give 5, the loop fills 0 to 5,
        // and iTotDeckPoint gets 6.
        core.nowDeck(fixtureWrite()).myRedim(static_cast<int>(variant.deck.size()) - 1);
        for (size_t i = 0; i < variant.deck.size(); ++i)
            core.nowDeck(fixtureWrite()).set(static_cast<int>(i), variant.deck[i].first, variant.deck[i].second);
        core.nowInts(fixtureWrite()).set2(W::iTotDeckPoint, static_cast<int>(variant.deck.size()));
    }
    kayak.redundantUpdate();
    // Read back from the store, since a variant may change both ends or neither: leave 4787 less
    // enter 205 gives 4582.
    const int waterline = core.coreNow_Int.get2(W::iLeave) - core.coreNow_Int.get2(W::iEnter);
    kayak.iLocation = Kayak::riStationForWaterline(waterline);
    kayak.LOC->iLocation = kayak.iLocation;
    kayak.SideConstraintFromStore();
    kayak.SV->BezDeckUpdate(fixtureWrite());
    // The store counts the deck points the repair kept, as a design opened.
    core.keepCountsWithPoints(fixtureWrite());
    kayak.UM->UpdateEverything();
    // The deck line the solve settles on is the design as opened.
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

const DesignVariant& DesignSet::named(const char* name)
{
    for (const DesignVariant& v : designs()) {
        if (v.name == QLatin1String(name))
            return v;
    }
    // ADD_FAILURE does not end the test, so the caller still needs a valid reference; the static
    // empty variant outlives the call.
    static const DesignVariant none;
    ADD_FAILURE() << "no design " << name;
    return none;
}

void PrintTo(const DesignVariant& variant, std::ostream* out)
{
    *out << variant.name.toStdString();
}

QString DesignSet::testName(const DesignVariant& variant)
{
    // GoogleTest takes only letters, digits and underscores in these names. Each other character
    // becomes one underscore, so "side, keel" gives "side__keel", and two variants differing only
    // in their signs would clash.
    QString name;
    for (const QChar c : variant.name)
        name += c.isLetterOrNumber() ? c : QChar(u'_');
    return name;
}
