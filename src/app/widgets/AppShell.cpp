#include "app/widgets/AppShell.h"

#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winDragSpreadsheet.h"
#include "analysis/widgets/winFriction.h"
#include "analysis/widgets/winKaper.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "analysis/widgets/winStableCompare.h"
#include "analysis/widgets/winWettedSurface.h"
#include "app/App.h"
#include "app/MenuTable.h"
#include "app/widgets/HeldLeaveRequests.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/AquaAboutBox.h"
#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/squColor.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "core/GeneralMethods.h"
#include "core/HeldNotices.h"
#include "core/QuietSolverReports.h"
#include "core/widgets/WindowPresence.h"
#include "design/DesignOpener.h"
#include "design/TweakRules.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/winSave.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "output/widgets/winOutput.h"
#include "visual/widgets/win3D.h"
#include "visual/widgets/winSlice.h"
#include "windows/widgets/TweakWindow.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winConstraint.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winPref.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <exception>
#include <new>
#include <utility>

namespace {

AppShell* running = nullptr;

const QString now = QStringLiteral("now");
const QString start = QStringLiteral("start");
const QString snap = QStringLiteral("snap");

// Snapshot kinds written by the file commands.
constexpr int snapshotNotSaved = 1;
constexpr int snapshotSaved = 2;

// Design store indices of the two tweak switches.
constexpr int twkRockInUse = 56;
constexpr int twkSmWthInUse = 58;

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Shift || key == Qt::Key_Alt
           || key == Qt::Key_AltGr;
}

void showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// Runs the step holding what it tells. The closing rules of the window left,
// run before the question about unsaved changes, tell of the design the
// answer may drop: what they told is told once the design is known to stay,
// and a design dropped tells nothing of itself.
QList<DialogService::Message> heldWhile(const std::function<void()>& step)
{
    const HeldNotices held;
    step();
    return held.messages();
}

void tellHeld(const QList<DialogService::Message>& told)
{
    for (const DialogService::Message& message : told)
        DialogService::instance().showMessage(message.text, message.kind);
}

// The tweak window the design is being edited in, when the current window is
// one; looked for among the open windows, never made.
TweakWindow* currentTweakWindow(int code)
{
    if (!TweakRules::ofWindow(code))
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* tweak = qobject_cast<TweakWindow*>(window);
        if (ShellWindow::isLive(tweak) && tweak->windowCode() == code)
            return tweak;
    }
    return nullptr;
}

}  // namespace

AppShell::AppShell(App& app)
    : QObject(nullptr)
    , app(app)
{
    running = this;
    WindowList::instance();
    // Creates the one set of menu actions that every window's bar shows.
    app.menuItem(QStringLiteral("FileOpen"));
    _ApplicationAddMenuHandlers();

    app.showSideview = [] { showWindow(winSideview::instance()); };
    app.showDesignAgain = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shell = qobject_cast<ShellWindow*>(window);
            if (ShellWindow::isLive(shell))
                shell->showDesignAgain();
        }
    };
    app.valueBeingTyped = [] {
        // The field's own window knows whether its value is the design's;
        // the field is the one being typed in also while a menu or the
        // menu bar's keyboard holds the focus.
        const auto* field = qobject_cast<const EntryLineEdit*>(FieldCommit::typedField());
        const auto* window = field ? qobject_cast<const ShellWindow*>(field->window()) : nullptr;
        return window && window->typedValueChangesDesign(*field);
    };

    winPref::showWindowOfCode = [this](int code) {
        // The constraint window counts as open only once its opening ends.
        if (code == WindowManager::Constraint)
            this->app.WindowCompletelyOpen = false;
        if (QWidget* window = windowOfCode(code))
            showWindow(window);
    };
    app.WM->hooks.setWindowTitle = [](int code, const QString& title) {
        if (QWidget* window = windowOfCode(code)) {
            showWindow(window);
            window->setWindowTitle(title);
        }
    };
    qApp->installEventFilter(this);
    DesignCommand::showOutcomes();
}

