#pragma once

#include "CommandLog.h"
#include "DesignRoundTrip.h"
#include "WindowDrive.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBirdview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

// The application with its menus over the tutor, held under a name of its
// own so that File > Save is offered, with a memory database, the boxes
// filed by command and a hand on the windows. Every window is closed when
// it goes.
struct TutorShell {
    TutorShell()
    {
        DesignRoundTrip::makeTutorStart(k);
        log.forget();
    }

    ~TutorShell() { DesignRoundTrip::closeAllWindows(); }

    // The plan view from its menu, as a user comes to it from the profile.
    winBirdview& openPlanView()
    {
        app.WM->NewWindowIs(WindowManager::Sideview);
        QWidget* w = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
        EXPECT_NE(w, nullptr);
        return *static_cast<winBirdview*>(w);
    }

    // No command since the log was last emptied showed a failure box.
    void expectNoFailure()
    {
        EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
    }

    TutorShell(const TutorShell&) = delete;
    TutorShell& operator=(const TutorShell&) = delete;

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    Kayak& k = *app.Vorn;
    CommandLog log{dialogs};
    WindowDrive drive{log};
};
