#include "windows/widgets/TweakWindow.h"
#include "support/DesignWriteFixture.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winConstraint.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include "app/App.h"
#include "app/widgets/WindowDrive.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a window shows, control by control, found by walking its children:
// the rows and the selected row of each pop-up, each field's and label's text,
// each slider's range and value, each button's check, and which controls
// tell the window of a change. The colour squares are kept apart.
struct Shown {
    QMap<QString, QString> controls;
    QMap<QString, QColor> colours;
};

QString nameOf(const QWidget* child, int index)
{
    const QString name = child->objectName();
    return QString::number(index) + QLatin1Char(' ') + QLatin1String(child->metaObject()->className())
           + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

Shown shownBy(const QWidget* window)
{
    Shown shown;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (int i = 0; i < children.size(); ++i) {
        const QWidget* child = children[i];
        const QString name = nameOf(child, i);
        QString state = QStringLiteral("%1 %2").arg(child->isEnabled()).arg(child->isVisibleTo(window));
        if (const auto* square = qobject_cast<const squColor*>(child)) {
            shown.colours.insert(name, square->myColor);
            continue;
        }
        if (const auto* popUp = qobject_cast<const QComboBox*>(child)) {
            QStringList rows;
            for (int r = 0; r < popUp->count(); ++r)
                rows.append(popUp->itemText(r));
            state += QStringLiteral(" rows ") + rows.join(QLatin1Char('|'))
                     + QStringLiteral(" at %1").arg(popUp->currentIndex());
        }
        if (const auto* popUp = qobject_cast<const NoChangePopUp*>(child))
            state += QStringLiteral(" armed %1").arg(popUp->respondToChange);
        if (const auto* slider = qobject_cast<const QAbstractSlider*>(child))
            state += QStringLiteral(" %1..%2 at %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value());
        if (const auto* slider = qobject_cast<const NoChangeSlider*>(child))
            state += QStringLiteral(" armed %1").arg(slider->respondToChange);
        if (const auto* field = qobject_cast<const QLineEdit*>(child))
            state += QStringLiteral(" text ") + field->text();
        if (const auto* label = qobject_cast<const QLabel*>(child); label && label->isVisibleTo(window))
            state += QStringLiteral(" text ") + label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            state += QStringLiteral(" checked %1").arg(button->isChecked());
        shown.controls.insert(name, state);
    }
    return shown;
}

// The controls that differ between two showings, each with both states.
QStringList differences(const QMap<QString, QString>& fresh, const QMap<QString, QString>& again)
{
    QStringList lines;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        const QString other = again.value(it.key(), QStringLiteral("(missing)"));
        if (other != it.value())
            lines.append(it.key() + QStringLiteral(": fresh ") + it.value() + QStringLiteral(" / again ") + other);
    }
    return lines;
}

// A user's hand on the window's own settings: a box or button clicked,
// arrows pressed (a field is typed and left as every window test types it).
void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void stepUp(UpDownArrows* arrows, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
}

// What a user sets in each window that is not the design: the station, the
// ruler, the chosen deck or tweak point, the drawn range of sections, the
// locator's view and the display switches.
void crossSectionOwn(ShellWindow* window)
{
    auto* w = static_cast<winCrossX*>(window);
    WindowDrive::type(w, w->efStart, QStringLiteral("100"));
    WindowDrive::type(w, w->efStop, QStringLiteral("300"));
    WindowDrive::type(w, w->efInterval, QStringLiteral("20"));
    WindowDrive::type(w, w->tfLocation, QStringLiteral("250"));
    click(w->ArbSideLoc);
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{w->cbSeam, w->cbHex, w->cbWater, w->cbDeck,
                                                                         w->cbShowLocation})
        click(box);
}

void planViewOwn(ShellWindow* window)
{
    auto* w = static_cast<winBirdview*>(window);
    WindowDrive::type(w, w->tfLocation, QStringLiteral("250"));
    click(w->cbRuler);
    WindowDrive::type(w, w->tfRuler, QStringLiteral("42"));
}

void curveOfAreasOwn(ShellWindow* window)
{
    auto* w = static_cast<winCurveArea*>(window);
    WindowDrive::type(w, w->tfLocation, QStringLiteral("250"));
    click(w->cbLimit);
}

void profileOwn(ShellWindow* window)
{
    auto* w = static_cast<winSideview*>(window);
    WindowDrive::type(w, w->tfLocation, QStringLiteral("250"));
    click(w->cbRuler);
    WindowDrive::type(w, w->tfRuler, QStringLiteral("42"));
    stepUp(w->udaChosenPoint, 2);
}

void constraintOwn(ShellWindow* window)
{
    auto* w = static_cast<winConstraint*>(window);
    w->slLocation->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->slLocation, Qt::Key_Right);
    click(w->rbSideLoc);
}

// The tweak is put in use (a change of the design), then a point chosen.
void tweakOwn(ShellWindow* window, QCheckBox* inUse)
{
    auto* w = static_cast<TweakWindow*>(window);
    WindowDrive::type(w, w->tfLocation, QStringLiteral("250"));
    if (!inUse->isChecked())
        click(inUse);
    stepUp(w->udaChosenPoint, 2);
}

struct DesignWindow {
    const char* name;
    // The window the design window is opened over.
    int over;
    std::function<ShellWindow*()> instance;
    std::function<void(ShellWindow*)> setOwn;
};

