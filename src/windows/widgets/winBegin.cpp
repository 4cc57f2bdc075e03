#include "windows/widgets/winBegin.h"

#include "core/AppFolders.h"

QPointer<winBegin> winBegin::single;

winBegin* winBegin::instance()
{
    if (!single)
        single = new winBegin;
    return single;
}

winBegin::winBegin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(AppFolders::applicationName));
    resize(1020, 722);
}
