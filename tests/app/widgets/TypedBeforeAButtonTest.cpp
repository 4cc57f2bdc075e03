// A number still being typed when a button is pressed, in every window the
// menus open: each number field of the window is typed into (no Tab) and a
// button of the window pressed and released 120 ms later, as a user does,
// with the program's boxes, which block until answered. The field commits
// before the button acts: when the press reaches the button (where an arrow
// steps, and before a push button's release runs its handler) the field has
// given up the focus and told its window, and the button is clicked once
// and is up again; after a commit that is refused the design stays as it
// was put back. Where what the button takes can be read, it is the value
// typed: the resistance window's hand entry stores it. And a menu opened
// while a field is typed shows the states of the design the commit left.

#include "MenuWindows.h"
#include "ProgramBoxes.h"
#include "TutorShell.h"

#include "analysis/widgets/winKaper.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/DecimalCmField.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/PositiveNumberField.h"
#include "controls/widgets/WholeUnitField.h"
#include "core/WindowManager.h"
#include "windows/widgets/winPref.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const QString Undone = QStringLiteral("The change was undone.");

// The time a user takes to answer a box.
constexpr int answerMs = 150;

using MenuWindows::fillHandEntry;
using MenuWindows::numberFields;
using MenuWindows::shown;
using MenuWindows::WindowItem;
using MenuWindows::windowItems;

// The design windows, whose fields change the design.
const std::vector<WindowItem>& designWindowItems()
{
    static const std::vector<WindowItem> all(windowItems().begin(), windowItems().begin() + 5);
    return all;
}

// A developer's aid of the rocker tweak window: it reads the rows the
// curve analysis makes, and pressed before Curve Analysis it fails whatever
// was typed.
bool readsTheCurveAnalysis(const QAbstractButton* button)
{
    return qobject_cast<const winTweakRocker*>(button->window()) && button->text() == QStringLiteral("Test Code");
}

// The window's push buttons and tool buttons (the arrows beside the fields
// among them) a user can press.
QList<QAbstractButton*> pressableButtons(QWidget* window)
{
    QList<QAbstractButton*> found;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const bool kind = qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button);
        if (kind && shown(button) && !readsTheCurveAnalysis(button))
            found << button;
    }
    return found;
}

QString where(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(control->metaObject()->className())).arg(at.x()).arg(at.y());
}

QString buttonName(const QAbstractButton* button)
{
    const QString label = !button->text().isEmpty() ? button->text() : button->toolTip();
    return label.isEmpty() ? where(button) : QStringLiteral("\"%1\" %2").arg(label, where(button));
}

// Another value than the field shows: its last digit moved by one (down
// from 5 up, so a value at either end of its range stays inside it), or 12
// in an empty field.
QString anotherValue(const QString& shown)
{
    QString text;
    for (const QChar c : shown) {
        if (c.isDigit() || c == QLatin1Char('.'))
            text += c;
    }
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i].isDigit()) {
            const int digit = text[i].digitValue();
            text[i] = QChar(u'0' + (digit < 5 ? digit + 1 : digit - 1));
            return text;
        }
    }
    return QStringLiteral("12");
}

// What the case numbered `i` types: in turn another value than the field
// shows (whose commit mostly brings nothing), the least a field takes and a
// value past the greatest of most fields, as many of its digits as the
// field takes (whose commits bring a notice that a value was held, a
// refusal, or a report of the solver).
QString typedValue(const QLineEdit* field, qsizetype i)
{
    switch (i % 3) {
    case 0:
        return anotherValue(field->text());
    case 1:
        return QStringLiteral("1");
    default:
        return QStringLiteral("999").left(field->maxLength());
    }
}


// What stood when a press reached the button, before the button's own
// handling of it, and whether the button was clicked.
class PressProbe : public QObject {
public:
    PressProbe(QAbstractButton* button, QLineEdit* field, const ScriptedDialogService& dialogs)
        : field(field)
        , dialogs(dialogs)
        , commits(field, SIGNAL(TellWindowLostFocus()))
    {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this] { ++clicks; });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && ++presses == 1) {
            pressed = true;
            fieldTyped = field && field->isModified();
            commitsAtPress = commits.count();
            boxesAtPress = dialogs.boxes.size();
        }
        return false;
    }

    QPointer<QLineEdit> field;
    const ScriptedDialogService& dialogs;
    QSignalSpy commits;
    bool pressed = false;
    int presses = 0;
    int clicks = 0;
    bool fieldTyped = false;
    qsizetype commitsAtPress = 0;
    qsizetype boxesAtPress = -1;
};

