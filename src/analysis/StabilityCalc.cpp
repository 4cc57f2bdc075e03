#include "analysis/StabilityCalc.h"

#include "core/DialogService.h"

namespace {

// Keeps each distinct message of the worker once, in order.
class HeldOnThread final : public DialogService {
public:
    void showMessage(const QString& text) override
    {
        if (!held.contains(text))
            held.append(text);
    }
    void runQuestion(Question) override {}
    void beep() override {}
    QStringList held;
};

}  // namespace

StabilityCalc::StabilityCalc(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<HeelSweep::Degree>();
    qRegisterMetaType<HeelSweep::Picture>();
    qRegisterMetaType<HeelSweep::Outcome>();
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
    HeldOnThread messages;
    DialogService::installForThisThread(&messages);
    const HeelSweep::Listener listener{[this](const HeelSweep::Degree& d) { emit degreeDone(d); },
                                       [this](const HeelSweep::Picture& p) { emit pictureReady(p); }};
    HeelSweep sweep(std::move(*pending));
    pending.reset();
    const HeelSweep::Outcome outcome = sweep.run(listener, &cancelled);
    DialogService::installForThisThread(nullptr);
    sweeping = false;
    emit sweepEnded(outcome, messages.held);
}
