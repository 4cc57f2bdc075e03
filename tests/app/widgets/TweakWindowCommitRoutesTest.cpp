// A tweak window's points moved and handed over without leaving the window:
// by every route that writes a file (File > Save by mouse and by its key,
// File > Save As, and the Save answer to the question File > Open, File >
// New, File > Recent and quitting ask) and by the rocker window's Test Code
// button, which runs the profile's repairs. Each hands the points over by
// the rule the window's leaving runs, so the design held, and the file
// reopened through the door, hold the points and the switch the leaving
// gives, told once; where the window stays, it shows what the design holds,
// a design saved counts as saved, and its leaving after tells and changes
// nothing. Driven by mouse and keyboard through the menus, the window's
// controls and the program's own open dialog; any failure box fails.

#include "OpenRoutes.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/GeneratedDesignFiles.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/winSave.h"
#include "geometry/PolyKayak.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFolders.h"
#include "support/DoorEntry.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace OpenRoutes;
using ReadCheck::Design;
using W = WriteReadCore;

enum class Arrow { Location, Value };

// A design opened from the start window, one of its tweak's points chosen on
// the window's strip and pushed by its arrows with Shift held (10 mm a
// press), and what the window's leaving tells of it (none: nothing).
struct Push {
    const char* name;
    int code;
    std::function<Design()> design;
    // The station the point is chosen at, or -1 for two fifths along the
    // strip.
    int station;
    Arrow arrow;
    bool up;
    int presses;
    const char* told;
};

// The tutor with the points its rocker window proposes and one more placed
// at (15, 12) cm, ahead of the entry's at 20 cm, the tweak in use: it fits
// and breaks no rule of the profile; that point moved 3 cm sternwards, the
// curve loops there.
Design rockerWithAPointAheadOfTheEntry()
{
    Design d = GeneratedDesignFiles::tutorWithProposals();
    d.rocker.insert(2, QPoint(150, 120));
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTwkRockInUse] = 1;
    return d;
}

Design tutorsProposalsInUse(int inUse)
{
    Design d = GeneratedDesignFiles::tutorWithProposals();
    d.values[inUse] = 1;
    return d;
}

const Push pushes[] = {
    {"RockerPointPushedIntoALoop", WindowManager::TweakRocker, rockerWithAPointAheadOfTheEntry, 150, Arrow::Location,
     true, 3, "Rocker tweak not in use: a loop was present -- Location: "},
    // The second rocker point (2.8 cm, 22.6 cm) 1 cm up: the profile's
    // repairs raise it another millimetre.
    {"RockerPointPushedWhereTheRepairsMoveIt", WindowManager::TweakRocker,
     [] { return tutorsProposalsInUse(DesignStore::iTwkRockInUse); }, 28, Arrow::Value, true, 1,
     "The rocker tweak's points are moved as the profile's rules move them"},
    {"RockerPointMovedFit", WindowManager::TweakRocker, rockerWithAPointAheadOfTheEntry, 150, Arrow::Location, true,
     1, nullptr},
    {"SeamWidthPointInUseNarrowed", WindowManager::TweakSmWth,
     [] { return tutorsProposalsInUse(DesignStore::iTwkSmWthInUse); }, -1, Arrow::Value, false, 1, nullptr},
    {"SeamWidthPointOffNarrowed", WindowManager::TweakSmWth, [] { return GeneratedDesignFiles::tutorWithProposals(); },
     -1, Arrow::Value, false, 1, nullptr},
};

enum class Route { SaveByMouse, SaveByKey, SaveAs, OpenThenCancelTheDialog, New, Recent, Quit };

struct RouteRow {
    const char* name;
    Route route;
    // Whether the window is still in front once the file is written.
    bool windowStays;
};

const RouteRow routes[] = {
    {"FileSaveByMouse", Route::SaveByMouse, true},
    {"FileSaveByItsKey", Route::SaveByKey, true},
    {"FileSaveAs", Route::SaveAs, true},
    {"FileOpenSavedThenDialogCancelled", Route::OpenThenCancelTheDialog, true},
    {"FileNewSaved", Route::New, false},
    {"FileRecentSaved", Route::Recent, false},
    {"QuitSaved", Route::Quit, false},
};

void PrintTo(const Push& p, std::ostream* out)
{
    *out << p.name;
}

void PrintTo(const RouteRow& r, std::ostream* out)
{
    *out << r.name;
}

