#pragma once

#include "core/CheckedFailure.h"
#include "output/OutputHull.h"
#include "output/OutputSection.h"

#include <map>
#include <memory>

// A section of straight outlines: the hull from the keel point (0, -draft)
// to the seam point, the deck from the centreline point (0, deck height) to
// the seam point, so every height and half-breadth is a line's.
class LineSection final : public OutputSection {
public:
    LineSection(double seamHalf, double seamHt, double deckHt, double draft, double keelHalf = 0.0)
    {
        rMinHalfKeel = keelHalf;
        rSeamHalfWth = seamHalf;
        rSeamHt = seamHt;
        rDeckHt = deckHt;
        rDraft = draft;
        rWatHalfWth = seamHalf * draft / (seamHt + draft);
    }
    double rChosenDeckY_X(double x) const override { return rDeckHt - (rDeckHt - rSeamHt) * x / rSeamHalfWth; }
    double rChosenDeckX_Y(double y) const override { return (rDeckHt - y) * rSeamHalfWth / (rDeckHt - rSeamHt); }
    double rChosenSideHullY_X(double x) const override { return -rDraft + (rSeamHt + rDraft) * x / rSeamHalfWth; }
    double rChosenSideHullX_Y(double y) const override { return (y + rDraft) * rSeamHalfWth / (rSeamHt + rDraft); }
    double rChosenSideY_X(double x) const override { return rChosenSideHullY_X(x); }
    double rHullY_X(double x) const override
    {
        return x < 0 || x > rWatHalfWth + 0.00001 ? -99999 : rChosenSideHullY_X(x);
    }
};

// A hull of a few line sections at whole centimetres, named "Tri": 30 mm
// long, seam heights 50 (bow) and 60 (stern), deck line 50 + 2x and keel
// draft 10 - x along the profile.
class LineHull final : public OutputHull {
public:
    // Sections at 10, 20 and 30 mm.
    static LineHull threeSections()
    {
        LineHull h;
        h.add(10, 25, 50, 70, 50);
        h.add(20, 30, 40, 60, 80);
        h.add(30, 10, 60, 70, 20);
        return h;
    }

    // A negative draft stands the keel above the water; keelHalf is then its
    // flat's half-width.
    void add(int station, double seamHalf, double seamHt, double deckHt, double draft, double keelHalf = 0.0)
    {
        sections[station / 10] = std::make_shared<LineSection>(seamHalf, seamHt, deckHt, draft, keelHalf);
    }

    QString nameText = QStringLiteral("Tri");
    int lengthMM = 30;

    QString name() const override { return nameText; }
    int length() const override { return lengthMM; }
    int seamHeightBow() const override { return 50; }
    int seamHeightStern() const override { return 60; }
    int seamMaxWidth() const override { return 60; }
    const OutputSection& section(int stationMM) const override
    {
        const auto found = sections.find(stationMM / 10);
        if (found == sections.end())
            throw CheckedFailure("no section");
        return *found->second;
    }
    double deckHeightAt(int x) const override { return 50 + 2.0 * x; }
    double draftAt(int x) const override { return 10.0 - x; }

private:
    std::map<int, std::shared_ptr<LineSection>> sections;
};
