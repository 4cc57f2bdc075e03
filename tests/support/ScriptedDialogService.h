#pragma once

#include "core/DialogService.h"

#include <QList>
#include <QStringList>

// The dialog service of the tests: records every message and question and
// answers questions from a script (false when the script is empty), the way
// the question windows answer, through the modal-dialog channel.
class ScriptedDialogService final : public DialogService {
public:
    struct AskedQuestion {
        Question kind;
        QString message;
        QString title;
        int defaultButton;
    };

    // Installs itself for the lifetime of the object and clears the channel's
    // answer so each test starts the same.
    ScriptedDialogService();
    ~ScriptedDialogService() override;

    void showMessage(const QString& text) override;
    void runQuestion(Question kind) override;
    void beep() override;

    void answerNext(bool answer) { answers.append(answer); }

    QStringList messages;
    QList<AskedQuestion> questions;
    int beeps = 0;

private:
    QList<bool> answers;
};
