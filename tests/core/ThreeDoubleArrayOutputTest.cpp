// The debug dump and the message displays of the three-column record: the
// file's label, prefix, titles and rows, each display's range, number forms
// and row end, the empty container and the failure box.

#include "core/AppFolders.h"
#include "core/ThreeDoubleArray.h"

#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each case starts with an empty dump folder and clears it again afterwards, which lets onlyDump()
// insist on exactly one file.
class ThreeDoubleArrayOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path may hold a plain file, as the failure case puts there, or a folder with dumps.
        // Each of the two calls removes one kind and does nothing to the other.
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(AppFolders::debugFolder()));
        ASSERT_TRUE(debugPath().startsWith(TestEnvironment::home()));
    }

    void TearDown() override
    {
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
    }

    static QString debugPath() { return QDir(AppFolders::dataFolder()).filePath(QStringLiteral("DeBug")); }

    // The lines of the one dump file; its name in `name`.
    static QStringList onlyDump(QString* name)
    {
        const QStringList all = QDir(debugPath()).entryList(QDir::Files, QDir::Name);
        // With no dump or several, the case is marked failed and `name` stays as the caller passed
        // it.
        if (all.size() != 1) {
            ADD_FAILURE() << "dump files: " << all.join(QStringLiteral(", ")).toStdString();
            return {};
        }
        *name = all.first();
        QFile file(QDir(debugPath()).filePath(all.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        // Text that ends in a line end splits into a last, empty piece. That piece is checked and
        // then dropped, so callers compare the written lines alone. Splitting gives at least one
        // piece even for an empty file, so last() has something to return.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()) << "the last line ends with a line end";
        lines.removeLast();
        return lines;
    }

    // Rows r = 0 to 4: r + 1.4, -(10 r + 2.6), 100 r + 7.25.
    static ThreeDoubleArray fiveRows()
    {
        ThreeDoubleArray a;
        // The fractions .4, .6 and .25 avoid ties, so rounding to whole numbers has one clear
        // answer. Row 0 is 1.4, -2.6, 7.25.
        for (int r = 0; r <= 4; ++r)
            a.Append(r + 1.4, -(10 * r + 2.6), 100 * r + 7.25);
        return a;
    }

    // Row r of fiveRows() with "-#": each value rounded to a whole number.
    static QString wholeRow(int r)
    {
        // The middle value rounds away from zero: row 2 holds 3.4, -22.6, 207.25 and reads "3  -23
        // 207".
        return QStringLiteral("%1  %2  %3").arg(r + 1).arg(-(10 * r + 3)).arg(100 * r + 7);
    }
};

}  // namespace

TEST_F(ThreeDoubleArrayOutput, TheDumpWritesItsLabelTitlesAndRowsInTheShortForm)
{
    ThreeDoubleArray a;
    a.Append(1.5, -2, 3.25);
    a.Append(0.1, 123456.789, -0.000125);
    a.sNameForDebug = QStringLiteral("resistance: a/b");
    a.DiskAllDebug();
    QString name;
    // Inside the file the label keeps its colon, space and slash; only the file name has them
    // replaced.
    EXPECT_EQ(onlyDump(&name), QStringList({"dou4Array", "resistance: a/b", "index\tDouble1\tDouble2\tDouble3",
                                            "0\t1.5\t-2\t3.25", "1\t0.1\t123456.789\t-0.000125"}));
    // The leading digits differ from run to run, so only their pattern is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}_\\d{6}$")).match(name.left(13)).hasMatch())
        << name.toStdString();
    // 13 + 9 + the name, cut to 35, with ':', '/' and spaces as '_'.
    EXPECT_EQ(name.mid(13), QStringLiteral("_3DouAry_resistance__a"));
}

TEST_F(ThreeDoubleArrayOutput, AnEmptyDumpWritesTheHeaderAlone)
{
    ThreeDoubleArray().DiskAllDebug();
    QString name;
    // An empty label still takes up its line, so the titles stay on the third.
    EXPECT_EQ(onlyDump(&name), QStringList({"dou4Array", "", "index\tDouble1\tDouble2\tDouble3"}));
    EXPECT_EQ(name.mid(13), QStringLiteral("_3DouAry_"));
}

