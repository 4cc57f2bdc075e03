// A machine out of memory is no failure of the class that met it: the
// helpers that tell their own failures in a box pass it on, unboxed, to the
// command or the handler that tells it in the machine's words.

#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/OutOfMemory.h"
#include "core/general/UnitText.h"
#include "support/FailingAllocations.h"
#include "support/ScriptedDialogService.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// While above 0, the error output takes at most this many bytes a write, as
// a terminal or a pipe that fills up may take part of what it is given.
std::atomic<int> errorOutputBytesAWrite{0};

}  // namespace

// The system's write, but for the error output while a test limits it.
extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    const int most = errorOutputBytesAWrite.load(std::memory_order_relaxed);
    if (fd == STDERR_FILENO && most > 0 && count > static_cast<size_t>(most))
        count = static_cast<size_t>(most);
    return syscall(SYS_write, fd, buffer, count);
}

TEST(OutOfMemoryWords, TheMachinesWordsAreOneText)
{
    EXPECT_EQ(OutOfMemory::told(QStringLiteral("The design's hull cannot be computed")),
              QStringLiteral("The design's hull cannot be computed: the computer has no memory left for it. Close "
                             "other programs and try again."));
    EXPECT_EQ(OutOfMemory::commandTold(),
              QStringLiteral("This cannot be done: the computer has no memory left for it. Close other programs "
                             "and try again."));
    EXPECT_EQ(OutOfMemory::windowTold(),
              QStringLiteral("The window cannot be opened: the computer has no memory left for it. Close other "
                             "programs and try again."));
}

// Each guarded form passes the machine's failure on with no box; any other
// failure is still the class's, boxed as before.
TEST(OutOfMemoryWords, AGuardedCallPassesTheMachinesFailureOnUnboxed)
{
    const QString className = QStringLiteral("Guarded");
    const std::function<void(const std::function<void()>&)> forms[] = {
        [&](const std::function<void()>& body) { GuardedCall::run(className, "run", body); },
        [&](const std::function<void()>& body) { GuardedCall::shownRun(className, "shownRun", body); },
        [&](const std::function<void()>& body) {
            (void)GuardedCall::value(className, "value", 0, [&] {
                body();
                return 1;
            });
        },
        [&](const std::function<void()>& body) {
            (void)GuardedCall::shownValue(className, "shownValue", 0, [&] {
                body();
                return 1;
            });
        },
    };
    int form = 0;
    for (const auto& guarded : forms) {
        SCOPED_TRACE(form++);
        ScriptedDialogService dialogs;
        EXPECT_THROW(guarded([] { throw std::bad_alloc(); }), std::bad_alloc);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        guarded([] { throw std::runtime_error("the class's own"); });
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

// The imperial texts of a read-out, every allocation failing in turn: the
// text whole, or the failure passed on, never a box naming the text's
// method (a redraw that ran out of memory would go on with the edit kept).
TEST(OutOfMemoryWords, AnImperialTextOutOfMemoryPassesTheFailureOn)
{
    const std::function<QString()> texts[] = {
        [] { return GeneralMethods::sFeetInch(2870.0); },
        [] { return GeneralMethods::sFeetInch(12.5); },
        [] { return GeneralMethods::sDecimalFeet(2870); },
    };
    for (const auto& text : texts) {
        ScriptedDialogService dialogs;
        const QString whole = text();
        FailingAllocations::count(0, true);
        (void)text();
        const long allocations = FailingAllocations::stop();
        ASSERT_GT(allocations, 0);
        for (long n = 1; n <= allocations; ++n) {
            QString made;
            bool failed = false;
            FailingAllocations::count(n, true);
            try {
                made = text();
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            FailingAllocations::stop();
            EXPECT_TRUE(dialogs.messages.isEmpty())
                << "allocation " << n << ": " << dialogs.messages.join('\n').toStdString();
            dialogs.messages.clear();
            if (!failed)
                EXPECT_EQ(made, whole) << "allocation " << n;
        }
    }
}

// A failure box told while a want of memory is being handled (a handler of
// a class or a control that caught it as its own failure) says the machine's
// words, not the class's; any other failure keeps its own.
TEST(OutOfMemoryWords, AFailureCaughtForWantOfMemoryIsToldInTheMachinesWords)
{
    ScriptedDialogService dialogs;
    try {
        throw std::bad_alloc();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winCurveArea Open"));
    }
    try {
        throw std::runtime_error("the class's own");
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winCurveArea Open"));
    }
    FailureReporter::show(QStringLiteral("Logical Error - outside any failure"));
    EXPECT_EQ(dialogs.failures(), (QStringList{OutOfMemory::commandTold(), QStringLiteral("Exception: winCurveArea Open"),
                                               QStringLiteral("Logical Error - outside any failure")}));
}

namespace {

// The closing words as a pattern of their own letters: each point escaped.
std::string closingPattern()
{
    std::string pattern;
    for (const char c : std::string(OutOfMemory::closing)) {
        if (c == '.')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// What keeps the design aside, as the program's would: it says so, then
// runs out of memory itself and would end the program a second time; the
// closing thread ends there, with no second word.
void keepAsideAndRunOutAgain()
{
    const char kept[] = "kept aside\n";
    (void)::write(STDERR_FILENO, kept, sizeof(kept) - 1);
    OutOfMemory::endProgram();
}

}  // namespace

// The program ends with its closing words on the error output, once and
// nothing after them, and exit code 1: with nothing to keep aside, and with
// a keeping aside that ends the program again, which ends there and is not
// run twice. Each in a process of its own.
TEST(OutOfMemoryWords, TheProgramEndsOnItsClosingWordsAndKeepsTheDesignAsideOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string words = closingPattern();
    EXPECT_EXIT(OutOfMemory::endProgram(), testing::ExitedWithCode(1), testing::MatchesRegex("(.*\n)?" + words));
    EXPECT_EXIT(
        {
            OutOfMemory::saveAsideWith(&keepAsideAndRunOutAgain);
            OutOfMemory::endProgram();
        },
        testing::ExitedWithCode(1), testing::MatchesRegex("(.*\n)?" + words + "kept aside\n"));
}

// An error output that takes the closing words a few bytes at a time gets
// them whole and in order: each write goes on from where the last stopped.
TEST(OutOfMemoryWords, TheClosingWordsArriveWholeOnAnErrorOutputThatTakesAFewBytesAtATime)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int bytes : {1, 7, 40}) {
        SCOPED_TRACE(bytes);
        EXPECT_EXIT(
            {
                errorOutputBytesAWrite = bytes;
                OutOfMemory::endProgram();
            },
            testing::ExitedWithCode(1),
            testing::MatchesRegex("(.*\n)?HalvorenLT ran out of memory and has to close\\. Close other programs and "
                                  "start it again\\.\n"));
    }
}
