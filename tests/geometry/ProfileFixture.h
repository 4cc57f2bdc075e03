#pragma once

#include "TutorDesign.h"
#include "support/DesignWriteFixture.h"
#include "geometry/UpToDateManager.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

// An update tracker that also keeps the keys it is told, in order.
class KeyRecordingTracker : public UpToDateManager {
public:
    using UpToDateManager::UpToDateManager;
    void ItemChanged(const QString& key) override
    {
        keys << key;
        UpToDateManager::ItemChanged(key);
    }
    QStringList keys;
};

// The tutor design with its deck line made of the tutor's six deck points
// (50, 1800, 2350, 2800, 3000 and 4980 mm) between the ends, and a tracker
// that records the keys announced from then on. Rebuilding the deck line
// from the design would add a seventh point in the bow's end zone.
class ProfileFixture : public TutorDesign {
protected:
    ProfileFixture()
    {
        const TwoIntArray table = kayak.kayakCore->coreNowDeck;
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.kayakCore->nowDeck(fixtureWrite()) = table;
        tutorDeckLine();
        auto recording = std::make_unique<KeyRecordingTracker>(kayak);
        tracker = recording.get();
        kayak.UM = std::move(recording);
        dialogs.messages.clear();
    }

    BezierStartEndY0& deck() { return *kayak.SV->deckBL; }
    Sideview& sv() { return *kayak.SV; }

    // Replaces the deck line's points; the control points follow them.
    void deckLine(std::initializer_list<std::pair<int, int>> points)
    {
        BezierStartEndY0& line = deck();
        line.BezXY.myRedim(-1);
        for (const auto& [x, y] : points)
            line.BezXY.Append(x, y);
        line.SetNumBez(line.BezXY.UBound() + 1);
        line.needToRecalcCP = true;
        line.CalcAllControlPointsSmooth();
    }

    void tutorDeckLine()
    {
        deckLine({{0, 330}, {50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}, {5000, 180}});
        deck().SetChosenBezIndex(-1);
    }

    int announced(const QString& key) const { return static_cast<int>(tracker->keys.count(key)); }

    KeyRecordingTracker* tracker = nullptr;
};
