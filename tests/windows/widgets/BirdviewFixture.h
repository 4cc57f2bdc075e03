#pragma once

#include "windows/widgets/winBirdview.h"

#include "app/App.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "support/ScriptedDialogService.h"
#include "RecordingTracker.h"

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The tutor design, every result current, and the plan-view window opened
// over the curve of areas.
struct BirdviewWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    Str1Int1Array& store = k.kayakCore->coreNow_Int;
    RecordingTracker* tracker = nullptr;
    QPointer<winBirdview> w;

    BirdviewWindow()
    {
        k.defaultKayak();
        // The deck line is built as readying a loaded design builds it.
        k.SV->BezDeckUpdate();
        k.kayakCore->keepRepairedDeckAsLoaded();
        auto recording = std::make_unique<RecordingTracker>(k);
        tracker = recording.get();
        k.UM = std::move(recording);
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
    }

    ~BirdviewWindow() override
    {
        if (w)
            w->close();
        delete w.data();
    }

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

    // Closes the window, as switching to another window does.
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
