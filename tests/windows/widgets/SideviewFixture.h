#pragma once

#include "windows/widgets/winSideview.h"
#include "support/DesignWriteFixture.h"

#include "RecordingTracker.h"
#include "WindowFixtureBase.h"
#include "app/App.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The tutor design, its deck line built as a loaded design's is, and the
// profile window opened from the curve of areas.
struct SideviewWindow : ::testing::Test, WindowFixtureBase<winSideview> {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    TableWrite<Str1Int1Array> store = k.kayakCore->nowInts(fixtureWrite());
    RecordingTracker* tracker = RecordingTracker::onTutor(k);

    SideviewWindow()
    {
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
    }
    ~SideviewWindow() override { closeWindow(); }
    void open()
    {
        app.WM->NewWindowIs(WindowManager::CurveArea);
        w = winSideview::instance();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // An earlier test's Shift or Control counts as held until the next
        // event without it.
        QTest::mouseClick(static_cast<QWidget*>(w->stLeft), Qt::LeftButton);
        tracker->keys.clear();
    }
};
