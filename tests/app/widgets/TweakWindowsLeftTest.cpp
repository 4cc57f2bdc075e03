// A tweak's window looked at and left over a design that entered, or whose
// tweak the designer switched on: leaving hands over only what the entry and
// the door would make of the tweak's points, so a tweak in use that entered
// is neither switched off nor repaired nor dropped, nothing is told, and a
// switch-on not saved is still asked about when File > Open is chosen from
// the window; every case file, each window looked at by mouse and the
// design windows by their keys, both tweak windows after every other, tells
// and changes nothing. Driven by mouse and keyboard through the menus and the
// program's own open dialog; any failure box fails.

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
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QDir>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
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

// The tutor with the seam-width points its window proposes, point 6 set to
// the half width given, the tweak switched as given.
ReadCheck::Design tutorWithSeamWidthPoint6At(int halfWidth, int onOff)
{
    ReadCheck::Design d = DesignFixtures::tutor();
    d.seamWidth = {{0, 0},      {28, 9},     {330, 90},   {1040, 214}, {1700, 268}, {3200, 290},
                   {3840, 249}, {4100, 213}, {4470, 145}, {4810, 62},  {4973, 11},  {5000, 0}};
    d.seamWidth[6].setY(halfWidth);
    d.values[DesignStore::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    d.values[DesignStore::iTwkSmWthInUse] = onOff;
    d.name = QStringLiteral("Gannet");
    return d;
}

// The tutor with both tweaks in use, its waterline 186 mm wide and its
// rocker's bow end 2 mm above the seam, its seam-width points those the
// window proposes for the tutor (which keep the seam's rules), opened from
// the start window: the entry starts the rocker tweak over and keeps the
// seam-width tweak in use. Each tweak window and the cross-section window
// looked at in turn: none switches the seam-width tweak off, drops or moves
// a point, or tells anything.
TEST_F(TweakWindowsLeft, ATweakInUseThatEnteredStaysAsTheWindowsAreLookedAt)
{
    startWindow();
    ReadCheck::Design d
        = GeneratedDesignFiles::designOfFile(caseFile("waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml"));
    d.seamWidth = tutorWithSeamWidthPoint6At(249, 1).seamWidth;
    d.values[DesignStore::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    d.name = QStringLiteral("Gannet");
    const qsizetype opening = dialogs.boxes.size();
    openDesignFromTheStartWindow(fileOf(d));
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

// The tutor with the rocker points its window proposes, its tweak off,
// opened from the start window; the rocker tweak switched on in its window
// and not saved. File > Open chosen there asks whether to save the
// switch-on, and Cancel keeps the design with the tweak on.
TEST_F(TweakWindowsLeft, ASwitchOnNotSavedIsAskedAboutWhenAFileIsOpenedFromTheWindow)
{
    startWindow();
    ReadCheck::Design proposed = GeneratedDesignFiles::tutorWithProposals();
    proposed.name = QStringLiteral("Gannet");
    openDesignFromTheStartWindow(fileOf(proposed));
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

// The design whose rocker points loop behind the bow, its tweak off, opened
// from the start window; the rocker tweak switched on in its window by a
// click on its check box: the switch's commit takes the tweak out of force
// at once, told in one box with the rule and its station, and the box shows
// it off. Leaving the window for the profile tells nothing more; the points
// stay for the designer to mend.
TEST_F(TweakWindowsLeft, ASwitchTurnedOnOverALoopIsTakenOutOfForceAndToldOnce)
{
    startWindow();
    openDesignFromTheStartWindow(fileOf(loopingRocker()));
    ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
    const MenuWindow* rocker = windowOf(WindowManager::TweakRocker);
    const MenuWindow* profile = windowOf(WindowManager::Sideview);
    ASSERT_NE(rocker, nullptr);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(showFromMenu(*rocker), nullptr);
    WindowDrive::passTime(200);
    const QList<QPoint> points = Held::of(core()).rocker;
    const qsizetype before = dialogs.boxes.size();
    QCheckBox* on = winTweakRocker::instance()->cbTwkRockerOn;
    QTest::mouseClick(on, Qt::LeftButton);
    WindowDrive::passTime(200);
    EXPECT_EQ(stored(W::iTwkRockInUse), 0);
    EXPECT_FALSE(on->isChecked());
    ASSERT_EQ(dialogs.texts(before).size(), 1) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(dialogs.texts(before)[0].count(loopNotice), 1) << dialogs.texts(before)[0].toStdString();
    ASSERT_NE(showFromMenu(*profile), nullptr);
    WindowDrive::passTime(200);
    EXPECT_EQ(dialogs.texts(before).size(), 1) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(stored(W::iTwkRockInUse), 0);
    if (!dialogs.texts(before)[0].contains(QStringLiteral("moved as the profile's rules move them")))
        EXPECT_EQ(Held::of(core()).rocker, points);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The tutor and the entry's case files with the rocker tweak off and no
// rocker points, each opened from the start window; Tweak > Rocker looked at
// proposes points, repaired as the profile's rules settle them, as loaded.
// The proposal held is what the design's save opens with: the save moves no
// point and tells nothing the opening did not, paragraph by paragraph (the
// opening's box holds more between them: the raise, the deck's move).
QStringList paragraphsOf(const QStringList& boxes);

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
        const QStringList toldFirst = paragraphsOf(dialogs.texts(opening));
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
        for (const QString& again : paragraphsOf(dialogs.texts(from)))
            EXPECT_TRUE(toldFirst.contains(again)) << "the save tells: " << again.toStdString();
        EXPECT_EQ(Held::of(*fresh.kayakCore).rocker, held.rocker);
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The points as "(station, height)" in mm, for a failure to read.
std::string textOf(const QList<QPoint>& points)
{
    std::string text;
    for (const QPoint& p : points)
        text += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return text;
}

// The paragraphs of the boxes, each as told.
QStringList paragraphsOf(const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes)
        out << box.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    return out;
}

// A 9,318 mm hull saved with its rocker tweak off, its switch reading 0 or 2
// (admitted as off), whose second rocker point stands 1 mm from the bow,
// where the profile's repairs move it a step at a time. Opened from the start
// window, Tweak > Rocker looked at and left for the profile, or not looked
// at: the window tells nothing and moves nothing the entry did not, and the
// design held is what its save opens as, the rocker points included, telling
// nothing the entry did not.
TEST_F(TweakWindowsLeft, SwitchedOffRockerPointsTheRepairsMoveAreSettledAsTheyEnterAndStayAsTheWindowIsLeft)
{
    const ReadCheck::Design read =
        GeneratedDesignFiles::designOfFile(caseFile("rocker-repair-not-settled.xml"));
    ASSERT_GT(read.values[W::iLength], 0);
    const MenuWindow* rocker = windowOf(WindowManager::TweakRocker);
    const MenuWindow* profile = windowOf(WindowManager::Sideview);
    ASSERT_NE(rocker, nullptr);
    ASSERT_NE(profile, nullptr);
    int saves = 0;
    for (const int flag : {0, 2}) {
        for (const bool lookedAt : {false, true}) {
            SCOPED_TRACE("switch " + std::to_string(flag) + (lookedAt ? ", Tweak > Rocker looked at" : ""));
            // A name of its own each time: a file entering as the design it
            // replaces is not judged again, and tells less.
            ReadCheck::Design d = read;
            d.name = QStringLiteral("Skua%1").arg(saves + 1);
            d.values[W::iTwkRockInUse] = flag;
            closeEveryWindow();
            startWindow();
            const qsizetype opening = dialogs.boxes.size();
            openDesignFromTheStartWindow(fileOf(d));
            ASSERT_EQ(app.designName(), d.name) << dialogs.texts(opening).join('|').toStdString();
            const QStringList toldAtEntry = dialogs.texts(opening);
            EXPECT_LE(toldAtEntry.size(), 1) << toldAtEntry.join(QStringLiteral("\n||\n")).toStdString();
            ASSERT_GT(stored(W::iTotRockPoint), 1);
            ASSERT_NE(stored(W::iTwkRockInUse), 1);
            const Held entered = Held::of(core());
            if (lookedAt) {
                const qsizetype before = dialogs.boxes.size();
                ASSERT_NE(showFromMenu(*rocker), nullptr);
                WindowDrive::passTime(200);
                ASSERT_NE(showFromMenu(*profile), nullptr);
                WindowDrive::passTime(200);
                EXPECT_EQ(dialogs.texts(before).join(QStringLiteral("\n||\n")).toStdString(), "");
                const Held left = Held::of(core());
                EXPECT_EQ(left.values, entered.values);
                EXPECT_EQ(textOf(left.rocker), textOf(entered.rocker)) << "the window moved rocker points";
            }
            const Held held = Held::of(core());
            const QString saved = folder.filePath(QStringLiteral("saved-%1").arg(++saves));
            ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
            Kayak fresh(Kayak::Memory::None);
            const qsizetype from = dialogs.boxes.size();
            ASSERT_TRUE(
                readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
            const QStringList first = paragraphsOf(toldAtEntry);
            for (const QString& again : paragraphsOf(dialogs.texts(from)))
                EXPECT_TRUE(first.contains(again)) << "the save opens telling: " << again.toStdString();
            EXPECT_EQ(textOf(Held::of(*fresh.kayakCore).rocker), textOf(held.rocker))
                << "the save opens with other rocker points";
        }
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

}  // namespace

// Every file of the entry's case folder, opened from the start window, then
// every window the menus open looked at in turn by mouse, the design windows
// again by their keys, and each tweak window after all of them, in both
// orders: a window only looked at decides nothing the entry did not. No
// window tells anything, the design held stays as it entered (a tweak the
// file held no points for gets its window's proposal, as loaded), and its
// save opens as held, telling of no tweak.
namespace {

using namespace OpenRoutes;
using W = WriteReadCore;

std::vector<std::string> caseFiles()
{
    std::vector<std::string> names;
    const QDir folder(QStringLiteral(HALVOREN_ENTERED_DESIGNS));
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char c : info.param.substr(0, info.param.size() - 4))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

bool isTweak(int code)
{
    return code == WindowManager::TweakRocker || code == WindowManager::TweakSmWth;
}

// The design windows' keys, as their menu items carry them.
struct KeyedWindow {
    int code;
    Qt::Key key;
};

const KeyedWindow keyedWindows[] = {
    {WindowManager::CurveArea, Qt::Key_1},
    {WindowManager::Birdview, Qt::Key_2},
    {WindowManager::Sideview, Qt::Key_3},
    {WindowManager::CrossX, Qt::Key_4},
};

class EnteredFilesLookedAt : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<std::string> {
protected:
    W& core() { return *app.Vorn->kayakCore; }

    const MenuWindow* windowOf(int code)
    {
        for (const MenuWindow& w : menuWindows()) {
            if (w.code == code)
                return &w;
        }
        ADD_FAILURE() << "no menu opens window " << code;
        return nullptr;
    }

    // The design as it entered; a tweak it held no points for compared
    // without the points its window proposes.
    void expectAsEntered(const char* how)
    {
        SCOPED_TRACE(how);
        Held now = Held::of(core());
        if (entered.rocker.isEmpty()) {
            now.rocker.clear();
            now.values[W::iTotRockPoint] = entered.values[W::iTotRockPoint];
        }
        if (entered.seamWidth.isEmpty()) {
            now.seamWidth.clear();
            now.values[W::iTotSmWthPoint] = entered.values[W::iTotSmWthPoint];
        }
        EXPECT_EQ(now.values, entered.values);
        EXPECT_EQ(now.rocker, entered.rocker);
        EXPECT_EQ(now.seamWidth, entered.seamWidth);
        EXPECT_EQ(now.unchanged, entered.unchanged);
    }

    // The window shown by the way given, then time let pass: nothing told
    // but the notice of the plan or the profile shown while a tweak is in
    // use that holds its lines, nothing changed.
    void look(const std::string& at, const std::function<bool()>& show)
    {
        SCOPED_TRACE(at);
        const qsizetype before = dialogs.boxes.size();
        ASSERT_TRUE(show());
        WindowDrive::passTime(1000);
        QStringList told = dialogs.texts(before);
        told.removeAll(QStringLiteral("If Tweak Seam Wth is active, then the seam parameters in Birdview are "
                                      "frozen.\n\nIt can be turned off under Tweak > Seam Width."));
        told.removeAll(QStringLiteral("If Tweak Rocker is active then the rocker parameters in Sideview are "
                                      "frozen.\n\nIt can be turned off under Tweak > Rocker."));
        EXPECT_EQ(told, QStringList()) << told.join('|').toStdString();
        expectAsEntered("after the window");
    }

    bool byMouse(int code)
    {
        const MenuWindow* w = windowOf(code);
        if (!w)
            return false;
        // The window in front has no item for itself.
        if (app.WM->getCurrentWindow() == code)
            return true;
        return showFromMenu(*w) != nullptr;
    }

    bool byKey(const KeyedWindow& k)
    {
        if (app.WM->getCurrentWindow() == k.code)
            return true;
        QWidget* front = WindowList::front();
        WindowDrive::activate(front);
        QTest::keyClick(front, k.key, Qt::ControlModifier);
        settle();
        auto* shown = qobject_cast<ShellWindow*>(WindowList::front());
        EXPECT_TRUE(shown && shown->windowCode() == k.code) << "Ctrl+" << QKeySequence(k.key).toString().toStdString();
        if (shown)
            WindowDrive::settle(shown);
        return shown && shown->windowCode() == k.code;
    }

    Held entered;
};

TEST_P(EnteredFilesLookedAt, NoWindowOnlyLookedAtTellsOrChangesAnything)
{
    const QString path = QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS)).filePath(QString::fromStdString(GetParam()));
    startWindow();
    const QString before = app.designName();
    openDesignFromTheStartWindow(path);
    if (app.designName() == before)
        GTEST_SKIP() << "the entry refuses the file: " << dialogs.texts().join('|').toStdString();
    entered = Held::of(core());
    const qsizetype opened = dialogs.boxes.size();

    for (const MenuWindow& w : menuWindows()) {
        if (!isTweak(w.code))
            look(w.item.toStdString() + " by mouse", [&] { return byMouse(w.code); });
    }
    for (const int code : {WindowManager::TweakRocker, WindowManager::TweakSmWth})
        look("tweak window " + std::to_string(code) + " by mouse, after every other", [&] { return byMouse(code); });
    for (const KeyedWindow& k : keyedWindows)
        look("window " + std::to_string(k.code) + " by its key", [&] { return byKey(k); });
    for (const int code : {WindowManager::TweakSmWth, WindowManager::TweakRocker})
        look("tweak window " + std::to_string(code) + " by mouse, after the keys", [&] { return byMouse(code); });
    ASSERT_TRUE(byMouse(WindowManager::Sideview));

    // The save opens as held, telling of no tweak.
    const Held held = Held::of(core());
    const QString saved = folder.filePath(QStringLiteral("looked-at"));
    ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
    Kayak fresh(Kayak::Memory::None);
    const qsizetype from = dialogs.boxes.size();
    ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }))
        << dialogs.texts(from).join('|').toStdString();
    for (const QString& text : dialogs.texts(from))
        EXPECT_FALSE(text.contains(QStringLiteral("tweak"))) << "the save opens telling: " << text.toStdString();
    const Held again = Held::of(*fresh.kayakCore);
    Held written = held;
    // The file's layout and the day of the save are the writer's.
    written.values[W::iFileVersion] = again.values.value(W::iFileVersion);
    written.values[W::iDaysSince2010] = again.values.value(W::iDaysSince2010);
    EXPECT_EQ(again.values, written.values);
    EXPECT_EQ(again.rocker, held.rocker);
    EXPECT_EQ(again.seamWidth, held.seamWidth);
    EXPECT_EQ(dialogs.failures(opened), QStringList());
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, EnteredFilesLookedAt, ::testing::ValuesIn(caseFiles()), caseName);

}  // namespace

namespace {

// The tutor whose seam-width points, switched off, bulge a few millimetres
// past the seam's widest, opened from the start window; Tweak > Seam Width,
// its check box clicked: the switch's commit pulls the points under the
// widest, told in one box, and the tweak stays on, the box checked. Leaving
// the window for the profile tells nothing more and moves nothing.
TEST_F(TweakWindowsLeft, TheSeamWidthSwitchTurnedOnRepairsABulgeAndTellsItOnce)
{
    startWindow();
    openDesignFromTheStartWindow(fileOf(tutorWithSeamWidthPoint6At(300, 0)));
    ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(Held::of(core()).seamWidth.value(6), QPoint(3840, 300));
    const MenuWindow* seam = windowOf(WindowManager::TweakSmWth);
    const MenuWindow* profile = windowOf(WindowManager::Sideview);
    ASSERT_NE(seam, nullptr);
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(showFromMenu(*seam), nullptr);
    WindowDrive::passTime(200);
    const qsizetype before = dialogs.boxes.size();
    QCheckBox* on = winTweakSmWth::instance()->cbTwkSmWthOn;
    QTest::mouseClick(on, Qt::LeftButton);
    WindowDrive::passTime(200);
    EXPECT_EQ(stored(W::iTwkSmWthInUse), 1);
    EXPECT_TRUE(on->isChecked());
    ASSERT_EQ(dialogs.texts(before).size(), 1) << dialogs.texts(before).join('|').toStdString();
    EXPECT_TRUE(dialogs.texts(before)[0].contains(
        QStringLiteral("The seam-width tweak's points are moved as the seam's rules move them")))
        << dialogs.texts(before)[0].toStdString();
    const QList<QPoint> repaired = Held::of(core()).seamWidth;
    EXPECT_LT(repaired.value(6).y(), 300);
    ASSERT_NE(showFromMenu(*profile), nullptr);
    WindowDrive::passTime(200);
    EXPECT_EQ(dialogs.texts(before).size(), 1) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(Held::of(core()).seamWidth, repaired);
    EXPECT_EQ(stored(W::iTwkSmWthInUse), 1);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The tutor whose seam-width tweak is in use over a bulge past the wide
// point that the seam's repair cannot take back, opened from the start
// window: its one box tells the rule and that the tweak is switched off;
// Tweak > Seam Width then shows the tweak off and tells nothing.
TEST_F(TweakWindowsLeft, ASeamWidthTweakInUseOverABulgeOpensOutOfForceAndItsWindowShowsItOff)
{
    startWindow();
    const qsizetype opening = dialogs.boxes.size();
    openDesignFromTheStartWindow(fileOf(tutorWithSeamWidthPoint6At(400, 1)));
    ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(dialogs.texts(opening).size(), 1) << dialogs.texts(opening).join('|').toStdString();
    const QString& box = dialogs.texts(opening)[0];
    EXPECT_TRUE(box.contains(QStringLiteral("A location was wider than the designated wide point"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("The seam-width tweak is switched off."))) << box.toStdString();
    EXPECT_EQ(stored(W::iTwkSmWthInUse), 0);
    const MenuWindow* seam = windowOf(WindowManager::TweakSmWth);
    ASSERT_NE(seam, nullptr);
    const qsizetype before = dialogs.boxes.size();
    ASSERT_NE(showFromMenu(*seam), nullptr);
    WindowDrive::passTime(200);
    EXPECT_FALSE(winTweakSmWth::instance()->cbTwkSmWthOn->isChecked());
    EXPECT_EQ(dialogs.texts(before), QStringList());
    EXPECT_EQ(stored(W::iTwkSmWthInUse), 0);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

}  // namespace
