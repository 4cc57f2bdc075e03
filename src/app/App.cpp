/*
 * Builds the program's shared objects, wires them together and decides which menu items are
 * enabled. The constructor makes the object current, then Event_Open creates its parts in order
 * and links them by callbacks that look up their targets when they run. A menu pass starts from
 * the table's defaults, changes them by window and design, and keeps the result in menuStates.
 * Actions are made on first request, possibly after a pass, so both paths end in applyMenuStates.
 * A standard exception in the memory bank or a menu pass is reported and survived.
 */
#include "app/App.h"

#include "app/MenuTable.h"
#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "core/TutorName.h"
#include "design/DesignDoor.h"
#include "design/Snapshots.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/OpenDesign.h"
#include "geometry/UpToDateManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include <cstdio>
#include <exception>

namespace {

App* current = nullptr;

// Qt's default role guesses from an item's caption whether macOS should move it to the application
// menu. NoRole stops that guess for ordinary items.
QAction::MenuRole roleOf(MenuTable::Kind kind)
{
    switch (kind) {
    case MenuTable::Kind::About:
        return QAction::AboutRole;
    case MenuTable::Kind::Preferences:
        return QAction::PreferencesRole;
    case MenuTable::Kind::Quit:
        return QAction::QuitRole;
    default:
        return QAction::NoRole;
    }
}

// The design open as the program closes for want of memory, changed since it
// was opened or saved: its "now" copy written as a snapshot of changes not
// saved, which replaces no file, and the user told where it went.
void saveDesignAside()
{
    // The handler is installed before Event_Open builds the design, so memory can run out while
    // Vorn is still null.
    if (!current || !current->Vorn || !current->Vorn->kayakCore)
        return;
    WriteReadCore& core = *current->Vorn->kayakCore;
    if (core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
        return;
    if (core.saveSnapshot(Snapshots::NotSaved))
        std::fputs("The design's changes since it was last saved are kept as a snapshot of changes not saved "
                   "(its name ends in \"_X\").\n",
                   stderr);
}

}  // namespace

App::App()
{
    App* previous = current;
    // Set before Event_Open, so parts built there can already reach this object through
    // instance(), though members not yet created are null.
    current = this;
    OutOfMemory::saveAsideWith(&saveDesignAside);
    ModalDialogChannel::open();
    try {
        Event_Open();
    } catch (...) {
        // A constructor that throws gets no destructor call, so its work is undone here. The
        // channel stays open when an earlier object was current.
        current = previous;
        if (!previous)
            ModalDialogChannel::close();
        throw;
    }
}

App::~App()
{
    // An object that a newer one has replaced as current leaves the pointer and the channel alone.
    if (current == this) {
        current = nullptr;
        ModalDialogChannel::close();
    }
}

App& App::instance()
{
    if (!current)
        throw CheckedFailure("There is no application object");
    return *current;
}

bool App::exists()
{
    return current != nullptr;
}

QString App::ShortVersion() const
{
    return QCoreApplication::applicationVersion();
}

void App::Event_Open()
{
    // The curve of areas copies a preference while the design is built, so
    // the preferences are the program's first.
    Prefer = std::make_unique<Pref>();
    Pref::install(Prefer.get());
    Vorn = std::make_unique<Kayak>();
    // The callback tests showSideview at each call because the shell fills it after this
    // constructor ends and clears it again in its own destructor.
    OpenDesign::install(Vorn.get(), [this] {
        if (showSideview)
            showSideview();
    });
    WM = std::make_unique<WindowManager>();
    connectWindowManager();
    OldStable = std::make_unique<PriorStability>();
    initializeMemoryBank();
}

// Needs WM to exist already. The setWindowTitle hook is left to the shell, as it needs widgets.
void App::connectWindowManager()
{
    // The hooks read Vorn when they run: restoring the tutor design rebuilds
    // its parts in place.
    WindowManager::Hooks& hooks = WM->hooks;
    // The rules of leaving a design window are commands of their own,
    // judged as every change of the design is.
    hooks.locationConsistent = [this] {
        // The length is read before and after the rule: 500 turned into 498 shows the design
        // again, while an unchanged 500 redraws nothing.
        const int length = Vorn->storedNow(DesignStore::iLength);
        DesignDoor::run(*Vorn, [this](const DesignWrite& write) { Vorn->LocationConsistent(write); });
        if (Vorn->storedNow(DesignStore::iLength) != length && showDesignAgain)
            showDesignAgain();
    };
    hooks.preventSeamWaterOverlap = [this] {
        DesignDoor::run(*Vorn, [this](const DesignWrite& write) { Vorn->BV->PreventSeamWaterOverlap(write); });
    };
    hooks.clearTotalVolumeUpToDate = [this] { Vorn->UM->totalVolumeUp2D = false; };
    hooks.updateDeck = [this] { Vorn->UM->UpdateIfNecessary(QStringLiteral("deck")); };
    hooks.designName = [this] { return designName(); };
}

void App::initializeMemoryBank()
{
    try {
        // Starting from an empty map drops every earlier value and any extra key. If an insert
        // throws, the bank keeps the entries made so far and start-up goes on.
        memoryBank = QMap<QString, int>();
        memoryBank.insert(QStringLiteral("ca_cbLimit_State"), 0);
        memoryBank.insert(QStringLiteral("xSec_Start"), 5);
        memoryBank.insert(QStringLiteral("xSec_Interval"), 5);
        memoryBank.insert(QStringLiteral("xSec_Stop"), 0);
        memoryBank.insert(QStringLiteral("xSec_cbShowLocation_State"), 1);
        memoryBank.insert(QStringLiteral("w3D_Start"), 5);
        memoryBank.insert(QStringLiteral("w3D_Interval"), 10);
        memoryBank.insert(QStringLiteral("w3D_Stop"), 0);
    } catch (const std::exception&) {
        FailureReporter::reportModule(QStringLiteral("App"), QStringLiteral("initializeMemoryBank"));
    }
}

bool App::isTutorName(const QString& name)
{
    return TutorName::matches(name);
}

QString App::designName() const
{
    return Vorn->kayakCore->coreNow_Str.get2(0);
}

WindowManager::MenuItemStates App::defaultMenuStates()
{
    WindowManager::MenuItemStates states;
    for (const QString& name : WindowManager::managedMenuItems()) {
        const MenuTable::Item* item = MenuTable::item(name);
        // A managed name that the table lacks counts as off instead of dereferencing null.
        states.insert(name, item && item->autoEnable);
    }
    return states;
}

void App::Event_EnableMenuItems()
{
    // Each pass starts afresh, so an item enabled last time goes back to its default unless this
    // pass enables it again.
    WindowManager::MenuItemStates states = defaultMenuStates();
    try {
        // Read once: the stability worker may change it at any moment.
        const int status = WM->menuEnableStatus.load();
        // A status of -1 is tested first and so outweighs the window in front.
        if (status == -1) {
            WM->DisableAllMenuItems(states);
        } else if (WM->getCurrentWindow() == WindowManager::Begin) {
            states.insert(QStringLiteral("FilePref"), true);
        } else {
            enableForDesign(states);
            // Runs after enableForDesign so that the window's own limits have the last word on
            // items the design allows.
            WM->DisableWindowSpecificMenuItems(states);
        }
    } catch (const std::exception&) {
        // The items decided before the failure keep their new states.
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("App"),
                                                               QStringLiteral("App: EnableMenuItems")));
    }
    menuStates = states;
    applyMenuStates();
}

