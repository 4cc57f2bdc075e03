// A press made while another field of the window is still being typed in
// (no Tab) is taken once, as made: the field commits first, the box its
// commit brings comes after the press has acted and never takes the press's
// release, so one click on an arrow is one step and a button is clicked
// once. A press that comes with no mouse (a click by the program, the
// accessibility "press", a shortcut) commits the field first too. After a
// refused commit a button that only shows the design still acts; one that
// changes the design does not. The program's own boxes block in their own
// loop until a user answers them; the user lets go of the mouse 120 ms
// after pressing it, whatever box came up meanwhile.

#include "ProgramBoxes.h"
#include "TutorShell.h"

#include "analysis/widgets/winKaper.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A value typed into a field of the plan view or else the curve of areas,
// before an arrow is pressed.
struct TypedCase {
    const char* name;
    bool planView;
    const char* typed;
};

using W = WriteReadCore;

const QString Undone = QStringLiteral("The change was undone.");

// The time a user takes to answer a box.
constexpr int answerMs = 150;


class PressWhileTyped : public ::testing::Test, protected TutorShell {
protected:
    winCurveArea& curveOfAreas()
    {
        app.WM->NewWindowIs(WindowManager::Birdview);
        QWidget* w = drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea);
        EXPECT_NE(w, nullptr);
        return *static_cast<winCurveArea*>(w);
    }

    winSideview& profile()
    {
        app.WM->NewWindowIs(WindowManager::CurveArea);
        QWidget* w = drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview);
        EXPECT_NE(w, nullptr);
        return *static_cast<winSideview*>(w);
    }

    const Str1Int1Array& held() { return k.kayakCore->coreNow_Int; }

    // The arrows of every arrows control the window shows, in the order of
    // its children.
    static QList<QToolButton*> arrowsOf(QWidget* window)
    {
        QList<QToolButton*> arrows;
        for (UpDownArrows* control : window->findChildren<UpDownArrows*>()) {
            if (control->isVisible() && control->isEnabled())
                arrows << control->upButton() << control->downButton();
        }
        return arrows;
    }
};

// One click on an arrow while another field is typed with a value whose
// commit brings a notice: the arrow steps once, and the boxes are those the
// same commit and step bring, in the same order, when the field is left
// with Tab first.
TEST_F(PressWhileTyped, OneClickOnAnArrowIsOneStep)
{
    const TypedCase cases[] = {
        {"plan view, Stern 36 typed, Mid-Stern down", true, "36"},
        {"curve of areas, Length 999 typed, Mid-Stern down", false, "999"},
    };
    for (const TypedCase& c : cases) {
        QStringList shownWithTab;
        for (const bool tabFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (tabFirst ? ", Tab first" : ", no Tab"));
            DesignRoundTrip::makeTutorStart(k);
            QWidget* window = nullptr;
            QLineEdit* field = nullptr;
            LimitedArrowStepper* arrows = nullptr;
            int index = 0;
            if (c.planView) {
                winBirdview& w = openPlanView();
                window = &w;
                field = w.tfPs;
                arrows = w.laPms;
                index = W::iSeamWth_mS;
            } else {
                winCurveArea& w = curveOfAreas();
                window = &w;
                field = w.tfLength;
                arrows = w.laAms;
                index = W::iCA_mS;
            }
            ProgramBoxes boxes(dialogs, answerMs);
            const int before = arrows->value();
            const qsizetype boxesBefore = dialogs.boxes.size();
            WindowDrive::typeAndStay(window, field, QLatin1String(c.typed));
            if (tabFirst) {
                QTest::keyClick(field, Qt::Key_Tab);
                boxes.settle();
            }
            const qsizetype boxesOfTheCommit = dialogs.boxes.size() - boxesBefore;
            ProgramBoxes::click(arrows->downButton());
            boxes.settle();
            EXPECT_FALSE(arrows->downButton()->isDown()) << "the arrow stayed down";
            EXPECT_EQ(arrows->value(), before - 1) << "one click, one step";
            EXPECT_EQ(held().get2(index), before - 1) << "one click, one step";
            const QStringList shown = dialogs.texts(boxesBefore);
            if (tabFirst) {
                EXPECT_GE(boxesOfTheCommit, 1) << "the typed value brings a notice";
                shownWithTab = shown;
            } else {
                EXPECT_EQ(boxesOfTheCommit, 0) << "a box came before the press";
                EXPECT_EQ(shown, shownWithTab) << "the boxes of the commit and the step, each once";
            }
            EXPECT_FALSE(boxes.anyUp());
            DesignRoundTrip::closeAllWindows();
            log.forget();
        }
    }
}