// The values the design holds.
QList<int> heldValues(const Str1Int1Array& values)
{
    QList<int> all;
    for (int i = 0; i < values.size(); ++i)
        all << values.get2(i);
    return all;
}

bool refusedIn(const QList<DialogService::Message>& boxes, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < std::min(to, boxes.size()); ++i) {
        if (boxes[i].text.contains(Undone))
            return true;
    }
    return false;
}

class TypedBeforeAButton : public ::testing::TestWithParam<WindowItem> {
protected:
    // The window in front, opened from its menu when it is not, ready and
    // prepared.
    QWidget* front() { return MenuWindows::front(shell, GetParam()); }

    TutorShell shell;
};

TEST_P(TypedBeforeAButton, TheFieldCommitsBeforeTheButtonActs)
{
    QWidget* window = front();
    ASSERT_NE(window, nullptr);
    const qsizetype fieldCount = numberFields(window).size();
    const qsizetype buttonCount = pressableButtons(window).size();
    if (fieldCount == 0 || buttonCount == 0)
        GTEST_SKIP() << "the window has " << fieldCount << " number fields and " << buttonCount << " buttons";
    // Every field typed before some button, every button pressed after some
    // field, with values whose commits bring boxes and values whose do not.
    const qsizetype cases = std::max(fieldCount, buttonCount);
    for (qsizetype i = 0; i < cases; ++i) {
        window = front();
        ASSERT_NE(window, nullptr);
        const QList<QLineEdit*> fields = numberFields(window);
        const QList<QAbstractButton*> buttons = pressableButtons(window);
        ASSERT_FALSE(fields.isEmpty());
        ASSERT_FALSE(buttons.isEmpty());
        QLineEdit* field = fields[i % fields.size()];
        QAbstractButton* button = buttons[i % buttons.size()];
        const QString typed = typedValue(field, i);
        SCOPED_TRACE(QStringLiteral("%1 typed into %2, then %3 pressed")
                         .arg(typed, where(field), buttonName(button))
                         .toStdString());
        const qsizetype boxesBefore = shell.dialogs.boxes.size();
        const QList<int> designBefore = heldValues(shell.k.kayakCore->coreNow_Int);
        PressProbe probe(button, field, shell.dialogs);
        ProgramBoxes boxes(shell.dialogs, answerMs);
        shell.log.run(QStringLiteral("typed ") + typed, [&] { WindowDrive::typeAndStay(window, field, typed); });
        if (!shown(button)) {
            // Typing took the button away (a gate that waits for the value):
            // there is nothing to press; the field commits on its own.
            shell.log.run(QStringLiteral("Tab"), [&] { QTest::keyClick(field, Qt::Key_Tab); });
            continue;
        }
        QPointer<QWidget> kept(window);
        const QPointer<QAbstractButton> pressed(button);
        shell.log.run(QStringLiteral("pressed ") + buttonName(button), [&] {
            ProgramBoxes::click(button);
            boxes.settle();
        });
        const qsizetype boxesAfter = shell.dialogs.boxes.size();
        ASSERT_TRUE(probe.pressed) << "the press never reached the button";
        EXPECT_EQ(probe.presses, 1);
        EXPECT_FALSE(probe.fieldTyped) << "the field was still being typed in when the button was pressed";
        EXPECT_GE(probe.commitsAtPress, 1) << "the field had not committed when the button was pressed";
        EXPECT_EQ(probe.boxesAtPress, boxesBefore) << "a box came before the press reached the button";
        if (pressed) {
            EXPECT_FALSE(pressed->isDown()) << "the button stayed down";
        }
        if (refusedIn(shell.dialogs.boxes, boxesBefore, boxesAfter)) {
            EXPECT_EQ(heldValues(shell.k.kayakCore->coreNow_Int), designBefore)
                << "the button acted on the design after the field's commit was refused";
        } else {
            EXPECT_EQ(probe.clicks, 1) << "pressed once, clicked once";
        }
        // A window the button closed is opened again for the next case.
        if (kept && kept->isVisible()) {
            if (auto* stable = qobject_cast<winStable*>(kept.data())) {
                EXPECT_TRUE(QTest::qWaitFor([stable] { return !stable->isSweeping(); }, 30000));
            }
            WindowDrive::settle(kept);
        }
    }
}

