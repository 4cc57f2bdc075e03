/*
 * Checks the start window as a form: the state it opens in, how its fields clean and clamp what is
 * typed, and where its buttons lead. Input goes in through the keyboard, through setText or
 * through the stepper arrows, and a field takes it over when it loses the focus or when an arrow
 * or the Create button commits it first. The cases then compare the field's text, the number it
 * holds, its stepper and the imperial hint, which have to agree. Commands that succeed close the
 * start window and bring another to the front; refused ones leave it open and the design in the
 * core unchanged.
 */
#include "windows/widgets/winBegin.h"

#include "app/widgets/ShellFixture.h"
#include "controls/widgets/ArrowCustomLimited.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/widgets/WindowLayout.h"
#include "support/HeldTimers.h"
#include "support/TextFit.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The start window as start-up opens it, in front and active.
struct StartWindow : ShellFixture {
    // Null as soon as the window is deleted, so w.isNull() after settle() means that a command
    // closed the start window.
    QPointer<winBegin> w;

    // The preference has to be set before the window is made, as the hints are filled when it
    // opens. Messages from the opening are dropped, so a case sees just its own.
    void openStart(int imperial = 1)
    {
        app.Prefer->Imperial = imperial;
        shell.createDefaultWindow();
        w = winBegin::instance();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        dialogs.messages.clear();
    }

    // Types the text into the field, as the user does, and leaves it.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        // Typing an empty string sends no key at all, so the selected text is removed with
        // Backspace instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
        // Taking the focus away is what commits the field; before that its stepper and hint may
        // still show the old value.
        w->setFocus();
    }

    // Sets the text without the key filter, then leaves the field.
    void leaveWith(QLineEdit* field, const QString& text)
    {
        // setText brings in characters that the key filter would hold back, such as a hyphen in a
        // name, so the clean-up on leaving gets to see them.
        field->setFocus();
        field->setText(text);
        w->setFocus();
    }

    // Lets the windows shown and closed by a command settle.
    static void settle()
    {
        // The order matters: events first, as they may close windows, then the deletions those
        // closes have put off, which processEvents leaves pending.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The modifiers choose the step: none for the smallest, Shift for a larger one, Shift with
    // Control for the largest.
    static void press(QToolButton* arrow, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(arrow, Qt::LeftButton, modifiers);
    }
};

}  // namespace

