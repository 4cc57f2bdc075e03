#include "design/DesignDoor.h"
#include "support/DesignWriteFixture.h"

#include "core/DesignRanges.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/LengthChange.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileContent.h"
#include "support/DesignSet.h"
#include "support/RefusalWording.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <functional>
#include <random>

// Every refusal of an edit tells the designer what happened, where, and with
// which value, in the unit the window shows: checked for each kind of
// refusal the judgement gives, and for every refusal met along seeded random
// edits of several designs.

namespace {

using W = WriteReadCore;
using Edit = std::function<void(Kayak&, const DesignWrite&)>;

// One value set as a window's field commits it: the length through its own
// change, every other row into the store, then every result computed.
Edit setValue(int row, int value)
{
    return [row, value](Kayak& k, const DesignWrite& write) {
        if (row == W::iLength) {
            LengthChange change(k);
            change.store(write, value);
            k.LocationConsistent(write);
            change.moveDeckStern(write);
            change.solveSections();
        } else {
            k.kayakCore->nowInts(write).set2(row, value);
            k.LocationConsistent(write);
        }
        k.UM->UpdateEverything();
    };
}

// The value kept within what some field of the design windows can give the
// row: stations inside the hull, the hull's lengths, each value's own range.
int withinAField(const Kayak& k, int row, int value)
{
    const int length = k.storedNow(W::iLength);
    const auto within = [value](int least, int greatest) { return std::clamp(value, least, greatest); };
    switch (row) {
    case W::iLength:
        return within(400, 9999);
    case W::iEnter:
    case W::iLeave:
    case W::iCA_LocMaxArea:
    case W::iSeamLocMaxWth:
    case W::iWtrLnLocMaxWth:
    case W::iSeamLocHtLow:
    case W::iRockLocMaxDrft:
        return within(10, length - 10);
    case W::iCA_MaxArea:
        return within(100, 9999900);
    case W::iSideType:
        return within(0, 4);
    case W::iDeckType:
        return within(0, 2);
    default:
        break;
    }
    if (const DesignRanges::Range typed = DesignRanges::typed(row); typed.greatest > 0)
        return within(typed.least, typed.greatest);
    // A shape factor.
    return within(1, 50);
}

Edit setValues(std::vector<std::pair<int, int>> values)
{
    return [values](Kayak& k, const DesignWrite& write) {
        for (const auto& [row, value] : values)
            setValue(row, value)(k, write);
    };
}

// The design with its rocker drawn by the tweak through bow, entry, low
// point, leave and stern, opened as a file gives it.
void rockerTweakOn(Kayak& k)
{
    DesignFileContent c = DesignFileWriter::contentToSave(*k.kayakCore);
    const int length = c.values[W::iLength];
    c.rocker = {{0, 330}, {c.values[W::iEnter], 0}, {c.values[W::iRockLocMaxDrft], -140}, {c.values[W::iLeave], 0},
                {length, 180}};
    c.values[W::iTotRockPoint] = static_cast<int>(c.rocker.size());
    c.values[W::iTwkRockInUse] = 1;
    DesignFileReader::apply(fixtureWrite(), *k.kayakCore, c, QString());
    ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
}

struct EditRefusals : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak{Kayak::Memory::None};

    void start(const DesignVariant& design, bool rocker = false)
    {
        DesignSet::apply(kayak, design);
        if (rocker)
            rockerTweakOn(kayak);
        dialogs.boxes.clear();
        dialogs.messages.clear();
    }

    QString refusalOf(const Edit& edit)
    {
        return DesignDoor::run(kayak, [&](const DesignWrite& write) { edit(kayak, write); }).refusal;
    }
};

const DesignVariant tutor{QStringLiteral("tutor"), {}, {}};

std::string broken(const QString& refusal)
{
    return RefusalWording::faults(refusal, RefusalWording::Of::Edit).join(QStringLiteral("; ")).toStdString();
}

}  // namespace