void PrintTo(const DesignWindow& window, std::ostream* out)
{
    *out << window.name;
}

const DesignWindow designWindows[] = {
    {"plan view", WindowManager::CurveArea, [] { return winBirdview::instance(); }, planViewOwn},
    {"curve of areas", WindowManager::Birdview, [] { return winCurveArea::instance(); }, curveOfAreasOwn},
    {"profile", WindowManager::CurveArea, [] { return winSideview::instance(); }, profileOwn},
    {"cross section", WindowManager::CurveArea, [] { return winCrossX::instance(); }, crossSectionOwn},
    {"constraint window", WindowManager::CurveArea, [] { return winConstraint::instance(); }, constraintOwn},
    {"rocker tweak", WindowManager::Sideview, [] { return winTweakRocker::instance(); },
     [](ShellWindow* w) { tweakOwn(w, static_cast<winTweakRocker*>(w)->cbTwkRockerOn); }},
    {"seam-width tweak", WindowManager::Birdview, [] { return winTweakSmWth::instance(); },
     [](ShellWindow* w) { tweakOwn(w, static_cast<winTweakSmWth*>(w)->cbTwkSmWthOn); }},
};

class ShownAgain : public ::testing::TestWithParam<DesignWindow> {
protected:
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    QPointer<ShellWindow> w;
    squColor::Picker kept = squColor::colorPicker();
    const QColor picked = QColor(12, 200, 34);

    ShownAgain()
    {
        k.defaultKayak(fixtureWrite());
        k.SV->BezDeckUpdate(fixtureWrite());
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        squColor::colorPicker() = [this](const QColor&, const QString&) { return std::optional<QColor>(picked); };
    }

    ~ShownAgain() override
    {
        close();
        squColor::colorPicker() = kept;
    }

    void close()
    {
        if (w)
            w->close();
        delete w.data();
    }

    // Opens the window and lets its opening timers (the arming of the
    // station slider, the first refresh) run out, their time passed at once.
    void open()
    {
        app.WM->NewWindowIs(GetParam().over);
        w = GetParam().instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        WindowDrive::passTime(800);
    }
};

// Shown the design again twice, a window shows what it showed before (the
// design, with the user's colour picks, what they drew and what they set in
// the window itself: the station, the ruler, the chosen point, the range of
// sections, the switches), its controls armed as they were, and keeps the
// colours the user picked; every pop-up and station slider still edits.
TEST_P(ShownAgain, ShowsTheDesignAgainAndKeepsTheWindowsOwnSettingsPicksAndArming)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const Shown fresh = shownBy(w);
    ASSERT_FALSE(fresh.controls.isEmpty());

    // The user picks a colour in every square that can be seen.
    QMap<QString, QColor> expectedColours = fresh.colours;
    const QList<QWidget*> children = w->findChildren<QWidget*>();
    for (int i = 0; i < children.size(); ++i) {
        auto* square = qobject_cast<squColor*>(children[i]);
        if (!square || !square->isVisibleTo(w))
            continue;
        QTest::mouseClick(square, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
        expectedColours[nameOf(square, i)] = picked;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBy(w).colours == expectedColours; }, 60000))
        << GetParam().name << ": the picks did not take";
    // A pick also draws its element, which may tick the element's box.
    ASSERT_NO_FATAL_FAILURE(GetParam().setOwn(w));
    WindowDrive::passTime(800);
    const Shown picks = shownBy(w);
    EXPECT_EQ(picks.controls.keys(), fresh.controls.keys());
    EXPECT_NE(differences(fresh.controls, picks.controls), QStringList())
        << GetParam().name << ": the window's own settings did not take";

    w->showDesignAgain();
    w->showDesignAgain();
    WindowDrive::passTime(800);
    const Shown again = shownBy(w);
    EXPECT_EQ(differences(picks.controls, again.controls), QStringList()) << GetParam().name;
    EXPECT_EQ(again.colours, expectedColours) << GetParam().name << ": a picked colour went back";

    // Every visible pop-up and station slider that edits after a fresh
    // opening edits still: a step tells the window.
    const QList<QWidget*> after = w->findChildren<QWidget*>();
    for (QWidget* child : after) {
        if (!child->isVisibleTo(w) || !child->isEnabled())
            continue;
        if (auto* popUp = qobject_cast<NoChangePopUp*>(child); popUp && popUp->respondToChange) {
            QSignalSpy told(popUp, &NoChangePopUp::TellWindowChange);
            const int was = popUp->currentIndex();
            popUp->setFocus();
            QTest::keyClick(popUp, was + 1 < popUp->count() ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_EQ(told.count(), 1) << GetParam().name << ": " << popUp->objectName().toStdString();
            QTest::keyClick(popUp, was + 1 < popUp->count() ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_EQ(popUp->currentIndex(), was);
        }
        if (auto* slider = qobject_cast<NoChangeSlider*>(child); slider && slider->respondToChange) {
            QSignalSpy told(slider, &NoChangeSlider::TellWindowValueChanged);
            slider->setFocus();
            QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
            EXPECT_EQ(told.count(), 1) << GetParam().name << ": " << slider->objectName().toStdString();
        }
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, ShownAgain, ::testing::ValuesIn(designWindows),
                         [](const ::testing::TestParamInfo<DesignWindow>& info) {
                             QString name = QLatin1String(info.param.name);
                             name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

}  // namespace
