#include "ComparisonFixture.h"

#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winFriction.h"
#include "analysis/widgets/winStableCompare.h"
#include "controls/widgets/squColor.h"
#include "support/TextFit.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QPushButton>

namespace {

// What the opening tests need of each comparison window.
struct Kind {
    const char* item;
    int code;
    const char* table;
    // The fewest rows for which the window ticks at opening.
    int fewestTicked;
    int WindowManager::*width;
    int WindowManager::*height;
};

const Kind Kinds[] = {
    {"AnalysisStableCompare", 52, "Stable", 2, &WindowManager::StableCompareWth, &WindowManager::StableCompareHt},
    {"AnalysisCB_VeloCompare", 54, "CB_Velo", 1, &WindowManager::CB_VeloWth, &WindowManager::CB_VeloHt},
    {"AnalysisFrictionCompare", 55, "Friction", 1, &WindowManager::FrictionWth, &WindowManager::FrictionHt},
};

struct ComparisonWindows : ComparisonFixture {
    void seed(const Kind& k, int rows)
    {
        QSqlQuery empty(memory().rsqlDB());
        empty.exec(QStringLiteral("DELETE FROM ") + QLatin1String(k.table));
        for (int r = 0; r < rows; ++r) {
            const QString name = QStringLiteral("R%1").arg(r);
            if (k.code == 52)
                StoredCurveSeed::stable(memory(), name, minute(r));
            else
                StoredCurveSeed::sweep(memory(), QLatin1String(k.table), name, minute(r));
        }
    }

    // From the curve-of-areas window in front, as a user reaches it.
    ShellWindow* openFromMenu(const Kind& k)
    {
        closeAllWindows();
        open(winCurveArea::instance());
        Menu::EnableMenuItems();
        EXPECT_TRUE(item(k.item)->isEnabled());
        item(k.item)->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<ShellWindow*>(w);
            if (shown && shown->isVisible() && shown->windowCode() == k.code)
                return shown;
        }
        return nullptr;
    }

    // A stored run whose curve stands at `value` at every degree, in the
    // window's unit: the stability table keeps ten-thousandths, the sweep
    // tables thousandths. Gives its key.
    int storeRun(const Kind& k, const QString& name, int m, double value)
    {
        if (k.code == 52)
            return StoredCurveSeed::stable(memory(), name, minute(m), flatCurve(qRound(value * 10000), 91));
        return StoredCurveSeed::sweep(memory(), QLatin1String(k.table), name, minute(m),
                                      flatCurve(qRound(value * 1000), 90));
    }

    static CurveComparison* comparisonOf(QWidget* w) { return w->findChild<CurveComparison*>(); }
    static QWidget* contentOf(QWidget* w) { return w->findChild<QWidget*>(QStringLiteral("content")); }
};

TEST_F(ComparisonWindows, OpeningTicksTheNewestRows)
{
    for (const Kind& k : Kinds) {
        for (int rows : {0, 1, 3}) {
            SCOPED_TRACE(std::string(k.item) + " with rows " + std::to_string(rows));
            seed(k, rows);
            ShellWindow* w = openFromMenu(k);
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->windowCode(), k.code);
            CurveComparison* c = comparisonOf(w);
            const int ticked = rows >= k.fewestTicked ? std::min(rows, 2) : 0;
            QList<int> expected;
            for (int r = 0; r < ticked; ++r)
                expected << r;
            EXPECT_EQ(tickedRows(c->lbReserve), expected);
            EXPECT_EQ(c->lbActive->topLevelItemCount(), ticked);
            EXPECT_EQ(c->numReserveChecked, ticked);
            // Newest first.
            if (rows == 3) {
                EXPECT_EQ(column(c->lbReserve, 2), QStringList({"R2", "R1", "R0"}));
            }
            EXPECT_EQ(w->pos(), QPoint(1, 44));
            EXPECT_EQ(app.WM->getCurrentWindow(), k.code);
            Menu::EnableMenuItems();
            EXPECT_FALSE(item(k.item)->isEnabled());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
            closeAllWindows();
        }
    }
}

