#include "analysis/StabilityCalc.h"

#include "core/HeldFailures.h"

StabilityCalc::StabilityCalc(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<HeelSweep::Degree>();
    qRegisterMetaType<HeelSweep::Picture>();
    qRegisterMetaType<HeelSweep::Outcome>();
    qRegisterMetaType<QList<DialogService::Message>>();
}

StabilityCalc::~StabilityCalc()
{
    cancelAndWait();
}

bool StabilityCalc::startSweep(HeelSweep::Inputs inputs)
{
    if (sweeping.load())
        return false;
    // The last sweep may still be leaving its run.
    wait();
    sweeping = true;
    cancelled = false;
    pending = std::make_unique<HeelSweep::Inputs>(std::move(inputs));
    start();
    return true;
}

void StabilityCalc::cancelAndWait()
{
    cancelled = true;
    wait();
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
            const HeelSweep::Listener listener{[this](const HeelSweep::Degree& d) { emit degreeDone(d); },
                                               [this](const HeelSweep::Picture& p) { emit pictureReady(p); }};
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
    emit sweepEnded(outcome, held);
}
