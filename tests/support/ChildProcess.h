#pragma once

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Work run in a child process, under limits the test process itself must not
// take on. The result is the work's (0 to 255), or -1 when the child could
// not be started or did not end normally (killed by a limit).
namespace ChildProcess {

inline int run(const std::function<bool()>& prepare, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (!prepare())
            _exit(255);
        // Nothing of the parent's is torn down twice.
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A full disk without a full disk: files cannot grow beyond the given size.
// With SIGXFSZ ignored, a write past the limit fails with an error, as one on
// a full disk does, instead of ending the process. No privileges are needed,
// and the limit binds the superuser too.
inline int runWithFileSizeLimit(rlim_t bytes, const std::function<int()>& work)
{
    return run(
        [bytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, bytes};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        work);
}

// Work that does not end within the given seconds is killed: -1.
inline int runWithTimeLimit(unsigned seconds, const std::function<int()>& work)
{
    return run(
        [seconds] {
            alarm(seconds);
            return true;
        },
        work);
}

}  // namespace ChildProcess