// A stored run whose every degree holds its own value, ticked at opening:
// the window's curve of that run holds at each degree the value its table
// stores there, in the window's unit (the stability table's ten-thousandths
// of a millimetre as centimetres, the sweep tables' thousandths as
// millimetres), and nothing past the table's last degree.
TEST_F(ComparisonWindows, EachDegreeOfAStoredRunIsReadIntoItsPlace)
{
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        seed(k, 0);
        const bool stability = k.code == 52;
        const int degrees = stability ? 91 : 90;
        const double perUnit = stability ? 10000 : 1000;
        const auto value = [](int a) { return 0.25 * a * a - 3 * a + 7; };
        QMap<QString, QVariant> columns;
        for (int a = 0; a < degrees; ++a)
            columns.insert(StoredCurveTable::columnName(a), qRound(value(a) * perUnit));
        // The stability window ticks two runs at opening, the others one.
        if (stability)
            storeRun(k, QStringLiteral("Older"), 1, 2.0);
        const int key = stability ? StoredCurveSeed::stable(memory(), QStringLiteral("Every"), minute(2), columns)
                                  : StoredCurveSeed::sweep(memory(), QLatin1String(k.table), QStringLiteral("Every"),
                                                           minute(2), columns);
        ShellWindow* w = openFromMenu(k);
        ASSERT_NE(w, nullptr);
        const CurveSlots& held = comparisonOf(w)->slotTable();
        int slot = 0;
        while (slot < CurveSlots::SlotCount && held.entry(slot) != key)
            ++slot;
        ASSERT_LT(slot, CurveSlots::SlotCount) << "the run is ticked at opening";
        const QList<double>& curve = held.curve(slot);
        ASSERT_EQ(curve.size(), 91);
        for (int a = 0; a < 91; ++a)
            EXPECT_NEAR(curve[a], a < degrees ? value(a) : 0.0, 1e-9) << "degree " << a;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        closeAllWindows();
    }
}

// The tables' keys are plain integer keys: the next run stored takes the key
// of a removed newest run, whether this window removed it or another copy of
// the program on the same memory file did (the direct delete and insert stand
// for that copy). Once Restore Hidden lists the new run, its tick draws its
// own curve, never the removed run's curve the window kept under that key.
TEST_F(ComparisonWindows, ARemovedRunsKeptCurveNeverStandsForANewRun)
{
    struct Case {
        const char* name;
        bool untickFirst;
        bool removeHere;
    };
    const Case cases[] = {
        {"removed here while ticked", false, true},
        {"removed here after unticking", true, true},
        {"deleted by another copy after unticking", true, false},
    };
    for (const Kind& k : Kinds) {
        for (const Case& g : cases) {
            SCOPED_TRACE(std::string(k.item) + ": " + g.name);
            QSqlQuery empty(memory().rsqlDB());
            empty.exec(QStringLiteral("DELETE FROM ") + QLatin1String(k.table));
            storeRun(k, QStringLiteral("Oldest"), 1, 0.1);
            storeRun(k, QStringLiteral("Older"), 2, 0.2);
            const int removed = storeRun(k, QStringLiteral("Removed"), 3, 0.3);
            ShellWindow* w = openFromMenu(k);
            CurveComparison* c = comparisonOf(w);
            ASSERT_EQ(tickedRows(c->lbReserve), QList<int>({0, 1}));
            if (g.untickFirst)
                click(c->lbReserve, 0);
            // A hidden row lets Restore Hidden be pressed.
            select(c->lbReserve, {2});
            c->pbHide->click();
            if (g.removeHere) {
                select(c->lbReserve, {0});
                c->pbRemove->click();
            } else {
                QSqlQuery gone(memory().rsqlDB());
                ASSERT_TRUE(gone.exec(
                    QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(QLatin1String(k.table)).arg(removed)));
            }
            const int stored = storeRun(k, QStringLiteral("New"), 4, 0.9);
            ASSERT_EQ(stored, removed) << "the new run takes the removed run's key";

            ASSERT_TRUE(c->pbRestore->isEnabled());
            c->pbRestore->click();
            ASSERT_EQ(c->lbReserve->topLevelItemCount(), 3);
            const QTreeWidgetItem* newest = c->lbReserve->topLevelItem(0);
            ASSERT_EQ(newest->text(2), QStringLiteral("New"));
            ASSERT_EQ(CurveComparison::keyOf(newest), stored);
            click(c->lbReserve, 0);
            const int slot = c->slotTable().slotShowing(stored);
            ASSERT_GE(slot, 0);
            EXPECT_NEAR(c->slotTable().curve(slot).at(45), 0.9, 1e-9);
            // The older run ticked all along keeps its own curve.
            const int older = c->slotTable().slotShowing(CurveComparison::keyOf(c->lbReserve->topLevelItem(1)));
            ASSERT_GE(older, 0);
            EXPECT_NEAR(c->slotTable().curve(older).at(45), 0.2, 1e-9);
            EXPECT_EQ(c->numReserveChecked, 2);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
            closeAllWindows();
        }
    }
}