AppShell::~AppShell()
{
    qApp->removeEventFilter(this);
    app.showSideview = nullptr;
    app.showDesignAgain = nullptr;
    app.valueBeingTyped = nullptr;
    winPref::showWindowOfCode = nullptr;
    app.WM->hooks.setWindowTitle = nullptr;
    if (running == this)
        running = nullptr;
}

AppShell* AppShell::instance()
{
    return running;
}

void AppShell::createDefaultWindow()
{
    showWindow(winBegin::instance());
    Menu::EnableMenuItems();
}

QWidget* AppShell::windowOfCode(int code)
{
    switch (code) {
    case WindowManager::CurveArea:
        return winCurveArea::instance();
    case WindowManager::Birdview:
        return winBirdview::instance();
    case WindowManager::Sideview:
        return winSideview::instance();
    case WindowManager::CrossX:
        return winCrossX::instance();
    case WindowManager::Constraint:
        return winConstraint::instance();
    case WindowManager::DragSpreadsheet:
        return winDragSpreadsheet::instance();
    case WindowManager::Particular:
        return winParticular::instance();
    case WindowManager::Slice:
        return winSlice::instance();
    case WindowManager::WettedSurface:
        return winWettedSurface::instance();
    case WindowManager::Output:
        return winOutput::instance();
    case WindowManager::Preferences:
        return winPref::instance();
    case WindowManager::ThreeD:
        return win3D::instance();
    case WindowManager::Stable:
        return winStable::instance();
    case WindowManager::StableCompare:
        return winStableCompare::instance();
    case WindowManager::Kaper:
        return winKaper::instance();
    case WindowManager::CB_Vel:
        return winCB_Vel::instance();
    case WindowManager::Friction:
        return winFriction::instance();
    case WindowManager::TweakRocker:
        return winTweakRocker::instance();
    case WindowManager::TweakSmWth:
        return winTweakSmWth::instance();
    case WindowManager::Begin:
        return winBegin::instance();
    default:
        return nullptr;
    }
}

