#include "core/general/Questions.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/ModalDialogChannel.h"

namespace {

bool ask(DialogService::Question kind, const QString& message, int defaultButton, const QString& title)
{
    // The window reads the channel while it is built, so it is filled first.
    ModalDialogChannel& channel = ModalDialogChannel::current();
    channel.sGlobalMessage = message;
    channel.iGlobalInteger = defaultButton;
    channel.sGlobalWindowTitle = title;
    // Only a button press writes the answer; a window that goes away otherwise
    // must give the negative answer, not the previous question's.
    channel.fGlobalBoolean = false;
    DialogService::instance().runQuestion(kind);
    return channel.fGlobalBoolean;
}

}  // namespace

bool GeneralMethods::fYesNo(const QString& message, int defaultButton, const QString& title)
{
    return ask(DialogService::Question::YesNo, message, defaultButton, title);
}

bool GeneralMethods::fOKCancel(const QString& message, int defaultButton, const QString& title)
{
    try {
        return ask(DialogService::Question::OKCancel, message, defaultButton, title);
    } catch (...) {
        // The caller carries on as after "Cancel".
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("GeneralMethods"),
                                                             QStringLiteral("fOKCancel")));
        return false;
    }
}

bool GeneralMethods::fSaveOrDontSave(const QString& message, const QString& explanation)
{
    ModalDialogChannel::current().sGlobalExplanation = explanation;
    return ask(DialogService::Question::SaveOrDontSave, message, 2, QString());
}
