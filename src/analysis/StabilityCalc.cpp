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
        const HeelSweep::Listener listener{[this](const HeelSweep::Degree& d) { emit degreeDone(d); },
                                           [this](const HeelSweep::Picture& p) { emit pictureReady(p); }};
        HeelSweep sweep(std::move(*pending));
        pending.reset();
        outcome = sweep.run(listener, &cancelled);
        held = messages.messages();
    }
    sweeping = false;
    emit sweepEnded(outcome, held);
}