TEST_F(StartWindow, OpensFromStartUpWithItsStartingState)
{
    // The window's timers are read as it opens with them, however long a
    // loaded machine takes to open it.
    const HeldTimers held;
    openStart(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Start Kayak Design"));
    // 1073 by 619 under its menu bar.
    EXPECT_EQ(w->size(), QSize(1073, 619 + WindowLayout::menuBarHeight(w)));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the user cannot resize it";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::Begin);

    EXPECT_TRUE(w->rbAve->isChecked());
    EXPECT_FALSE(w->rbFat->isChecked());
    // Create waits for a name, and Open and Delete wait for a selected row. The open dialog needs
    // neither.
    EXPECT_FALSE(w->pbNew->isEnabled());
    EXPECT_FALSE(w->pbOpenOld->isEnabled());
    EXPECT_FALSE(w->pbDelete->isEnabled());
    EXPECT_TRUE(w->pbOpenDesign->isEnabled());
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
    EXPECT_EQ(w->tfPaddlerWt->text(), QStringLiteral("90"));
    EXPECT_EQ(w->tfKayakWt->text(), QStringLiteral("20"));
    EXPECT_EQ(w->tfGearWt->text(), QStringLiteral("10"));
    // The displacement starts at its own 110, not at the 90 + 20 + 10 = 120 of the three weights;
    // the Add button is what puts the sum here.
    EXPECT_EQ(w->tfDisplacement->text(), QStringLiteral("110"));
    // 500 cm is 196.85 inches, or 16 feet and 4.85 inches, rounded to whole inches. Pounds are
    // rounded too: 110 kg is 242.5 lbs, shown as 243.
    EXPECT_EQ(w->lzLengthImp->text(), QStringLiteral("16' 5\""));
    EXPECT_EQ(w->stPaddlerWtImp->text(), QStringLiteral("198 lbs"));
    EXPECT_EQ(w->stKayakWtImp->text(), QStringLiteral("44 lbs"));
    EXPECT_EQ(w->stGearWtImp->text(), QStringLiteral("22 lbs"));
    EXPECT_EQ(w->stDisplacementImp->text(), QStringLiteral("243 lbs"));

    // Places in window coordinates, also inside the group boxes.
    EXPECT_EQ(w->pbNew->geometry(), QRect(973, 583, 80, 20));
    // Controls inside a group box have positions relative to the box, so they are mapped to the
    // box's parent to compare them with the rest.
    EXPECT_EQ(w->rbThin->mapTo(w->gbWidth->parentWidget(), QPoint(0, 0)), QPoint(728, 241));
    EXPECT_EQ(w->tfDisplacement->mapTo(w->gbDisplace->parentWidget(), QPoint(0, 0)), QPoint(834, 502));
    EXPECT_EQ(w->lbOldDesign->geometry(), QRect(24, 118, 324, 360));
    EXPECT_TRUE(w->lbOldDesign->isColumnHidden(2));
    EXPECT_EQ(w->stProgramName->text(), QStringLiteral("HalvorenLT"));

    // Four timers; only the hand-over one runs by itself.
    const struct {
        QTimer* timer;
        int period;
        bool running;
    } timers[] = {{w->tiActivateOpenDesign, 4000, false},
                  {w->tiShowNew, 10000, false},
                  {w->tiShowRecentPara, 300, false},
                  {w->tiSnapshotKayakOpen, 500, true}};
    // The other three start with the selection of a row. Being single-shot, they fire once for a
    // start and then stop.
    for (const auto& t : timers) {
        EXPECT_EQ(t.timer->interval(), t.period);
        EXPECT_TRUE(t.timer->isSingleShot());
        EXPECT_EQ(t.timer->isActive(), t.running) << t.period;
    }
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
}

// The tutor closes the start window first, so the command has to build a new one instead of
// raising the old. That w is null also explains the separate pointer below.
TEST_F(StartWindow, FileNewBringsAFreshStartWindow)
{
    openStart();
    w->pbTutor->click();
    settle();
    ASSERT_TRUE(w.isNull()) << "the tutor closes the start window";
    EXPECT_EQ(WindowList::front(), winCurveArea::instance());

    shell.newKayakDesign();
    QApplication::processEvents();
    winBegin* again = winBegin::instance();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(WindowList::front(), again);
    EXPECT_TRUE(again->rbAve->isChecked());
    EXPECT_FALSE(again->pbNew->isEnabled());
}

TEST_F(StartWindow, HintsFollowTheImperialPreference)
{
    // 0 shows no hints, 1 feet and inches, 2 feet with a decimal: 500 cm / 30.48 = 16.4. Weights
    // read the same under 1 and 2.
    const struct {
        int imperial;
        const char* length;
        const char* paddler;
        const char* displacement;
    } cases[] = {{0, "", "", ""}, {1, "16' 5\"", "198 lbs", "243 lbs"}, {2, "16.4'", "198 lbs", "243 lbs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imperial);
        openStart(c.imperial);
        EXPECT_EQ(w->lzLengthImp->text(), QLatin1String(c.length));
        EXPECT_EQ(w->stPaddlerWtImp->text(), QLatin1String(c.paddler));
        EXPECT_EQ(w->stDisplacementImp->text(), QLatin1String(c.displacement));
        // Closed before the next round, so that a new window is built under the next preference.
        closeAllWindows();
    }
}

TEST_F(StartWindow, TypedNumbersAreClampedAndSetTheirSteppers)
{
    openStart();
    // The rows build on one another: the emptied length shows 999 because the row before left it
    // there. Lengths stop at 999, the displacement keeps to 5 to 2550, and the kayak weight stops
    // at 90.
    const struct {
        QLineEdit* field;
        const char* typed;
        const char* shown;
    // Emptied, a field shows what it held.
    } cases[] = {{w->tfLength, "1200", "999"}, {w->tfLength, "", "999"},      {w->tfLength, "450", "450"},
                 {w->tfDisplacement, "3", "5"}, {w->tfDisplacement, "9999", "2550"}, {w->tfKayakWt, "95", "90"}};
    for (const auto& c : cases) {
        typeInto(c.field, QLatin1String(c.typed));
        EXPECT_EQ(c.field->text(), QLatin1String(c.shown)) << c.typed;
    }
    // The length is typed in centimetres but held in millimetres, by the field and by its stepper:
    // 450 becomes 4500.
    EXPECT_EQ(w->tfLength->Value, 4500);
    EXPECT_EQ(w->udaLen->value(), 4500);
    // 450 cm is 177.17 inches, which is 14 feet and 9.17 inches.
    EXPECT_EQ(w->lzLengthImp->text(), QStringLiteral("14' 9\""));
    // The displacement is held in thousandths of the kilograms shown. Its upper limit is not a
    // whole kilogram, so the field shows 2550, and the stepper holds 2550, while the value is
    // 2550330.
    EXPECT_EQ(w->tfDisplacement->value, 2550330);
    EXPECT_EQ(w->udaDisplace->value(), 2550);
    EXPECT_EQ(w->udaKayakWt->value(), 90);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartWindow, AddPutsTheWeightsIntoTheDisplacement)
{
    openStart();
    // 90 + 20 + 10 = 120 replaces the 110 the field opened with. The hint follows: 120 kg is 264.6
    // lbs, shown as 265.
    w->pbAddWt->click();
    EXPECT_EQ(w->tfDisplacement->text(), QStringLiteral("120"));
    EXPECT_EQ(w->tfDisplacement->value, 120000);
    EXPECT_EQ(w->udaDisplace->value(), 120);
    EXPECT_EQ(w->stDisplacementImp->text(), QStringLiteral("265 lbs"));

    // The casts give the braced list a single element type, which the loop needs.
    for (QLineEdit* weight : {static_cast<QLineEdit*>(w->tfPaddlerWt), static_cast<QLineEdit*>(w->tfKayakWt),
                              static_cast<QLineEdit*>(w->tfGearWt)})
        typeInto(weight, QStringLiteral("0"));
    EXPECT_EQ(w->stPaddlerWtImp->text(), QStringLiteral("0 lbs"));
    w->pbAddWt->click();
    // The weights may be 0, but their sum goes through the displacement's own limits and comes out
    // as the lowest value, 5.
    EXPECT_EQ(w->tfDisplacement->text(), QStringLiteral("5"));
    EXPECT_EQ(w->udaDisplace->value(), 5);
}

TEST_F(StartWindow, SteppersCommitTheTypedValueFirstAndStepByTheModifiers)
{
    openStart();
    // Typed without leaving the field, so the stepper still stands at 90 when the arrow is
    // pressed. Stepping from that would give 91 and lose the 80.
    w->tfPaddlerWt->setFocus();
    w->tfPaddlerWt->selectAll();
    QTest::keyClicks(w->tfPaddlerWt, QStringLiteral("80"));
    // Still being typed: the arrow commits it before it steps.
    press(w->udaPaddlerWt->upButton());
    EXPECT_EQ(w->tfPaddlerWt->text(), QStringLiteral("81"));
    press(w->udaPaddlerWt->upButton(), Qt::ShiftModifier);
    // With Shift a weight goes to the next multiple of 5, so 81 becomes 85 and not 86.
    EXPECT_EQ(w->tfPaddlerWt->text(), QStringLiteral("85"));
    // Back to 81, from where the next multiple of ten, 90, differs from ten more, 91.
    typeInto(w->tfPaddlerWt, QStringLiteral("81"));
    press(w->udaPaddlerWt->upButton(), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->tfPaddlerWt->text(), QStringLiteral("90"));
    typeInto(w->tfPaddlerWt, QStringLiteral("91"));
    press(w->udaPaddlerWt->upButton(), Qt::ShiftModifier);
    EXPECT_EQ(w->tfPaddlerWt->text(), QStringLiteral("95"));
    EXPECT_EQ(w->stPaddlerWtImp->text(), QStringLiteral("209 lbs"));

    // The length adds its step and does not go to a multiple: 5000 + 200 mm.
    press(w->udaLen->upButton(), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->tfLength->Value, 5200);
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("520"));
}

// The length arrows step from the 500 cm the window opens with: 1 cm a
// click, 10 cm with Shift, 20 cm with Shift and Control, either way.
TEST_F(StartWindow, TheLengthArrowsStepOneTenAndTwentyCentimetres)
{
    openStart();
    const Qt::KeyboardModifiers shiftControl = Qt::ShiftModifier | Qt::ControlModifier;
    const struct {
        bool up;
        Qt::KeyboardModifiers modifiers;
        int mm;
        const char* shown;
    } presses[] = {
        {true, Qt::NoModifier, 5000 + 10, "501"},  {false, Qt::NoModifier, 5000, "500"},
        {false, Qt::NoModifier, 5000 - 10, "499"}, {true, Qt::ShiftModifier, 4990 + 100, "509"},
        {false, Qt::ShiftModifier, 4990, "499"},   {false, Qt::ShiftModifier, 4990 - 100, "489"},
        {true, shiftControl, 4890 + 200, "509"},   {false, shiftControl, 4890, "489"},
    };
    // Each press starts from where the one before ended. Shift at 499 gives 509, which shows that
    // 10 cm are added and the length is not rounded to 500 or 510.
    for (const auto& p : presses) {
        press(p.up ? w->udaLen->upButton() : w->udaLen->downButton(), p.modifiers);
        EXPECT_EQ(w->tfLength->Value, p.mm) << p.shown;
        EXPECT_EQ(w->tfLength->text(), QLatin1String(p.shown));
        EXPECT_EQ(w->udaLen->value(), p.mm) << p.shown;
    }
}

TEST_F(StartWindow, NameRulesCleanTheNameAndGateCreate)
{
    openStart();
    // What precedes the first letter goes, so "12_Sea Wolf" starts at the S. Hyphens are dropped
    // and repeated separators become one; where a space and an underscore meet, the later one
    // stays, as in "A_ B" to "A B". A single trailing space is kept.
    const struct {
        const char* left;
        const char* cleaned;
    } cases[] = {{"12_Sea Wolf", "Sea Wolf"}, {"Sea  Wolf", "Sea Wolf"}, {"Sea__Wolf", "Sea_Wolf"},
                 {"Sea-Wolf", "SeaWolf"},     {"A_ B", "A B"},           {"A _B", "A_B"},
                 {"Sea Wolf ", "Sea Wolf "}};
    for (const auto& c : cases) {
        leaveWith(w->efName, QLatin1String(c.left));
        EXPECT_EQ(w->efName->text(), QLatin1String(c.cleaned)) << c.left;
    }
    EXPECT_TRUE(w->pbNew->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The reserved name is recognised in whatever case it is typed. The field is emptied, which
    // disables Create.
    leaveWith(w->efName, QStringLiteral("razivEVOZA"));
    EXPECT_EQ(w->efName->text(), QString());
    EXPECT_FALSE(w->pbNew->isEnabled());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design.")});

    // Keys typed into the empty field.
    const struct {
        Qt::Key key;
        char text;
        const char* message;
    } firstKeys[] = {{Qt::Key_5, '5', "The name has to start with an letter not a number."},
                     {Qt::Key_Space, ' ', "The name has to start with an letter not a space."},
                     {Qt::Key_Underscore, '_', "The name has to start with an letter"}};
    w->efName->setFocus();
    // A first character that is not a letter is held back with a message that depends on its kind,
    // and the field stays empty for the next key.
    for (const auto& k : firstKeys) {
        dialogs.messages.clear();
        QTest::keyClick(w->efName, k.text);
        EXPECT_EQ(w->efName->text(), QString());
        EXPECT_EQ(dialogs.messages, QStringList{QLatin1String(k.message)});
    }
    dialogs.messages.clear();
    // A digit is accepted after a letter. The hyphen is dropped without a message, as the single
    // message expected further down confirms.
    QTest::keyClicks(w->efName, QStringLiteral("A5-"));
    EXPECT_EQ(w->efName->text(), QStringLiteral("A5"));

    // 17 more letters after "A5" make 19. The last one is refused, which gives one message and one
    // beep.
    QTest::keyClicks(w->efName, QStringLiteral("bcdefghijklmnopqr"));
    EXPECT_EQ(w->efName->text().size(), 18);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Only allowed up to 18 characters for a name")});
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(w->pbNew->isEnabled());
    w->efName->clear();
    EXPECT_FALSE(w->pbNew->isEnabled());
}

TEST_F(StartWindow, CreateMakesTheNewDesignAndShowsItsProfile)
{
    openStart();
    w->efName->setFocus();
    // The typed letters alone enable Create, before the field is left. That matters because
    // click() does nothing on a disabled button.
    QTest::keyClicks(w->efName, QStringLiteral("Sea Wolf"));
    // Create with the name still being typed: the clean-up runs first.
    w->pbNew->click();
    settle();

    const Str1Int1Array& s = core->coreNow_Int;
    // The name arrives in the core already cleaned, and the 500 cm of the form arrive as 5000 mm.
    EXPECT_EQ(core->coreNow_Str.get2(0), QStringLiteral("Sea Wolf"));
    EXPECT_EQ(s.get2(WriteReadCore::iLength), 5000);
    EXPECT_EQ(s.get2(WriteReadCore::iEnter), 250);
    EXPECT_EQ(s.get2(WriteReadCore::iLeave), 4920);
    EXPECT_EQ(s.get2(11), 590);
    EXPECT_EQ(s.get2(31), 110);
    EXPECT_TRUE(w.isNull()) << "the start window closes";
    EXPECT_EQ(WindowList::front(), winSideview::instance());
    EXPECT_EQ(winSideview::instance()->windowTitle(), QStringLiteral("Sea Wolf: Sideview"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A tandem's weights on a 500 cm hull of average width ask for a rocker
// deeper than any design file holds: the design is not made, so no save can
// write a file that would not open again, and the window says which
// displacements such a hull carries.
TEST_F(StartWindow, CreateRefusesADesignThatWouldNotOpenAgainAndSaysWhatTheHullCarries)
{
    openStart();
    // Remembered so that the case can show the refusal left the open design alone; the name is
    // compared for the same reason.
    const int lengthBefore = length();
    w->efName->setFocus();
    QTest::keyClicks(w->efName, QStringLiteral("Tandem"));
    typeInto(w->tfPaddlerWt, QStringLiteral("340"));
    typeInto(w->tfKayakWt, QStringLiteral("90"));
    typeInto(w->tfGearWt, QStringLiteral("200"));
    w->pbAddWt->click();
    // 340 + 90 + 200 = 630 kg, above the 475 kg the message gives as the most for this hull. An
    // assertion, since the refusal below rests on this load.
    ASSERT_EQ(w->tfDisplacement->text(), QStringLiteral("630"));
    dialogs.messages.clear();

    w->pbNew->click();
    settle();

    // The message gives two ranges: between 14 and 19 kg, as above 475, this hull cannot be made
    // either.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The new design would have a rocker depth of 67 cm; the program works with "
                                         "1 cm to 50 cm. An average design 500 cm long carries 10 to 14 and 19 to "
                                         "475 kg.")});
    EXPECT_FALSE(w.isNull()) << "the start window stays for another try";
    EXPECT_EQ(length(), lengthBefore);
    EXPECT_NE(core->coreNow_Str.get2(0), QStringLiteral("Tandem"));
}

// A light load in a wide 500 cm hull: the shallowest rocker, 10 mm, under a
// waterline 610 mm wide gives a box of 6100 mm², and the greatest section
// that carries 20 kg (about 7800 mm²) is larger than its box, a midship
// section coefficient above 1. The design is not made, the refusal names
// the section and its box, and the window stays.
TEST_F(StartWindow, CreateRefusesADesignWhoseGreatestSectionOverfillsItsBox)
{
    openStart();
    const int lengthBefore = length();
    w->efName->setFocus();
    QTest::keyClicks(w->efName, QStringLiteral("Wide"));
    QTest::mouseClick(w->rbFat, Qt::LeftButton);
    // The displacement is typed directly, so the weights, still 120 kg together, do not count
    // here.
    typeInto(w->tfDisplacement, QStringLiteral("20"));
    ASSERT_TRUE(w->rbFat->isChecked());
    ASSERT_EQ(w->tfDisplacement->text(), QStringLiteral("20"));
    dialogs.messages.clear();

    w->pbNew->click();
    settle();

    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QStringLiteral("|")).toStdString();
    const QString& refusal = dialogs.messages[0];
    // The station and the exact coefficient are left open. The text is compared up to "station "
    // and up to the "1." of the coefficient, which is about 7800 / 6100 = 1.28.
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The new design cannot be made. The design's greatest section, at "
                                                  "station ")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("more than its waterline beam (61 cm) times its draft (1 cm): a "
                                                "midship section coefficient of 1.")))
        << refusal.toStdString();
    EXPECT_FALSE(w.isNull()) << "the start window stays for another try";
    EXPECT_EQ(length(), lengthBefore);
    EXPECT_NE(core->coreNow_Str.get2(0), QStringLiteral("Wide"));
}

