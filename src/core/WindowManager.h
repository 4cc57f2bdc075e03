#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Coordinates the one-design-window-at-a-time flow: which window announced
// itself last and which one before it, the consistency steps a design window
// needs when it is left, the title of the open design window, the menu item
// of the window in front and the remembered window sizes. Nothing of it is
// saved; every value lives only while the program runs.
//
// The manager holds no windows and no menu actions. What it needs of the open
// design and of the windows it reaches through hooks, which the application
// fills in; an empty hook does nothing. Its menu operations work on a table of
// item states (item name -> enabled) that the application's menu pass applies
// to the menu bar.
class WindowManager {
public:
    // The code by which each window announces itself.
    enum Code : int {
        CurveArea = 1,
        Birdview = 2,
        Sideview = 3,
        CrossX = 4,
        Constraint = 10,
        DragSpreadsheet = 11,
        Particular = 12,
        Slice = 13,
        WettedSurface = 14,
        Output = 16,
        Preferences = 30,
        ThreeD = 50,
        Stable = 51,
        StableCompare = 52,
        Kaper = 53,
        CB_Vel = 54,
        Friction = 55,
        TweakRocker = 60,
        TweakSmWth = 61,
        Begin = 101,
        SnapshotOrDesignFolder = 102,
    };

    // What the manager asks of the open design and of the windows.
    struct Hooks {
        // Leaving a design window (1, 2, 3): the design's key stations into
        // their ranges, the waterline inside the seam line, and the total
        // volume marked stale (a direct clear of the update tracker's flag).
        std::function<void()> locationConsistent;
        std::function<void()> preventSeamWaterOverlap;
        std::function<void()> clearTotalVolumeUpToDate;
        // Leaving the profile (3): the deck's highest point brought up to date.
        std::function<void()> updateDeck;
        // The name of the open design (text 0 of its "now" copy).
        std::function<QString()> designName;
        // Sets the title of the window with the code, creating and opening
        // the window when it is not open.
        std::function<void(int code, const QString& title)> setWindowTitle;
    };

    // Item name -> enabled, as the menu pass builds it.
    using MenuItemStates = QMap<QString, bool>;

    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Called by every window's Open event with its code. Runs the steps that
    // the window being left needs, then moves the current code into
    // lastWindow. Accepts any code, the current one included. A failure in a
    // step reaches the caller and leaves both codes as they were.
    void NewWindowIs(int code);
    // Retitles the current design or tweak window with the design's name
    // (after a Save As under a new name); other windows are left alone.
    void RefreshWindowTitle();
    int getCurrentWindow() const;

    // Disables the menu item of the window in front, if it has one.
    void DisableWindowSpecificMenuItems(MenuItemStates& states) const;
    // Disables every managed item, About, Preferences and Quit included.
    void DisableAllMenuItems(MenuItemStates& states) const;

    // The items of the menu bar that the two operations above set, in order.
    static const QStringList& managedMenuItems();
    // The menu item that opens the window of the code; empty for none.
    static QString menuItemOfWindow(int code);
    // What a window appends to the design name in its title; empty where the
    // window chooses its title itself.
    static QString titleSuffix(int code);

    // The remembered size of the window kind, or an invalid size for a code
    // without one.
    QSize rememberedSize(int code) const;
    // Stores a closing window's size, each side limited to the available
    // size of the screen.
    void rememberSize(int code, const QSize& size, const QSize& available);
    // The same against the primary screen's available size.
    void rememberSize(int code, const QSize& size);
    // The size limited to the available size, side by side.
    static QSize clampedToScreen(const QSize& size, const QSize& available);

    Hooks hooks;

    int lastWindow = 0;
    int BirdHt = 722, BirdWth = 1020;
    int ThreeD_Ht = 722, ThreeD_Wth = 1020;
    int SideHt = 722, SideWth = 1020;
    int CurveHt = 722, CurveWth = 1020;
    int CrossX_Ht = 722, CrossX_Wth = 1020;
    int ConstraintHt = 722, ConstraintWth = 1020;
    int SliceHt = 722, SliceWth = 1020;
    int StableHt = 722, StableWth = 1020;
    // The righting-arm axis limits shared by the stability and stability
    // comparison graphs.
    int StablePlusX = 3;
    int StableMinusX = -2;
    // 1 while the start window's recent-parameters window is shown.
    int winRecentParameterExits = 0;
    int StableCompareWth = 1020, StableCompareHt = 722;
    int KaperWth = 1020, KaperHt = 722;
    int CB_VeloHt = 722, CB_VeloWth = 1020;
    int FrictionHt = 722, FrictionWth = 1020;
    int twkRockerHt = 722;
    int twkSmWth_Wth = 1020, twkSmWth_Ht = 722;
    int twkRockerWth = 1020;
    // -1 while the stability worker thread sweeps the heel angles, else 0.
    // The worker writes it; the menu pass on the event loop reads it.
    std::atomic<int> menuEnableStatus{0};

private:
    int currentWindow = Begin;
};