TEST_F(ThreeDoubleArrayOutput, ADumpWithoutItsFolderShowsItsOwnFailure)
{
    QDir(debugPath()).removeRecursively();
    // A plain file where the folder belongs means no dump can be created below it. TearDown()
    // removes it.
    QFile blocker(debugPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedDialogService dialogs;
    // The failure has to end in a message box and must not reach the caller as an exception.
    EXPECT_NO_THROW(fiveRows().DiskAllDebug());
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: ThreeDoubleArray DiskAllDebug"}));
}

TEST_F(ThreeDoubleArrayOutput, DisplayAllShowsEveryRowInTheShortFormEachWithALineEnd)
{
    ScriptedDialogService dialogs;
    ThreeDoubleArray a;
    a.Append(1.5, -2, 3.25);
    a.Append(0.1, 123456.789, -0.000125);
    a.DisplayAll();
    EXPECT_EQ(dialogs.messages, QStringList({"1.5  -2  3.25\n0.1  123456.789  -0.000125\n"}));
}

// On five rows: the first n rows, and the last n + 1 rows, each value whole.
TEST_F(ThreeDoubleArrayOutput, FirstAndLastFollowTheirRangesInWholeNumbers)
{
    struct Case {
        int n;
        QList<int> first;
        QList<int> last;
    };
    // For n = 2 the last rows run from 4 - 2 = 2 to 4, which is three rows, while the first are 0
    // and 1. So n = 0 still shows row 4 as the last, -1 shows no row in either, and counts past
    // the end stop at the five rows there are.
    const Case cases[] = {
        {2, {0, 1}, {2, 3, 4}},          {0, {}, {4}},
        {-1, {}, {}},                    {1, {0}, {3, 4}},
        {4, {0, 1, 2, 3}, {0, 1, 2, 3, 4}}, {5, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {10, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    const ThreeDoubleArray a = fiveRows();
    const auto list = [](const QList<int>& rows) {
        QString text;
        for (int r : rows)
            text += wholeRow(r) + QLatin1Char('\n');
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // A fresh service for each case starts with no messages, so the two boxes compared below
        // belong to this n alone.
        ScriptedDialogService dialogs;
        a.DisplayFirst(c.n);
        a.DisplayLast(c.n);
        // Both displays show a box even when their range is empty: for n = -1 two empty texts are
        // expected, not an empty list.
        EXPECT_EQ(dialogs.messages, QStringList({list(c.first), list(c.last)}));
    }
}

TEST_F(ThreeDoubleArrayOutput, OneAfterAnotherShowsEachRowAloneWithoutARowEnd)
{
    ScriptedDialogService dialogs;
    fiveRows().DisplayOneAfterAnother();
    // Five separate boxes are expected, in row order, where the other displays put their rows into
    // one.
    QStringList expected;
    for (int r = 0; r <= 4; ++r)
        expected << wholeRow(r);
    EXPECT_EQ(dialogs.messages, expected);
}

TEST_F(ThreeDoubleArrayOutput, AnEmptyContainerShowsItsOwnBoxes)
{
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so one loop can run
        // displays that take different arguments.
        void (*display)(const ThreeDoubleArray&);
        QStringList boxes;
    };
    // {""} stands for one box with empty text and {} for no box at all. Only DisplayAll has a
    // notice of its own for an empty container.
    const Case cases[] = {
        {"DisplayAll", [](const ThreeDoubleArray& a) { a.DisplayAll(); }, {"No data in the ThreeDoubleArray"}},
        {"DisplayFirst", [](const ThreeDoubleArray& a) { a.DisplayFirst(3); }, {""}},
        {"DisplayLast", [](const ThreeDoubleArray& a) { a.DisplayLast(3); }, {""}},
        {"DisplayOneAfterAnother", [](const ThreeDoubleArray& a) { a.DisplayOneAfterAnother(); }, {}},
    };
    const ThreeDoubleArray empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        c.display(empty);
        EXPECT_EQ(dialogs.messages, c.boxes);
    }
}
