#pragma once

#include "analysis/PriorStability.h"
#include "core/ModalDialogChannel.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QObject;

// The application object: the shared objects every part of the program
// reaches, the menu bar's actions and the menu enabling. One instance lives for
// the whole run; the program creates it at start-up, before any window, and
// tests create their own.
//
// What needs windows (the menu commands, the menu bars, quitting) lives in the
// shell beside it (app/widgets); this object never includes a widget.
class App {
public:
    // Runs the application's Open event: once the object exists, so do the
    // preferences, the design, the window manager, the prior-stability archive
    // and the memory bank. A failure there passes to the caller.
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

    // Creates the shared objects in their fixed order: the preferences before
    // the design (whose curve of areas copies a preference when it is built),
    // then the window manager, the prior-stability archive and the memory
    // bank. Catches nothing.
    void Event_Open();
    // A new memory bank with the eight window settings at their defaults.
    void initializeMemoryBank();
    // One menu-enabling pass: decides which managed items are offered from the
    // window in front and the state of the design, keeps the result in
    // menuStates and applies it to the actions when they exist.
    void Event_EnableMenuItems();

    // The action of the menu item of the name (the Edit items included),
    // creating every action on the first call; nullptr for a separator and for
    // a name the menu bar does not have. Needs the GUI application object.
    QAction* menuItem(const QString& name);
    // True once the actions exist.
    bool hasMenuItems() const { return !actions.isEmpty(); }

    // True when the name is the built-in tutor design's (any letter case).
    static bool isTutorName(const QString& name);
    // Text 0 of the open design's "now" copy.
    QString designName() const;

    std::unique_ptr<Pref> Prefer;
    std::unique_ptr<Kayak> Vorn;
    // The question, title, default button and answer passed to and from the
    // modal question windows.
    ModalDialogChannel& channel = ModalDialogChannel::instance();
    std::unique_ptr<WindowManager> WM;
    // False while the cross-section constraint window is being opened.
    bool WindowCompletelyOpen = false;
    std::unique_ptr<PriorStability> OldStable;
    // A design or snapshot file that the start window is to open; empty for
    // none.
    QString fiKayakReadyToGo;
    // Window settings kept while the program runs, never on disk.
    QMap<QString, int> memoryBank;

    // The enabled state of every managed menu item after the last pass.
    WindowManager::MenuItemStates menuStates;

    // Brings the profile window to the front, opening it first when it is
    // not open. The shell fills it; the model never includes a widget.
    std::function<void()> showSideview;
    // Has every open window show the design again, after the consistency
    // rule changed its length behind them. The shell fills it.
    std::function<void()> showDesignAgain;
    // True while a field holds a value typed and not yet committed that
    // would change the design: saving commits it first, so it counts as a
    // change Save is offered for. The shell fills it.
    std::function<bool()> valueBeingTyped;

private:
    void createMenuItems();
    void applyMenuStates();
    // The managed items at the platform's start of a pass: on when their
    // auto-enable flag is set, off otherwise.
    static WindowManager::MenuItemStates defaultMenuStates();
    void enableForDesign(WindowManager::MenuItemStates& states);
    void connectWindowManager();

    std::unique_ptr<QObject> actionOwner;
    QHash<QString, QAction*> actions;
};
