#pragma once

#include "analysis/StoredCurveSeed.h"
#include "analysis/widgets/CurveComparison.h"
#include "app/widgets/Menu.h"
#include "app/widgets/ShellFixture.h"
#include "controls/cnGraph.h"
#include "controls/widgets/CanvasHost.h"
#include "design/Kayak.h"

#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>

// The application with a memory database of the test folder; rows are seeded
// into it before a comparison window opens.
struct ComparisonFixture : ShellFixture {
    ComparisonFixture()
    {
        loadDesign();
        MemoryFolder::clear();
        core->rsqlDB.createMemory();
        CurveComparison::availableScreenSize() = [] { return QSize(3000, 2000); };
        dialogs.messages.clear();
    }

    ~ComparisonFixture() override
    {
        closeAllWindows();
        CurveComparison::availableScreenSize() = [] { return QGuiApplication::primaryScreen()->availableSize(); };
        MemoryFolder::clear();
    }

    const MemoryDatabase& memory() const { return core->rsqlDB; }

    // A constant curve: every stored value the same.
    static QMap<QString, QVariant> flatCurve(int stored, int values)
    {
        QMap<QString, QVariant> columns;
        for (int i = 0; i < values; ++i)
            columns.insert(StoredCurveTable::columnName(i), stored);
        return columns;
    }

    // "2012-01-01 10:MM:00": later minutes are newer.
    static QString minute(int m) { return QStringLiteral("2012-01-01 10:%1:00").arg(m, 2, 10, QLatin1Char('0')); }

    // Shows the window, lets it open and its graph draw.
    template <class Window>
    Window* show(Window* w)
    {
        w->show();
        QApplication::processEvents();
        return w;
    }

    static QStringList column(const QTreeWidget* list, int c)
    {
        QStringList cells;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            cells << list->topLevelItem(r)->text(c);
        return cells;
    }

    static QList<int> tickedRows(const QTreeWidget* list)
    {
        QList<int> rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->checkState(0) == Qt::Checked)
                rows << r;
        return rows;
    }

    // What the user's click on a row's tick box does.
    static void click(QTreeWidget* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    static void select(QTreeWidget* list, const QList<int>& rows)
    {
        list->clearSelection();
        for (int r : rows)
            list->topLevelItem(r)->setSelected(true);
    }

    static QList<int> entries(const CurveSlots& table)
    {
        QList<int> e;
        for (int k = 0; k < CurveSlots::SlotCount; ++k)
            e << table.entry(k);
        return e;
    }

    // How many pixels of the graph have the colour.
    static int pixelsOf(const CurveComparison& c, const QColor& colour)
    {
        const QImage image = c.graph->image().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += QColor(image.pixel(x, y)) == colour ? 1 : 0;
        return n;
    }

    // The rows of the graph whose middle pixel is the axis grey.
    static QList<int> greyRows(const CurveComparison& c)
    {
        const QImage& image = c.graph->image();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(image.width() / 2, y)) == QColor(128, 128, 128))
                rows << y;
        return rows;
    }
};
