#pragma once

#include <QString>

// The question, default button, title and answer that pass between an asking
// function and a modal window. One set for the whole program; each value stays
// until its next writer.
struct ModalDialogChannel {
    QString sGlobalMessage;
    QString sGlobalWindowTitle;
    // The explanation under the message of the caution window.
    QString sGlobalExplanation;
    int iGlobalInteger = 0;
    bool fGlobalBoolean = false;

    static ModalDialogChannel& instance();
    // The channel questions are asked through while the application runs: the
    // application opens it when it starts and closes it when it ends, and a
    // question asked while it is closed is a CheckedFailure.
    static ModalDialogChannel& current();
    static void open();
    static void close();
};
