#include "app/widgets/WidgetDialogService.h"

#include <QApplication>
#include <QMessageBox>

void WidgetDialogService::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

void WidgetDialogService::runQuestion(Question)
{
}

void WidgetDialogService::beep()
{
    QApplication::beep();
}
