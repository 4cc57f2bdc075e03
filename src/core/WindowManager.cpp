/*
 * Follows which window is in front and derives from its code the title, the menu item to grey out
 * and the remembered size. Two constant tables carry the facts about each window, and small
 * lookups return null for codes they lack, which the public methods turn into empty or invalid
 * results. NewWindowIs drives the state: it runs the leaving hooks for the old window before it
 * moves the codes on, and the title and menu methods then work from currentWindow. Sizes live in
 * plain members that the size table reaches through member pointers.
 */
#include "core/WindowManager.h"

#include "core/FailureReporter.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <exception>

namespace {

// What hangs on each window code: the menu item that opens the window and the
// suffix of the title it gives itself (empty where it chooses the title
// itself or has no menu item).
struct WindowEntry {
    int code;
    const char* menuItem;
    // Appended straight to the design name, so it carries its own colon and space: a design named
    // Test gives "Test: Birdview".
    const char* titleSuffix;
};

// Begin and SnapshotOrDesignFolder have no row, so they yield no menu item and no suffix. A menu
// item named here must also stand in managedMenuItems, or DisableAllMenuItems would pass it by.
const WindowEntry Windows[] = {
    {WindowManager::CurveArea, "DesignCurveOfAreas", ": Curve of Areas"},
    {WindowManager::Birdview, "DesignBirdview", ": Birdview"},
    {WindowManager::Sideview, "DesignSideview", ": Sideview"},
    {WindowManager::CrossX, "DesignCrossX", ": Cross-Section"},
    {WindowManager::Constraint, "ToolConstrainCrossSection", ": Cross-Section Constraints"},
    {WindowManager::DragSpreadsheet, "ToolDragSpreadsheet", ""},
    {WindowManager::Particular, "ToolParticular", ""},
    {WindowManager::Slice, "VisualizeSlice", ": Slice"},
    {WindowManager::WettedSurface, "ToolWettedSurface", ": Wetted Surface"},
    {WindowManager::Output, "FileOutput", ": Output"},
    {WindowManager::Preferences, "FilePref", ""},
    {WindowManager::ThreeD, "VisualizeThreeD", ""},
    {WindowManager::Stable, "AnalysisStable", ": Stability"},
    {WindowManager::StableCompare, "AnalysisStableCompare", ""},
    {WindowManager::Kaper, "AnalysisKAPER", ""},
    {WindowManager::CB_Vel, "AnalysisCB_VeloCompare", ""},
    {WindowManager::Friction, "AnalysisFrictionCompare", ""},
    {WindowManager::TweakRocker, "TweakRocker", ": Tweak Rocker"},
    {WindowManager::TweakSmWth, "TweakBirdSeamline", ": Tweak Seam Width"},
};

const WindowEntry* entryOf(int code)
{
    for (const WindowEntry& e : Windows) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}

// The remembered size of each window kind that has one.
struct SizeEntry {
    int code;
    // Pointers to members rather than to values, so one constant table serves whichever manager
    // object applies it with this->*.
    int WindowManager::*height;
    int WindowManager::*width;
    // When false, the size can still be read but rememberSize leaves it alone; every row has it
    // true at present.
    bool storedOnClose;
};

// DragSpreadsheet, Particular, WettedSurface, Output and Preferences have a menu item but no row
// here, so no size is kept for them.
const SizeEntry Sizes[] = {
    {WindowManager::CurveArea, &WindowManager::CurveHt, &WindowManager::CurveWth, true},
    {WindowManager::Birdview, &WindowManager::BirdHt, &WindowManager::BirdWth, true},
    {WindowManager::Sideview, &WindowManager::SideHt, &WindowManager::SideWth, true},
    {WindowManager::CrossX, &WindowManager::CrossX_Ht, &WindowManager::CrossX_Wth, true},
    {WindowManager::Constraint, &WindowManager::ConstraintHt, &WindowManager::ConstraintWth, true},
    {WindowManager::Slice, &WindowManager::SliceHt, &WindowManager::SliceWth, true},
    {WindowManager::ThreeD, &WindowManager::ThreeD_Ht, &WindowManager::ThreeD_Wth, true},
    {WindowManager::Stable, &WindowManager::StableHt, &WindowManager::StableWth, true},
    {WindowManager::StableCompare, &WindowManager::StableCompareHt, &WindowManager::StableCompareWth, true},
    {WindowManager::Kaper, &WindowManager::KaperHt, &WindowManager::KaperWth, true},
    {WindowManager::CB_Vel, &WindowManager::CB_VeloHt, &WindowManager::CB_VeloWth, true},
    {WindowManager::Friction, &WindowManager::FrictionHt, &WindowManager::FrictionWth, true},
    {WindowManager::TweakRocker, &WindowManager::twkRockerHt, &WindowManager::twkRockerWth, true},
    {WindowManager::TweakSmWth, &WindowManager::twkSmWth_Ht, &WindowManager::twkSmWth_Wth, true},
};

const SizeEntry* sizeEntryOf(int code)
{
    for (const SizeEntry& e : Sizes) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}

void run(const std::function<void()>& hook)
{
    // Calling an empty std::function throws std::bad_function_call, so an unfilled hook has to be
    // skipped.
    if (hook)
        hook();
}

}  // namespace

