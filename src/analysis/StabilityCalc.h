#pragma once

#include "analysis/HeelSweep.h"
#include "core/DialogService.h"

#include <QList>
#include <QMetaType>
#include <QThread>

#include <atomic>
#include <memory>

// The worker thread of the stability window: runs one heel sweep at a time on
// inputs copied at its start and reports each degree, each picture and the
// end by queued signals. Messages its operations would show are held, each
// with its kind, and handed over with the end, so no window opens on this
// thread.
class StabilityCalc : public QThread {
    Q_OBJECT
public:
    explicit StabilityCalc(QObject* parent = nullptr);
    ~StabilityCalc() override;

    // Starts a sweep; false when one is running.
    bool startSweep(HeelSweep::Inputs inputs);
    // Asks the running sweep to stop at its next station and waits for it.
    void cancelAndWait();
    bool isSweeping() const { return sweeping.load(); }

signals:
    void degreeDone(const HeelSweep::Degree& degree);
    void pictureReady(const HeelSweep::Picture& picture);
    void sweepEnded(const HeelSweep::Outcome& outcome, const QList<DialogService::Message>& messages);

protected:
    void run() override;

private:
    std::unique_ptr<HeelSweep::Inputs> pending;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> sweeping{false};
};

Q_DECLARE_METATYPE(HeelSweep::Degree)
Q_DECLARE_METATYPE(HeelSweep::Picture)
Q_DECLARE_METATYPE(HeelSweep::Outcome)
