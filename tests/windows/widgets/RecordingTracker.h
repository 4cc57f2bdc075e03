#pragma once

#include "core/Kayak.h"
#include "core/UpToDateManager.h"

#include <QString>
#include <QStringList>

// An update tracker that records every change key it is told.
class RecordingTracker : public UpToDateManager {
public:
    explicit RecordingTracker(Kayak& owner) : UpToDateManager(owner) {}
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