// Every arrow of the plan view and the curve of areas, pressed while a
// field is typed with a value whose commit brings a notice (Stern 37, Length
// 999): the accessibility "press" tells the boxes the mouse tells, the
// commit's and the step's, and leaves the design as the mouse leaves it.
TEST_F(PressWhileTyped, AnAccessibilityPressOnAnArrowTellsWhatTheMouseTells)
{
    struct Outcome {
        QStringList shown;
        W::CopyParts design;
    };
    for (const bool planView : {true, false}) {
        // One press of the arrow `which` (the up arrow of the control
        // `control`, or its down arrow) on the tutor, by the way given.
        const auto pressed = [&](int which, const std::function<void(QAbstractButton*)>& press) {
            DesignRoundTrip::makeTutorStart(k);
            QWidget* window = planView ? static_cast<QWidget*>(&openPlanView()) : &curveOfAreas();
            QLineEdit* field = planView ? static_cast<QLineEdit*>(static_cast<winBirdview*>(window)->tfPs)
                                        : static_cast<winCurveArea*>(window)->tfLength;
            const QList<QToolButton*> arrows = arrowsOf(window);
            EXPECT_LT(which, arrows.size());
            ProgramBoxes boxes(dialogs, answerMs);
            const qsizetype boxesBefore = dialogs.boxes.size();
            WindowDrive::typeAndStay(window, field, QLatin1String(planView ? "37" : "999"));
            press(arrows.value(which));
            boxes.settle();
            EXPECT_FALSE(boxes.anyUp());
            Outcome outcome{dialogs.texts(boxesBefore), k.kayakCore->keepNow()};
            DesignRoundTrip::closeAllWindows();
            log.forget();
            return outcome;
        };
        DesignRoundTrip::makeTutorStart(k);
        const qsizetype count = arrowsOf(planView ? static_cast<QWidget*>(&openPlanView()) : &curveOfAreas()).size();
        DesignRoundTrip::closeAllWindows();
        EXPECT_GE(count, planView ? 16 : 10) << "the window's arrows";
        for (int which = 0; which < count; ++which) {
            SCOPED_TRACE(std::string(planView ? "plan view" : "curve of areas") + ", arrow " + std::to_string(which));
            const Outcome byMouse = pressed(which, [](QAbstractButton* b) { ProgramBoxes::click(b); });
            const Outcome byAccessibility = pressed(which, WindowDrive::accessibilityPress);
            ASSERT_FALSE(byMouse.shown.isEmpty()) << "the commit's notice";
            EXPECT_EQ(byAccessibility.shown.join(QLatin1Char('\n')).toStdString(),
                      byMouse.shown.join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(DesignRoundTrip::differences(byAccessibility.design, byMouse.design),
                      std::vector<std::string>{});
        }
    }
}

// One press of an arrow, which takes no focus, while a field is typed with
// a value its window keeps without a word: the field commits and keeps the
// focus, so the next key the user types, as the platform delivers it to the
// window, goes on in the field.
TEST_F(PressWhileTyped, APressOnAnArrowLeavesTheFocusInTheTypedField)
{
    const struct {
        const char* name;
        std::function<void(QAbstractButton*)> press;
    } ways[] = {
        {"clicked", [](QAbstractButton* b) { ProgramBoxes::click(b); }},
        {"accessibility press", WindowDrive::accessibilityPress},
    };
    const TypedCase cases[] = {
        {"plan view, Stern 54 typed, Mid-Stern down", true, "54"},
        {"curve of areas, Mid-Stern 87 typed, Stern down", false, "87"},
    };
    for (const auto& way : ways) {
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            DesignRoundTrip::makeTutorStart(k);
            QWidget* window = nullptr;
            QLineEdit* field = nullptr;
            QAbstractButton* arrow = nullptr;
            int index = 0;
            if (c.planView) {
                winBirdview& w = openPlanView();
                window = &w;
                field = w.tfPs;
                arrow = w.laPms->downButton();
                index = W::iSeamWth_S;
            } else {
                winCurveArea& w = curveOfAreas();
                window = &w;
                field = w.efAms;
                arrow = w.laAs->downButton();
                index = W::iCA_mS;
            }
            ProgramBoxes boxes(dialogs, answerMs);
            const qsizetype boxesBefore = dialogs.boxes.size();
            WindowDrive::typeAndStay(window, field, QLatin1String(c.typed));
            way.press(arrow);
            boxes.settle();
            EXPECT_EQ(held().get2(index), QByteArray(c.typed).toInt()) << "the typed value was not committed";
            EXPECT_EQ(dialogs.texts(boxesBefore), QStringList()) << "a box came up";
            ASSERT_TRUE(window->isActiveWindow());
            EXPECT_TRUE(field->hasFocus()) << "the focus left the field";
            QTest::keyClick(window->windowHandle(), Qt::Key_End);
            QTest::keyClick(window->windowHandle(), Qt::Key_5);
            EXPECT_EQ(field->text(), QLatin1String(c.typed) + QLatin1Char('5')) << "the key typed after the press was lost";
            DesignRoundTrip::closeAllWindows();
            log.forget();
        }
    }
}

