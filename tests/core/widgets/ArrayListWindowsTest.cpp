/*
 * Fills the single-precision array containers, builds a list window from each and reads back what
 * the window shows through its list, info label and OK button. Positions are checked as absolute
 * pixels, so a test that resizes a window lets Qt process its events before it reads any geometry.
 * One test opens a window through the container itself; for that it registers a window factory
 * with RecordListWindows and removes it again afterwards, because the registration is shared state
 * that outlives the window.
 */
#include "core/widgets/WidgetRecordListWindows.h"
#include "core/widgets/winShowArray2S.h"
#include "core/widgets/winShowArray3S.h"
#include "core/widgets/winShowArray4S.h"

#include "core/Sing3Array.h"
#include "core/Sing4Array.h"
#include "core/TwoSingleArray.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Works for the header too, since QTreeWidget keeps its headings in an ordinary item.
QStringList rowTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c)
        texts.append(item->text(c));
    return texts;
}

TEST(ArrayListWindows, ListEveryRowWithItsIndexAndValues)
{
    // The constructor argument is the highest index, not a count: 1000 gives rows 0 to 1000, so
    // the list has 1001 items.
    Sing3Array rows(1000);
    rows.set(0, 12.5f, -3.25f, 0);
    rows.set(42, 12345.5f, 1, 2);
    rows.sNameForDebug = QStringLiteral("heeled sections");
    winShowArray3S window(rows);
    QTreeWidget* list = window.lbArray();
    // An ASSERT, because topLevelItem() returns null for a row that does not exist and the lines
    // below dereference it.
    ASSERT_EQ(list->topLevelItemCount(), 1001);
    EXPECT_EQ(rowTexts(list->headerItem()), QStringList({"Index", "Array 1", "Array 2", "Array 3"}));
    // The index is padded to three digits and a value to four digits before the point and three
    // after. The sign stands before the zeros, so -3.25 becomes -0003.250. These widths are
    // minimums: 12345.5 and index 1000 below appear in full.
    EXPECT_EQ(rowTexts(list->topLevelItem(0)), QStringList({"000", "0012.500", "-0003.250", "0000.000"}));
    EXPECT_EQ(list->topLevelItem(42)->text(0), "042");
    EXPECT_EQ(list->topLevelItem(42)->text(1), "12345.500");
    EXPECT_EQ(list->topLevelItem(1000)->text(0), "1000");
    EXPECT_EQ(window.stInfo()->text(), "heeled sections");
    EXPECT_EQ(window.windowTitle(), "Show Array Three Single");
}

TEST(ArrayListWindows, EmptyContainerShowsHeadingsAndItsEmptyName)
{
    // The braces matter: with parentheses this line would declare a function. The temporary
    // container is gone after the statement, so the checks read what the window took while it was
    // built.
    winShowArray2S two{TwoSingleArray()};
    EXPECT_EQ(two.lbArray()->topLevelItemCount(), 0);
    EXPECT_FALSE(two.lbArray()->isHeaderHidden());
    EXPECT_EQ(two.stInfo()->text(), QString());
    winShowArray4S four{Sing4Array(0)};
    // One column for the index and four for the values.
    EXPECT_EQ(four.lbArray()->columnCount(), 5);
    EXPECT_EQ(four.pbOK()->geometry().top(), 363);
    EXPECT_EQ(four.windowTitle(), "Show Array Four Single");
}

TEST(ArrayListWindows, ResizingGrowsTheListAndKeepsOKInTheCorner)
{
    winShowArray2S window{TwoSingleArray(3)};
    window.show();
    EXPECT_TRUE(textsWiderThanControls(&window).isEmpty()) << qPrintable(textsWiderThanControls(&window).join("\n"));
    window.resize(800, 500);
    QApplication::processEvents();
    // The window opens at 600 by 400, so this resize adds 200 and 100 pixels. The list grows by
    // both, from 560 by 323 to 760 by 423; OK moves by both, from (500, 360) to (700, 460); the
    // info label moves down and widens from 466 to 666.
    EXPECT_EQ(window.lbArray()->geometry(), QRect(20, 14, 760, 423));
    EXPECT_EQ(window.pbOK()->geometry(), QRect(700, 460, 80, 20));
    EXPECT_EQ(window.stInfo()->geometry(), QRect(20, 460, 666, 20));
}