std::string windowName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TypedBeforeAButton, ::testing::ValuesIn(windowItems()), windowName);

// The resistance window's hand entry: the values typed with Tab, then one
// typed again without it and Save pressed at once. The row stored holds
// the value typed last.
TEST(TypedBeforeAButtonKaper, HandEntrySaveStoresTheValueStillBeingTyped)
{
    const struct {
        // The design's name, of its own in the memory every row shares.
        const char* name;
        EditField_PosReal* winKaper::*field;
        // The text typed last, without a Tab, and the stored column and value
        // (thousandths) it gives.
        const char* typed;
        const char* column;
        int stored;
    } rows[] = {
        {"Retyped", &winKaper::efDisp, "300", "Disp", 300000},
        {"Entry", &winKaper::efLe, "14", "AngB", 14000},
        {"Centre", &winKaper::efLCB, "0.45", "LCB", 450},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TutorShell shell;
        shell.app.WM->NewWindowIs(WindowManager::CurveArea);
        QWidget* opened = shell.drive.openFromMenu(shell.app, "AnalysisKAPER", WindowManager::Kaper);
        ASSERT_NE(opened, nullptr);
        auto* kaper = qobject_cast<winKaper*>(opened);
        ASSERT_NE(kaper, nullptr);
        winKaper& w = *kaper;
        fillHandEntry(shell, w, QLatin1String(row.name));
        EditField_PosReal* field = w.*row.field;
        ProgramBoxes boxes(shell.dialogs, answerMs);
        shell.log.run(QStringLiteral("typed"), [&] { WindowDrive::typeAndStay(&w, field, QLatin1String(row.typed)); });
        ASSERT_TRUE(shown(w.pbSaveManual)) << "Save is not offered";
        shell.log.run(QStringLiteral("Save"), [&] {
            ProgramBoxes::click(w.pbSaveManual);
            boxes.settle();
        });
        WindowDrive::settle(&w);
        EXPECT_TRUE(shell.dialogs.messages.filter(QStringLiteral("out of line")).isEmpty())
            << shell.dialogs.messages.join(QLatin1Char('\n')).toStdString();
        QSqlQuery q(shell.k.kayakCore->rsqlDB.rsqlDB());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM Kaper WHERE Name = '%2'")
                               .arg(QLatin1String(row.column), QLatin1String(row.name))));
        ASSERT_TRUE(q.next()) << "no row was stored";
        EXPECT_EQ(q.value(0).toInt(), row.stored);
    }
}

// A value typed in the profile that the design cannot keep, then Refresh
// pressed: the refusal is told, Refresh shows the design put back, and the
// rocker bow's arrow does not step it.
TEST(TypedBeforeAButtonRefused, ARefusedCommitTakesThePressOfADesignButtonOnly)
{
    for (const bool arrow : {false, true}) {
        SCOPED_TRACE(arrow ? "the rocker bow's up arrow" : "Refresh");
        TutorShell shell;
        shell.app.WM->NewWindowIs(WindowManager::CurveArea);
        ASSERT_NE(shell.drive.openFromMenu(shell.app, "DesignSideview", WindowManager::Sideview), nullptr);
        winSideview& w = *winSideview::instance();
        ProgramBoxes boxes(shell.dialogs, answerMs);
        const int before = shell.k.kayakCore->coreNow_Int.get2(WriteReadCore::iRock_B);
        QAbstractButton* button = arrow ? static_cast<QAbstractButton*>(w.laRb->upButton()) : w.pbRefresh;
        PressProbe probe(button, w.tfRb, shell.dialogs);
        shell.log.run(QStringLiteral("typed 1"), [&] { WindowDrive::typeAndStay(&w, w.tfRb, QStringLiteral("1")); });
        shell.log.run(QStringLiteral("pressed"), [&] {
            ProgramBoxes::click(button);
            boxes.settle();
        });
        ASSERT_FALSE(shell.log.all().filter(Undone).isEmpty()) << "the rocker bow factor 1 was kept";
        EXPECT_EQ(shell.k.kayakCore->coreNow_Int.get2(WriteReadCore::iRock_B), before);
        EXPECT_EQ(w.laRb->value(), before);
        EXPECT_TRUE(probe.pressed);
        EXPECT_EQ(probe.clicks, 1) << "the press did not reach the button";
        EXPECT_FALSE(button->isDown());
    }
}

