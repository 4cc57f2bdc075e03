/*
 * Stands in as the calling thread's dialog service for the object's lifetime, so nested objects
 * must end in reverse order, on the thread that made them.
 */
#include "core/QuietSolverReports.h"

QuietSolverReports::QuietSolverReports()
    : previousForThread(DialogService::installedForThisThread())
    , passTo(DialogService::instance())
{
    DialogService::installForThisThread(this);
}

QuietSolverReports::~QuietSolverReports()
{
    DialogService::installForThisThread(previousForThread);
}

void QuietSolverReports::around(const std::function<void()>& work)
{
    // The destructor gives the earlier service back even when the work throws.
    const QuietSolverReports quiet;
    work();
}

void QuietSolverReports::showMessage(const QString& text, MessageKind kind)
{
    if (kind != MessageKind::SolverReport)
        passTo.showMessage(text, kind);
}

void QuietSolverReports::runQuestion(Question kind)
{
    passTo.runQuestion(kind);
}

void QuietSolverReports::beep()
{
    passTo.beep();
}
