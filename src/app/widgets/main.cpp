#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/GuardedApplication.h"
#include "app/widgets/WidgetDialogService.h"
#include "core/AppFolders.h"
#include "core/OutOfMemory.h"
#include "core/widgets/WidgetRecordListWindows.h"
#include "persistence/FileTypes.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"

#include "core/PixelFont.h"

#include <QApplication>
#include <cstdio>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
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
