#pragma once

#include "analysis/HeelSweep.h"
#include "core/DialogService.h"

#include <QList>
#include <QMetaType>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Waits for the run to end, if it runs, and takes what it wrote.
    void waitForTheRun();

    std::unique_ptr<HeelSweep::Inputs> pending;
    std::atomic<bool> runLeft{false};
    // Held while the run sends a signal, whose queued calls carry copies of
    // its arguments made as it is sent, and taken before the program's
    // thread runs any queued call: Qt's queue hands the copies over under a
    // lock of its own, which a checker of the program's ordering does not
    // see; this one it sees.
    std::mutex handOver;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> sweeping{false};
};

Q_DECLARE_METATYPE(HeelSweep::Degree)
Q_DECLARE_METATYPE(HeelSweep::Picture)
Q_DECLARE_METATYPE(HeelSweep::Outcome)