void App::enableForDesign(WindowManager::MenuItemStates& states)
{
    // A misspelled name would only add an entry without an action, and the intended item would
    // stay off.
    const auto enable = [&states](std::initializer_list<const char*> names) {
        for (const char* name : names)
            states.insert(QLatin1String(name), true);
    };
    WriteReadCore& core = *Vorn->kayakCore;

    enable({"FileOpen", "FileNew", "FileRecent", "FileAboutHalvorenLT"});
    // Calling an empty std::function throws, so the hook is tested first. A typed value alone is
    // enough for Save, without comparing the copies; the tutor design gets neither Save nor Save
    // As, even when changed.
    const bool typed = valueBeingTyped && valueBeingTyped();
    if ((typed || !core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
        && !isTutorName(designName()))
        enable({"FileSave"});
    const bool tutor = isTutorName(designName());
    if (!tutor)
        enable({"FileSaveAs"});
    enable({"FileOutput", "FilePref", "FileQuit", "ToolDefaultColor", "ToolDragSpreadsheet", "ToolParticular",
            "ToolConstrainCrossSection"});
    if (tutor)
        enable({"ToolRestoreTutor"});
    enable({"ToolWettedSurface", "DesignCurveOfAreas", "DesignBirdview", "DesignSideview", "DesignCrossX",
            "VisualizeSlice", "VisualizeThreeD", "AnalysisStable", "AnalysisStableCompare",
            "AnalysisCB_VeloCompare", "AnalysisFrictionCompare", "AnalysisKAPER"});
    // With any other value all five Tweak items keep their defaults, which the table sets to off.
    if (core.proDeckSoft == 0) {
        enable({"TweakRocker", "TweakBirdSeamline"});
        states.insert(QStringLiteral("TweakSideSeamline"), false);
        states.insert(QStringLiteral("TweakBirdWaterline"), false);
        states.insert(QStringLiteral("TweakCurveArea"), false);
    }
}

QAction* App::menuItem(const QString& name)
{
    // An empty hash means the actions are not made yet.
    if (actions.isEmpty())
        createMenuItems();
    return actions.value(name, nullptr);
}

void App::createMenuItems()
{
    actionOwner = std::make_unique<QObject>();
    for (const MenuTable::Item& item : MenuTable::items()) {
        // Each menu draws its own separators.
        if (item.kind == MenuTable::Kind::Separator)
            continue;
        // actionOwner is the parent and deletes the actions; the hash holds plain pointers to
        // them.
        auto* action = new QAction(item.caption, actionOwner.get());
        action->setObjectName(item.name);
        if (!item.shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.shortcut));
        action->setMenuRole(roleOf(item.kind));
        action->setEnabled(item.autoEnable);
        actions.insert(item.name, action);
    }
    // A pass that ran before the actions existed left its result in menuStates. It is applied
    // after the loop, since applyMenuStates does nothing while the hash is empty.
    if (!menuStates.isEmpty())
        applyMenuStates();
}

void App::applyMenuStates()
{
    if (actions.isEmpty())
        return;
    for (auto it = menuStates.cbegin(); it != menuStates.cend(); ++it) {
        // States without an action are skipped, and an action whose name is not in menuStates
        // keeps its present state.
        if (QAction* action = actions.value(it.key(), nullptr))
            action->setEnabled(it.value());
    }
}
