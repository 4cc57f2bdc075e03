/*
 * Compares what MenuTable::itemsOf returns for each menu name with a list written out by hand, so
 * an item that is moved, added, dropped or filed under another menu fails the test.
 */
#include "app/MenuTable.h"

#include <gtest/gtest.h>

namespace {

// The key passed to itemsOf and the item names expected back for it.
struct MenuItems {
    const char* menu;
    QStringList names;  // top to bottom
};

// Each menu's items, separators included, top to bottom as the menu bar
// builds them; a name that is no menu has none.
TEST(MenuTable, EachMenuHoldsItsOwnItemsTopToBottom)
{
    const MenuItems menus[] = {
        {"UntitledMenu0",
         {"FileAboutHalvorenLT", "FileOpen", "FileNew", "FileRecent", "UntitledMenu2", "FileSave", "FileSaveAs",
          "UntitledMenu1", "FileOutput", "FilePref", "UntitledSeparator1", "FileQuit"}},
        {"UntitledMenu3", {"EditUndo", "UntitledMenu4", "EditCut", "EditCopy", "EditPaste", "EditClear"}},
        {"mbTool",
         {"ToolDefaultColor", "ToolDragSpreadsheet", "ToolParticular", "ToolConstrainCrossSection",
          "ToolRestoreTutor", "ToolWettedSurface"}},
        {"mbDesign", {"DesignCurveOfAreas", "LineSeparator", "DesignBirdview", "DesignSideview", "DesignCrossX"}},
        {"mbVisualize", {"VisualizeSlice", "VisualizeThreeD"}},
        {"mbAnalysis",
         {"AnalysisStable", "UntitledSeparator4", "AnalysisStableCompare", "AnalysisCB_VeloCompare",
          "AnalysisFrictionCompare", "UntitledSeparator5", "AnalysisKAPER"}},
        {"mbTweak",
         {"TweakRocker", "TweakBirdSeamline", "TweakSideSeamline", "TweakBirdWaterline", "TweakCurveArea"}},
        {"UntitledMenu5", {}},
        {"File", {}},
    };
    for (const MenuItems& m : menus) {
        // Stays empty when itemsOf returns nothing, which is what "File" expects: the File items
        // are filed under "UntitledMenu0".
        QStringList names;
        for (const MenuTable::Item& item : MenuTable::itemsOf(QString::fromUtf8(m.menu))) {
            names.append(item.name);
            // Each item must also carry the menu it was asked for by.
            EXPECT_EQ(item.menu, QString::fromUtf8(m.menu)) << item.name.toStdString();
        }
        // List equality depends on order, so two swapped items fail.
        EXPECT_EQ(names, m.names) << m.menu;
    }
}

}  // namespace
