// The program as it starts, run as a user runs it: without a display it ends
// at once, saying what it needs, with the status of a failure.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#ifndef HALVOREN_PROGRAM
#error "The program's path is given by the build"
#endif

namespace {

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QLatin1String(shard));
    return environment;
}

TEST(ProgramStart, WithoutADisplayItEndsAtOnceSayingWhatItNeeds)
{
    QProcessEnvironment environment = programEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(HALVOREN_PROGRAM), QStringList());
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString told = QString::fromLocal8Bit(run.readAllStandardError());
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << told.toStdString();
    EXPECT_EQ(run.exitCode(), 1) << told.toStdString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("HalvorenLT needs a graphical display: no DISPLAY or WAYLAND_DISPLAY "
                                               "is set.\n")))
        << told.toStdString();
    EXPECT_TRUE(run.readAllStandardOutput().isEmpty());
}

}  // namespace
