/*
 * Drives the preferences window with simulated clicks and key strokes and checks what it shows,
 * what it stores in Prefer and Birdview, and what it writes to disk on closing. The fixture owns
 * the App and records two outputs: the dialog messages and the codes of the windows asked to be
 * shown. A test puts its stored values in place first, then calls open(), because the controls
 * take their state from those values as the window is built. Closing defers the window's deletion,
 * so clickOK() delivers it at once and the next open() gets a new window instead of the old one.
 */
#include "support/TextFit.h"
#include "support/DesignWriteFixture.h"
#include "windows/widgets/winPref.h"

#include "app/App.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/AppFolders.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString preferenceFile()
{
    return QDir(AppFolders::dataFolder()).filePath(QLatin1String(Pref::fileName));
}

// The tutor design with the waterline's stations of the worked limits: the
// entry at 200, the widest waterline at 3000 and the exit at 4950 mm, so the
// bow distance may reach 2800 mm and the stern distance 1950 mm.
struct PrefWindow : ::testing::Test {
    // Declared before app, so it exists while App is constructed and is destroyed after it.
    ScriptedDialogService dialogs;
    App app;
    // Initialised from app, so it has to stay below it in the declaration order.
    Birdview& bv = *app.Vorn->BV;
    // Turns null by itself when the window is deleted, which lets tests check the deletion and
    // keeps the destructor from deleting twice.
    QPointer<winPref> w;
    // Codes in the order they arrive; comparing the whole vector also shows how often a window was
    // asked for.
    std::vector<int> shown;

