#pragma once

#include <QString>

// The only place that shows message boxes and question windows. The program
// installs the widget implementation at start-up; tests install a scripted one
// that records the texts and answers the questions, so no test blocks on a
// window. Without an installed service, messages go to the debug log and
// questions keep the negative answer.
class DialogService {
public:
    // YesNo and OKCancel answer through fGlobalBoolean. ConfirmQuit and
    // ConfirmOpen are the unsaved-changes windows before quitting and before
    // opening or starting another design: they list the changed parameters and
    // answer through iGlobalInteger (0 Cancel, 1 Save, 2 Don't Save).
    // SaveOrDontSave is the caution window with the message, the channel's
    // explanation and the buttons "Don't Save" (the default) and "Save"; it
    // answers through fGlobalBoolean, true for "Save".
    enum class Question { YesNo, OKCancel, ConfirmQuit, ConfirmOpen, SaveOrDontSave };

    // What a message box tells: a notice (a file written, a value refused
    // with its reason), a caught failure, or the section solver's report of
    // a pass whose stations all solved. The box looks the same for every
    // kind; the kind lets a holder replay it as it came and lets a test tell
    // a failure from the rest whatever its words.
    enum class MessageKind { Notice, Failure, SolverReport };

    // A message box's text with its kind, as a holder keeps it.
    struct Message {
        QString text;
        MessageKind kind = MessageKind::Notice;
        bool operator==(const Message&) const = default;
    };

    virtual ~DialogService() = default;

    // A modal box with the text and an OK button.
    virtual void showMessage(const QString& text, MessageKind kind = MessageKind::Notice) = 0;
    // Shows the question window of the kind modally. The window takes its
    // message, title and default button from the modal-dialog channel and
    // writes its answer there.
    virtual void runQuestion(Question kind) = 0;
    // The system beep.
    virtual void beep() = 0;

    // The service of the calling thread: one installed for this thread
    // alone, else the program's.
    static DialogService& instance();
    // Not owned; nullptr restores the log-only service.
    static void install(DialogService* service);
    // A service for the calling thread only, so that a worker's messages are
    // held for the GUI thread instead of opening windows; nullptr removes it.
    static void installForThisThread(DialogService* service);
    // The service installed for the calling thread alone, or nullptr.
    static DialogService* installedForThisThread();
};