// A push button pressed while another field is typed with a value whose
// commit brings a notice is clicked once, and is up again after.
TEST_F(PressWhileTyped, AButtonPressedWhileTheCommitBringsANoticeIsClickedOnce)
{
    struct Case {
        const char* name;
        bool planView;
        const char* typed;
        QPushButton* winBirdview::*planButton;
        QPushButton* winCurveArea::*curveButton;
    };
    const Case cases[] = {
        {"plan view, Stern 36, Sideview", true, "36", &winBirdview::pbSideview, nullptr},
        {"plan view, Stern 36, Refresh", true, "36", &winBirdview::pbRefresh, nullptr},
        {"curve of areas, Length 999, Birdview", false, "999", nullptr, &winCurveArea::pbDrawBird},
        {"curve of areas, Length 999, Refresh", false, "999", nullptr, &winCurveArea::pbRefresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::makeTutorStart(k);
        QWidget* window = nullptr;
        QLineEdit* field = nullptr;
        QPushButton* button = nullptr;
        if (c.planView) {
            winBirdview& w = openPlanView();
            window = &w;
            field = w.tfPs;
            button = w.*c.planButton;
        } else {
            winCurveArea& w = curveOfAreas();
            window = &w;
            field = w.tfLength;
            button = w.*c.curveButton;
        }
        ProgramBoxes boxes(dialogs, answerMs);
        const qsizetype boxesBefore = dialogs.boxes.size();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        const QPointer<QPushButton> pressed(button);
        WindowDrive::typeAndStay(window, field, QLatin1String(c.typed));
        ProgramBoxes::click(button);
        boxes.settle();
        EXPECT_GE(dialogs.boxes.size() - boxesBefore, 1) << "the commit's notice";
        EXPECT_EQ(clicks.size(), 1) << "pressed once, clicked once";
        if (pressed) {
            EXPECT_FALSE(pressed->isDown()) << "the button stayed down";
        }
        DesignRoundTrip::closeAllWindows();
        log.forget();
    }
}

// The resistance window's hand entry filled in, 300 typed in Displacement
// and Save pressed without the mouse: the row stored holds 300.
TEST_F(PressWhileTyped, APressWithoutTheMouseCommitsTheFieldFirst)
{
    const struct {
        const char* name;
        std::function<void(QAbstractButton*)> press;
    } ways[] = {
        {"click()", [](QAbstractButton* b) { b->click(); }},
        {"accessibility press", WindowDrive::accessibilityPress},
        {"shortcut",
         [](QAbstractButton* b) {
             QShortcutEvent shortcut(QKeySequence(QStringLiteral("Alt+S")), 0);
             QApplication::sendEvent(b, &shortcut);
         }},
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const QString name = QStringLiteral("Hand%1").arg(++n);
        app.WM->NewWindowIs(WindowManager::CurveArea);
        auto* w = qobject_cast<winKaper*>(drive.openFromMenu(app, "AnalysisKAPER", WindowManager::Kaper));
        ASSERT_NE(w, nullptr);
        ProgramBoxes boxes(dialogs, answerMs);
        log.run(QStringLiteral("name"), [&] {
            w->efName->setFocus();
            QTest::keyClicks(w->efName, name);
            QTest::keyClick(w->efName, Qt::Key_Tab);
        });
        const struct {
            EditField_PosReal* field;
            const char* text;
        } entry[] = {{w->efLWL, "16"}, {w->efEWL, "16"}, {w->efWetSur, "40"}, {w->efDisp, "250"},
                     {w->efBWL, "2"},  {w->efCp, "0.55"}};
        for (const auto& e : entry)
            WindowDrive::type(w, e.field, QLatin1String(e.text));
        ASSERT_TRUE(w->pbSaveManual->isVisible() && w->pbSaveManual->isEnabled()) << "Save is not offered";
        WindowDrive::typeAndStay(w, w->efDisp, QStringLiteral("300"));
        way.press(w->pbSaveManual);
        boxes.settle();
        QSqlQuery q(k.kayakCore->rsqlDB.rsqlDB());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT Disp FROM Kaper WHERE Name = '%1'").arg(name)));
        ASSERT_TRUE(q.next()) << "no row was stored";
        EXPECT_EQ(q.value(0).toInt(), 300000) << "the value typed, 300 lb";
        DesignRoundTrip::closeAllWindows();
        log.forget();
    }
}

// A value the profile cannot keep typed (the rocker bow factor 1), then a
// button pressed: one that only shows the design acts, on the design put
// back; an arrow that would change it steps nothing.
TEST_F(PressWhileTyped, ARefusedCommitTakesOnlyAPressThatActsOnTheDesign)
{
    const struct {
        const char* name;
        std::function<QAbstractButton*(winSideview&)> button;
        bool acts;
    } cases[] = {
        {"Refresh", [](winSideview& w) { return w.pbRefresh; }, true},
        {"Birdview", [](winSideview& w) { return w.pbDrawBird; }, true},
        {"Water", [](winSideview& w) { return w.cbWater; }, true},
        {"Show Location Line", [](winSideview& w) { return w.cbShowLocation; }, true},
        {"Ruler", [](winSideview& w) { return w.cbRuler; }, true},
        {"the rocker bow's up arrow", [](winSideview& w) { return w.laRb->upButton(); }, false},
        {"the rocker bow's down arrow", [](winSideview& w) { return w.laRb->downButton(); }, false},
    };
    // The mouse for every button; the ways with no mouse for the arrows,
    // whose press steps as it begins, and for one push button.
    const struct {
        const char* name;
        std::function<void(QAbstractButton*)> press;
        bool everyButton;
    } ways[] = {
        {"clicked", [](QAbstractButton* b) { ProgramBoxes::click(b); }, true},
        {"click()", [](QAbstractButton* b) { b->click(); }, false},
        {"accessibility press", WindowDrive::accessibilityPress, false},
    };
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            if (!way.everyButton && c.acts && std::string(c.name) != "Refresh")
                continue;
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            DesignRoundTrip::makeTutorStart(k);
            winSideview& w = profile();
            ProgramBoxes boxes(dialogs, answerMs);
            const qsizetype boxesBefore = dialogs.boxes.size();
            const int rocker = held().get2(W::iRock_B);
            const QString rockerShown = w.tfRb->text();
            QAbstractButton* button = c.button(w);
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            const bool checked = button->isChecked();
            WindowDrive::typeAndStay(&w, w.tfRb, QStringLiteral("1"));
            way.press(button);
            boxes.settle();
            const QStringList shown = dialogs.texts(boxesBefore);
            ASSERT_FALSE(shown.filter(Undone).isEmpty()) << "the rocker bow factor 1 was kept";
            EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(held().get2(W::iRock_B), rocker);
            EXPECT_EQ(w.tfRb->text(), rockerShown);
            EXPECT_FALSE(button->isDown()) << "the button stayed down";
            if (c.acts) {
                EXPECT_EQ(clicks.size(), 1) << "a button that only shows the design did not act";
                if (button->isCheckable()) {
                    EXPECT_NE(button->isChecked(), checked);
                }
            } else {
                EXPECT_EQ(w.laRb->value(), rocker) << "the arrow stepped the design put back";
            }
            DesignRoundTrip::closeAllWindows();
            log.forget();
        }
    }
}

}  // namespace