    PrefWindow()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        // The three stations are written over the default design, so this comes after
        // defaultKayak().
        auto store = app.Vorn->kayakCore->nowInts(fixtureWrite());
        store.set2(WriteReadCore::iEnter, 200);
        store.set2(WriteReadCore::iWtrLnLocMaxWth, 3000);
        store.set2(WriteReadCore::iLeave, 4950);
        // The hook belongs to winPref, not to this object, and the lambda captures this; it must
        // be taken out again before the fixture ends.
        winPref::showWindowOfCode = [this](int code) { shown.push_back(code); };
        // Starts the list empty, so that a test can end by asserting that no message came up.
        dialogs.messages.clear();  // the missing memory file
    }

    ~PrefWindow() override
    {
        // Unhooked before the delete, so nothing the window does while being destroyed can reach
        // shown. The delete runs in the destructor's body, while app and the other members still
        // exist, and does nothing if the window is already gone.
        winPref::showWindowOfCode = nullptr;
        delete w.data();
    }

    // Opens the window over the window with the code, as File > Preferences
    // does, and makes it the active window.
    void open(int from = WindowManager::CurveArea)
    {
        // The origin is announced before instance(), because building the window makes Preferences
        // the current one and moves this code to lastWindow, which decides what closing shows.
        app.WM->NewWindowIs(from);
        w = winPref::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        // A failed assertion returns only from open(), not from the calling test. Without an
        // active window no control can get the focus, so focus() would then fail as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Focus may arrive late, so this waits up to a second for it and reports the result; callers
    // must check it, since keys sent to a field without focus would not test an edit.
    [[nodiscard]] bool focus(QWidget* control)
    {
        control->setFocus();
        return QTest::qWaitFor([control] { return control->hasFocus(); }, 1000);
    }

    // Types into the field (replacing its text) and moves the focus on.
    [[nodiscard]] bool typeAndLeave(Ef_PosIntCmMm* field, const QString& typed, QWidget* next)
    {
        if (!focus(field))
            return false;
        // Selects the whole text, so the first typed character replaces it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key at all and would leave the old text in place;
        // Backspace removes the selection instead.
        if (typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, typed);
        // Moving the focus is the step that commits the edit, so the result is true only if the
        // field has really lost it.
        return focus(next) && !field->hasFocus();
    }

    void clickOK()
    {
        QTest::mouseClick(w->pbOK(), Qt::LeftButton);
        // A deferred deletion normally waits for the event loop. Delivering it here makes w null
        // before the caller goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(PrefWindow, IsAFixedDocumentWindowAtItsPlace)
{
    app.WM->NewWindowIs(WindowManager::Begin);
    w = winPref::instance();
    // Where the window asks to be; the platform may shift it to fit its frame.
    EXPECT_EQ(w->geometry(), QRect(1, 44, 1020, 722));
    // Nothing has been shown yet: instance() alone has made Preferences current and moved Begin to
    // lastWindow.
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Preferences));
    EXPECT_EQ(app.WM->lastWindow, int(WindowManager::Begin));

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Halvoren Preferences"));
    EXPECT_EQ(w->size(), QSize(1020, 722));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722));
    EXPECT_EQ(w->maximumSize(), QSize(1020, 722));
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, ControlsStandAtTheirPlacesWithTheirTexts)
{
    bv.fAutoBowSternAngle = false;  // every control visible
    open();
    // Places are in window coordinates even for controls inside a group, and a null group means a
    // direct child of the window. For example rbNone at (43, 43) lies at (23, 24) within
    // gbImperial, whose corner is (20, 19).
    const struct {
        QWidget* control;
        QWidget* group;
        QRect place;
        const char* text;
        int pixels;  // 0: the application's default
    } controls[] = {
        {w->gbImperial(), nullptr, {20, 19, 200, 122}, "Imperial Measurements", 13},
        {w->rbNone(), w->gbImperial(), {43, 43, 74, 20}, "None", 12},
        {w->rbFeetInch(), w->gbImperial(), {43, 75, 115, 21}, "Feet and Inches", 12},
        {w->rbDecimalFeet(), w->gbImperial(), {43, 107, 99, 20}, "Decimal Feet", 12},
        {w->gbBowSternLtRt(), nullptr, {20, 177, 200, 100}, "Bow-Stern Position", 13},
        {w->rbBowLt(), w->gbBowSternLtRt(), {43, 209, 150, 20}, "Bow on Left of Screen", 12},
        {w->rbBowRt(), w->gbBowSternLtRt(), {43, 241, 159, 20}, "Bow on Right of Screen", 12},
        {w->gbDispOrMaxArea(), nullptr, {20, 309, 200, 124}, "Displacement/Max Area", 13},
        {w->rbDisp(), w->gbDispOrMaxArea(), {43, 347, 120, 20}, "Displacement", 12},
        {w->rbMaxArea(), w->gbDispOrMaxArea(), {43, 384, 160, 20}, "Max. Underwater Area", 12},
        {w->gbHalfAngle(), nullptr, {297, 37, 250, 100}, "Half Angle: Distance Bow / Stern", 13},
        {w->stDistBowHalfPoint(), w->gbHalfAngle(), {323, 65, 30, 20}, "Bow", 12},
        {w->stDistSternHalfPoint(), w->gbHalfAngle(), {323, 104, 30, 20}, "Stern", 12},
        {w->efHalfAngBow(), w->gbHalfAngle(), {362, 63, 40, 22}, nullptr, 12},
        {w->efHalfAngStern(), w->gbHalfAngle(), {362, 102, 40, 22}, nullptr, 12},
        {w->cbAutoCalcBowSternAng(), w->gbHalfAngle(), {419, 82, 112, 20}, "Autocalculate", 13},
        {w->seMenu(), nullptr, {-1, 0, 1166, 1}, nullptr, 0},
        {w->pbOK(), nullptr, {920, 682, 80, 20}, "OK", 0},
        {w->stAngDist(), nullptr, {297, 136, 250, 20}, "Custom values not saved from session to session", 10},
    };
    for (const auto& c : controls) {
        // Stops the test at a null control, because the following lines dereference it.
        ASSERT_NE(c.control, nullptr);
        // Controls without a text are named by their class in failure messages.
        const std::string name = c.text ? c.text : c.control->metaObject()->className();
        EXPECT_EQ(QRect(c.control->mapTo(w, QPoint(0, 0)), c.control->size()), c.place) << name;
        EXPECT_EQ(c.control->parentWidget(), c.group ? c.group : w.data()) << name;
        EXPECT_TRUE(c.control->isVisible()) << name;
        if (c.pixels > 0) {
            EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << name;
        }
        if (!c.text)
            continue;
        // A group box has a title where buttons and labels have a text, so the type decides which
        // one is read. Radio buttons, check boxes and push buttons all come in through
        // QAbstractButton.
        QString text;
        if (auto* g = qobject_cast<QGroupBox*>(c.control))
            text = g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(c.control))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c.control))
            text = l->text();
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << name;
    }
    // The OK button lies 20 pixels inside the right and bottom edges.
    EXPECT_EQ(w->pbOK()->mapTo(w, w->pbOK()->rect().bottomRight()) + QPoint(1, 1), QPoint(1000, 702));
    EXPECT_FALSE(w->pbOK()->isDefault());

    // Help texts.
    EXPECT_EQ(w->rbNone()->toolTip(),
              QStringLiteral("This program uses metric measurements. If you are most comfortable with Imperial "
                             "measurements, you can activate the shadow display of these measurements in the "
                             "program."));
    EXPECT_EQ(w->gbBowSternLtRt()->toolTip(),
              QStringLiteral("The graphics can show the bow of the boat on the left or on the right."));
    EXPECT_EQ(w->stDistBowHalfPoint()->toolTip(),
              QStringLiteral("It is an arbitrary decision how far back from the entry you measure the waterline "
                             "width to determine the half angle of entry"));
    EXPECT_EQ(w->stDistSternHalfPoint()->toolTip(),
              QStringLiteral("It is an arbitrary decision how far forward from the leave point (where boat exits "
                             "the water) you measure the waterline width to determine the half angle of exit."));
    EXPECT_EQ(w->cbAutoCalcBowSternAng()->toolTip(),
              QStringLiteral("Determines the half-angles using the distance from the bow or stern that will "
                             "result in the maximal value."));
    EXPECT_TRUE(w->rbFeetInch()->toolTip().isEmpty());
    EXPECT_TRUE(w->pbOK()->toolTip().isEmpty());

    // The note is red and centred; the bow side cannot be chosen here.
    EXPECT_EQ(w->stAngDist()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(w->stAngDist()->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(w->rbBowLt()->isEnabled());
    EXPECT_FALSE(w->rbBowRt()->isEnabled());

    // Keyboard focus in the half-angle group: bow, stern, then the switch.
    ASSERT_TRUE(focus(w->efHalfAngBow()));
    // Each Tab is sent to the control that should hold the focus by then, so the chain is checked
    // link by link.
    QTest::keyClick(w->efHalfAngBow(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->efHalfAngStern()->hasFocus(); }, 1000));
    QTest::keyClick(w->efHalfAngStern(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->cbAutoCalcBowSternAng()->hasFocus(); }, 1000));
}

