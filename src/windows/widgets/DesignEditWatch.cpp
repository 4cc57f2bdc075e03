#include "windows/widgets/DesignEditWatch.h"

#include "app/App.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "windows/DesignEditJudge.h"
#include "windows/widgets/ShellWindow.h"

#include <exception>

DesignEditWatch::DesignEditWatch()
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { judge(); });
}

DesignEditWatch& DesignEditWatch::instance()
{
    static DesignEditWatch watch;
    return watch;
}

DesignEditWatch::Edit::Edit(ShellWindow& window) : window(window)
{
    instance().begin();
}

DesignEditWatch::Edit::~Edit()
{
    instance().end(window);
}

void DesignEditWatch::settle()
{
    DesignEditWatch& watch = instance();
    if (watch.pending)
        watch.judge();
}

void DesignEditWatch::begin()
{
    if (depth++ > 0 || pending || !App::exists())
        return;
    before = App::instance().Vorn->kayakCore->keepNow();
}

void DesignEditWatch::end(ShellWindow& window)
{
    --depth;
    if (!App::exists() || !before)
        return;
    if (!pending) {
        if (App::instance().Vorn->kayakCore->nowEquals(*before))
            return;
        pending = true;
        editedIn = &window;
    }
    timer.start(judgeDelay);
}

void DesignEditWatch::judge()
{
    timer.stop();
    pending = false;
    if (!before || !App::exists())
        return;
    const WriteReadCore::CopyParts kept = *before;
    before.reset();
    // Judged inside a handler: what the handler changes from here on is an
    // edit of its own.
    if (depth > 0)
        before = App::instance().Vorn->kayakCore->keepNow();
    try {
        const QString refusal = DesignEditJudge::judge(*App::instance().Vorn, kept);
        if (refusal.isEmpty())
            return;
        if (editedIn)
            editedIn->showDesignAgain();
        DialogService::instance().showMessage(refusal + QStringLiteral(" The change was undone."));
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("DesignEditWatch"), QStringLiteral("judge")));
    }
}
