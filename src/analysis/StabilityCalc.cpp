#include "analysis/StabilityCalc.h"

#include "core/HeldFailures.h"

#include <QCoreApplication>
#include <QEvent>

StabilityCalc::StabilityCalc(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<HeelSweep::Degree>();
    qRegisterMetaType<HeelSweep::Picture>();
    qRegisterMetaType<HeelSweep::Outcome>();
    qRegisterMetaType<QList<DialogService::Message>>();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool StabilityCalc::eventFilter(QObject* watched, QEvent* event)
{
    // A queued call from the run reads what the run copied as it sent it.
    if (event->type() == QEvent::MetaCall) {
        const std::lock_guard<std::mutex> taken(handOver);
    }
    return QThread::eventFilter(watched, event);
}

StabilityCalc::~StabilityCalc()
{
    cancelAndWait();
}

void StabilityCalc::waitForTheRun()
{
    wait();
    // What the run wrote is this thread's to read and free from here: the
    // run's last write tells it, seen by any checker of the program's own
    // ordering, whatever the thread's ending hands over beside it.
    (void)runLeft.load(std::memory_order_acquire);
}

bool StabilityCalc::startSweep(HeelSweep::Inputs inputs)
{
    if (sweeping.load())
        return false;
    // The last sweep may still be leaving its run.
    waitForTheRun();
    sweeping = true;
    cancelled = false;
    pending = std::make_unique<HeelSweep::Inputs>(std::move(inputs));
    start();
    return true;
}

void StabilityCalc::cancelAndWait()
{
    cancelled = true;
    waitForTheRun();
    sweeping = false;
}

void StabilityCalc::run()
{
    HeelSweep::Outcome outcome;
    QList<DialogService::Message> held;
    {
        const HeldFailures messages;
        // Nothing may leave the worker's run: a failure there would end the
        // program. One that escapes the sweep (its building, or a slot run on
        // this thread) ends it as a failed sweep, told with its end.
        try {
            const HeelSweep::Listener listener{[this](const HeelSweep::Degree& d) {
                                                   const std::lock_guard<std::mutex> sending(handOver);
                                                   emit degreeDone(d);
                                               },
                                               [this](const HeelSweep::Picture& p) {
                                                   const std::lock_guard<std::mutex> sending(handOver);
                                                   emit pictureReady(p);
                                               }};
            HeelSweep sweep(std::move(*pending));
            pending.reset();
            outcome = sweep.run(listener, &cancelled);
        } catch (...) {
            pending.reset();
            outcome = HeelSweep::Outcome{};
            outcome.end = HeelSweep::End::Failed;
            outcome.message = HeelSweep::failedText();
        }
        held = messages.messages();
    }
    sweeping = false;
    {
        const std::lock_guard<std::mutex> sending(handOver);
        emit sweepEnded(outcome, held);
    }
    runLeft.store(true, std::memory_order_release);
}