TEST_F(PrefWindow, EveryTextFitsItsControlWithAndWithoutTheDistances)
{
    // Both settings are needed, because the distance controls are hidden while the automatic
    // calculation is on.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        bv.fAutoBowSternAngle = automatic;
        open();
        EXPECT_EQ(textsWiderThanControls(w), QStringList());
        clickOK();
    }
}

TEST_F(PrefWindow, OpensOnTheStoredPreferences)
{
    // Between them the cases use the numbers 0 to 2 for the measurements and 0 and 1 for the other
    // two groups.
    const struct {
        int imperial, bowSide, dispMaxArea;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 1}};
    for (const auto& c : cases) {
        app.Prefer->Imperial = c.imperial;
        app.Prefer->BowSternLeftRight = c.bowSide;
        app.Prefer->Disp_MaxArea = c.dispMaxArea;
        open();
        EXPECT_EQ(w->rbNone()->isChecked(), c.imperial == 0);
        EXPECT_EQ(w->rbFeetInch()->isChecked(), c.imperial == 1);
        EXPECT_EQ(w->rbDecimalFeet()->isChecked(), c.imperial == 2);
        EXPECT_EQ(w->rbBowLt()->isChecked(), c.bowSide == 0);
        EXPECT_EQ(w->rbBowRt()->isChecked(), c.bowSide == 1);
        EXPECT_EQ(w->rbDisp()->isChecked(), c.dispMaxArea == 0);
        EXPECT_EQ(w->rbMaxArea()->isChecked(), c.dispMaxArea == 1);
        // Without closing, the next open() would get the same window again, with its buttons still
        // set from the previous case.
        clickOK();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, ClickedButtonsStoreTheirNumbersGroupByGroup)
{
    // Known starting numbers, so that the clicks below make a visible change.
    app.Prefer->Imperial = 0;
    app.Prefer->BowSternLeftRight = 0;
    app.Prefer->Disp_MaxArea = 0;
    open();

    QTest::mouseClick(w->rbDecimalFeet(), Qt::LeftButton);
    // The number is stored by the click itself; the window is still open here.
    EXPECT_EQ(app.Prefer->Imperial, 2);
    EXPECT_FALSE(w->rbNone()->isChecked());
    QTest::mouseClick(w->rbFeetInch(), Qt::LeftButton);
    EXPECT_EQ(app.Prefer->Imperial, 1);
    EXPECT_FALSE(w->rbDecimalFeet()->isChecked());

    QTest::mouseClick(w->rbMaxArea(), Qt::LeftButton);
    EXPECT_EQ(app.Prefer->Disp_MaxArea, 1);
    EXPECT_FALSE(w->rbDisp()->isChecked());
    // The other groups are untouched.
    EXPECT_TRUE(w->rbFeetInch()->isChecked());
    EXPECT_TRUE(w->rbBowLt()->isChecked());

    // The bow side is shown, not chosen.
    QTest::mouseClick(w->rbBowRt(), Qt::LeftButton);
    // Both bow buttons are disabled, so the click neither checks the button nor changes the stored
    // number.
    EXPECT_EQ(app.Prefer->BowSternLeftRight, 0);
    EXPECT_TRUE(w->rbBowLt()->isChecked());

    QTest::mouseClick(w->rbNone(), Qt::LeftButton);
    EXPECT_EQ(app.Prefer->Imperial, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, DistancesAreStoredWithinTheirLimits)
{
    bv.fAutoBowSternAngle = false;
    open();
    Ef_PosIntCmMm* bow = w->efHalfAngBow();
    Ef_PosIntCmMm* stern = w->efHalfAngStern();
    // The fields show a tenth of what is stored: a text of 100 stands for 1000 mm, and the limit
    // of 2800 would read 280.
    EXPECT_EQ(bow->text(), QStringLiteral("100"));
    EXPECT_EQ(stern->text(), QStringLiteral("100"));
    EXPECT_EQ(bow->maxAllow, 2800);
    EXPECT_EQ(stern->maxAllow, 1950);

    // The cases run in order in one window and build on each other: the emptied bow field returns
    // to 450 because the case before stored it. A typed 300 means 3000 mm and is cut to 2800 at
    // the bow and 1950 at the stern, while 0 is raised to 10 mm, shown as 1.
    const struct {
        Ef_PosIntCmMm* field;
        const char* typed;
        int stored;
        const char* shown;
    } cases[] = {
        {bow, "300", 2800, "280"},   // above the limit: the limit
        {bow, "45", 450, "45"},
        {bow, "", 450, "45"},        // emptied: the distance it held
        {stern, "300", 1950, "195"},
        {stern, "0", 10, "1"},
        {stern, "120", 1200, "120"},
    };
    for (const auto& c : cases) {
        // The focus goes to the other distance field, which is enough to commit this one.
        QWidget* next = c.field == bow ? static_cast<QWidget*>(stern) : bow;
        ASSERT_TRUE(typeAndLeave(c.field, QString::fromLatin1(c.typed), next)) << c.typed;
        const int stored = c.field == bow ? bv.iBowDistHalfAng : bv.iSternDistHalfAng;
        EXPECT_EQ(stored, c.stored) << c.typed;
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown)) << c.typed;
        // lastValue follows the distance after limiting, not the typed one: 2800 after 300 at the
        // bow.
        EXPECT_EQ(c.field->lastValue, c.stored) << c.typed;
    }
    EXPECT_FALSE(bv.fAutoBowSternAngle);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, ANewDistanceMarksItsHalfAngleStale)
{
    bv.fAutoBowSternAngle = false;
    open();
    UpToDateManager& um = *app.Vorn->UM;
    // Both flags must start true, or finding one false later would prove nothing.
    ASSERT_TRUE(um.halfAngEntryUp2D);
    ASSERT_TRUE(um.halfAngExitUp2D);

    // Leaving the field unchanged keeps the angles current.
    ASSERT_TRUE(typeAndLeave(w->efHalfAngBow(), QStringLiteral("100"), w->efHalfAngStern()));
    // Retyping 100 commits the same 1000 mm, so an edit without a new value does not mark the
    // angle stale.
    EXPECT_TRUE(um.halfAngEntryUp2D);

    ASSERT_TRUE(typeAndLeave(w->efHalfAngBow(), QStringLiteral("150"), w->efHalfAngStern()));
    EXPECT_FALSE(um.halfAngEntryUp2D);
    // Only the bow's flag has dropped; the stern distance governs the exit angle alone.
    EXPECT_TRUE(um.halfAngExitUp2D);
    ASSERT_TRUE(typeAndLeave(w->efHalfAngStern(), QStringLiteral("90"), w->efHalfAngBow()));
    EXPECT_FALSE(um.halfAngExitUp2D);
}