// A field of each design window typed (no Tab) and the File menu opened by a
// click on its title: Save is offered when the design then differs from the
// one last saved, or the field still holds a value typed that changes the
// design once it commits (the station shown, the sections drawn and a value
// retyped as it stands change nothing).
class TypedBeforeAMenu : public ::testing::TestWithParam<WindowItem> {};

TEST_P(TypedBeforeAMenu, SaveIsOfferedForWhatTheDesignHoldsOnceTheFieldCommits)
{
    TutorShell shell;
    const WindowItem& item = GetParam();
    WriteReadCore& core = *shell.k.kayakCore;
    const auto open = [&]() -> QWidget* {
        if (shell.app.WM->getCurrentWindow() != item.code || !AppShell::windowOfCode(item.code)->isVisible()) {
            shell.app.WM->NewWindowIs(item.code == WindowManager::CurveArea ? WindowManager::Birdview
                                                                             : WindowManager::CurveArea);
            if (!shell.drive.openFromMenu(shell.app, item.item, item.code))
                return nullptr;
        }
        return AppShell::windowOfCode(item.code);
    };
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    const qsizetype count = numberFields(window).size();
    ASSERT_GT(count, 0);
    for (qsizetype i = 0; i < count; ++i) {
        window = open();
        ASSERT_NE(window, nullptr);
        // Nothing unsaved as the field is typed into.
        core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
        core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
        Menu::EnableMenuItems();
        const QList<QLineEdit*> fields = numberFields(window);
        ASSERT_LT(i, fields.size());
        QLineEdit* field = fields[i];
        const QString typed = anotherValue(field->text());
        SCOPED_TRACE(QStringLiteral("%1 typed into %2").arg(typed, where(field)).toStdString());
        shell.log.run(QStringLiteral("typed ") + typed, [&] { WindowDrive::typeAndStay(window, field, typed); });
        auto* bar = window->findChild<Menu*>();
        ASSERT_NE(bar, nullptr);
        auto* file = bar->findChild<QMenu*>(QStringLiteral("UntitledMenu0"));
        ASSERT_NE(file, nullptr);
        shell.log.run(QStringLiteral("File menu"), [&] {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
        });
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 1000)) << "the File menu did not open";
        const bool changed = !core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
        const bool stillTyped = field->hasFocus() && field->text() == typed;
        const bool offered = shell.app.menuItem(QStringLiteral("FileSave"))->isEnabled();
        const qsizetype logged = shell.log.all().size();
        shell.log.run(QStringLiteral("Escape"), [&] { QTest::keyClick(file, Qt::Key_Escape); });
        EXPECT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }, 1000)) << "the File menu stayed open";
        // A field the menu left uncommitted commits now: the design tells
        // whether the value still typed changes it, as Save would commit it.
        if (field && field->hasFocus())
            shell.log.run(QStringLiteral("Tab"), [&] { QTest::keyClick(field, Qt::Key_Tab); });
        WindowDrive::settle(window);
        const bool refused = !shell.log.all().mid(logged).filter(QStringLiteral("The change was undone.")).isEmpty();
        const bool changesOnCommit =
            stillTyped && !core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
        // A value the design refuses as it commits is judged only then. A
        // value still typed is offered as the field reads it: one the
        // window's rules would take back as it commits (a waterline wider
        // than the seam, an area the displacement sets) is offered too, and
        // saving commits it first.
        if (stillTyped && !refused) {
            if (changesOnCommit)
                EXPECT_TRUE(offered) << "Save is not offered for the value still typed";
        } else if (!stillTyped) {
            EXPECT_EQ(offered, changed) << (changed ? "the design changed and Save is not offered"
                                                    : "Save is offered for an unchanged design");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, TypedBeforeAMenu, ::testing::ValuesIn(designWindowItems()), windowName);

}  // namespace
