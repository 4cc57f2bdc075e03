#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe for tests of code that must not wait on one, nor read it.
// Opening a pipe for reading waits until a writer comes; so that such a test
// fails instead of hanging, a writer keeps coming by while the work runs:
// each time it finds a reader there, it is let through to an empty pipe and
// noted.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : path(QFile::encodeName(path))
    {
        made = mkfifo(this->path.constData(), 0600) == 0;
    }
    ~NamedPipe() { ::unlink(path.constData()); }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool exists() const { return made; }

    // Runs the work; true when it opened the pipe for reading meanwhile (a
    // work that waits on the pipe always is found, however slow the
    // machine; one that only looks at the pipe's name never is).
    bool readDuring(const std::function<void()>& work) const
    {
        std::atomic<bool> done{false};
        std::atomic<bool> read{false};
        std::thread writer([&] {
            while (!done) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    read = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        work();
        done = true;
        writer.join();
        return read;
    }

private:
    QByteArray path;
    bool made = false;
};
