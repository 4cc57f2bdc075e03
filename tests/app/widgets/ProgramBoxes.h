#pragma once

#include "app/widgets/WidgetDialogService.h"
#include "core/DialogService.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The running program's message box for every message: a box in its own
// event loop that blocks until it is answered, as the program's boxes do.
// The texts are filed in the scripted service too, which answers the
// questions. With a time to answer, a user at the box clicks its OK that
// long after it came up.
class ProgramBoxes final : public DialogService {
public:
    explicit ProgramBoxes(ScriptedDialogService& scripted, int answerAfterMs = 0)
        : scripted(scripted)
        , answerAfterMs(answerAfterMs)
    {
        DialogService::install(this);
    }
    ~ProgramBoxes() override { DialogService::install(&scripted); }
    ProgramBoxes(const ProgramBoxes&) = delete;
    ProgramBoxes& operator=(const ProgramBoxes&) = delete;

    void showMessage(const QString& text, MessageKind kind) override
    {
        scripted.showMessage(text, kind);
        ++up;
        if (answerAfterMs > 0) {
            QTimer::singleShot(answerAfterMs, qApp, [] {
                if (QMessageBox* box = shownBox())
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        }
        boxes.showMessage(text, kind);
        --up;
    }
    void runQuestion(Question kind) override { scripted.runQuestion(kind); }
    void beep() override {}

    // True while a box is up, its loop running.
    bool anyUp() const { return up > 0; }

    static QMessageBox* shownBox()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

private:
    ScriptedDialogService& scripted;
    WidgetDialogService boxes;
    int answerAfterMs;
    int up = 0;
};
