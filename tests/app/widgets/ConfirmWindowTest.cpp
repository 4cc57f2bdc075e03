/*
 * Drives the quit confirmation and the open confirmation through the same checks, so that the two
 * differ only in title, question, one button's name and that button's place. Each test loads a
 * design and changes it first, and only then builds the windows, which take no arguments: what
 * they show has to come from the program's state as the test left it. The answer travels back the
 * same way, as a number in app.channel. The later tests resize the shown windows and compare pixel
 * geometry.
 */
#include "ShellFixture.h"
#include "support/DesignWriteFixture.h"
#include "support/TextFit.h"

#include "windows/widgets/winConfirmOpen.h"
#include "windows/widgets/winConfirmQuit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using ConfirmWindows = ShellFixture;

// Hands out both windows through their common base, so one loop body can serve for either. The
// caller owns the window, and it is destroyed at the end of each loop pass, before the next one is
// built.
std::unique_ptr<ConfirmWindow> make(bool quit)
{
    if (quit)
        return std::make_unique<winConfirmQuit>();
    return std::make_unique<winConfirmOpen>();
}

TEST_F(ConfirmWindows, ShowTheMessageTheQuestionAndTheChangedParameters)
{
    loadDesign();
    // Has to be read before edit(), which adds 20 to the length: a design of 500 must be listed as
    // 500 and 520.
    const int original = length();
    edit();
    // Set before the windows are built, since nothing later passes them the text. The label must
    // carry it unchanged, with both trailing line breaks.
    app.channel.sGlobalMessage = QStringLiteral("Changes have been made to the design - Tern\n\n");
    const struct {
        bool quit;
        const char* title;
        const char* instruction;
        const char* noSave;
    } windows[] = {
        {true, "Confirm Quit", "Save changes before quitting?", "pbQuitNoSaveCurrent"},
        {false, "Confirm Open New Design", "Save changes before opening new design?", "pbOpenNoSaveCurrent"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.title);
        std::unique_ptr<ConfirmWindow> window = make(w.quit);
        EXPECT_EQ(window->windowTitle(), QLatin1String(w.title));
        EXPECT_EQ(window->stMessage()->text(), app.channel.sGlobalMessage);
        EXPECT_EQ(window->stInstruction()->text(), QLatin1String(w.instruction));
        EXPECT_EQ(window->pbNoSave()->objectName(), QLatin1String(w.noSave));
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);

        QTreeWidget* list = window->lbChange();
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Parameter"));
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Original"));
        EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Current"));
        // An assertion that stops the test, because the lines below dereference item 0, which
        // would be null in an empty list.
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), WriteReadCore::parameterName(1));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QString::number(original));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QString::number(original + 20));
        EXPECT_EQ(textsWiderThanControls(window.get()), QStringList());
    }
}

// Return saves rather than throwing the changes away; every other way out
// than the two answer buttons cancels. No button marks the design saved.
TEST_F(ConfirmWindows, AnswersGoIntoTheChannel)
{
    loadDesign();
    edit();
    // The answers as the channel carries them: 0 cancels, 1 saves, 2 goes on without saving. The
    // two key presses go to the window itself, not to a button.
    const struct {
        const char* what;
        std::function<void(ConfirmWindow&)> act;
        int answer;
    } cases[] = {
        {"Don't Save", [](ConfirmWindow& w) { w.pbNoSave()->click(); }, 2},
        {"Cancel", [](ConfirmWindow& w) { w.pbCancel()->click(); }, 0},
        {"Save", [](ConfirmWindow& w) { w.pbSave()->click(); }, 1},
        {"Return", [](ConfirmWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }, 1},
        {"Escape", [](ConfirmWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, 0},
    };
    for (bool quit : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (quit ? " quit" : " open"));
            std::unique_ptr<ConfirmWindow> window = make(quit);
            // Without being shown first, the window would pass the later check that the answer has
            // hidden it, whatever the button did.
            window->show();
            QApplication::setActiveWindow(window.get());
            QApplication::processEvents();
            // Starts from a value other than 0 and 1, so the cases that cancel or save pass only
            // if the window writes its answer.
            app.channel.iGlobalInteger = 2;
            c.act(*window);
            EXPECT_EQ(app.channel.iGlobalInteger, c.answer);
            EXPECT_FALSE(window->isVisible());
            EXPECT_TRUE(unsaved());
        }
    }
}

