#include "windows/widgets/winBegin.h"

#include "app/App.h"
#include "app/BundlePictures.h"
#include "app/widgets/WindowList.h"
#include "core/AppFolders.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/WriteReadCore.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <exception>

QPointer<winBegin> winBegin::single;

winBegin* winBegin::instance()
{
    if (!isLive(single))
        single = new winBegin;
    return single;
}

winBegin::winBegin()
    : ShellWindow(WindowManager::Begin, QLatin1String(AppFolders::applicationName), Title::Fixed, true)
{
    cnHV_Icon = new QLabel(this);
    cnHV_Icon->setObjectName(QStringLiteral("cnHV_Icon"));
    cnHV_Icon->setGeometry(412, 14, 48, 48);
    cnHV_Icon->setFocusPolicy(Qt::NoFocus);
    cnHV_Icon->setPixmap(QPixmap::fromImage(BundlePictures::HalvorenIcon48()));

    tiSnapshotKayakOpen = new QTimer(this);
    tiSnapshotKayakOpen->setObjectName(QStringLiteral("tiSnapshotKayakOpen"));
    tiSnapshotKayakOpen->setSingleShot(true);
    tiSnapshotKayakOpen->setInterval(500);
    connect(tiSnapshotKayakOpen, &QTimer::timeout, this, &winBegin::tiSnapshotKayakOpen_Action);
    tiSnapshotKayakOpen->start();
}

void winBegin::Event_Open()
{
    ShellWindow::Event_Open();
    MemoryDatabase& memory = App::instance().Vorn->kayakCore->rsqlDB;
    if (!memory.needsCreating())
        return;
    try {
        // Creating the file reports its own failures; a creation that failed
        // is tried again the next time the window opens.
        memory.createMemory();
    } catch (const std::exception& failure) {
        FailureReporter::log(QString::fromUtf8(failure.what()));
    }
}

void winBegin::tiSnapshotKayakOpen_Action()
{
    try {
        App& app = App::instance();
        if (app.fiKayakReadyToGo.isEmpty())
            return;
        const QString file = app.fiKayakReadyToGo;
        WriteReadCore& core = *app.Vorn->kayakCore;
        core.openSP(file);
        core.GetNewKayakReady();
        app.fiKayakReadyToGo.clear();
        if (QWidget* second = WindowList::at(1))
            second->close();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winBegin.tiSnapshotKayakOpen.Action"));
    }
}
