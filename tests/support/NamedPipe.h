#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe for tests of code that must not wait on one. Opening a pipe
// for reading waits until a writer comes; so that such a test fails instead
// of hanging, a writer comes and goes again after a grace period.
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

    // Runs the work and gives how long it took, ms. Work that waits on the
    // pipe goes on after the grace period, reading an empty pipe.
    qint64 timedWithRelease(const std::function<void()>& work, int graceMs = 2000) const
    {
        std::atomic<bool> done{false};
        std::thread writer([&] {
            const auto start = std::chrono::steady_clock::now();
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(graceMs))
                    continue;
                // Succeeds only while a reader waits on the pipe.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 elapsed = timer.elapsed();
        done = true;
        writer.join();
        return elapsed;
    }

private:
    QByteArray path;
    bool made = false;
};
