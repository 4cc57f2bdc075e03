#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/GuardedApplication.h"
#include "app/widgets/WidgetDialogService.h"
#include "core/AppFolders.h"
#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "core/widgets/WidgetRecordListWindows.h"
#include "persistence/FileTypes.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"

#include "core/PixelFont.h"

#include <QApplication>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if HALVOREN_C_ALLOCATIONS_STAND_IN
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

// Every allocation of the program and of the libraries it runs (Qt's texts,
// containers and connections, operator new) comes here: glibc hands them to
// a program that defines them and keeps its own under these names. One that
// finds no memory gives back the memory reserve and is tried again, so that
// no code that cannot go on from a null pointer is handed one while the
// reserve lasts; past it, the program closes keeping the design
// (OutOfMemory::noMemoryFor).
extern "C" void* malloc(std::size_t size) noexcept
{
    void* made = __libc_malloc(size);
    if (!made && OutOfMemory::noMemoryFor(size))
        made = __libc_malloc(size);
    return made;
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    void* made = __libc_calloc(count, size);
    if (!made && OutOfMemory::noMemoryFor(size, count))
        made = __libc_calloc(count, size);
    return made;
}

extern "C" void* realloc(void* p, std::size_t size) noexcept
{
    void* made = __libc_realloc(p, size);
    if (!made && size != 0 && OutOfMemory::noMemoryFor(size))
        made = __libc_realloc(p, size);
    return made;
}

// The aligned forms too: GLib's slices of the event loop ask for theirs so,
// and end the program by a signal when one finds no memory.
extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    void* made = __libc_memalign(alignment, size);
    if (!made && errno == ENOMEM && OutOfMemory::noMemoryFor(size))
        made = __libc_memalign(alignment, size);
    return made;
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return memalign(alignment, size);
}

extern "C" int posix_memalign(void** made, std::size_t alignment, std::size_t size) noexcept
{
    return OutOfMemory::alignedBlock(&memalign, made, alignment, size);
}

// Threads too (Qt's image work and the station pool make theirs): a thread's
// stack is mapped apart from the allocator, so short of address space its
// making fails where no allocation met the reserve, and Qt, its work handed
// to a thread that never runs, waits for ever. The one the machine finds no
// memory for gives back the reserve and is made again; past it, the program
// closes keeping the design (OutOfMemory::noThreadFor).
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create system = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    int made = system(thread, attributes, start, argument);
    if (made != 0 && OutOfMemory::noThreadFor(made))
        made = system(thread, attributes, start, argument);
    return made;
}
#endif

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[])
{
#if defined(__GLIBC__)
    // Before any thread: the allocator would give each thread a heap of its
    // own, 64 MB of address space apiece, and keep what the thread freed
    // there. The threads of the station pool and of Qt share two, so that
    // short of address space a thread still has room to be made.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "HalvorenLT needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n"
                     "Run it from a desktop session (or under Xvfb).\n");
        return 1;
    }
    // Memory kept back for the moment the machine's runs out (MemoryReserve).
    MemoryReserve::keep();
    // Short of memory as it starts (or in what its guard does not reach), the
    // program ends saying so.
    int result = 0;
    try {
        GuardedApplication application(argc, argv);
        QApplication::setApplicationName(QLatin1String(AppFolders::applicationName));
        QApplication::setApplicationVersion(QStringLiteral("1.0"));
        PixelFont::applyToApplication();

        WidgetDialogService dialogs;
        DialogService::install(&dialogs);
        WidgetDesignFileChooser chooser;
        DesignFileChooser::install(&chooser);
        WidgetRecordListWindows listWindows;
        RecordListWindows::install(&listWindows);

        // The start routine: the design file types, the application object (its
        // Open event creates the shared objects before any window exists), the
        // menu actions with their commands, then the start window.
        FileTypes::registerTypes();
        {
            App app;
            AppShell shell(app);
            shell.createDefaultWindow();
            result = QApplication::exec();
        }
        RecordListWindows::install(nullptr);
        DesignFileChooser::install(nullptr);
        DialogService::install(nullptr);
    } catch (const std::bad_alloc&) {
        RecordListWindows::install(nullptr);
        DesignFileChooser::install(nullptr);
        DialogService::install(nullptr);
        std::fputs(OutOfMemory::closing, stderr);
        return 1;
    }
    return result;
}
