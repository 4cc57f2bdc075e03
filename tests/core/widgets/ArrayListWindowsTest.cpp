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

#include <gtest/gtest.h>

namespace {

QStringList rowTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c)
        texts.append(item->text(c));
    return texts;
}

TEST(ArrayListWindows, ListEveryRowWithItsIndexAndValues)
{
    Sing3Array rows(1000);
    rows.set(0, 12.5f, -3.25f, 0);
    rows.set(42, 12345.5f, 1, 2);
    rows.sNameForDebug = QStringLiteral("heeled sections");
    winShowArray3S window(rows);
    QTreeWidget* list = window.lbArray();
    ASSERT_EQ(list->topLevelItemCount(), 1001);
    EXPECT_EQ(rowTexts(list->headerItem()), QStringList({"Index", "Array 1", "Array 2", "Array 3"}));
    EXPECT_EQ(rowTexts(list->topLevelItem(0)), QStringList({"000", "0012.500", "-0003.250", "0000.000"}));
    EXPECT_EQ(list->topLevelItem(42)->text(0), "042");
    EXPECT_EQ(list->topLevelItem(42)->text(1), "12345.500");
    EXPECT_EQ(list->topLevelItem(1000)->text(0), "1000");
    EXPECT_EQ(window.stInfo()->text(), "heeled sections");
    EXPECT_EQ(window.windowTitle(), "Show Array Three Single");
}

TEST(ArrayListWindows, EmptyContainerShowsHeadingsAndItsEmptyName)
{
    winShowArray2S two{TwoSingleArray()};
    EXPECT_EQ(two.lbArray()->topLevelItemCount(), 0);
    EXPECT_FALSE(two.lbArray()->isHeaderHidden());
    EXPECT_EQ(two.stInfo()->text(), QString());
    winShowArray4S four{Sing4Array(0)};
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
        const ExpectedFailureBoxes failure;
        rows.displayAllWinShowArray2S();
    }

    EXPECT_EQ(dialogs.messages, QStringList({"Exception: TwoSingleArray displayAllWinShowArray2S"}));

    WidgetRecordListWindows windows;
    RecordListWindows::install(&windows);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<ArrayListWindow*>(QApplication::activeModalWidget());
        shown = window && window->lbArray()->topLevelItemCount() == 3;
        if (window)
            QTest::mouseClick(window->pbOK(), Qt::LeftButton);
    });
    rows.displayAllWinShowArray2S();
    RecordListWindows::install(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

}  // namespace
