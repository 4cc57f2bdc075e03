#include "windows/widgets/DesignEditWatch.h"

#include "app/App.h"
#include "core/DialogService.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "design/WriteSettle.h"
#include "geometry/CurveArea.h"
#include "windows/DesignEditJudge.h"
#include "windows/widgets/ShellWindow.h"

#include <exception>

DesignEditWatch::DesignEditWatch()
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { judgeAfterPause(); });
    // No write meets an edit that waits.
    WriteSettle::install([] {
        settle();
        return !instance().pending;
    });
}

DesignEditWatch& DesignEditWatch::instance()
{
    static DesignEditWatch watch;
    return watch;
}

DesignEditWatch::Edit::Edit(ShellWindow& window) : window(window)
{
    instance().begin(window);
}

DesignEditWatch::Edit::~Edit()
{
    instance().end(window);
}

void DesignEditWatch::settle()
{
    DesignEditWatch& watch = instance();
    // Inside a handler, what the handler has changed so far counts now.
    if (watch.depth > 0 && watch.spanWindow)
        watch.noteChange(*watch.spanWindow);
    if (watch.pending)
        watch.judge();
}

void DesignEditWatch::judgeAfterPause()
{
    // An arrow held down steps again and again: its steps are one edit,
    // judged once it is let go. A handler still running -- its computation
    // may wait on a box, which lets the timer fire -- is judged when it
    // ends.
    if (depth > 0 || UpDownArrows::anyHeld()) {
        timer.start(judgeDelay);
        return;
    }
    judge();
}

void DesignEditWatch::begin(ShellWindow& window)
{
    if (depth++ > 0 || !App::exists())
        return;
    spanWindow = &window;
    if (!pending)
        before = App::instance().Vorn->kayakCore->keepNow();
}

void DesignEditWatch::end(ShellWindow& window)
{
    if (--depth > 0)
        return;
    if (App::exists())
        App::instance().Vorn->CA->KeepDisplacementWithStore();
    noteChange(window);
    if (pending)
        timer.start(judgeDelay);
}

void DesignEditWatch::noteChange(ShellWindow& window)
{
    if (pending || !before || !App::exists() || App::instance().Vorn->kayakCore->nowEquals(*before))
        return;
    pending = true;
    editedIn = &window;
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
        QString applied;
        const QString refusal = DesignEditJudge::judge(*App::instance().Vorn, kept, &applied);
        // A refused edit is undone; a kept one may have taken what the
        // design opens again as. Either is shown, and told.
        if (refusal.isEmpty() && applied.isEmpty())
            return;
        if (editedIn)
            editedIn->showDesignAgain();
        DialogService::instance().showMessage(refusal.isEmpty() ? applied
                                                                : refusal + QStringLiteral(" The change was undone."));
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("DesignEditWatch"), QStringLiteral("judge")));
    }
}
