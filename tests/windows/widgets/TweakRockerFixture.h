#pragma once

#include "windows/widgets/winTweakRocker.h"

#include "app/App.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WindowManager.h"
#include "core/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// An update tracker that records every change key it is told.
class TweakKeyRecorder : public UpToDateManager {
public:
    explicit TweakKeyRecorder(Kayak& owner) : UpToDateManager(owner) {}
    void ItemChanged(const QString& key) override
    {
        keys << key;
        UpToDateManager::ItemChanged(key);
    }
    QStringList keys;
};

// The tutor design with every result current, and the rocker tweak window
// opened over the profile, its tick clock in the test's hand.
struct TweakRockerWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    Str1Int1Array& store = k.kayakCore->coreNow_Int;
    TweakKeyRecorder* tracker = nullptr;
    QPointer<winTweakRocker> w;
    qint64 now = 1000;

    TweakRockerWindow()
    {
        k.defaultKayak();
        k.SV->BezDeckUpdate();
        k.kayakCore->keepRepairedDeckAsLoaded();
        auto recording = std::make_unique<TweakKeyRecorder>(k);
        tracker = recording.get();
        k.UM = std::move(recording);
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
        winTweakRocker::ticks() = [this] { return now; };
    }

    ~TweakRockerWindow() override
    {
        if (w)
            w->close();
        delete w.data();
    }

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

    void closeWindow()
    {
        w->close();
        delete w.data();
    }
};
