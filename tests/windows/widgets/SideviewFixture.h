#pragma once

#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WindowManager.h"
#include "core/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "support/ScriptedDialogService.h"
#include "RecordingTracker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

// The tutor design, its deck line built as a loaded design's is, and the
// profile window opened from the curve of areas.
struct SideviewWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    Str1Int1Array& store = k.kayakCore->coreNow_Int;
    RecordingTracker* tracker = nullptr;
    QPointer<winSideview> w;

    SideviewWindow()
    {
        k.defaultKayak();
        k.SV->BezDeckUpdate();
        k.kayakCore->keepRepairedDeckAsLoaded();
        auto recording = std::make_unique<RecordingTracker>(k);
        tracker = recording.get();
        k.UM = std::move(recording);
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
    }
    ~SideviewWindow() override
    {
        if (w)
            w->close();
        delete w.data();
    }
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
    void closeWindow()
    {
        w->close();
        delete w.data();
    }

    [[nodiscard]] bool focus(QWidget* control)
    {
        control->setFocus();
        return QTest::qWaitFor([control] { return control->hasFocus(); }, 1000);
    }

    // Types into the field, replacing its text, and lets the window take the
    // focus, which commits the field.
    [[nodiscard]] bool typeAndLeave(QLineEdit* field, const QString& typed)
    {
        if (!focus(field))
            return false;
        field->selectAll();
        field->setText(typed);
        return focus(w) && !field->hasFocus();
    }
};
