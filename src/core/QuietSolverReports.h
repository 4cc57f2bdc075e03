#pragma once

#include "core/DialogService.h"

#include <functional>

// While it lives, the calling thread's solver reports are dropped and every
// other message, question and beep passes to the service the thread had: a
// recomputation of a design whose report was already shown tells only what
// went wrong. Its end gives the thread back the service it had before.
class QuietSolverReports final : public DialogService {
public:
    QuietSolverReports();
    ~QuietSolverReports() override;
    QuietSolverReports(const QuietSolverReports&) = delete;
    QuietSolverReports& operator=(const QuietSolverReports&) = delete;

    // Runs the work with the thread's solver reports dropped.
    static void around(const std::function<void()>& work);

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

private:
    DialogService* previousForThread;
    DialogService& passTo;
};
