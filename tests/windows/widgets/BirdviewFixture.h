#pragma once

#include "windows/widgets/winBirdview.h"
#include "support/DesignWriteFixture.h"

#include "RecordingTracker.h"
#include "WindowFixtureBase.h"
#include "app/App.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The tutor design, every result current, and the plan-view window opened
// over the curve of areas.
struct BirdviewWindow : ::testing::Test, WindowFixtureBase<winBirdview> {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    TableWrite<Str1Int1Array> store = k.kayakCore->nowInts(fixtureWrite());
    RecordingTracker* tracker = RecordingTracker::onTutor(k);

    BirdviewWindow()
    {
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
    }

    ~BirdviewWindow() override { closeWindow(); }

    void open()
    {
        app.WM->NewWindowIs(WindowManager::CurveArea);
        w = winBirdview::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // An earlier test's Shift or Control counts as held until the next
        // event without it.
        QTest::mouseClick(static_cast<QWidget*>(w->stLeft), Qt::LeftButton);
        tracker->keys.clear();
        tracker->updates.clear();
    }
};
