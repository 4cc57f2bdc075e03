/*
 * Holds the menu bar as two constant lists, one of menus and one of items, joined by the menu's
 * name. The lists are built on first use and then stay unchanged for the whole run, so lookups can
 * hand out pointers into them. App makes its actions from the items and takes the starting state
 * of each menu pass from their autoEnable flags, while the shell binds its commands to the same
 * names. A renamed item therefore has to be renamed in those places as well.
 */
#include "app/MenuTable.h"

namespace {

using Kind = MenuTable::Kind;

// Builds one row from plain literals. They are read as UTF-8 because captions such as "Save As…"
// hold a character outside ASCII. An empty shortcut means none, and the kind needs stating only
// for separators and the items with a platform role.
MenuTable::Item entry(const char* menu, const char* name, const char* caption, const char* shortcut,
                      bool autoEnable, Kind kind = Kind::Ordinary)
{
    return {QString::fromUtf8(menu), QString::fromUtf8(name), QString::fromUtf8(caption),
            QString::fromUtf8(shortcut), autoEnable, kind};
}

}  // namespace

const QList<MenuTable::Menu>& MenuTable::menus()
{
    // The first text is the key that items refer to, the second is what the user sees, and the
    // flag is autoEnable. The order here is the order on the bar.
    static const QList<Menu> list = {
        {QStringLiteral("UntitledMenu0"), QStringLiteral("File"), false},
        {QStringLiteral("UntitledMenu3"), QStringLiteral("Edit"), false},
        {QStringLiteral("mbTool"), QStringLiteral("Tool"), false},
        {QStringLiteral("mbDesign"), QStringLiteral("Design"), false},
        {QStringLiteral("mbVisualize"), QStringLiteral("Visualize"), false},
        {QStringLiteral("mbAnalysis"), QStringLiteral("Analysis"), true},
        {QStringLiteral("mbTweak"), QStringLiteral("Tweak"), true},
    };
    return list;
}

const QList<MenuTable::Item>& MenuTable::items()
{
    // Rows stay grouped by menu and in display order, since itemsOf keeps the order it finds.
    // Separators are recognised by their kind, not by the "-" caption, and App makes no action for
    // them, so their autoEnable flag changes no action. Among the real items only About and Quit
    // start enabled; the others wait for a menu pass or, like the Edit items, for other code to
    // enable them.
    static const QList<Item> list = {
        entry("UntitledMenu0", "FileAboutHalvorenLT", "About HalvorenLT", "", true, Kind::About),
        entry("UntitledMenu0", "FileOpen", "Open", "Ctrl+O", false),
        entry("UntitledMenu0", "FileNew", "New…", "", false),
        entry("UntitledMenu0", "FileRecent", "Recent…", "", false),
        entry("UntitledMenu0", "UntitledMenu2", "-", "", false, Kind::Separator),
        entry("UntitledMenu0", "FileSave", "Save", "Ctrl+S", false),
        entry("UntitledMenu0", "FileSaveAs", "Save As…", "", false),
        entry("UntitledMenu0", "UntitledMenu1", "-", "", false, Kind::Separator),
        entry("UntitledMenu0", "FileOutput", "Output…", "", false),
        entry("UntitledMenu0", "FilePref", "Preferences…", "", false, Kind::Preferences),
        entry("UntitledMenu0", "UntitledSeparator1", "-", "", true, Kind::Separator),
        entry("UntitledMenu0", "FileQuit", "Quit Halvoren", "Ctrl+Q", true, Kind::Quit),

        entry("UntitledMenu3", "EditUndo", "Undo", "Ctrl+Z", false),
        entry("UntitledMenu3", "UntitledMenu4", "-", "", false, Kind::Separator),
        entry("UntitledMenu3", "EditCut", "Cut", "Ctrl+X", false),
        entry("UntitledMenu3", "EditCopy", "Copy", "Ctrl+C", false),
        entry("UntitledMenu3", "EditPaste", "Paste", "Ctrl+V", false),
        entry("UntitledMenu3", "EditClear", "Clear", "", false),

        entry("mbTool", "ToolDefaultColor", "Restore Default Colors", "", false),
        entry("mbTool", "ToolDragSpreadsheet", "Drag Spreadsheet", "", false),
        entry("mbTool", "ToolParticular", "Particulars", "", false),
        entry("mbTool", "ToolConstrainCrossSection", "Constrain Cross-Section", "", false),
        entry("mbTool", "ToolRestoreTutor", "Restore Tutor Kayak…", "", false),
        entry("mbTool", "ToolWettedSurface", "Wetted Surface", "", false),

        entry("mbDesign", "DesignCurveOfAreas", "Curve of Areas", "Ctrl+1", false),
        entry("mbDesign", "LineSeparator", "-", "", false, Kind::Separator),
        entry("mbDesign", "DesignBirdview", "Birdview", "Ctrl+2", false),
        entry("mbDesign", "DesignSideview", "Sideview", "Ctrl+3", false),
        entry("mbDesign", "DesignCrossX", "Cross-Section", "Ctrl+4", false),

        entry("mbVisualize", "VisualizeSlice", "Slice", "", false),
        entry("mbVisualize", "VisualizeThreeD", "3D", "", false),

        entry("mbAnalysis", "AnalysisStable", "Stability", "", false),
        entry("mbAnalysis", "UntitledSeparator4", "-", "", true, Kind::Separator),
        entry("mbAnalysis", "AnalysisStableCompare", "Classic Stability Compare", "", false),
        entry("mbAnalysis", "AnalysisCB_VeloCompare", "CB Velocity Stability Compare", "", false),
        entry("mbAnalysis", "AnalysisFrictionCompare", "Friction Stability Compare", "", false),
        entry("mbAnalysis", "UntitledSeparator5", "-", "", true, Kind::Separator),
        entry("mbAnalysis", "AnalysisKAPER", "KAPER", "", false),

        entry("mbTweak", "TweakRocker", "Rocker", "", false),
        entry("mbTweak", "TweakBirdSeamline", "Seam Width", "", false),
        entry("mbTweak", "TweakSideSeamline", "Seam Height", "", false),
        entry("mbTweak", "TweakBirdWaterline", "Waterline", "", false),
        entry("mbTweak", "TweakCurveArea", "Curve of Areas", "", false),
    };
    return list;
}

const MenuTable::Item* MenuTable::item(const QString& name)
{
    // The first match wins, so a name used twice would hide the later row. The comparison is
    // case-sensitive. The pointer returned refers to the static list and must not be deleted.
    for (const Item& i : items()) {
        if (i.name == name)
            return &i;
    }
    return nullptr;
}

QList<MenuTable::Item> MenuTable::itemsOf(const QString& menuName)
{
    QList<Item> result;
    for (const Item& i : items()) {
        // Matches the menu's name, not its caption: "mbTweak" gives five items, "Tweak" gives an
        // empty list. Separators are included, and the rows are copies that the caller may change
        // freely.
        if (i.menu == menuName)
            result.append(i);
    }
    return result;
}