TEST_F(ComparisonWindows, ReopenAtTheClosingSizeWithinTheScreen)
{
    CurveComparison::availableScreenSize() = [] { return QSize(1200, 760); };
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        ShellWindow* w = openFromMenu(k);
        const int bar = w->height() - contentOf(w)->height();
        w->resize(1300, 800 + bar);
        QApplication::processEvents();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(app.WM.get()->*k.width, 1200);
        EXPECT_EQ(app.WM.get()->*k.height, 760);

        w = openFromMenu(k);
        EXPECT_EQ(contentOf(w)->size(), QSize(1200, 760));
        EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + bar));
        EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + bar));
        closeAllWindows();
    }
}

TEST_F(ComparisonWindows, SquareColoursAndCurvesInTheColourOfTheirRow)
{
    const QList<QColor> colours = {QColor(0xFF0000), QColor(0x4040FF), QColor(0xF4BC00), QColor(0x408000),
                                   QColor(0x80FF00), QColor(0xFF00FF), QColor(0xFF6000), QColor(0x000080),
                                   QColor(0x66FFFF), QColor(0x800000)};
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        QSqlQuery empty(memory().rsqlDB());
        empty.exec(QStringLiteral("DELETE FROM ") + QLatin1String(k.table));
        // The newest curve (row 0) at 1, the other at 0.5.
        for (int r = 0; r < 2; ++r) {
            if (k.code == 52)
                StoredCurveSeed::stable(memory(), QStringLiteral("S"), minute(r), flatCurve(5000 * (r + 1), 91));
            else
                StoredCurveSeed::sweep(memory(), QLatin1String(k.table), QStringLiteral("S"), minute(r),
                                       flatCurve(500 * (r + 1), 90));
        }
        ShellWindow* w = openFromMenu(k);
        CurveComparison* c = comparisonOf(w);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(c->squares[size_t(i)]->myColor, colours[i]) << "square " << i;
        EXPECT_GT(pixelsOf(*c, colours[0]), 40);
        EXPECT_GT(pixelsOf(*c, colours[1]), 40);

        // Hidden from the active list, the first curve goes; the second keeps
        // its colour.
        click(c->lbActive, 0);
        EXPECT_EQ(pixelsOf(*c, colours[0]), 0);
        EXPECT_GT(pixelsOf(*c, colours[1]), 40);

        // A colour picked for the second row's square redraws its curve.
        const squColor::Picker saved = squColor::colorPicker();
        squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(Qt::green); };
        QTest::mouseClick(c->squares[1], Qt::LeftButton, Qt::ControlModifier);
        EXPECT_GT(pixelsOf(*c, QColor(Qt::green)), 40);
        squColor::colorPicker() = saved;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        closeAllWindows();
    }
}

