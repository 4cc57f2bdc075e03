/*
 * Opens modal boxes and waits in exec() until they close, so the caller goes on only after the
 * user has answered. Each box lives on the stack of the call that shows it and is gone when that
 * call returns. The Save question takes its two texts from the shared ModalDialogChannel and
 * leaves its answer there, so the texts must be set before the call and the answer read after it.
 */
#include "app/widgets/WidgetDialogService.h"

#include "app/widgets/HeldLeaveRequests.h"

#include "core/widgets/WinYesNo.h"
#include "core/widgets/winOKCancel.h"
#include "windows/widgets/winConfirmOpen.h"
#include "windows/widgets/winConfirmQuit.h"

#include <QApplication>
#include "core/ModalDialogChannel.h"
#include "core/OutOfMemory.h"

#include <QMessageBox>
#include <QPushButton>

#include <new>

void WidgetDialogService::showMessage(const QString& text, MessageKind)
{
    try {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        // Declared after the box, so it is destroyed first and never outlives the box it was
        // given.
        const HeldLeaveRequests held(box);
        box.exec();
    } catch (const std::bad_alloc&) {
        // The box failed within the toolkit's own code (every handler run
        // amid it catches its own failures), which it may have left half
        // made.
        OutOfMemory::endProgram();
    }
}

void WidgetDialogService::runQuestion(Question kind)
{
    // A new window for every question, released when it has closed.
    switch (kind) {
    case Question::YesNo: {
        WinYesNo window;
        window.exec();
        break;
    }
    case Question::OKCancel: {
        winOKCancel window;
        window.exec();
        break;
    }
    case Question::ConfirmQuit: {
        winConfirmQuit window;
        window.exec();
        break;
    }
    case Question::SaveOrDontSave: {
        ModalDialogChannel& channel = ModalDialogChannel::instance();
        QMessageBox box(QMessageBox::Warning, QString(), channel.sGlobalMessage);
        box.setInformativeText(channel.sGlobalExplanation);
        QPushButton* dontSave = box.addButton(QStringLiteral("Don't Save"), QMessageBox::RejectRole);
        QPushButton* save = box.addButton(QStringLiteral("Save"), QMessageBox::AcceptRole);
        box.setDefaultButton(dontSave);
        box.exec();
        // True only for Save. Escape counts as a press of the only reject-role button, so it
        // leaves false just as Don't Save does.
        channel.fGlobalBoolean = box.clickedButton() == save;
        break;
    }
    case Question::ConfirmOpen: {
        winConfirmOpen window;
        window.exec();
        break;
    }
    }
}

void WidgetDialogService::beep()
{
    QApplication::beep();
}
