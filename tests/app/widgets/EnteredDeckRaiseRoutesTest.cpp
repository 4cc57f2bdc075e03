// The tutor with its lowest seam station 5 mm before the stern, opened as a
// user opens it: from the start window's Open Design... and by File > Open
// from every window the menus open. The rule of the stations moves the
// station to the hull's middle, and the deck built on the seam there raises
// deck points 3 and 5 (180 cm, 22 -> 23.7 cm; 280 cm, 19 -> 20.1 cm): the
// entry's one box names both, in the same words on every route, and the
// design's save opens as the design held, telling nothing.

#include "OpenRoutes.h"

#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DoorEntry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using ReadCheck::Design;

const QString stationMoved = QStringLiteral("the station of the lowest seam height at 250 cm (it was 499.5 cm)");
const QString deckRaised = QStringLiteral(
    "As the design entered, the profile's rules and the reading moved its deck points (from station 180 cm, 22 cm "
    "high, to station 180 cm, 23.7 cm high; from station 280 cm, 19 cm high, to station 280 cm, 20.1 cm high).");

class EnteredDeckRaiseRoutes : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<From> {};

TEST_P(EnteredDeckRaiseRoutes, TheOneBoxNamesEveryDeckPointRaisedAndTheSaveOpensAsHeld)
{
    const From& route = GetParam();
    Design petrel = DesignFixtures::tutor();
    petrel.name = QStringLiteral("Petrel");
    petrel.values[DesignStore::iSeamLocHtLow] = 4995;
    const QString path = fileOf(petrel);
    // The file is opened over the tutor, in the window it is chosen from.
    Design tern = DesignFixtures::tutor();
    tern.name = QStringLiteral("Tern");
    startWindow();
    openDesignFromTheStartWindow(fileOf(tern));
    ASSERT_EQ(app.designName(), QStringLiteral("Tern")) << dialogs.texts().join('|').toStdString();
    if (!route.window) {
        ASSERT_TRUE(choose(QStringLiteral("FileNew")));
        ASSERT_EQ(WindowList::front(), winBegin::instance());
    } else if (route.window->code != WindowManager::Sideview) {
        ASSERT_NE(showFromMenu(*route.window), nullptr);
    }

    const qsizetype before = dialogs.boxes.size();
    if (route.window)
        fileOpenByMouse(path);
    else
        openDesignFromTheStartWindow(path);
    ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(dialogs.failures(before), QStringList());
    const QStringList told = dialogs.texts(before);
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n||\n")).toStdString();
    EXPECT_TRUE(told[0].contains(stationMoved)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(deckRaised)) << told[0].toStdString();

    // The save opens as the design held, its deck included, with no box.
    WriteReadCore& core = *app.Vorn->kayakCore;
    const std::vector<double> held = ReadCheck::figures(*app.Vorn);
    const DesignState state = DesignState::of(core);
    const QString saved = folder.filePath(QStringLiteral("saved"));
    ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core), saved).toStdString(), "");
    Kayak fresh(Kayak::Memory::None);
    const qsizetype reopened = dialogs.boxes.size();
    ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
    EXPECT_EQ(dialogs.texts(reopened), QStringList());
    EXPECT_TRUE(ReadCheck::figures(fresh) == held) << "the save opens with other figures";
    const DesignState again = DesignState::of(*fresh.kayakCore);
    EXPECT_EQ(again.deck, state.deck);
    for (int row = 0; row <= WriteReadCore::iLastParameter; ++row) {
        if (row != WriteReadCore::iDaysSince2010) {
            EXPECT_EQ(fresh.kayakCore->coreNow_Int.get2(row), core.coreNow_Int.get2(row))
                << WriteReadCore::parameterName(row).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, EnteredDeckRaiseRoutes, ::testing::ValuesIn(froms()), fromName);

}  // namespace
