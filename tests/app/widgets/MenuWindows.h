#pragma once

#include "TutorShell.h"

#include "analysis/widgets/winKaper.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/DecimalCmField.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/PositiveNumberField.h"
#include "controls/widgets/WholeUnitField.h"
#include "core/WindowManager.h"
#include "windows/widgets/winPref.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QList>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <vector>

// The windows the menus open over the tutor, each as a user comes to it,
// and the number fields a user can type into there.
namespace MenuWindows {

struct WindowItem {
    const char* item;
    int code;
};

inline void PrintTo(const WindowItem& window, std::ostream* out)
{
    *out << window.item;
}

// Every window a menu opens that has fields or buttons of its own, the
// design windows first.
inline const std::vector<WindowItem>& windowItems()
{
    static const std::vector<WindowItem> all = {
        {"DesignCurveOfAreas", WindowManager::CurveArea},
        {"DesignBirdview", WindowManager::Birdview},
        {"DesignSideview", WindowManager::Sideview},
        {"DesignCrossX", WindowManager::CrossX},
        {"ToolConstrainCrossSection", WindowManager::Constraint},
        {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet},
        {"ToolParticular", WindowManager::Particular},
        {"ToolWettedSurface", WindowManager::WettedSurface},
        {"VisualizeSlice", WindowManager::Slice},
        {"VisualizeThreeD", WindowManager::ThreeD},
        {"FileOutput", WindowManager::Output},
        {"FilePref", WindowManager::Preferences},
        {"FileNew", WindowManager::Begin},
        {"AnalysisStable", WindowManager::Stable},
        {"AnalysisStableCompare", WindowManager::StableCompare},
        {"AnalysisKAPER", WindowManager::Kaper},
        {"AnalysisCB_VeloCompare", WindowManager::CB_Vel},
        {"AnalysisFrictionCompare", WindowManager::Friction},
        {"TweakRocker", WindowManager::TweakRocker},
        {"TweakBirdSeamline", WindowManager::TweakSmWth},
    };
    return all;
}

inline bool shown(const QWidget* control)
{
    return control->isVisible() && control->isEnabled();
}

// The window's number fields a user can type into, in the order the window
// made them.
inline QList<QLineEdit*> numberFields(QWidget* window)
{
    QList<QLineEdit*> found;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        const bool number = qobject_cast<PositiveNumberField*>(field) || qobject_cast<WholeUnitField*>(field)
                            || qobject_cast<DecimalCmField*>(field);
        if (number && shown(field) && !field->isReadOnly())
            found << field;
    }
    return found;
}

// The resistance window's hand entry as a user makes it: the name and the
// six values it needs, each typed and Tab, so its Save is offered.
inline void fillHandEntry(TutorShell& shell, winKaper& w, const QString& name)
{
    shell.log.run(QStringLiteral("name"), [&] {
        w.efName->setFocus();
        QTest::keyClicks(w.efName, name);
        QTest::keyClick(w.efName, Qt::Key_Tab);
    });
    const struct {
        EditField_PosReal* field;
        const char* text;
    } entry[] = {{w.efLWL, "16"}, {w.efEWL, "16"}, {w.efWetSur, "40"}, {w.efDisp, "250"},
                 {w.efBWL, "2"},  {w.efCp, "0.55"}};
    for (const auto& e : entry)
        shell.log.run(QLatin1String(e.text), [&] { WindowDrive::type(&w, e.field, QLatin1String(e.text)); });
    EXPECT_TRUE(shown(w.pbSaveManual)) << "Save is not offered for the hand entry";
}

// What a user does first so that the window's fields are offered: the
// preferences' distances shown by switching Autocalculate off, the
// resistance window's hand entry filled in.
inline void prepare(TutorShell& shell, QWidget* window)
{
    if (auto* pref = qobject_cast<winPref*>(window); pref && pref->cbAutoCalcBowSternAng()->isChecked()) {
        shell.log.run(QStringLiteral("Autocalculate off"),
                      [pref] { QTest::mouseClick(pref->cbAutoCalcBowSternAng(), Qt::LeftButton); });
        WindowDrive::settle(pref);
    }
    if (auto* kaper = qobject_cast<winKaper*>(window); kaper && kaper->efName->text().isEmpty())
        fillHandEntry(shell, *kaper, QStringLiteral("Hand"));
}

// Waits until the window is done with what it works out as it opens.
inline void ready(QWidget* window)
{
    if (auto* stable = qobject_cast<winStable*>(window)) {
        EXPECT_TRUE(QTest::qWaitFor([stable] { return stable->laTestWt->isVisible(); }, 20000))
            << "the stability polygons were not built";
        EXPECT_TRUE(QTest::qWaitFor([stable] { return !stable->isSweeping(); }, 30000)) << "the sweep did not end";
    }
    if (auto* particulars = qobject_cast<winParticular*>(window)) {
        EXPECT_TRUE(QTest::qWaitFor([particulars] { return particulars->pbSaveToFile->isEnabled(); }, 60000))
            << "the volume was not found";
    }
    WindowDrive::settle(window);
}

// The window in front, opened from the menu of the curve of areas (or of the
// plan view, for the curve of areas itself) when it is not, ready and
// prepared; nullptr (a test failure) when it did not open.
inline QWidget* front(TutorShell& shell, const WindowItem& window)
{
    if (shell.app.WM->getCurrentWindow() != window.code || !AppShell::windowOfCode(window.code)->isVisible()) {
        shell.app.WM->NewWindowIs(window.code == WindowManager::CurveArea ? WindowManager::Birdview
                                                                           : WindowManager::CurveArea);
        if (!shell.drive.openFromMenu(shell.app, window.item, window.code))
            return nullptr;
        ready(AppShell::windowOfCode(window.code));
    }
    QWidget* opened = AppShell::windowOfCode(window.code);
    prepare(shell, opened);
    return opened;
}

}  // namespace MenuWindows