int count(const QStringList& texts, const QString& words)
{
    return static_cast<int>(texts.join(QStringLiteral("\n")).count(words));
}

class TweakWindowSaveRoutes : public OpenFromEveryWindowBase {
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

    QCheckBox* switchOf(QWidget* window, int code)
    {
        return code == WindowManager::TweakRocker ? static_cast<winTweakRocker*>(window)->cbTwkRockerOn
                                                  : static_cast<winTweakSmWth*>(window)->cbTwkSmWthOn;
    }

    int switchRow(int code) const
    {
        return code == WindowManager::TweakRocker ? DesignStore::iTwkRockInUse : DesignStore::iTwkSmWthInUse;
    }

    // The design opened from the start window under the name, its tweak
    // window shown from its menu, the point chosen on the strip and pushed.
    // The window in front, or nullptr.
    TweakWindow* openAndPush(const Push& p, const QString& name)
    {
        closeEveryWindow();
        startWindow();
        Design d = p.design();
        d.name = name;
        openDesignFromTheStartWindow(fileOf(d));
        if (app.designName() != name) {
            ADD_FAILURE() << "the design did not open: " << dialogs.texts().join('|').toStdString();
            return nullptr;
        }
        inTheDesignsFolder << savedFile();
        const MenuWindow* item = windowOf(p.code);
        if (!item)
            return nullptr;
        auto* window = qobject_cast<TweakWindow*>(showFromMenu(*item));
        if (!window)
            return nullptr;
        WindowDrive::passTime(200);
        QWidget* strip = window->cnWhereSelectedBezHost;
        const int column =
            p.station < 0 ? strip->width() * 2 / 5 : window->cnWhereSelectedBez->xPixelFromX(p.station);
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(column, strip->height() / 2));
        WindowDrive::settle(window);
        UpDownArrows* arrows = nullptr;
        if (p.code == WindowManager::TweakRocker) {
            auto* rocker = static_cast<winTweakRocker*>(window);
            arrows = p.arrow == Arrow::Location ? rocker->udaRockLocation : rocker->udaRockHeight;
        } else {
            auto* seam = static_cast<winTweakSmWth*>(window);
            arrows = p.arrow == Arrow::Location ? seam->udaSeamLocation : seam->udaSeamWidth;
        }
        if (!arrows->isVisible() || !arrows->isEnabled()) {
            ADD_FAILURE() << "no point was chosen on the strip";
            return nullptr;
        }
        const Held before = Held::of(core());
        for (int i = 0; i < p.presses; ++i) {
            QTest::mouseClick(p.up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, Qt::ShiftModifier);
            WindowDrive::settle(window);
        }
        const Held pushed = Held::of(core());
        const QList<QPoint>& was = p.code == WindowManager::TweakRocker ? before.rocker : before.seamWidth;
        const QList<QPoint>& is = p.code == WindowManager::TweakRocker ? pushed.rocker : pushed.seamWidth;
        if (was == is) {
            ADD_FAILURE() << "the arrows moved no point";
            return nullptr;
        }
        // Over a plain press: the key lets go of Shift.
        QTest::mouseClick(static_cast<QWidget*>(window->stLeft), Qt::LeftButton);
        return window;
    }

    QString savedFile() { return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(app.designName()); }

    // The file as the door opens it, as File > Open does; what it told.
    Held reopened(const QString& path, QStringList& told)
    {
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        EXPECT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, path); }))
            << path.toStdString();
        told = dialogs.texts(from);
        return Held::of(*fresh.kayakCore);
    }

    // File > Save As, its window's Save pressed under the name it offers,
    // once the window shows (the menu's own opening comes first).
    void saveAs()
    {
        bool answered = false;
        auto* look = new QTimer(qApp);
        look->setInterval(10);
        QObject::connect(look, &QTimer::timeout, look, [&answered, look] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* save = qobject_cast<winSave*>(window); save && save->isVisible()) {
                    look->stop();
                    look->deleteLater();
                    answered = true;
                    QTest::mouseClick(save->pbSaveXML(), Qt::LeftButton);
                    return;
                }
            }
        });
        look->start();
        choose(QStringLiteral("FileSaveAs"));
        if (!answered) {
            delete look;
            ADD_FAILURE() << "no Save As window came";
        }
    }

    void take(Route route)
    {
        switch (route) {
        case Route::SaveByMouse:
            choose(QStringLiteral("FileSave"));
            break;
        case Route::SaveByKey: {
            QWidget* front = WindowList::front();
            WindowDrive::activate(front);
            QTest::keyClick(front, Qt::Key_S, Qt::ControlModifier);
            settle();
            break;
        }
        case Route::SaveAs:
            saveAs();
            break;
        case Route::OpenThenCancelTheDialog:
            dialogs.answerNextConfirmation(1);
            whenTheDialogWaits(QString());
            choose(QStringLiteral("FileOpen"));
            expectTheDialogCame();
            settle();
            break;
        case Route::New:
            dialogs.answerNextConfirmation(1);
            choose(QStringLiteral("FileNew"));
            break;
        case Route::Recent:
            dialogs.answerNextConfirmation(1);
            choose(QStringLiteral("FileRecent"));
            break;
        case Route::Quit:
            dialogs.answerNextConfirmation(1);
            EXPECT_TRUE(quitByMouse());
            break;
        }
    }
};

