#pragma once

#include "core/DialogService.h"

#include <QObject>
#include <QString>

#include <functional>

class App;
class DesignWrite;
class QAction;
class QKeyEvent;
class QWidget;

// The application's menu commands and its answer to the platform's quit
// request: the part of the application object that works with windows. One
// exists beside the application object for the whole run.
//
// Every command runs on the event loop and catches its own failures; each
// one reports them naming the menu item it serves.
class AppShell : public QObject {
    Q_OBJECT
public:
    // Start-up after the application object exists: the menu actions are
    // created, the commands bound to them by item name, the windows followed
    // front to back, and the platform's quit request and shortcut keys routed
    // through the application.
    explicit AppShell(App& app);
    ~AppShell() override;
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // The running shell, or nullptr.
    static AppShell* instance();

    // Creates the start window, the default window of the program.
    void createDefaultWindow();

    // The single instance of the window that announces the code, created when
    // none is open; nullptr for a code without a window of its own.
    static QWidget* windowOfCode(int code);

    // Binds each command item's name to its handler.
    void _ApplicationAddMenuHandlers();

    // The platform asks whether the program may quit: true refuses.
    bool Event_CancelClose();
    // Closes the front window and, when the design has unsaved changes, asks
    // whether to save them: true refuses the quit.
    bool QuitRequestedByUser();
    // Lets the user open another design, asking first about unsaved changes.
    void openKayakDesign();
    // Brings back the start window for a new design, asking first about
    // unsaved changes.
    void newKayakDesign();

    // The menu commands; each returns false.
    bool _ToolDefaultColor_Action();
    bool _ToolDragSpreadsheet_Action();
    bool _ToolParticular_Action();
    bool _FileSave_Action();
    bool _ToolConstrainCrossSection_Action();
    bool _FileOpen_Action();
    bool _ToolRestoreTutor_Action();
    bool _FileOutput_Action();
    bool _FileSaveAs_Action();
    bool _VisualizeSlice_Action();
    bool _DesignCurveOfAreas_Action();
    bool _DesignBirdview_Action();
    bool _DesignSideview_Action();
    bool _DesignCrossX_Action();
    bool _FileQuit_Action();
    bool _FilePref_Action();
    bool _VisualizeThreeD_Action();
    bool _ToolWettedSurface_Action();
    bool _FileNew_Action();
    bool _FileRecent_Action();
    bool _FileAboutHalvorenLT_Action();
    bool _AnalysisStable_Action();
    bool _AnalysisFrictionCompare_Action();
    bool _AnalysisCB_VeloCompare_Action();
    bool _AnalysisKAPER_Action();
    bool _AnalysisStableCompare_Action();
    bool _TweakBirdSeamline_Action();
    bool _TweakRocker_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a window-opening command makes all sections current. It does so
    // after the front window has closed: closing a design or tweak window can
    // commit and repair a curve, and the new window must show the design as
    // it then stands.
    enum class Sections { NotNeeded, AfterClosing };
    // What became of the unsaved-changes question.
    enum class Answer { NotAsked, Cancelled, Saved, SaveFailed, NotSaved };

    // Whether the key is the shortcut of a menu item, enabled or not.
    bool isMenuShortcut(const QKeyEvent& key);
    // Whether the focused control, the one the key is delivered to, takes
    // the key for itself before any shortcut. The platform hands the key to
    // the window first, and the window passes it on to that control.
    static bool takesKeyItself(const QKeyEvent& key);
    // Runs a command, reporting a failure as "Exception: App ITEM".
    void runCommand(const QString& item, const std::function<void()>& command);
    template <class Window>
    void switchTo(Sections sections);
    void closeFrontWindow();
    void updateAllSections();
    // Hands over what every open window holds typed until it closes (the
    // particulars note), with the write of the command that runs it.
    static void handTypedOver(const DesignWrite& write);
    // Commits what the profile in front holds uncommitted, and what any
    // window holds typed; false when the profile's deck could not be handed
    // over (reported).
    bool commitFrontWindowEdits();
    // The tweak window in front hands its points over for a save.
    void handOverFrontTweakWindow();
    // Asks whether to save the changes, when there are any. `kept` runs as
    // soon as the design is known to stay (Save before the save, Cancel); not
    // for Don't Save, nor when nothing was asked: the design may still go.
    // `beforeTheSave` runs after it for Save alone, before the file is
    // written.
    Answer askAboutUnsavedChanges(DialogService::Question window, const QString& tail,
                                  const std::function<void()>& kept = {},
                                  const std::function<void()>& beforeTheSave = {});
    // After a failure on the way out: the quit goes on only when nothing
    // would be lost.
    bool refuseQuitAfterFailure();
    void showCurveAreaInstead();
    // Runs an Edit item on its one target: the line edit's or text area's
    // slot, or Clear for none.
    void editCommand(const char* slot);

    App& app;
};