// The list is the change list from "start" to "now", every group; the
// window grows from 800 x 500, stretching the list while the buttons keep to
// the bottom right corner.
TEST_F(ConfirmWindows, ListTheChangeListAndStretch)
{
    loadDesign();
    // Both coordinates are taken before the change, as the expected row needs the old pair. Only
    // the second one moves: a point 40, 300 is listed as "40, 300" and "40, 330".
    const int station = core->coreNowDeck.get1(1);
    const int height = core->coreNowDeck.get2(1);
    core->nowDeck(fixtureWrite()).set2(1, height + 30);
    edit();
    // Differs from the loaded name in case alone, so the list must compare texts case-sensitively.
    core->nowTexts(fixtureWrite()).set2(0, QStringLiteral("tern"));
    const QString point = QStringLiteral("%1, %2");
    // Built after edit(), so length() is already the current value and the original is 20 less.
    // Rows are compared by index, so their order counts too.
    const QList<QStringList> expected = {
        {QStringLiteral("DeckLocHt"), point.arg(station).arg(height), point.arg(station).arg(height + 30)},
        {QStringLiteral("Length"), QString::number(length() - 20), QString::number(length())},
        {QStringLiteral("Name"), QStringLiteral("Tern"), QStringLiteral("tern")},
    };
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "open");
        std::unique_ptr<ConfirmWindow> window = make(quit);
        QTreeWidget* list = window->lbChange();
        ASSERT_EQ(list->topLevelItemCount(), expected.size());
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            // The outer parentheses keep the preprocessor from taking the commas within the braces
            // as further macro arguments.
            EXPECT_EQ((QStringList{row->text(0), row->text(1), row->text(2)}), expected[i]);
        }
        EXPECT_EQ(window->minimumSize(), QSize(800, 500));
        EXPECT_EQ(window->maximumHeight(), 2000);
        window->show();
        window->resize(1000, 700);
        QApplication::processEvents();
        // The window grew by 200 each way, so the list goes from 761 x 330 to 961 x 530 and the
        // Save button from 711, 460 to 911, 660.
        EXPECT_EQ(list->geometry(), QRect(19, 80, 961, 530));
        EXPECT_EQ(window->pbSave()->geometry(), QRect(911, 660, 69, 20));
    }
}

// Each control at its pixels in the 800 x 500 window, the Don't Save button
// at 329 in the quit window and 325 in the open window; grown, the window
// keeps the icon and message at the top left, stretches the list and carries
// the instruction and the buttons with its bottom right corner.
TEST_F(ConfirmWindows, ControlsStandAtTheirPixelsAndKeepTheirEdges)
{
    loadDesign();
    edit();
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "open");
        std::unique_ptr<ConfirmWindow> window = make(quit);
        window->show();
        QApplication::processEvents();
        QWidget* caution = window->findChild<QWidget*>(QStringLiteral("cnCaution"));
        ASSERT_NE(caution, nullptr);
        const int noSaveLeft = quit ? 329 : 325;
        // Places are left, top, width and height at 800 x 500. A row with neither flag stays at
        // the top left. The font check needs sizes set in pixels, as Qt reports -1 for a font
        // sized in points.
        const struct {
            QWidget* control;
            QRect place;
            bool moves;     // held to the right and bottom edges
            bool stretches; // held to all four
            int pixels;     // the text's pixel size, 0 none
        } rows[] = {
            {caution, {19, 14, 55, 49}, false, false, 0},
            {window->stMessage(), {173, 14, 453, 49}, false, false, 13},
            {window->lbChange(), {19, 80, 761, 330}, false, true, 0},
            {window->stInstruction(), {141, 422, 469, 26}, true, false, 13},
            {window->pbNoSave(), {noSaveLeft, 460, 100, 20}, true, false, 12},
            {window->pbCancel(), {630, 460, 69, 20}, true, false, 12},
            {window->pbSave(), {711, 460, 69, 20}, true, false, 12},
        };
        EXPECT_EQ(window->size(), QSize(800, 500));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.control->objectName().toStdString());
            EXPECT_EQ(row.control->geometry(), row.place);
            if (row.pixels != 0)
                EXPECT_EQ(row.control->font().pixelSize(), row.pixels);
        }
        // The first size grows unequally, by 150 and 60, so a mix-up of width and height would
        // show.
        for (const QSize grown : {QSize(950, 560), QSize(1200, 900)}) {
            window->resize(grown);
            QApplication::processEvents();
            const int dx = grown.width() - 800;
            const int dy = grown.height() - 500;
            for (const auto& row : rows) {
                SCOPED_TRACE(row.control->objectName().toStdString() + " at " + std::to_string(grown.width()));
                // Reckoned from the starting place, not from the previous size, so the second
                // resize must leave no drift from the first. At 950 x 560 the Save button is due
                // at 861, 520.
                QRect expected = row.place;
                if (row.moves)
                    expected.translate(dx, dy);
                // Changes the size alone and keeps the top left corner: the list stays at 19, 80
                // and becomes 911 x 390 at the first size.
                if (row.stretches)
                    expected.setSize(row.place.size() + QSize(dx, dy));
                EXPECT_EQ(row.control->geometry(), expected);
            }
        }
    }
}

}  // namespace
