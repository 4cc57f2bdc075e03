// A tweak's window looked at and left over a design that entered, or whose
// tweak the designer switched on: leaving hands over only what the entry and
// the door would make of the tweak's points, so a tweak in use that entered
// is neither switched off nor repaired nor dropped, nothing is told, and a
// switch-on not saved is still asked about when File > Open is chosen from
// the window. Driven by mouse through the menus and the program's own open
// dialog; any failure box fails.

#include "OpenRoutes.h"

#include "design/GeneratedDesignFiles.h"

#include "app/widgets/Menu.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DoorEntry.h"
#include "windows/widgets/winTweakRocker.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using W = WriteReadCore;

const MenuWindow* windowOf(int code)
{
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == code)
            return &w;
    }
    ADD_FAILURE() << "no menu opens window " << code;
    return nullptr;
}

QString caseFile(const char* name)
{
    return QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS)).filePath(QLatin1String(name));
}

class TweakWindowsLeft : public OpenFromEveryWindowBase {
protected:
    W& core() { return *app.Vorn->kayakCore; }
};

// The tutor with both tweaks in use, its waterline 186 mm wide and its
// rocker's bow end 2 mm above the seam, opened from the start window: the
// entry starts the rocker tweak over and keeps the seam-width tweak in use,
// whose points come near the midline. Each tweak window and the
// cross-section window looked at in turn: none switches the seam-width tweak
// off, drops or moves a point, or tells anything.
TEST_F(TweakWindowsLeft, ATweakInUseThatEnteredStaysAsTheWindowsAreLookedAt)
{
    startWindow();
    const qsizetype opening = dialogs.boxes.size();
    openDesignFromTheStartWindow(caseFile("waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml"));
    ASSERT_EQ(dialogs.texts(opening).size(), 1)
        << dialogs.texts(opening).join(QStringLiteral("\n||\n")).toStdString();
    ASSERT_EQ(stored(W::iTwkSmWthInUse), 1);
    ASSERT_GT(stored(W::iTotSmWthPoint), 0);
    const Held entered = Held::of(core());
    for (const int code : {WindowManager::TweakSmWth, WindowManager::CrossX, WindowManager::TweakRocker,
                           WindowManager::TweakSmWth, WindowManager::Sideview}) {
        const MenuWindow* w = windowOf(code);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->item.toStdString());
        const qsizetype before = dialogs.boxes.size();
        ASSERT_NE(showFromMenu(*w), nullptr);
        WindowDrive::passTime(1000);
        EXPECT_EQ(dialogs.texts(before), QStringList());
        const Held now = Held::of(core());
        EXPECT_EQ(now.values, entered.values);
        EXPECT_EQ(now.rocker, entered.rocker);
        EXPECT_EQ(now.seamWidth, entered.seamWidth);
        EXPECT_EQ(now.unchanged, entered.unchanged);
        if (HasFailure())
            break;
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The design whose rocker points loop behind the bow, its tweak off, opened
// from the start window; the rocker tweak switched on in its window and not
// saved. File > Open chosen there asks whether to save the switch-on, and
// Cancel keeps the design with the tweak on.
TEST_F(TweakWindowsLeft, ASwitchOnNotSavedIsAskedAboutWhenAFileIsOpenedFromTheWindow)
{
    startWindow();
    openDesignFromTheStartWindow(fileOf(loopingRocker()));
    ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
    const MenuWindow* rocker = windowOf(WindowManager::TweakRocker);
    ASSERT_NE(rocker, nullptr);
    ASSERT_NE(showFromMenu(*rocker), nullptr);
    QCheckBox* on = winTweakRocker::instance()->cbTwkRockerOn;
    QTest::mouseClick(on, Qt::LeftButton);
    WindowDrive::passTime(200);
    ASSERT_EQ(stored(W::iTwkRockInUse), 1) << dialogs.texts().join('|').toStdString();
    ASSERT_FALSE(Held::of(core()).unchanged);

    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(0);
    // An open dialog that comes unasked is cancelled.
    whenTheDialogWaits(QString());
    choose(QStringLiteral("FileOpen"));
    if (poll)
        delete poll.data();
    EXPECT_EQ(dialogs.questions.size(), asked + 1) << "the switch-on was not asked about";
    EXPECT_EQ(app.designName(), QStringLiteral("Gannet"));
    EXPECT_EQ(stored(W::iTwkRockInUse), 1);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The tutor and the entry's case files with the rocker tweak off and no
// rocker points, each opened from the start window; Tweak > Rocker looked at
// proposes points, repaired as the profile's rules settle them, as loaded.
// The proposal held is what the design's save opens with: the save moves no
// point and tells nothing the opening did not.
TEST_F(TweakWindowsLeft, TheRockerWindowsProposalIsWhatTheSaveOpensWith)
{
    std::vector<ReadCheck::Design> designs{DesignFixtures::tutor()};
    const QDir folderOfCases(QStringLiteral(HALVOREN_ENTERED_DESIGNS));
    for (const QString& name : folderOfCases.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        designs.push_back(GeneratedDesignFiles::designOfFile(folderOfCases.filePath(name)));
    const MenuWindow* rocker = windowOf(WindowManager::TweakRocker);
    ASSERT_NE(rocker, nullptr);
    int saves = 0;
    for (ReadCheck::Design d : designs) {
        if (d.values[W::iLength] <= 0)
            continue;
        d.name = QStringLiteral("Petrel");
        d.rocker.clear();
        d.values[W::iTotRockPoint] = 0;
        d.values[W::iTwkRockInUse] = 0;
        SCOPED_TRACE("a hull " + std::to_string(d.values[W::iLength]) + " mm long");
        closeEveryWindow();
        startWindow();
        const qsizetype opening = dialogs.boxes.size();
        openDesignFromTheStartWindow(fileOf(d));
        if (app.designName() != QStringLiteral("Petrel"))
            continue;
        // A design the menus offer no rocker window for has none to look at.
        Menu::EnableMenuItems();
        if (!app.menuItem(rocker->item)->isEnabled())
            continue;
        ASSERT_NE(showFromMenu(*rocker), nullptr);
        WindowDrive::passTime(200);
        const Held held = Held::of(core());
        ASSERT_GT(held.rocker.size(), 1);
        const QString saved = folder.filePath(QStringLiteral("proposal-%1").arg(++saves));
        ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
        const QStringList toldFirst = dialogs.texts(opening);
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
        for (const QString& again : dialogs.texts(from))
            EXPECT_TRUE(toldFirst.join(' ').contains(again)) << "the save tells: " << again.toStdString();
        EXPECT_EQ(Held::of(*fresh.kayakCore).rocker, held.rocker);
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

}  // namespace
