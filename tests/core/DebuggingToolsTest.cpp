#include "core/DebuggingTools.h"

#include "core/AppFolders.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#if __has_include(<QTextToSpeech>)
#include <QTextToSpeech>
#define TEST_HAS_SPEECH 1
#endif

namespace {

// Collects the debug log while it lives.
class DiskAllDoubleArray : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir folder(AppFolders::debugFolder());
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    }

    // The one dump in the debug folder: its file name and its bytes.
    std::pair<QString, QByteArray> onlyDump()
    {
        const QDir folder(AppFolders::debugFolder());
        const QStringList names = folder.entryList(QDir::Files);
        if (names.size() != 1) {
            ADD_FAILURE() << "expected one dump, found " << names.size();
            return {};
        }
        QFile file(folder.filePath(names.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {names.first(), QByteArray()};
        return {names.first(), file.readAll()};
    }

    ScriptedDialogService dialogs;
};

// The stamp of kind 4: YYMMDD_hhmmss.
const QString stamp = QStringLiteral("\\d{6}_\\d{6}");

}  // namespace

TEST_F(DiskAllDoubleArray, WritesNameHeaderAndOneLinePerElement)
{
    DebuggingTools::diskAllDoubleArray({0.0, 1.5, -2.25, 12345.6789, 3.14159, -0.00004}, QStringLiteral("Stations"));

    const auto [name, bytes] = onlyDump();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + stamp + QStringLiteral("Stations$")).match(name).hasMatch())
        << qPrintable(name);
    // Tab-separated, every line ended, negatives signed, four decimals always.
    EXPECT_EQ(bytes, QByteArray("Stations\n"
                                "index\tValue\n"
                                "0\t00000.0000\n"
                                "1\t00001.5000\n"
                                "2\t-00002.2500\n"
                                "3\t12345.6789\n"
                                "4\t00003.1416\n"
                                "5\t00000.0000\n"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(DiskAllDoubleArray, EmptyArrayWritesNameAndHeaderOnly)
{
    DebuggingTools::diskAllDoubleArray({}, QStringLiteral("none"));
    EXPECT_EQ(onlyDump().second, QByteArray("none\nindex\tValue\n"));
}

TEST_F(DiskAllDoubleArray, FileNameIsCleanedAndCutButTheFirstLineKeepsTheName)
{
    struct Case {
        QString name;
        QString fileNameTail;  // after the 13-character stamp
    };
    const Case cases[] = {
        {QStringLiteral("a b:c/d"), QStringLiteral("a_b_c_d")},
        // 30 characters: only the first 22 fit beside the stamp in 35.
        {QStringLiteral("abcdefghij klmnopqrst:uvwxyz1234"), QStringLiteral("abcdefghij_klmnopqrst_")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        SetUp();
        DebuggingTools::diskAllDoubleArray({-7.0}, c.name);
        const auto [name, bytes] = onlyDump();
        EXPECT_EQ(name.size(), 13 + c.fileNameTail.size());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + stamp + QRegularExpression::escape(c.fileNameTail)
                                       + QStringLiteral("$"))
                        .match(name)
                        .hasMatch())
            << qPrintable(name);
        EXPECT_EQ(bytes, c.name.toUtf8() + QByteArray("\nindex\tValue\n0\t-00007.0000\n"));
    }
}

TEST_F(DiskAllDoubleArray, AFolderThatCannotBeWrittenIsReportedInLogAndBox)
{
    const QString debugPath = AppFolders::debugFolder();
    ASSERT_TRUE(QDir(debugPath).removeRecursively());
    // A plain file where the folder belongs: nothing can be created in it.
    QFile blocker(debugPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    {
        LogCapture log;
        DebuggingTools::diskAllDoubleArray({1.0}, QStringLiteral("x"));
        EXPECT_TRUE(log.lines().contains(QStringLiteral("Exception - CLASS: DebuggingTools * METHOD: diskAllDoubleArray")));
    }
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Exception - CLASS: DebuggingTools * METHOD: diskAllDoubleArray")});

    ASSERT_TRUE(QFile::remove(debugPath));
    EXPECT_TRUE(QDir(AppFolders::debugFolder()).exists());
}

TEST(DebuggingTools, DixplayShowsTheValueAsText)
{
    ScriptedDialogService dialogs;
    DebuggingTools::dixplay(QVariant(1234));
    DebuggingTools::dixplay(QVariant(-2.5));
    DebuggingTools::dixplay(QVariant(QStringLiteral("station")));
    DebuggingTools::dixplay(QVariant(true));
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("1234"), QStringLiteral("-2.5"),
                                             QStringLiteral("station"), QStringLiteral("true")}));
}

TEST(DebuggingTools, SayWithoutSpeechEngineWritesTheTextToTheLog)
{
#if defined(TEST_HAS_SPEECH)
    if (!QTextToSpeech::availableEngines().isEmpty())
        GTEST_SKIP() << "a speech engine is present";
#endif
    LogCapture log;
    DebuggingTools::say(QStringLiteral("Station beyond the hull"));
    DebuggingTools::say(QString());
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Station beyond the hull"), QString()}));
}

#if defined(TEST_HAS_SPEECH) && defined(HALVOREN_TEST_PLUGINS)
namespace {

// With the tests' engine the only one, in a process of its own: the text is
// spoken, and the call returns once the speech has ended, not as it begins.
void sayThroughTheTestsEngine()
{
    // A call that never returns ends the process here, failing the test.
    alarm(10);
    QCoreApplication::addLibraryPath(QStringLiteral(HALVOREN_TEST_PLUGINS));
    if (QTextToSpeech::availableEngines() != QStringList{QStringLiteral("spokenaloud")})
        std::_Exit(3);
    DebuggingTools::say(QStringLiteral("Station beyond the hull"));
    std::fprintf(stderr, "say returned\n");
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

TEST(DebuggingTools, SayWithASpeechEngineReturnsOnceTheSpeechHasEnded)
{
    // Looked for in the machine's plug-in folder, not asked of the toolkit,
    // which would keep its answer for the run: the tests' own process asks
    // only once its plug-in folder is added.
    if (!QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/texttospeech"))
             .entryList(QDir::Files)
             .isEmpty())
        GTEST_SKIP() << "a speech engine of the machine's is present";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sayThroughTheTestsEngine(), testing::ExitedWithCode(0),
                testing::MatchesRegex("(.*\n)?began Station beyond the hull\nended Station beyond the hull\n"
                                      "say returned\n"));
}
#endif
