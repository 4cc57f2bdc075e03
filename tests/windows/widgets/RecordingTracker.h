#pragma once

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QString>
#include <QStringList>

#include <memory>

// An update tracker that records every change key it is told.
class RecordingTracker : public UpToDateManager {
public:
    explicit RecordingTracker(Kayak& owner) : UpToDateManager(owner) {}

    // Makes the design the tutor, its deck line built as readying a loaded
    // design builds it, and puts a recording tracker in charge of it; the
    // results are not yet computed.
    static RecordingTracker* onTutor(Kayak& design)
    {
        design.defaultKayak(fixtureWrite());
        design.SV->BezDeckUpdate(fixtureWrite());
        design.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        auto recording = std::make_unique<RecordingTracker>(design);
        RecordingTracker* tracker = recording.get();
        design.UM = std::move(recording);
        return tracker;
    }

    void ItemChanged(const QString& key) override
    {
        keys << key;
        UpToDateManager::ItemChanged(key);
    }
    // While set, the centres and half angles keep the values a test gives
    // them: a request only marks them current.
    void UpdateIfNecessary(const QString& key) override
    {
        updates << key;
        if (!keepGivenResults) {
            UpToDateManager::UpdateIfNecessary(key);
            return;
        }
        if (key.compare(QStringLiteral("CB"), Qt::CaseInsensitive) == 0)
            CB_Up2D = true;
        else if (key.compare(QStringLiteral("CF"), Qt::CaseInsensitive) == 0)
            CF_Up2D = true;
        else if (key.compare(QStringLiteral("CLA"), Qt::CaseInsensitive) == 0)
            CLA_Up2D = true;
        else
            halfAngEntryUp2D = halfAngExitUp2D = true;
    }
    QStringList keys;
    QStringList updates;
    bool keepGivenResults = false;
};
