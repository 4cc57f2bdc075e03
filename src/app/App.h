#pragma once

#include "core/Kayak.h"
#include "core/ModalDialogChannel.h"
#include "core/Pref.h"
#include "core/WindowManager.h"

#include <QString>

#include <functional>
#include <memory>

// The application object: the shared objects every part of the program
// reaches. One instance lives for the whole run; the program creates it at
// start-up and tests create their own.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one application object; throws CheckedFailure when there is none.
    static App& instance();
    static bool exists();

    // The application's short version text, as the platform's application
    // information holds it (set at start-up).
    QString ShortVersion() const;

    std::unique_ptr<Pref> Prefer;
    std::unique_ptr<Kayak> Vorn;
    std::unique_ptr<WindowManager> WM;
    // Brings the profile window to the front, opening it first when it is
    // not open. The shell fills it; the model never includes a widget.
    std::function<void()> showSideview;
    ModalDialogChannel& channel = ModalDialogChannel::instance();
};
