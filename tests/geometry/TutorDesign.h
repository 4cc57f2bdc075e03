#pragma once

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

// A design object holding the tutor design, with a dialog service that
// records every message from then on.
class TutorDesign : public testing::Test {
protected:
    TutorDesign()
    {
        dialogs.messages.clear();  // the missing memory file
        kayak.defaultKayak(fixtureWrite());
    }

    // Builds the deck line and brings every derived result up to date, as the
    // program does after loading a design; the solve must show nothing.
    void solveTutor()
    {
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.UM->UpdateEverything();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    }

    int stored(int index) const { return kayak.kayakCore->coreNow_Int.get2(index); }
    void store(int index, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value); }
    // Leaves the design store too short to hold the index.
    void shortenStoreBelow(int index) { kayak.kayakCore->nowInts(fixtureWrite()).myRedim(index - 1); }

    ScriptedDialogService dialogs;
    Kayak kayak;
};