TEST_F(StartWindow, CreateRefusesTheReservedNameAndAnEmptyOne)
{
    openStart();
    const int lengthBefore = length();
    w->efName->setFocus();
    // Set while the field keeps the focus, so the clean-up has not run when Create is clicked.
    // Create runs it, which refuses and empties the name, then finds no name and says so: two
    // messages from one click, with the focus back in the field.
    w->efName->setText(QStringLiteral("RazivEvoza"));
    w->pbNew->click();
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design."),
                           QStringLiteral("Need to provide a name for your design")}));
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(length(), lengthBefore);
    EXPECT_TRUE(w->efName->hasFocus());
}

// The tutor opens the design whose name the name field refuses, and leads to the curve of areas,
// not to the side view that a created or opened design shows.
TEST_F(StartWindow, TutorShowsTheCurveOfAreas)
{
    openStart();
    w->pbTutor->click();
    settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(WindowList::front(), winCurveArea::instance());
    EXPECT_EQ(app.designName(), QStringLiteral("RazivEvoza"));
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::CurveArea);
}

TEST_F(StartWindow, AnOpenDialogWithoutADesignKeepsTheStartWindow)
{
    openStart();
    // None of these four outcomes of the dialog brings a design. The loop uses one window
    // throughout, so it also shows that the button works again after such an outcome.
    for (const int result : {1, 2, 3, 4}) {
        core->openResult = result;
        w->pbOpenDesign->click();
        QApplication::processEvents();
        EXPECT_FALSE(w.isNull()) << result;
        EXPECT_TRUE(w->pbOpenDesign->isEnabled());
    }
    // With 0 the dialog delivers a design, and the start window gives way to the side view.
    core->openResult = 0;
    w->pbOpenDesign->click();
    settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(WindowList::front(), winSideview::instance());
    EXPECT_EQ(app.designName(), QStringLiteral("Petrel"));
}