TEST_F(PrefWindow, AStoredDistanceBeyondTheLimitsIsClampedOnlyWhenTypedInItsField)
{
    bv.fAutoBowSternAngle = false;
    // Set before opening and 700 mm above the bow's limit of 2800. Opening neither changes it nor
    // shows it limited.
    bv.iBowDistHalfAng = 3500;
    open();
    EXPECT_EQ(w->efHalfAngBow()->text(), QStringLiteral("350"));
    EXPECT_EQ(bv.iBowDistHalfAng, 3500);

    // Left without typing, the field commits nothing.
    ASSERT_TRUE(focus(w->efHalfAngBow()));
    ASSERT_TRUE(focus(w->efHalfAngStern()));
    EXPECT_EQ(bv.iBowDistHalfAng, 3500);
    EXPECT_EQ(w->efHalfAngBow()->text(), QStringLiteral("350"));

    // The same number as shown, but now typed: 350 becomes 3500 mm and is cut to 2800, unlike the
    // mere passing of the focus above.
    ASSERT_TRUE(typeAndLeave(w->efHalfAngBow(), QStringLiteral("350"), w->efHalfAngStern()));
    EXPECT_EQ(bv.iBowDistHalfAng, 2800);
    EXPECT_EQ(w->efHalfAngBow()->text(), QStringLiteral("280"));
}

