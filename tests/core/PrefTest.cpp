#include "core/Pref.h"

#include "core/AppFolders.h"
#include "support/ChildProcess.h"
#include "support/NamedPipe.h"
#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString ReadFailed = QStringLiteral(
    "Something unexpected happened to your HalvorenPreference file. This is not very serious.");
const QString InvalidPath = QStringLiteral("The path of the HalvorenPreference file is invalid.");

struct Values {
    int imperial;
    int dispMaxArea;
    int bowSternLeftRight;
};

void expectValues(const Pref& p, Values v, const std::string& what)
{
    EXPECT_EQ(p.Imperial, v.imperial) << what;
    EXPECT_EQ(p.Disp_MaxArea, v.dispMaxArea) << what;
    EXPECT_EQ(p.BowSternLeftRight, v.bowSternLeftRight) << what;
}

// Each test starts without a preference file in the temporary data folder and
// leaves none behind, so the application objects of other tests start from
// the defaults.
class PrefFile : public ::testing::Test {
protected:
    void SetUp() override { removeFile(); }
    void TearDown() override { removeFile(); }

    static QString path() { return QDir(AppFolders::dataFolder()).filePath(QStringLiteral("HalvorenPreference")); }

    static void removeFile()
    {
        QDir(path()).removeRecursively();
        QFile::remove(path());
    }

    static void write(const QByteArray& bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    static QByteArray contents()
    {
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly))
            return "(unreadable)";
        return f.readAll();
    }

    ScriptedDialogService dialogs;
};

}  // namespace

TEST_F(PrefFile, MissingFileIsWrittenWithTheDefaults)
{
    Pref p;
    expectValues(p, {1, 0, 0}, "defaults");
    EXPECT_EQ(contents(), QByteArray("1\n0\n0\n"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefFile, LinesAreReadInFileOrderWithinTheirRanges)
{
    const struct {
        const char* file;
        Values expected;
    } cases[] = {
        {"2\n1\n1\n", {2, 1, 1}},
        // The second line is Disp_MaxArea, the third BowSternLeftRight.
        {"0\n1\n0\n", {0, 1, 0}},
        // Every value out of its range keeps its default.
        {"3\n2\n-1\n", {1, 0, 0}},
        // An empty line counts as 0, which is in range.
        {"\n1\n1\n", {0, 1, 1}},
        // Text after the number, and a line without a number.
        {"2 feet\n1x\nabc\n", {2, 1, 0}},
        {"  2\n1\n1\nsurplus\n", {2, 1, 1}},
        // A fraction is dropped; a number too large for an integer is out of range.
        {"1.9\n0.5\n99999999999999999999\n", {1, 0, 0}},
        {"2.7\n1.2\n1e0\n", {2, 1, 1}},
        // Any line end is accepted.
        {"2\r1\r1\r", {2, 1, 1}},
        {"0\r\n1\r\n1\r\n", {0, 1, 1}},
        // Lines the file does not have keep their defaults.
        {"0\n1", {0, 1, 0}},
        {"2", {2, 0, 0}},
        {"", {1, 0, 0}},
    };
    for (const auto& c : cases) {
        write(c.file);
        Pref p;
        expectValues(p, c.expected, std::string("file \"") + c.file + "\"");
        // Reading does not rewrite the file.
        EXPECT_EQ(contents(), QByteArray(c.file));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
}

TEST_F(PrefFile, SavingRewritesExactlyThreeLinesAndReadsBack)
{
    write("2\n1\n1\nsomething else\nand more\n");
    Pref p;
    p.Imperial = 0;
    p.Disp_MaxArea = 1;
    p.BowSternLeftRight = 0;
    p.SavePref();
    EXPECT_EQ(contents(), QByteArray("0\n1\n0\n"));

    Pref again;
    expectValues(again, {0, 1, 0}, "read back");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrefFile, ASaveOnAFullDiskFailsAndKeepsTheOldFile)
{
    write("2\n1\n1\n");
    Pref p;
    p.Imperial = 0;
    // 0: the save failed and said so; 1: it said nothing.
    const int outcome = ChildProcess::runWithFileSizeLimit(0, [&] {
        dialogs.messages.clear();
        p.SavePref();
        return dialogs.messages.size() == 1
                && dialogs.messages[0].startsWith(QStringLiteral("The HalvorenPreference file could not be written: "))
            ? 0
            : 1;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(contents(), QByteArray("2\n1\n1\n"));
    EXPECT_EQ(QDir(AppFolders::dataFolder()).entryList({QStringLiteral("HalvorenPreference*")}, QDir::Files),
              QStringList{QStringLiteral("HalvorenPreference")});
}

TEST_F(PrefFile, AFileThatIsNoRegularFileIsNeitherWaitedForNorRead)
{
    // A named pipe would hold the start-up until something wrote into it.
    const NamedPipe pipe(path());
    ASSERT_TRUE(pipe.exists());
    std::optional<Pref> p;
    EXPECT_FALSE(pipe.readDuring([&] { p.emplace(); })) << "the pipe was opened";
    expectValues(*p, {1, 0, 0}, "pipe");
    EXPECT_EQ(dialogs.messages, QStringList{ReadFailed});
}

TEST_F(PrefFile, AnUnreadableFileKeepsTheDefaultsAndCannotBeSaved)
{
    // A folder in the file's place can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(path()));
    Pref p;
    expectValues(p, {1, 0, 0}, "unreadable");
    EXPECT_EQ(dialogs.messages, QStringList{ReadFailed});

    dialogs.messages.clear();
    p.Imperial = 2;
    p.SavePref();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message says what went wrong, not that another program holds the file.
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The HalvorenPreference file could not be written: ")))
        << dialogs.messages[0].toStdString();
    EXPECT_GT(dialogs.messages[0].size(), QStringLiteral("The HalvorenPreference file could not be written: ").size());
    EXPECT_EQ(p.Imperial, 2);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(PrefFile, AnUnusableDataFolderIsReported)
{
    // The data folder would have to be made inside a plain file.
    const QString blocker = TestEnvironment::home() + QStringLiteral("/not-a-folder");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (blocker + QStringLiteral("/data")).toUtf8());

    Pref p;
    const Values values = {p.Imperial, p.Disp_MaxArea, p.BowSternLeftRight};
    p.SavePref();

    qputenv("XDG_DATA_HOME", savedDataHome);
    QFile::remove(blocker);

    expectValues(p, values, "invalid path");
    EXPECT_EQ(values.imperial, 1);
    EXPECT_EQ(values.dispMaxArea, 0);
    EXPECT_EQ(values.bowSternLeftRight, 0);
    EXPECT_EQ(dialogs.messages, (QStringList{InvalidPath, InvalidPath}));
}
