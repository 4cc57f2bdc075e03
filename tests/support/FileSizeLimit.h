#pragma once

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A full disk without a full disk: the work runs in a child process whose
// files cannot grow beyond a given size. With SIGXFSZ ignored, a write past
// the limit fails with an error, as one on a full disk does, instead of
// ending the process. No privileges are needed, and the limit binds the
// superuser too.
namespace FileSizeLimit {

// Runs the work in the child and gives its result (0 to 255), or -1 when the
// child could not be started or did not end normally.
inline int runLimited(rlim_t bytes, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(255);
        // Nothing of the parent's is torn down twice.
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace FileSizeLimit
