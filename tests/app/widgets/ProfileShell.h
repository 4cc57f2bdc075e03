#pragma once

#include "TutorShell.h"

#include "core/WindowManager.h"
#include "windows/widgets/winSideview.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// The application over the tutor, as TutorShell holds it, and the profile
// as a user opens it and types in it.
struct ProfileShell : TutorShell {
    // The profile last opened.
    winSideview* w = nullptr;

    // The variant as the open design, every window closed first.
    void makeStart(const DesignVariant& variant)
    {
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeStart(k, variant);
    }

    // The profile from the Design menu of the curve of areas (the items of
    // the design windows are offered from another design window), its
    // opening's timers run out.
    void openProfile()
    {
        if (app.WM->getCurrentWindow() != WindowManager::CurveArea)
            app.WM->NewWindowIs(WindowManager::CurveArea);
        w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(w, nullptr);
        WindowDrive::settle(w);
    }

    // A height in millimetres typed into the profile's field as it shows it,
    // in centimetres, and the field left with Tab; the boxes it showed.
    // `what` names the command in the log.
    QStringList typeHeight(QLineEdit* field, int mm, const char* what)
    {
        dialogs.messages.clear();
        const QString text = QString::number(mm / 10.0);
        log.run(QStringLiteral("%1 %2 typed").arg(QLatin1String(what), text),
                [&] { WindowDrive::typeAndTab(w, field, text); });
        WindowDrive::settle(w);
        expectNoFailure();
        return dialogs.messages;
    }
};
