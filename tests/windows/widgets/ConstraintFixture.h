#pragma once

#include "windows/widgets/winConstraint.h"
#include "support/DesignWriteFixture.h"

#include "WindowFixtureBase.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// An update tracker that records the change keys it is told and counts the
// requests for all sections that found them stale (each one solves them).
class SolveCountingTracker : public UpToDateManager {
public:
    explicit SolveCountingTracker(Kayak& owner) : UpToDateManager(owner) {}
    void ItemChanged(const QString& key) override
    {
        keys << key;
        UpToDateManager::ItemChanged(key);
    }
    void UpdateIfNecessary(const QString& key) override
    {
        if (key == QLatin1String("allXS") && !allXS_Up2D)
            ++sectionSolves;
        UpToDateManager::UpdateIfNecessary(key);
    }
    QStringList keys;
    int sectionSolves = 0;
};

// The tutor design with every result current, and the constraint window
// opened as the design window in front.
struct ConstraintWindow : ::testing::Test, WindowFixtureBase<winConstraint> {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    TableWrite<Str1Int1Array> store = k.kayakCore->nowInts(fixtureWrite());
    SolveCountingTracker* tracker = nullptr;
    std::unique_ptr<AppShell> shell;

    ConstraintWindow()
    {
        k.defaultKayak(fixtureWrite());
        // The deck line is built as readying a loaded design builds it.
        k.SV->BezDeckUpdate(fixtureWrite());
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.SV->HighestDeckDetermine();
        auto counting = std::make_unique<SolveCountingTracker>(k);
        tracker = counting.get();
        k.UM = std::move(counting);
        k.UM->UpdateEverything();
        dialogs.messages.clear();
    }

    ~ConstraintWindow() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
    }

    // The menu commands, for the tests that go through them.
    void withShell() { shell = std::make_unique<AppShell>(app); }

    // Opened from the window of the code; leaving the curve of areas, plan
    // or profile makes the design's station consistent first.
    void open(int from = WindowManager::CurveArea)
    {
        app.WM->NewWindowIs(from);
        app.WindowCompletelyOpen = false;
        w = winConstraint::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        tracker->keys.clear();
        tracker->sectionSolves = 0;
    }

    // The design counts as saved as it stands, under the name.
    void nameDesign(const QString& name)
    {
        k.kayakCore->nowTexts(fixtureWrite()).set2(0, name);
        k.kayakCore->UpdateSnapAndStartAfterSave();
        k.fDirty = false;
    }
};