// One edit for each kind of refusal: each is refused, in words a designer
// can act on.
TEST_F(EditRefusals, EachKindNamesWhereAndWhatInTheWindowsUnits)
{
    const struct {
        const char* what;
        bool rocker;
        Edit edit;
        // What the refusal must say, beyond the wording every refusal keeps.
        QString says;
    } cases[] = {
        {"a length the rocker tweak is not set for", true, setValue(W::iLength, 5200),
         QStringLiteral("To change the length, first switch the rocker tweak off in its window (Tweak > Rocker).")},
        {"an entry the rocker tweak is not set for", true, setValue(W::iEnter, 400),
         QStringLiteral("while the rocker tweak is on, whose points are set for it as it is, at 20 cm: its entry "
                        "point stays at 20 cm.")},
        {"a greatest section larger than its box", false, setValue(W::iCA_MaxArea, 80000),
         QStringLiteral("would hold 800 cm², more than its waterline beam (53 cm) times its draft (14 cm)")},
        {"a hull beyond the volume table", false, setValue(W::iCA_MaxArea, 9999900),
         QStringLiteral("and the greatest section area at 99,999 cm² (it was 510 cm²).")},
        {"a greatest section larger than its box, in a narrow waterline", false,
         setValues({{W::iWtrLnMaxWth, 120}, {W::iCA_MaxArea, 60000}}),
         QStringLiteral("more than its waterline beam (12 cm) times its draft (14 cm)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(tutor, c.rocker);
        const QString refusal = refusalOf(c.edit);
        ASSERT_FALSE(refusal.isEmpty());
        EXPECT_TRUE(refusal.contains(c.says)) << refusal.toStdString();
        EXPECT_EQ(broken(refusal), "") << refusal.toStdString();
        for (const DialogService::Message& box : dialogs.boxes)
            EXPECT_NE(box.kind, DialogService::MessageKind::Failure) << box.text.toStdString();
    }
}

// Seeded random edits of the values the design windows edit, from designs of
// every family and size, each a command of its own: whatever the judgement
// refuses, it says in a designer's words.
TEST_F(EditRefusals, EveryRefusalOfRandomEditsIsInADesignersWords)
{
    const int rows[] = {W::iLength,     W::iEnter,          W::iLeave,        W::iCA_MaxArea,  W::iCA_LocMaxArea,
                        W::iSeamMaxWth, W::iSeamLocMaxWth,  W::iWtrLnMaxWth,  W::iWtrLnLocMaxWth,
                        W::iSeamHtBow,  W::iSeamHtStern,    W::iSeamHtLow,    W::iSeamLocHtLow,
                        W::iRockMaxDrft, W::iRockLocMaxDrft, W::iCA_B,        W::iCA_B + 2,    W::iSeamWth_B,
                        W::iWtrLnWth_B + 1, W::iSeamHt_B + 3, W::iRock_B,     W::iSideType,    W::iDeckType};
    std::mt19937 random(62);
    QSet<QString> refusals;
    int edits = 0;
    // Each design as it is, and with its rocker drawn by the tweak.
    std::vector<std::pair<DesignVariant, bool>> starts = {{tutor, false}, {tutor, true}};
    for (const DesignVariant& design : DesignSet::designs()) {
        starts.emplace_back(design, false);
        starts.emplace_back(design, true);
    }
    for (const auto& [design, rocker] : starts) {
        start(design, rocker);
        for (int step = 0; step < 40; ++step) {
            const int row = rows[random() % std::size(rows)];
            const int now = kayak.storedNow(row);
            // Near the value held, at its ends, and far beyond them.
            const int choices[] = {now + 1, now - 1, now * 2, now / 3, 0, 1, now + 1000, now * 40, 9999};
            const int value = withinAField(kayak, row, choices[random() % std::size(choices)]);
            const QString refusal = refusalOf(setValue(row, value));
            ++edits;
            if (refusal.isEmpty())
                continue;
            refusals.insert(refusal);
            EXPECT_EQ(broken(refusal), "") << design.name.toStdString() << ", row " << row << " to " << value
                                           << ": " << refusal.toStdString();
        }
    }
    EXPECT_FALSE(refusals.isEmpty()) << "the edits met no refusal in " << edits << " edits";
}

// A switch has no smaller change: a tweak switched on whose points the
// design cannot take is refused with the way out its switch offers, to stay
// off.
TEST_F(EditRefusals, ATweakSwitchedOnIsRefusedWithTheSwitchsWayOut)
{
    start(tutor);
    // The rocker tweak's points, off, with a point either side of the
    // greatest draft 6 m below the waterline: far below any hull.
    DesignFileContent c = DesignFileWriter::contentToSave(*kayak.kayakCore);
    const int enter = c.values[W::iEnter];
    const int low = c.values[W::iRockLocMaxDrft];
    const int leave = c.values[W::iLeave];
    c.rocker = {{0, 330},   {enter, 0},    {(enter + low) / 2, -6000}, {low, -140}, {(low + leave) / 2, -6000},
                {leave, 0}, {c.values[W::iLength], 180}};
    c.values[W::iTotRockPoint] = static_cast<int>(c.rocker.size());
    c.values[W::iTwkRockInUse] = 0;
    DesignFileReader::apply(fixtureWrite(), *kayak.kayakCore, c, QString());
    ASSERT_TRUE(kayak.kayakCore->GetNewKayakReady(fixtureWrite()));

    const QString refusal = refusalOf([](Kayak& k, const DesignWrite& write) {
        k.SV->setTweakActive(write, true);
        k.UM->UpdateEverything();
    });
    ASSERT_FALSE(refusal.isEmpty()) << "the tweak was switched on";
    EXPECT_TRUE(refusal.contains(QStringLiteral(" Leave the rocker tweak off."))) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("smaller change"))) << refusal.toStdString();
    EXPECT_EQ(broken(refusal), "") << refusal.toStdString();
    EXPECT_EQ(kayak.storedNow(W::iTwkRockInUse), 0) << "the refused switch stayed on";
}