void AppShell::_ApplicationAddMenuHandlers()
{
    const struct {
        const char* item;
        bool (AppShell::*handler)();
    } bindings[] = {
        {"ToolDefaultColor", &AppShell::_ToolDefaultColor_Action},
        {"ToolDragSpreadsheet", &AppShell::_ToolDragSpreadsheet_Action},
        {"ToolParticular", &AppShell::_ToolParticular_Action},
        {"FileSave", &AppShell::_FileSave_Action},
        {"ToolConstrainCrossSection", &AppShell::_ToolConstrainCrossSection_Action},
        {"FileOpen", &AppShell::_FileOpen_Action},
        {"ToolRestoreTutor", &AppShell::_ToolRestoreTutor_Action},
        {"FileOutput", &AppShell::_FileOutput_Action},
        {"FileSaveAs", &AppShell::_FileSaveAs_Action},
        {"VisualizeSlice", &AppShell::_VisualizeSlice_Action},
        {"DesignCurveOfAreas", &AppShell::_DesignCurveOfAreas_Action},
        {"DesignBirdview", &AppShell::_DesignBirdview_Action},
        {"DesignSideview", &AppShell::_DesignSideview_Action},
        {"DesignCrossX", &AppShell::_DesignCrossX_Action},
        {"FileQuit", &AppShell::_FileQuit_Action},
        {"FilePref", &AppShell::_FilePref_Action},
        {"VisualizeThreeD", &AppShell::_VisualizeThreeD_Action},
        {"ToolWettedSurface", &AppShell::_ToolWettedSurface_Action},
        {"FileNew", &AppShell::_FileNew_Action},
        {"FileRecent", &AppShell::_FileRecent_Action},
        {"FileAboutHalvorenLT", &AppShell::_FileAboutHalvorenLT_Action},
        {"AnalysisStable", &AppShell::_AnalysisStable_Action},
        {"AnalysisFrictionCompare", &AppShell::_AnalysisFrictionCompare_Action},
        {"AnalysisCB_VeloCompare", &AppShell::_AnalysisCB_VeloCompare_Action},
        {"AnalysisKAPER", &AppShell::_AnalysisKAPER_Action},
        {"AnalysisStableCompare", &AppShell::_AnalysisStableCompare_Action},
        {"TweakBirdSeamline", &AppShell::_TweakBirdSeamline_Action},
        {"TweakRocker", &AppShell::_TweakRocker_Action},
    };
    for (const auto& binding : bindings) {
        QAction* action = app.menuItem(QLatin1String(binding.item));
        const auto handler = binding.handler;
        connect(action, &QAction::triggered, this, [this, handler] {
            // A field still being typed in commits first, as a command of
            // its own, judged before the menu command runs.
            FieldCommit::commitTyped();
            (this->*handler)();
            // A command changes what the menus offer.
            Menu::EnableMenuItems();
        });
    }
    // The quit item is the platform's: after its handler the platform asks
    // whether the program may quit.
    connect(app.menuItem(QStringLiteral("FileQuit")), &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);

    // The Edit items act on the field being typed in, or else the focused
    // control, however the item was chosen.
    const struct {
        const char* item;
        const char* slot;
    } edits[] = {{"EditUndo", "undo"}, {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"},
                 {"EditClear", nullptr}};
    for (const auto& edit : edits) {
        const char* slot = edit.slot;
        connect(app.menuItem(QLatin1String(edit.item)), &QAction::triggered, this, [this, slot] { editCommand(slot); });
    }
}

void AppShell::editCommand(const char* slot)
{
    // The field being typed in, also one the menu bar's keyboard holds.
    QWidget* target = FieldCommit::editTarget();
    if (!target)
        return;
    // A read-only field (a copy-only one) refuses every item that would
    // change it, as its keys do, and still copies.
    if (const auto* line = qobject_cast<QLineEdit*>(target);
        line && line->isReadOnly() && qstrcmp(slot, "copy") != 0) {
        DialogService::instance().beep();
        return;
    }
    if (slot) {
        QMetaObject::invokeMethod(target, slot);
        return;
    }
    // Clear: a line edit deletes its selection itself, as a number field
    // screens out the Delete key, which only a user's typing needs to pass.
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        if (line->hasSelectedText())
            line->del();
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
}

bool AppShell::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Quit:
        if (watched == qApp && Event_CancelClose()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::ShortcutOverride: {
        // The shortcut keys must find the items in their current states. Every
        // shortcut of the menu bar holds Control, so plain typing, which also
        // passes here, does not run the pass, nor does Control pressed before
        // the key it goes with.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || isModifierKey(key->key()))
            break;
        // A key no menu item takes, or one the focused control takes for
        // itself (a text field's cut, copy, paste, select all and undo),
        // runs no command: the field being typed in keeps its edit. The
        // control is asked whether the key reached it or, as the platform
        // sends it, its window first.
        if (!isMenuShortcut(*key) || takesKeyItself(*key))
            break;
        Menu::EnableMenuItems();
        break;
    }
    default:
        break;
    }
    return false;
}

bool AppShell::isMenuShortcut(const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    for (const MenuTable::Item& entry : MenuTable::items()) {
        const QAction* item = app.menuItem(entry.name);
        if (item && !item->shortcut().isEmpty() && item->shortcut() == pressed)
            return true;
    }
    return false;
}

bool AppShell::takesKeyItself(const QKeyEvent& key)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The control is asked as Qt's shortcut map asks it, without the key
    // going on to the control's parents or to this filter again.
    QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                    static_cast<quint16>(key.count()));
    asked.ignore();
    static_cast<QObject*>(focus)->event(&asked);
    return asked.isAccepted();
}

void AppShell::runCommand(const QString& item, const std::function<void()>& command)
{
    try {
        const OutOfMemory::Handled here;
        command();
    } catch (const std::bad_alloc&) {
        // The machine, not the command, is at fault; told by the handler
        // above, where one takes it.
        OutOfMemory::passOn();
        FailureReporter::show(OutOfMemory::commandTold());
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("App"), item));
    }
}