TEST(ArrayListWindows, OpeningWaitsUntilOKCloses)
{
    ScriptedDialogService dialogs;
    TwoSingleArray rows(2);
    // Without the windows installed the opening reports its failure.
    {
        // The block ends the expected failure before the opening further down, which has to
        // succeed.
        const ExpectedFailureBoxes failure;
        rows.displayAllWinShowArray2S();
    }

    EXPECT_EQ(dialogs.messages, QStringList({"Exception: TwoSingleArray displayAllWinShowArray2S"}));

    // Declared before it is installed and alive until install(nullptr), because only its address
    // is handed over.
    WidgetRecordListWindows windows;
    RecordListWindows::install(&windows);
    bool shown = false;
    // Queued before the opening, since that call does not return until the window closes. The
    // timer fires inside the modal event loop, and its click on OK is what lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<ArrayListWindow*>(QApplication::activeModalWidget());
        // An upper bound of 2 means three rows. If no list window is active, shown stays false and
        // the test fails below.
        shown = window && window->lbArray()->topLevelItemCount() == 3;
        if (window)
            QTest::mouseClick(window->pbOK(), Qt::LeftButton);
    });
    rows.displayAllWinShowArray2S();
    RecordListWindows::install(nullptr);
    EXPECT_TRUE(shown);
    // Still the one message from the first opening, so the second reported nothing.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The three windows side by side: columns and headings, a row's cells, the
// title, the frame, and where the controls stand as the window opens and
// after it is resized.
TEST(ArrayListWindows, EachWindowHasItsColumnsTitleFrameAndBottomRow)
{
    // An upper bound of 1 gives rows 0 and 1; only row 1 is filled and compared.
    TwoSingleArray two(1);
    two.set(1, 1.5f, -2.25f);
    two.sNameForDebug = QStringLiteral("two");
    Sing3Array three(1);
    three.set(1, 1.5f, -2.25f, 3.125f);
    three.sNameForDebug = QStringLiteral("three");
    Sing4Array four(1);
    four.set(1, 1.5f, -2.25f, 3.125f, -40.5f);
    four.sNameForDebug = QStringLiteral("four");

    struct Case {
        std::unique_ptr<ArrayListWindow> window;
        const char* title;
        bool dialogFrame;
        QStringList headings;
        QStringList row1;
        // Top of both the OK button and the info label while the window is 400 pixels high. The
        // four-column window has them three pixels lower than the other two.
        int bottomRowTop;
        const char* info;
    };
    Case cases[] = {
        {std::make_unique<winShowArray2S>(two), "Show Array Two Single", true, {"Index", "Array 1", "Array 2"},
         {"001", "0001.500", "-0002.250"}, 360, "two"},
        {std::make_unique<winShowArray3S>(three), "Show Array Three Single", false,
         {"Index", "Array 1", "Array 2", "Array 3"}, {"001", "0001.500", "-0002.250", "0003.125"}, 360, "three"},
        {std::make_unique<winShowArray4S>(four), "Show Array Four Single", true,
         {"Index", "Array 1", "Array 2", "Array 3", "Array 4"},
         {"001", "0001.500", "-0002.250", "0003.125", "-0040.500"}, 363, "four"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.title);
        ArrayListWindow& w = *c.window;
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.windowType() == Qt::Dialog, c.dialogFrame);
        EXPECT_EQ(w.size(), QSize(600, 400));
        EXPECT_EQ(w.lbArray()->columnCount(), c.headings.size());
        EXPECT_EQ(rowTexts(w.lbArray()->headerItem()), c.headings);
        ASSERT_EQ(w.lbArray()->topLevelItemCount(), 2);
        EXPECT_EQ(rowTexts(w.lbArray()->topLevelItem(1)), c.row1);
        EXPECT_EQ(w.stInfo()->text(), c.info);

        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.lbArray()->geometry(), QRect(20, 14, 560, 323));
        EXPECT_EQ(w.pbOK()->geometry(), QRect(500, c.bottomRowTop, 80, 20));
        EXPECT_EQ(w.stInfo()->geometry(), QRect(20, c.bottomRowTop, 466, 20));
        w.resize(700, 450);
        QApplication::processEvents();
        EXPECT_EQ(w.lbArray()->geometry(), QRect(20, 14, 660, 373));
        // The resize adds 100 by 50 pixels, so a bottom row that opens at 363 stands at 413 and OK
        // moves from x 500 to 600.
        EXPECT_EQ(w.pbOK()->geometry(), QRect(600, c.bottomRowTop + 50, 80, 20));
        EXPECT_EQ(w.stInfo()->geometry(), QRect(20, c.bottomRowTop + 50, 566, 20));
        w.close();
    }
}

}  // namespace