class TweakWindowSaveRoute : public TweakWindowSaveRoutes,
                             public ::testing::WithParamInterface<std::tuple<Push, RouteRow>> {};

TEST_P(TweakWindowSaveRoute, TheFileReopensAsTheWindowsLeavingGivesToldOnce)
{
    const Push& p = std::get<0>(GetParam());
    const RouteRow& r = std::get<1>(GetParam());
    // What the window's leaving makes of the points pushed: its switch and
    // points, and what it tells.
    TweakWindow* window = openAndPush(p, QStringLiteral("Petrel"));
    ASSERT_NE(window, nullptr);
    qsizetype from = dialogs.boxes.size();
    ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
    const QStringList leavingTold = dialogs.texts(from);
    const Held left = Held::of(core());
    if (p.told) {
        ASSERT_EQ(count(leavingTold, QLatin1String(p.told)), 1) << leavingTold.join('|').toStdString();
    } else {
        ASSERT_EQ(count(leavingTold, QStringLiteral("tweak")), 0) << leavingTold.join('|').toStdString();
    }

    window = openAndPush(p, QStringLiteral("Skua"));
    ASSERT_NE(window, nullptr);
    const QString file = savedFile();
    from = dialogs.boxes.size();
    take(r.route);
    const QStringList told = dialogs.texts(from);
    if (p.told) {
        EXPECT_EQ(count(told, QLatin1String(p.told)), 1) << told.join('|').toStdString();
    } else {
        EXPECT_EQ(count(told, QStringLiteral("tweak")), 0) << told.join('|').toStdString();
    }

    QStringList toldAgain;
    const Held saved = reopened(file, toldAgain);
    EXPECT_EQ(count(toldAgain, QStringLiteral("tweak")), 0) << toldAgain.join('|').toStdString();
    EXPECT_EQ(saved.values.value(switchRow(p.code)), left.values.value(switchRow(p.code)));
    EXPECT_EQ(saved.rocker, left.rocker);
    EXPECT_EQ(saved.seamWidth, left.seamWidth);

    if (r.windowStays) {
        ASSERT_EQ(WindowList::front(), window);
        // The window shows what was saved, and the design counts as saved.
        EXPECT_EQ(switchOf(window, p.code)->isChecked(), saved.values.value(switchRow(p.code)) == 1);
        const Held held = Held::of(core());
        EXPECT_EQ(held.rocker, saved.rocker);
        EXPECT_EQ(held.seamWidth, saved.seamWidth);
        EXPECT_TRUE(held.unchanged) << "the design saved counts as changed";
        // Leaving it now tells nothing and changes nothing.
        from = dialogs.boxes.size();
        ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
        EXPECT_EQ(dialogs.texts(from), QStringList()) << dialogs.texts(from).join('|').toStdString();
        const Held after = Held::of(core());
        EXPECT_EQ(after.values, held.values);
        EXPECT_EQ(after.rocker, held.rocker);
        EXPECT_EQ(after.seamWidth, held.seamWidth);
        EXPECT_TRUE(after.unchanged) << "leaving the window changed the design saved";
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<Push, RouteRow>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Routes, TweakWindowSaveRoute,
                         ::testing::Combine(::testing::ValuesIn(pushes), ::testing::ValuesIn(routes)), rowName);

// A window that stays open after its points were handed over for a save
// goes on counting what moves after: points pushed into a loop then, and the
// window left, take the tweak out of force, told, as a first push would.
TEST_F(TweakWindowSaveRoutes, PointsPushedAfterASaveAreSettledAsTheWindowIsLeft)
{
    int opened = 0;
    for (const RouteRow& r : routes) {
        if (!r.windowStays)
            continue;
        SCOPED_TRACE(r.name);
        // First a push that fits, saved without leaving the window.
        Push fit = pushes[2];
        TweakWindow* window = openAndPush(fit, QStringLiteral("Tern%1").arg(++opened));
        ASSERT_NE(window, nullptr);
        take(r.route);
        ASSERT_EQ(WindowList::front(), window);
        ASSERT_EQ(stored(DesignStore::iTwkRockInUse), 1);
        // Then two more presses: the point is where the loop comes.
        auto* rocker = static_cast<winTweakRocker*>(window);
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(rocker->udaRockLocation->upButton(), Qt::LeftButton, Qt::ShiftModifier);
            WindowDrive::settle(window);
        }
        QTest::mouseClick(static_cast<QWidget*>(window->stLeft), Qt::LeftButton);
        ASSERT_EQ(core().rockerCurve()->getRockX(2), 180);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
        const QStringList told = dialogs.texts(from);
        EXPECT_EQ(count(told, QLatin1String(pushes[0].told)), 1) << told.join('|').toStdString();
        EXPECT_EQ(stored(DesignStore::iTwkRockInUse), 0);
        if (HasFailure())
            break;
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The wetted surface and total volume the windows read from a design: its
// sections made where they are stale, the hull's polygons built on them.
std::pair<double, int> wettedAndVolume(Kayak& design)
{
    design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    const double wetted = design.XG->rTotalWettedSurface();
    design.PolyVorn->BuildFor(design);
    return {wetted, design.PolyVorn->TotalVolumeCM3};
}

// The tutor's rocker window, a point added by Shift-click on its strip and
// its Down arrow pressed to its end: the profile's rules move points as the
// arrows push (another point, told), and after every step the wetted
// surface and total volume held are those of the design's save entered
// fresh, whichever rule moved what. With the tweak switched off as the
// tutor comes, and with its proposal in use.
TEST_F(TweakWindowSaveRoutes, RockerArrowsLeaveTheFiguresOfTheDesignHeld)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        std::function<Design()> design;
    } designs[] = {
        {"the tutor", [] { return GeneratedDesignFiles::tutorWithProposals(); }},
        {"the tutor, its rocker tweak in use", [] { return tutorsProposalsInUse(DesignStore::iTwkRockInUse); }},
    };
    int saves = 0;
    // The figures held, against those of the save entered fresh where it
    // enters as the design held; points a tweak window in front holds with
    // the tweak in use come into force as it is left, so its save may enter
    // them out of force before that: the figures are then those made afresh
    // from the design held.
    bool inWindow = false;
    const auto expectFiguresOfTheSave = [&](const std::string& step) {
        SCOPED_TRACE(step);
        const auto held = wettedAndVolume(*app.Vorn);
        const QString saved = folder.filePath(QStringLiteral("Step%1.xml").arg(++saves));
        ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
        Kayak fresh(Kayak::Memory::None);
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
        std::pair<double, int> entered;
        Held was = Held::of(core());
        Held is = Held::of(*fresh.kayakCore);
        // The day stamp is the day of the reading.
        was.values[DesignStore::iDaysSince2010] = is.values[DesignStore::iDaysSince2010];
        if (was.values == is.values && was.rocker == is.rocker && was.seamWidth == is.seamWidth
            && DesignState::of(core()).deck == DesignState::of(*fresh.kayakCore).deck) {
            entered = wettedAndVolume(fresh);
        } else {
            EXPECT_TRUE(inWindow && stored(DesignStore::iTwkRockInUse) == 1)
                << "the save enters as another design: values " << (was.values == is.values) << " rocker "
                << (was.rocker == is.rocker) << " seam width " << (was.seamWidth == is.seamWidth);
            app.Vorn->UM->nothingUpToDate();
            app.Vorn->UM->UpdateEverything();
            entered = wettedAndVolume(*app.Vorn);
        }
        EXPECT_NEAR(held.first, entered.first, 0.5);
        EXPECT_EQ(held.second, entered.second);
    };
    int opened = 0;
    for (const auto& d : designs) {
        SCOPED_TRACE(d.what);
        closeEveryWindow();
        startWindow();
        Design design = d.design();
        design.name = QStringLiteral("Skua%1").arg(++opened);
        openDesignFromTheStartWindow(fileOf(design));
        ASSERT_EQ(app.designName(), design.name) << dialogs.texts().join('|').toStdString();
        inTheDesignsFolder << savedFile();
        auto* window = qobject_cast<winTweakRocker*>(showFromMenu(*windowOf(WindowManager::TweakRocker)));
        ASSERT_NE(window, nullptr);
        WindowDrive::passTime(200);
        inWindow = true;
        expectFiguresOfTheSave("the window opened");
        const TwkRckBez& rocker = *core().rockerCurve();
        const int points = rocker.rockPointCount();
        const int station = stored(DesignStore::iLength) * 2 / 5;
        QTest::mouseClick(window->cnWhereSelectedBezHost, Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(window->cnWhereSelectedBez->xPixelFromX(station), 7));
        WindowDrive::settle(window);
        ASSERT_EQ(rocker.rockPointCount(), points + 1) << "the Shift-click added no point";
        ASSERT_TRUE(window->udaRockHeight->isEnabled());
        expectFiguresOfTheSave("a point added");
        const QList<QPoint> added = Held::of(core()).rocker;
        // Down to its end: until a press moves no point.
        QList<QPoint> was;
        for (int press = 1; press < 1000 && was != Held::of(core()).rocker; ++press) {
            was = Held::of(core()).rocker;
            QTest::mouseClick(window->udaRockHeight->downButton(), Qt::LeftButton);
            WindowDrive::settle(window);
            expectFiguresOfTheSave("Down pressed " + std::to_string(press) + " times");
        }
        EXPECT_NE(Held::of(core()).rocker, added) << "the Down arrow moved no point";
        // Leaving the window takes the points into use by its rules.
        ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
        inWindow = false;
        expectFiguresOfTheSave("the window left");
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The question File > Open, File > New, File > Recent and quitting ask over
// points pushed in a tweak window, answered Cancel: nothing changes. The
// design holds the points as pushed, its switch and whether it counts as
// changed as before the menu was chosen, nothing is told, the window stays
// in front showing them, and leaving it then settles them as a first
// leaving does, told once.
enum class CancelledRoute { Open, New, Recent, Quit };

struct CancelRow {
    const char* name;
    CancelledRoute route;
};

const CancelRow cancelledRoutes[] = {
    {"FileOpen", CancelledRoute::Open},
    {"FileNew", CancelledRoute::New},
    {"FileRecent", CancelledRoute::Recent},
    {"Quit", CancelledRoute::Quit},
};

void PrintTo(const CancelRow& r, std::ostream* out)
{
    *out << r.name;
}

class TweakWindowCancelledRoute : public TweakWindowSaveRoutes,
                                  public ::testing::WithParamInterface<std::tuple<Push, CancelRow>> {};

TEST_P(TweakWindowCancelledRoute, CancelLeavesEverythingAsTheMenuFoundIt)
{
    const Push& p = std::get<0>(GetParam());
    const CancelRow& r = std::get<1>(GetParam());
    // What the window's leaving makes of the points pushed.
    TweakWindow* window = openAndPush(p, QStringLiteral("Petrel"));
    ASSERT_NE(window, nullptr);
    qsizetype from = dialogs.boxes.size();
    ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
    const QStringList leavingTold = dialogs.texts(from);
    const Held left = Held::of(core());

    window = openAndPush(p, QStringLiteral("Skua"));
    ASSERT_NE(window, nullptr);
    const Held pushed = Held::of(core());
    ASSERT_FALSE(pushed.unchanged) << "the push counts as no change: nothing would be asked";
    from = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(0);
    switch (r.route) {
    case CancelledRoute::Open:
        choose(QStringLiteral("FileOpen"));
        break;
    case CancelledRoute::New:
        choose(QStringLiteral("FileNew"));
        break;
    case CancelledRoute::Recent:
        choose(QStringLiteral("FileRecent"));
        break;
    case CancelledRoute::Quit:
        EXPECT_FALSE(quitByMouse()) << "the quit went on";
        break;
    }
    EXPECT_EQ(dialogs.questions.size(), asked + 1) << "no question was asked";
    EXPECT_EQ(dialogs.texts(from), QStringList()) << dialogs.texts(from).join('|').toStdString();
    EXPECT_EQ(app.designName(), QStringLiteral("Skua"));
    const Held cancelled = Held::of(core());
    EXPECT_EQ(cancelled.values, pushed.values);
    EXPECT_EQ(cancelled.rocker, pushed.rocker);
    EXPECT_EQ(cancelled.seamWidth, pushed.seamWidth);
    EXPECT_EQ(cancelled.unchanged, pushed.unchanged);
    ASSERT_EQ(WindowList::front(), window) << "Cancel left the window";
    EXPECT_EQ(switchOf(window, p.code)->isChecked(), pushed.values.value(switchRow(p.code)) == 1);

    // The points are still the window's to hand over as it is left.
    from = dialogs.boxes.size();
    ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
    const QStringList told = dialogs.texts(from);
    if (p.told) {
        EXPECT_EQ(count(told, QLatin1String(p.told)), 1) << told.join('|').toStdString();
    } else {
        EXPECT_EQ(count(told, QStringLiteral("tweak")), 0) << told.join('|').toStdString();
    }
    EXPECT_EQ(count(told, QStringLiteral("tweak")), count(leavingTold, QStringLiteral("tweak")));
    const Held after = Held::of(core());
    EXPECT_EQ(after.values.value(switchRow(p.code)), left.values.value(switchRow(p.code)));
    EXPECT_EQ(after.rocker, left.rocker);
    EXPECT_EQ(after.seamWidth, left.seamWidth);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

std::string cancelRowName(const ::testing::TestParamInfo<std::tuple<Push, CancelRow>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Routes, TweakWindowCancelledRoute,
                         ::testing::Combine(::testing::ValuesIn(pushes), ::testing::ValuesIn(cancelledRoutes)),
                         cancelRowName);

// The rocker window's Test Code button over points pushed, after Curve
// Analysis drew the comb: after its two circles' read-outs, the profile's repairs are those every other route
// makes, so the points, the switch and the words are what the window's
// leaving gives, once; the window shows the switch, and leaving it after
// tells of no tweak and changes nothing.
class TweakWindowTestCode : public TweakWindowSaveRoutes, public ::testing::WithParamInterface<Push> {};

TEST_P(TweakWindowTestCode, RepairsAsTheWindowsLeavingDoes)
{
    const Push& p = GetParam();
    TweakWindow* window = openAndPush(p, QStringLiteral("Petrel"));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
    const Held left = Held::of(core());

    window = openAndPush(p, QStringLiteral("Skua"));
    ASSERT_NE(window, nullptr);
    auto* rocker = static_cast<winTweakRocker*>(window);
    // The comb first, whose rows the circles read.
    QTest::mouseClick(rocker->pbHair, Qt::LeftButton);
    WindowDrive::settle(window);
    qsizetype from = dialogs.boxes.size();
    QTest::mouseClick(rocker->pbTest, Qt::LeftButton);
    WindowDrive::settle(window);
    const QStringList told = dialogs.texts(from);
    EXPECT_EQ(count(told, QStringLiteral("Circle: ")), 2) << told.join('|').toStdString();
    if (p.told) {
        EXPECT_EQ(count(told, QLatin1String(p.told)), 1) << told.join('|').toStdString();
    } else {
        EXPECT_EQ(count(told, QStringLiteral("tweak")), 0) << told.join('|').toStdString();
    }
    const Held held = Held::of(core());
    EXPECT_EQ(held.values.value(DesignStore::iTwkRockInUse), left.values.value(DesignStore::iTwkRockInUse));
    EXPECT_EQ(held.rocker, left.rocker);
    EXPECT_EQ(rocker->cbTwkRockerOn->isChecked(), held.values.value(DesignStore::iTwkRockInUse) == 1);

    from = dialogs.boxes.size();
    ASSERT_NE(showFromMenu(*windowOf(WindowManager::CurveArea)), nullptr);
    EXPECT_EQ(count(dialogs.texts(from), QStringLiteral("tweak")), 0) << dialogs.texts(from).join('|').toStdString();
    EXPECT_EQ(Held::of(core()).rocker, held.rocker);
    EXPECT_EQ(stored(DesignStore::iTwkRockInUse), held.values.value(DesignStore::iTwkRockInUse));
    EXPECT_EQ(dialogs.failures(), QStringList());
}

std::string pushName(const ::testing::TestParamInfo<Push>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(RockerPushes, TweakWindowTestCode,
                         ::testing::Values(pushes[0], pushes[1], pushes[2]), pushName);

}  // namespace