void AppShell::closeFrontWindow()
{
    if (QWidget* front = WindowList::front())
        front->close();
}

void AppShell::updateAllSections()
{
    app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
}

template <class Window>
void AppShell::switchTo(Sections sections)
{
    FieldCommit::commitTyped();
    const auto* left = qobject_cast<const ShellWindow*>(WindowList::front());
    const int leftCode = left ? left->windowCode() : -1;
    closeFrontWindow();
    if (sections == Sections::AfterClosing)
        updateAllSections();
    try {
        const OutOfMemory::Handled here;
        showWindow(Window::instance());
    } catch (const std::bad_alloc&) {
        // A window that cannot be made (no memory left for it) leaves the
        // user where they were: the window left opens again, where there is
        // memory for it, and the box says why the other did not.
        if (QWidget* back = leftCode >= 0 ? windowOfCode(leftCode) : nullptr)
            showWindow(back);
        FailureReporter::show(OutOfMemory::windowTold());
    }
}

// Window-opening commands.

bool AppShell::_DesignCurveOfAreas_Action()
{
    runCommand(QStringLiteral("DesignCurveOfAreas"), [this] { switchTo<winCurveArea>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_DesignBirdview_Action()
{
    runCommand(QStringLiteral("DesignBirdview"), [this] {
        if (app.Vorn->kayakCore->coreNow_Int.get2(twkSmWthInUse) == 1)
            DialogService::instance().showMessage(
                QStringLiteral("If Tweak Seam Wth is active, then the seam parameters in Birdview "
                               "are frozen.\n\nIt can be turned off under Tweak > Seam Width."));
        switchTo<winBirdview>(Sections::NotNeeded);
    });
    return false;
}

bool AppShell::_DesignSideview_Action()
{
    runCommand(QStringLiteral("DesignSideview"), [this] {
        if (app.Vorn->kayakCore->coreNow_Int.get2(twkRockInUse) == 1)
            DialogService::instance().showMessage(
                QStringLiteral("If Tweak Rocker is active then the rocker parameters in Sideview "
                               "are frozen.\n\nIt can be turned off under Tweak > Rocker."));
        switchTo<winSideview>(Sections::NotNeeded);
    });
    return false;
}

bool AppShell::_DesignCrossX_Action()
{
    runCommand(QStringLiteral("DesignCrossX"), [this] { switchTo<winCrossX>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_ToolDragSpreadsheet_Action()
{
    runCommand(QStringLiteral("ToolDragSpreadsheet"), [this] { switchTo<winDragSpreadsheet>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_ToolParticular_Action()
{
    runCommand(QStringLiteral("ToolParticular"), [this] { switchTo<winParticular>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_ToolConstrainCrossSection_Action()
{
    runCommand(QStringLiteral("ToolConstrainCrossSection"), [this] {
        FieldCommit::commitTyped();
        closeFrontWindow();
        updateAllSections();
        app.WindowCompletelyOpen = false;
        showWindow(winConstraint::instance());
    });
    return false;
}

bool AppShell::_ToolWettedSurface_Action()
{
    runCommand(QStringLiteral("ToolWettedSurface"), [this] { switchTo<winWettedSurface>(Sections::AfterClosing); });
    return false;
}

bool AppShell::_FileOutput_Action()
{
    runCommand(QStringLiteral("FileOutput"), [this] { switchTo<winOutput>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_FilePref_Action()
{
    // The focus stays where it is: the preferences window replaces the front
    // window without committing a field being edited.
    runCommand(QStringLiteral("FilePref"), [this] {
        closeFrontWindow();
        showWindow(winPref::instance());
    });
    return false;
}

bool AppShell::_VisualizeSlice_Action()
{
    runCommand(QStringLiteral("VisualizeSlice"), [this] { switchTo<winSlice>(Sections::AfterClosing); });
    return false;
}

bool AppShell::_VisualizeThreeD_Action()
{
    runCommand(QStringLiteral("VisualizeThreeD"), [this] { switchTo<win3D>(Sections::AfterClosing); });
    return false;
}

bool AppShell::_AnalysisStable_Action()
{
    runCommand(QStringLiteral("AnalysisStable"), [this] { switchTo<winStable>(Sections::AfterClosing); });
    return false;
}

bool AppShell::_AnalysisStableCompare_Action()
{
    runCommand(QStringLiteral("AnalysisStableCompare"), [this] { switchTo<winStableCompare>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_AnalysisCB_VeloCompare_Action()
{
    runCommand(QStringLiteral("AnalysisCB_VeloCompare"), [this] { switchTo<winCB_Vel>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_AnalysisFrictionCompare_Action()
{
    runCommand(QStringLiteral("AnalysisFrictionCompare"), [this] { switchTo<winFriction>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_AnalysisKAPER_Action()
{
    runCommand(QStringLiteral("AnalysisKAPER"), [this] { switchTo<winKaper>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_TweakRocker_Action()
{
    runCommand(QStringLiteral("TweakRocker"), [this] { switchTo<winTweakRocker>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_TweakBirdSeamline_Action()
{
    runCommand(QStringLiteral("TweakBirdSeamline"), [this] { switchTo<winTweakSmWth>(Sections::NotNeeded); });
    return false;
}

bool AppShell::_FileAboutHalvorenLT_Action()
{
    // Over the current window: nothing closes and no window code changes.
    runCommand(QStringLiteral("FileAboutHalvorenLT"), [] { showWindow(AquaAboutBox::instance()); });
    return false;
}

// Save commands.

bool AppShell::_FileSave_Action()
{
    runCommand(QStringLiteral("FileSave"), [this] {
        // A field being edited commits its value first, so the save holds
        // what the user sees.
        FieldCommit::commitTyped();
        // The file holds what the tweak window in front shows: its points
        // are handed over first, as its leaving hands them over.
        if (TweakWindow* tweak = currentTweakWindow(app.WM->getCurrentWindow()))
            DesignCommand::run([tweak](const DesignWrite& write) { tweak->handOver(write); });
        WriteReadCore& core = *app.Vorn->kayakCore;
        const QString nameBefore = app.designName();
        const bool changed = !core.rfCoreOneEqualsCoreTwo(now, start);
        const bool snapHoldsNow = core.rfCoreOneEqualsCoreTwo(snap, now);
        if (!changed)
            return;
        // Saving may make the name acceptable and unique: a change of the
        // design. A design that was not written keeps counting as changed.
        bool saved = false;
        DesignCommand::run([&](const DesignWrite& write) { saved = core.saveDesign(write); });
        if (!saved)
            return;
        core.secondKayakSnap = DesignClock::seconds();
        if (!snapHoldsNow) {
            core.saveSnapshot(snapshotSaved);
            core.UpdateSnapAndStartAfterSave();
        } else if (!core.rfCoreOneEqualsCoreTwo(snap, start)) {
            // The last snapshot already holds this version: the snapshot
            // written now keeps the state the design had before this save.
            core.saveStartSnapshot();
            core.UpdateSnapAndStartAfterSave();
        }
        // Saving may have made the name unique.
        if (app.designName() != nameBefore)
            app.WM->RefreshWindowTitle();
    });
    return false;
}

bool AppShell::_FileSaveAs_Action()
{
    runCommand(QStringLiteral("FileSaveAs"), [this] {
        FieldCommit::commitTyped();
        // The save window shows the note the design holds: one typed in the
        // particulars is the design's before it is saved under the new name.
        // The profile's deck stays the profile's until its window closes;
        // the tweak window in front hands its points over, as its leaving
        // hands them over, so the file holds what it shows.
        TweakWindow* tweak = currentTweakWindow(app.WM->getCurrentWindow());
        DesignCommand::run([tweak](const DesignWrite& write) {
            handTypedOver(write);
            if (tweak)
                tweak->handOver(write);
        });
        QPointer<winSave> window = new winSave;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->exec();
        if (window)
            window->close();
        // The name and note the window wrote are shown where the open
        // windows show them.
        if (app.showDesignAgain)
            app.showDesignAgain();
    });
    return false;
}

// Open, new and quit.

AppShell::Answer AppShell::askAboutUnsavedChanges(DialogService::Question window, const QString& tail,
                                                  const std::function<void()>& kept,
                                                  const std::function<void()>& beforeTheSave)
{
    WriteReadCore& core = *app.Vorn->kayakCore;
    const QString name = app.designName();
    const auto keeps = [&kept] {
        if (kept)
            kept();
    };
    if (core.rfCoreOneEqualsCoreTwo(now, start) || App::isTutorName(name))
        return Answer::NotAsked;

    ModalDialogChannel& channel = app.channel;
    channel.sGlobalMessage =
        QStringLiteral("Changes have been made to the design - ") + name + tail + QStringLiteral("\n\n");
    // Only a button writes an answer: a window that goes away otherwise keeps
    // the changes.
    channel.iGlobalInteger = 0;
    DialogService::instance().runQuestion(window);

    switch (channel.iGlobalInteger) {
    case 1: {
        keeps();
        if (beforeTheSave)
            beforeTheSave();
        core.saveSnapshot(snapshotSaved);
        bool saved = false;
        DesignCommand::run([&](const DesignWrite& write) { saved = core.saveDesign(write); });
        if (!saved)
            return Answer::SaveFailed;
        // Saved: the design no longer counts as changed.
        core.UpdateSnapAndStartAfterSave();
        return Answer::Saved;
    }
    case 2:
        core.saveSnapshot(snapshotNotSaved);
        return Answer::NotSaved;
    default:
        keeps();
        return Answer::Cancelled;
    }
}

void AppShell::handTypedOver(const DesignWrite& write)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* shell = qobject_cast<ShellWindow*>(window);
        if (ShellWindow::isLive(shell))
            shell->handTypedOver(write);
    }
}

bool AppShell::commitFrontWindowEdits()
{
    // The front window's closing rules, as a command of their own, with
    // what any window holds typed. A tweak window's points are handed over
    // only for a save (handOverFrontTweakWindow): a question answered Cancel
    // leaves them the window's.
    const int current = app.WM->getCurrentWindow();
    bool handedOver = true;
    DesignCommand::run([&](const DesignWrite& write) {
        handTypedOver(write);
        if (current == WindowManager::Sideview)
            handedOver = winSideview::instance()->deckProfileTransferToNowCoreDeck(write);
    });
    return handedOver;
}

void AppShell::handOverFrontTweakWindow()
{
    // The file holds what the tweak window in front shows: its points are
    // handed over as its leaving hands them over, and it stays open on them
    // should the design stay.
    if (TweakWindow* tweak = currentTweakWindow(app.WM->getCurrentWindow()))
        DesignCommand::run([tweak](const DesignWrite& write) { tweak->handOver(write); });
}

void AppShell::openKayakDesign()
{
    FieldCommit::commitTyped();
    // The window the open came from goes with the design it showed, once the
    // design read is kept, whichever window the platform then takes as the
    // front one.
    const QPointer<QWidget> cameFrom = WindowList::front();
    bool handedOver = false;
    const QList<DialogService::Message> handedOverTold = heldWhile([&] { handedOver = commitFrontWindowEdits(); });
    // What the closing rules found is of the design they ran on: told once,
    // as soon as that design is known to stay, and never once another design
    // has replaced it.
    bool toldHandedOver = false;
    const auto tellHandedOver = [&handedOverTold, &toldHandedOver] {
        if (!std::exchange(toldHandedOver, true))
            tellHeld(handedOverTold);
    };
    // A deck that could not be handed over would be lost with the design.
    if (!handedOver) {
        tellHandedOver();
        return;
    }
    const Answer answer = askAboutUnsavedChanges(
        DialogService::Question::ConfirmOpen,
        QStringLiteral(" - which will be lost if you open a new kayak before saving the current one."),
        tellHandedOver, [this] { handOverFrontTweakWindow(); });
    if (answer == Answer::Cancelled || answer == Answer::SaveFailed)
        return;
    // The changes are dropped only by reading the other design: a cancelled
    // open dialog leaves them in place, as does a file the reader refuses.
    // The file is chosen before the design's entry begins.
    WriteReadCore& core = *app.Vorn->kayakCore;
    const QString file = core.chooseFileToOpen();
    if (file.isEmpty()) {
        tellHandedOver();
        return;
    }
    const int openedBefore = core.designsOpened;
    DesignCommand::open([&core, &file](const DesignWrite& write) {
        if (core.openKayakFromDisk(write, file) == DesignOpener::Opened)
            core.GetNewKayakReady(write);
    });
    if (core.designsOpened == openedBefore) {
        tellHandedOver();
        return;
    }
    if (cameFrom && cameFrom->isVisible() && cameFrom != WindowList::front())
        cameFrom->close();
}

void AppShell::newKayakDesign()
{
    try {
        FieldCommit::commitTyped();
        // What the front window's closing rules tell as its edits are handed
        // over is told once the design is known to stay, before a save.
        bool handedOver = false;
        const QList<DialogService::Message> handedOverTold =
            heldWhile([&] { handedOver = commitFrontWindowEdits(); });
        const auto tellHandedOver = [&handedOverTold] { tellHeld(handedOverTold); };
        if (!handedOver) {
            tellHandedOver();
            return;
        }
        const Answer answer = askAboutUnsavedChanges(
            DialogService::Question::ConfirmOpen,
            QStringLiteral(" - which will be lost if you start a new kayak before saving the current one."),
            tellHandedOver, [this] { handOverFrontTweakWindow(); });
        if (answer == Answer::Cancelled || answer == Answer::SaveFailed)
            return;
        // The design is dropped or kept as it was told: the rules of the
        // window left recompute it, and that tells only what fails. Dropped,
        // the design as last opened or saved enters again, readied as it was
        // read.
        QuietSolverReports::around([this, answer] {
            if (answer == Answer::NotSaved)
                DesignCommand::putBack(
                    [this](const DesignWrite& write) { app.Vorn->kayakCore->takeBackStart(write); });
            showWindow(winBegin::instance());
            if (QWidget* previous = WindowList::at(1)) {
                // Its closing rules ran as its edits were handed over, and
                // what they found was told with the answer, or dropped with
                // the design; a design put back told it as it was opened or
                // saved. Run again as it closes, they tell nothing new.
                const HeldNotices toldBefore;
                previous->close();
            }
        });
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("App"), QStringLiteral("newKayakDesign")));
    }
}

bool AppShell::_FileOpen_Action()
{
    runCommand(QStringLiteral("FileOpen"), [this] { openKayakDesign(); });
    return false;
}

bool AppShell::_FileNew_Action()
{
    runCommand(QStringLiteral("FileNew"), [this] { newKayakDesign(); });
    return false;
}

bool AppShell::_FileRecent_Action()
{
    // The start window lists the recent designs.
    runCommand(QStringLiteral("FileRecent"), [this] { newKayakDesign(); });
    return false;
}

bool AppShell::_FileQuit_Action()
{
    // Quitting itself is the platform's, which then asks Event_CancelClose.
    return false;
}

bool AppShell::Event_CancelClose()
{
    try {
        return QuitRequestedByUser();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("App"), QStringLiteral("CancelClose")));
        return refuseQuitAfterFailure();
    }
}

bool AppShell::QuitRequestedByUser()
{
    try {
        FieldCommit::commitTyped();
        // Its own closing work commits what the front window holds; what it
        // tells is told once the design is known to stay, before a save.
        // A tweak window stays open until the answer: a save takes its points
        // as its leaving would, Cancel leaves them the window's.
        const bool tweakInFront = currentTweakWindow(app.WM->getCurrentWindow()) != nullptr;
        const QList<DialogService::Message> closingTold = heldWhile([this, tweakInFront] {
            if (!tweakInFront)
                closeFrontWindow();
            // A window left open behind the front one hands its typed text
            // over as the front one did as it closed.
            DesignCommand::run([](const DesignWrite& write) { handTypedOver(write); });
        });
        const Answer answer = askAboutUnsavedChanges(
            DialogService::Question::ConfirmQuit, QStringLiteral(" - which will be lost if you quit without saving."),
            [&closingTold] { tellHeld(closingTold); }, [this] { handOverFrontTweakWindow(); });
        // Refused, the design and the tweak window in front stay as they were.
        if (answer == Answer::Cancelled && tweakInFront)
            return true;
        if (answer == Answer::Cancelled || answer == Answer::SaveFailed) {
            showCurveAreaInstead();
            return true;
        }
        return false;
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::exceptionText(QStringLiteral("App"), QStringLiteral("QuitRequestedByUser")));
        return refuseQuitAfterFailure();
    }
}

bool AppShell::refuseQuitAfterFailure()
{
    bool nothingToLose = false;
    try {
        nothingToLose = app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(now, start) || App::isTutorName(app.designName());
    } catch (const std::exception&) {
        nothingToLose = false;
    }
    if (nothingToLose)
        return false;
    showCurveAreaInstead();
    return true;
}

void AppShell::showCurveAreaInstead()
{
    try {
        showWindow(winCurveArea::instance());
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("App"), QStringLiteral("FileQuit")));
    }
}

// Restore commands.

bool AppShell::_ToolDefaultColor_Action()
{
    runCommand(QStringLiteral("ToolDefaultColor"), [this] {
        app.Vorn->PAL->Constructor();
        if (GeneralMethods::CurveAreaWindowIsOpen()) {
            winCurveArea* window = winCurveArea::instance();
            for (squColor* square : {window->cnOrig, window->cnLocMaxArea, window->cnCB, window->cnStraightLine,
                                     window->cnFaintBirdSeam, window->cnFaintBirdWaterline, window->cnFaintRocker,
                                     window->cnFaintSideSeam, window->cnFaintDeck, window->cnLimit,
                                     window->cnLocation})
                square->restoreDefaultColor();
            window->DrawElement(window->cnMainCurveArea);
        }
        if (GeneralMethods::SideviewWindowIsOpen()) {
            winSideview* window = winSideview::instance();
            window->cnWater->restoreDefaultColor();
            window->DrawElement(window->cnMainSideIso);
        }
    });
    return false;
}

bool AppShell::_ToolRestoreTutor_Action()
{
    runCommand(QStringLiteral("ToolRestoreTutor"), [this] {
        FieldCommit::commitTyped();
        if (!GeneralMethods::fOKCancel(
                QStringLiteral("Are you sure that you wish to restore the original Tutor Kayak values?"), 2,
                QStringLiteral("Decide Whether to Restore Tutor Kayak parameters")))
            return;
        // What a window holds typed is of the design being replaced: the
        // window's close writes none of it into the tutor restored.
        DesignCommand::run([](const DesignWrite& write) { handTypedOver(write); });
        Kayak& design = *app.Vorn;
        DesignDoor::enter(design, [&design](const DesignWrite& write) {
            design.Constructor(write);
            design.kayakCore->defaultCore(write);
            design.CA->DisplacementFromMaxArea();
            design.SV->BezDeckUpdate(write);
            design.kayakCore->keepRepairedDeckAsLoaded(write);
            design.SV->HighestDeckDetermine();
            design.XG->myRedim();
            design.XG->UpdateAllXS();
        });
        showWindow(winCurveArea::instance());
        if (QWidget* behind = WindowList::at(1))
            behind->close();
        if (QWidget* front = WindowList::at(0))
            front->close();
        showWindow(winCurveArea::instance());
    });
    return false;
}
