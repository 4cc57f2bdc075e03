/*
 * Takes the place of the current dialog service while it lives, recording each message, question
 * and beep. Questions are answered from queues filled beforehand, and the answer goes back through
 * the shared ModalDialogChannel.
 */
#include "support/ScriptedDialogService.h"

#include "core/ModalDialogChannel.h"
#include "support/ExpectedFailureBoxes.h"

ScriptedDialogService::ScriptedDialogService() : previous(&DialogService::instance())
{
    DialogService::install(this);
    ModalDialogChannel::instance().fGlobalBoolean = false;
}

ScriptedDialogService::~ScriptedDialogService()
{
    DialogService::install(previous);
}

void ScriptedDialogService::showMessage(const QString& text, MessageKind kind)
{
    messages.append(text);
    boxes.append({text, kind});
    if (kind == MessageKind::Failure)
        ExpectedFailureBoxes::note(text);
    // Called last, so the callback finds the message already recorded.
    if (onMessage)
        onMessage(text);
}

// Pass the number of boxes noted before a step to get only the failures that came after it.
QStringList ScriptedDialogService::failures(qsizetype from) const
{
    QStringList texts;
    for (qsizetype i = from; i < boxes.size(); ++i) {
        if (boxes[i].kind == MessageKind::Failure)
            texts.append(boxes[i].text);
    }
    return texts;
}

QStringList ScriptedDialogService::texts(qsizetype from) const
{
    QStringList all;
    for (qsizetype i = from; i < boxes.size(); ++i)
        all.append(boxes[i].text);
    return all;
}

void ScriptedDialogService::runQuestion(Question kind)
{
    ModalDialogChannel& channel = ModalDialogChannel::instance();
    // Copied before answering, since a confirmation overwrites iGlobalInteger.
    questions.append(
        {kind, channel.sGlobalMessage, channel.sGlobalWindowTitle, channel.iGlobalInteger, channel.sGlobalExplanation});
    // These two are answered by the integer, the others by the boolean; with its queue empty, the
    // channel keeps the value it had.
    if (kind == Question::ConfirmQuit || kind == Question::ConfirmOpen) {
        if (!confirmations.isEmpty())
            channel.iGlobalInteger = confirmations.takeFirst();
        return;
    }
    if (!answers.isEmpty())
        channel.fGlobalBoolean = answers.takeFirst();
}

void ScriptedDialogService::beep()
{
    ++beeps;
}
