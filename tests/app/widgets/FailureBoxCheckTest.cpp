// The widget test main fails a test in which a failure box appeared that the
// test did not say it expects, whether the box came through the test's own
// scripted service or through the guard of the event loop with no service of
// the test's; a box the test declares passes, and a declared box that never
// came fails. Each probe runs in a test program of its own, this one started
// again with only that probe.

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An object whose event fails as a handler that catches nothing would.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw CheckedFailure("a probe's failure");
        return QObject::event(e);
    }
};

// A failure that escapes a handler, shown by the guard of the event loop.
void failInAHandler()
{
    FailingReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver);
}

}  // namespace

// The probes: run only by the test below, each on its own.
TEST(FailureBoxProbe, DISABLED_UnexpectedUnderTheScriptedService)
{
    ScriptedDialogService dialogs;
    FailureReporter::report(QStringLiteral("probe box"));
}

TEST(FailureBoxProbe, DISABLED_UnexpectedFromTheGuard)
{
    failInAHandler();
}

TEST(FailureBoxProbe, DISABLED_Declared)
{
    ScriptedDialogService dialogs;
    const ExpectedFailureBoxes expected;
    FailureReporter::report(QStringLiteral("probe box"));
}

TEST(FailureBoxProbe, DISABLED_DeclaredFromTheGuard)
{
    const ExpectedFailureBoxes expected;
    failInAHandler();
}

TEST(FailureBoxProbe, DISABLED_DeclaredButNeverShown)
{
    const ExpectedFailureBoxes expected;
}

namespace {

struct Probe {
    const char* name;
    bool passes;
    // Words the failing run's output holds.
    const char* told;
};

void PrintTo(const Probe& probe, std::ostream* out)
{
    *out << probe.name;
}

class FailureBoxCheck : public ::testing::TestWithParam<Probe> {};

}  // namespace

TEST_P(FailureBoxCheck, FailsATestOnAnUnexpectedBoxOnly)
{
    const Probe& probe = GetParam();
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A run of this program split into shards hands its share to the child
    // too, which would then run none of the one probe it is asked for.
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QLatin1String(shard));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=FailureBoxProbe.DISABLED_%1").arg(QLatin1String(probe.name))});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("1 test from 1 test suite ran"))) << output.toStdString();
    EXPECT_EQ(run.exitCode() == 0, probe.passes) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String(probe.told))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Probes, FailureBoxCheck,
    ::testing::Values(Probe{"UnexpectedUnderTheScriptedService", false, "unexpected failure box: probe box"},
                      Probe{"UnexpectedFromTheGuard", false, "unexpected failure box: Exception: "},
                      Probe{"Declared", true, "[  PASSED  ] 1 test"},
                      Probe{"DeclaredFromTheGuard", true, "[  PASSED  ] 1 test"},
                      Probe{"DeclaredButNeverShown", false, "an expected failure box did not appear"}),
    [](const auto& info) { return std::string(info.param.name); });
