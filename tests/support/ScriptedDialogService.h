#pragma once

#include "core/DialogService.h"

#include <QList>

#include <functional>
#include <QStringList>

// The dialog service of the tests: records every message (its text, and its
// text with its kind) and question and
// answers questions from a script, the way the question windows answer,
// through the modal-dialog channel. Yes/no and OK/cancel questions take the
// next scripted flag (false when there is none); the unsaved-changes windows
// take the next scripted answer code (the channel's integer is left as the
// caller set it when there is none).
class ScriptedDialogService final : public DialogService {
public:
    struct AskedQuestion {
        Question kind;
        QString message;
        QString title;
        int defaultButton;
        QString explanation;
    };

    // Installs itself for the lifetime of the object and clears the channel's
    // answer so each test starts the same. Each failure box is also noted
    // for the widget test main (ExpectedFailureBoxes).
    ScriptedDialogService();
    ~ScriptedDialogService() override;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

    void answerNext(bool answer) { answers.append(answer); }
    // 0 Cancel, 1 Save, 2 Don't Save.
    void answerNextConfirmation(int code) { confirmations.append(code); }

    // Every box's text, in order.
    QStringList messages;
    // Every box with its kind, in order. Tests that empty `messages` to
    // drop what came before leave this alone; a reader keeps its own place.
    QList<Message> boxes;
    // The texts of the failure boxes, in order, from the index `from` of
    // `boxes` on (every one shown since the service was made by default).
    QStringList failures(qsizetype from = 0) const;
    // The texts of every box, in order, from the index `from` of `boxes` on.
    QStringList texts(qsizetype from = 0) const;
    QList<AskedQuestion> questions;
    int beeps = 0;
    // Told of each box as it is shown, while the program stands where the
    // box came; none by default.
    std::function<void(const QString& text)> onMessage;

private:
    // The service installed before, given back at the end.
    DialogService* previous;
    QList<bool> answers;
    QList<int> confirmations;
};