void WindowManager::NewWindowIs(int code)
{
    // currentWindow still names the window being left. Going from Sideview (3) to CrossX (4) runs
    // these three hooks, then updateDeck, and ends with lastWindow 3 and currentWindow 4.
    // Announcing Sideview again while it is current runs the same hooks and leaves both codes at
    // 3.
    if (currentWindow == CurveArea || currentWindow == Birdview || currentWindow == Sideview) {
        run(hooks.locationConsistent);
        run(hooks.preventSeamWaterOverlap);
        run(hooks.clearTotalVolumeUpToDate);
    }
    if (currentWindow == Sideview)
        run(hooks.updateDeck);
    // The old code must be copied before the next line overwrites it. Both assignments follow the
    // hooks, so an exception from a hook leaves the pair untouched.
    lastWindow = currentWindow;
    currentWindow = code;
}

void WindowManager::RefreshWindowTitle()
{
    try {
        // The codes are listed because a suffix alone does not decide this: Constraint, Slice,
        // WettedSurface, Output and Stable have one too, yet are not retitled here.
        switch (currentWindow) {
        case CurveArea:
        case Birdview:
        case Sideview:
        case CrossX:
        case TweakRocker:
        case TweakSmWth:
            break;
        default:
            return;
        }
        // Without a designName hook the title is the suffix alone. An exception from either hook
        // is reported below and goes no further, whereas NewWindowIs lets it through.
        const QString name = hooks.designName ? hooks.designName() : QString();
        if (hooks.setWindowTitle)
            hooks.setWindowTitle(currentWindow, name + titleSuffix(currentWindow));
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(QStringLiteral("WindowManager"), QStringLiteral("RefreshWindowTitle")));
    }
}

int WindowManager::getCurrentWindow() const
{
    return currentWindow;
}

void WindowManager::DisableWindowSpecificMenuItems(MenuItemStates& states) const
{
    try {
        const QString item = menuItemOfWindow(currentWindow);
        // insert replaces a value already in the map, so this must come after the pass has set its
        // enabled states, or they would override it. A window without an item leaves the table as
        // it was.
        if (!item.isEmpty())
            states.insert(item, false);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("WindowManager"),
                                                             QStringLiteral("DisableWindowSpecificMenuItems")));
    }
}

void WindowManager::DisableAllMenuItems(MenuItemStates& states) const
{
    for (const QString& item : managedMenuItems())
        states.insert(item, false);
}

const QStringList& WindowManager::managedMenuItems()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList items = {
        QStringLiteral("FileAboutHalvorenLT"),
        QStringLiteral("FileOpen"),
        QStringLiteral("FileNew"),
        QStringLiteral("FileRecent"),
        QStringLiteral("FileSave"),
        QStringLiteral("FileSaveAs"),
        QStringLiteral("FileOutput"),
        QStringLiteral("FilePref"),
        QStringLiteral("FileQuit"),
        QStringLiteral("ToolDefaultColor"),
        QStringLiteral("ToolDragSpreadsheet"),
        QStringLiteral("ToolParticular"),
        QStringLiteral("ToolConstrainCrossSection"),
        QStringLiteral("ToolRestoreTutor"),
        QStringLiteral("ToolWettedSurface"),
        QStringLiteral("DesignCurveOfAreas"),
        QStringLiteral("DesignBirdview"),
        QStringLiteral("DesignSideview"),
        QStringLiteral("DesignCrossX"),
        QStringLiteral("VisualizeSlice"),
        QStringLiteral("VisualizeThreeD"),
        QStringLiteral("AnalysisStable"),
        QStringLiteral("AnalysisStableCompare"),
        QStringLiteral("AnalysisKAPER"),
        QStringLiteral("AnalysisCB_VeloCompare"),
        QStringLiteral("AnalysisFrictionCompare"),
        QStringLiteral("TweakRocker"),
        QStringLiteral("TweakBirdSeamline"),
        QStringLiteral("TweakSideSeamline"),
        QStringLiteral("TweakBirdWaterline"),
        QStringLiteral("TweakCurveArea"),
    };
    return items;
}

QString WindowManager::menuItemOfWindow(int code)
{
    const WindowEntry* e = entryOf(code);
    return e ? QLatin1String(e->menuItem) : QString();
}

QString WindowManager::titleSuffix(int code)
{
    const WindowEntry* e = entryOf(code);
    return e ? QLatin1String(e->titleSuffix) : QString();
}

QSize WindowManager::rememberedSize(int code) const
{
    const SizeEntry* e = sizeEntryOf(code);
    // A default QSize is -1 by -1, so callers can tell "no remembered size" with isValid().
    if (!e)
        return QSize();
    return QSize(this->*e->width, this->*e->height);
}

void WindowManager::rememberSize(int code, const QSize& size, const QSize& available)
{
    const SizeEntry* e = sizeEntryOf(code);
    // A code without a size row is ignored silently, so any window may call this when it closes.
    if (!e || !e->storedOnClose)
        return;
    // Each side is limited on its own: 1400 by 900 on an available 1280 by 1024 is kept as 1280 by
    // 900.
    const QSize kept = clampedToScreen(size, available);
    this->*e->width = kept.width();
    this->*e->height = kept.height();
}

void WindowManager::rememberSize(int code, const QSize& size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the size serves as its own limit, which leaves it unchanged.
    rememberSize(code, size, screen ? screen->availableSize() : size);
}

QSize WindowManager::clampedToScreen(const QSize& size, const QSize& available)
{
    // A side the screen does not report (0 or less) limits nothing.
    const int width = available.width() > 0 ? std::min(size.width(), available.width()) : size.width();
    const int height = available.height() > 0 ? std::min(size.height(), available.height()) : size.height();
    return QSize(width, height);
}