TEST_F(PrefWindow, AutocalculateHidesTheDistancesAndHandsThemBackWhenTurnedOff)
{
    bv.iBowDistHalfAng = 1300;
    bv.iSternDistHalfAng = 900;
    open();
    QCheckBox* box = w->cbAutoCalcBowSternAng();
    // The switch was not set in this test, so this also confirms that automatic is the starting
    // state the rest relies on.
    EXPECT_TRUE(box->isChecked());
    const std::vector<QWidget*> distanceControls = {w->stDistBowHalfPoint(), w->stDistSternHalfPoint(),
                                                    w->efHalfAngBow(), w->efHalfAngStern(), w->stAngDist()};
    for (QWidget* c : distanceControls)
        EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(app.Vorn->UM->halfAngEntryUp2D);

    // Off: the distances last computed become the user's, shown in the fields.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(bv.fAutoBowSternAngle);
    for (QWidget* c : distanceControls)
        EXPECT_TRUE(c->isVisible());
    // Compared with Birdview and not with 1300 and 900, since the automatic calculation may have
    // replaced those.
    EXPECT_EQ(w->efHalfAngBow()->Value, bv.iBowDistHalfAng);
    EXPECT_EQ(w->efHalfAngStern()->Value, bv.iSternDistHalfAng);

    ASSERT_TRUE(typeAndLeave(w->efHalfAngBow(), QStringLiteral("75"), w->efHalfAngStern()));
    EXPECT_EQ(bv.iBowDistHalfAng, 750);

    // On again: computed distances replace the user's.
    app.Vorn->UM->halfAngEntryUp2D = false;
    // The flag was cleared just before, so finding it true after the click shows that switching on
    // computed the angle again.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(bv.fAutoBowSternAngle);
    EXPECT_FALSE(w->efHalfAngBow()->isVisible());
    EXPECT_FALSE(w->stAngDist()->isVisible());
    EXPECT_TRUE(app.Vorn->UM->halfAngEntryUp2D);
    // The fields are hidden now but still follow the computed distance, in both Value and
    // lastValue, so the 750 typed earlier does not linger in them.
    EXPECT_EQ(w->efHalfAngBow()->Value, bv.iBowDistHalfAng);
    EXPECT_EQ(w->efHalfAngBow()->lastValue, bv.iBowDistHalfAng);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, ClosingWritesThePreferencesAndShowsTheWindowComeFrom)
{
    // Most origins are shown again themselves; the snapshot or design folder and the code 0 lead
    // to CurveArea instead.
    const struct {
        int from;
        int shownAfter;
    } cases[] = {
        {WindowManager::Begin, WindowManager::Begin},
        {WindowManager::SnapshotOrDesignFolder, WindowManager::CurveArea},
        {WindowManager::Friction, WindowManager::Friction},
        {WindowManager::TweakSmWth, WindowManager::TweakSmWth},
        {0, WindowManager::CurveArea},
    };
    for (const auto& c : cases) {
        // Codes and file from the previous case are removed, so a close that did nothing could not
        // pass on old results.
        shown.clear();
        QFile::remove(preferenceFile());
        app.Prefer->Imperial = 2;
        app.Prefer->Disp_MaxArea = 1;
        open(c.from);
        EXPECT_EQ(app.WM->lastWindow, c.from);
        clickOK();  // nothing changed: the file is written all the same
        EXPECT_TRUE(w.isNull());
        // Equality with a one-element vector also proves that the window was asked for exactly
        // once.
        EXPECT_EQ(shown, std::vector<int>{c.shownAfter}) << c.from;
        QFile file(preferenceFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.from;
        // The first two lines are the Imperial and Disp_MaxArea numbers set above, one number to a
        // line.
        EXPECT_EQ(file.readAll(), QByteArray("2\n1\n0\n")) << c.from;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefWindow, TheCloseBoxDoesWhatOKDoesOnceAndKeepsAnEditInProgress)
{
    bv.fAutoBowSternAngle = false;
    open(WindowManager::Stable);
    winPref* first = w;
    // While the window is open, instance() returns it and does not build a second one.
    EXPECT_EQ(winPref::instance(), first);

    // A distance typed but not yet left is stored as the window closes.
    ASSERT_TRUE(focus(w->efHalfAngStern()));
    QTest::keyClick(w->efHalfAngStern(), Qt::Key_A, Qt::ControlModifier);
    // The focus stays in the field, so the only thing left to commit the 60 is the closing of the
    // window.
    QTest::keyClicks(w->efHalfAngStern(), QStringLiteral("60"));
    app.Prefer->Imperial = 0;
    w->close();
    // The object still exists here because its deletion is deferred, so calling it again through w
    // is valid.
    w->close();  // a second close changes nothing
    EXPECT_EQ(bv.iSternDistHalfAng, 600);
    // One entry after two closes: the second did not ask for the window again.
    EXPECT_EQ(shown, std::vector<int>{WindowManager::Stable});
    QFile file(preferenceFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("0\n"));

    // The next request builds the window anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    open();
    // The new window reads the 600 mm back from Birdview, which shows that the edit outlived the
    // window it was typed in.
    EXPECT_EQ(w->efHalfAngStern()->text(), QStringLiteral("60"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
