#pragma once

#include "windows/widgets/winTweakRocker.h"
#include "support/DesignWriteFixture.h"

#include "RecordingTracker.h"
#include "WindowFixtureBase.h"
#include "app/App.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The tutor design with every result current, and the rocker tweak window
// opened over the profile, its tick clock in the test's hand.
struct TweakRockerWindow : ::testing::Test, WindowFixtureBase<winTweakRocker> {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    TableWrite<Str1Int1Array> store = k.kayakCore->nowInts(fixtureWrite());
    RecordingTracker* tracker = RecordingTracker::onTutor(k);
    qint64 now = 1000;

    TweakRockerWindow()
    {
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
        winTweakRocker::ticks() = [this] { return now; };
    }

    ~TweakRockerWindow() override { closeWindow(); }

    TwkRckBez& twk() { return *k.SV->rockerTwk; }

    void open()
    {
        app.WM->NewWindowIs(WindowManager::Sideview);
        w = winTweakRocker::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // An earlier test's Shift or Control counts as held until the next
        // event without it.
        QTest::mouseClick(static_cast<QWidget*>(w->stLeft), Qt::LeftButton);
        tracker->keys.clear();
        dialogs.messages.clear();
    }
};