TEST_F(ComparisonWindows, AStabilityCurveSpansTheGraphFromItsFirstDegreeToItsLast)
{
    // The stability graph's world runs from -2 to 90 degrees across: a
    // curve of 91 degrees starts 2 of the 92 degrees right of the left
    // edge and ends on the right edge.
    const Kind& k = Kinds[0];
    ASSERT_EQ(k.code, 52);
    QSqlQuery empty(memory().rsqlDB());
    empty.exec(QStringLiteral("DELETE FROM Stable"));
    // The window ticks the two newest at opening: the newest is drawn red.
    storeRun(k, QStringLiteral("S"), 0, 0.5);
    storeRun(k, QStringLiteral("S"), 1, 1.0);
    CurveComparison* c = comparisonOf(openFromMenu(k));
    ASSERT_NE(c, nullptr);
    const QImage image = c->graph->image().convertToFormat(QImage::Format_RGB32);
    const QColor red(0xFF0000);
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)) == red) {
                if (first < 0)
                    first = x;
                last = x;
            }
    ASSERT_GE(first, 0) << "no curve drawn";
    const int w = c->graph->width();
    EXPECT_NEAR(first, (w - 1) * 2.0 / 92.0, 1) << "graph of " << w << " columns";
    EXPECT_NEAR(last, w - 1, 1) << "graph of " << w << " columns";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ComparisonWindows, RowsThatCannotBeReadAreNamedOnceAndLeftOut)
{
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        QSqlQuery empty(memory().rsqlDB());
        empty.exec(QStringLiteral("DELETE FROM ") + QLatin1String(k.table));
        const auto add = [&](const QString& name, int m, const QMap<QString, QVariant>& columns) {
            return k.code == 52 ? StoredCurveSeed::stable(memory(), name, minute(m), columns)
                                : StoredCurveSeed::sweep(memory(), QLatin1String(k.table), name, minute(m), columns);
        };
        const int good1 = add(QStringLiteral("Good1"), 1, flatCurve(500, 90));
        const int good2 = add(QStringLiteral("Good2"), 2, flatCurve(1000, 90));
        // Newer rows, each with one number cell no run writes.
        QMap<QString, QVariant> huge = flatCurve(500, 90);
        huge.insert(QStringLiteral("A10"), 1e308);
        QMap<QString, QVariant> text = flatCurve(500, 90);
        text.insert(QStringLiteral("TestWt"), QStringLiteral("heavy"));
        QMap<QString, QVariant> blob = flatCurve(500, 90);
        blob.insert(QStringLiteral("A00"), QByteArray("\x01", 1));
        const int blobKey = add(QStringLiteral("Blob"), 3, blob);
        const int textKey = add(QStringLiteral("Text"), 4, text);
        const int hugeKey = add(QStringLiteral("Huge"), 5, huge);

        ShellWindow* w = openFromMenu(k);
        CurveComparison* c = comparisonOf(w);
        const auto named = [](int key, const char* name) {
            return QStringLiteral("%1 %2").arg(key, 3, 10, QLatin1Char('0')).arg(QLatin1String(name));
        };
        const QStringList leftOut{named(hugeKey, "Huge"), named(textKey, "Text"), named(blobKey, "Blob")};
        const QString message = QStringLiteral("These stored rows of %1 cannot be read and are left out:\n")
                                    .arg(QLatin1String(k.table))
                                + leftOut.join('\n');
        EXPECT_EQ(dialogs.messages, QStringList{message});
        // The two readable rows are listed, ticked and drawn.
        ASSERT_EQ(c->lbReserve->topLevelItemCount(), 2);
        EXPECT_EQ(CurveComparison::keyOf(c->lbReserve->topLevelItem(0)), good2);
        EXPECT_EQ(CurveComparison::keyOf(c->lbReserve->topLevelItem(1)), good1);
        EXPECT_EQ(c->numReserveChecked, 2);
        EXPECT_GT(pixelsOf(*c, c->squares[0]->myColor), 40);
        EXPECT_GT(pixelsOf(*c, c->squares[1]->myColor), 40);
        dialogs.messages.clear();
        closeAllWindows();
    }
}

TEST_F(ComparisonWindows, EveryTextFitsItsControl)
{
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        ShellWindow* w = openFromMenu(k);
        EXPECT_EQ(textsWiderThanControls(w), QStringList());
        EXPECT_EQ(labelsRunningTogether(w), QStringList());
        closeAllWindows();
    }
}

TEST_F(ComparisonWindows, TheLongestStoredValuesFitTheirColumns)
{
    // A long design name, a late hour and the widest figures of a 6 m hull:
    // centre of gravity 75 cm up, 12.5 cm below the seat, 600 kg.
    const QMap<QString, QVariant> figures{
        {QStringLiteral("CG_Bot"), 750},      {QStringLiteral("CG_Seat"), -125},    {QStringLiteral("SeatHt"), 123},
        {QStringLiteral("TestWt"), 600000},   {QStringLiteral("DsgnWt"), 150000},   {QStringLiteral("TestDft"), 152000},
        {QStringLiteral("DsgnDft"), 140000},  {QStringLiteral("SeamWth"), 650},     {QStringLiteral("WtrLnWth"), 600000},
        {QStringLiteral("LOA"), 600},         {QStringLiteral("WtrLnLth"), 580}};
    const QString name = QStringLiteral("Wide Expedition");
    const QString when = QStringLiteral("2026-12-17 21:38:58");
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.item);
        QSqlQuery empty(memory().rsqlDB());
        empty.exec(QStringLiteral("DELETE FROM ") + QLatin1String(k.table));
        for (int r = 0; r < 2; ++r) {
            QMap<QString, QVariant> columns = figures;
            if (k.code == 52)
                StoredCurveSeed::stable(memory(), name, when, columns);
            else {
                for (const char* c : {"CG_Bot", "CG_Seat", "SeatHt"})
                    columns.remove(QLatin1String(c));
                StoredCurveSeed::sweep(memory(), QLatin1String(k.table), name, when, columns);
            }
        }
        ShellWindow* w = openFromMenu(k);
        CurveComparison* c = comparisonOf(w);
        ASSERT_EQ(c->lbActive->topLevelItemCount(), 2);
        EXPECT_EQ(cellsWiderThanColumns(c->lbReserve), QStringList());
        EXPECT_EQ(cellsWiderThanColumns(c->lbActive), QStringList());
        closeAllWindows();
    }
}

}  // namespace
