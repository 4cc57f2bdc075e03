#include "core/OutOfMemory.h"

#include <cstdlib>
#include <unistd.h>

QString OutOfMemory::told(const QString& what)
{
    return what + QStringLiteral(": the computer has no memory left for it. Close other programs and try again.");
}

QString OutOfMemory::commandTold()
{
    return told(QStringLiteral("This cannot be done"));
}

QString OutOfMemory::windowTold()
{
    return told(QStringLiteral("The window cannot be opened"));
}

void OutOfMemory::endProgram() noexcept
{
    // A plain write: a stream or a box would allocate.
    const char* left = closing;
    std::size_t size = sizeof(closing) - 1;
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, left, size);
        if (written <= 0)
            break;
        left += written;
        size -= static_cast<std::size_t>(written);
    }
    std::_Exit(EXIT_FAILURE);
}
