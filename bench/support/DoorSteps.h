#pragma once

#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "windows/StartDesign.h"

#include <benchmark/benchmark.h>

// Create's longest hull as the open design; the run is skipped, with
// Create's refusal, where it makes none.
inline bool createLongest(benchmark::State& state, Kayak& kayak)
{
    const QString refusal =
        StartDesign::createNew(kayak, QStringLiteral("Fulmar"), QString(), 8000, StartDesign::Average, 150000);
    if (!refusal.isEmpty())
        state.SkipWithError(qPrintable(refusal));
    return refusal.isEmpty();
}

// Runs the edit as a command, `by` one way then back again, so every run
// makes a change that stands; a refusal ends the run with its words.
template <class Edit>
void stepThroughTheDoor(benchmark::State& state, Kayak& kayak, int step, Edit edit)
{
    int by = step;
    for (auto _ : state) {
        const DesignDoor::Outcome outcome =
            DesignDoor::run(kayak, [&](const DesignWrite& write) { edit(write, by); });
        if (outcome.refused()) {
            state.SkipWithError(qPrintable(outcome.refusal));
            return;
        }
        by = -by;
    }
}
