#pragma once

#include "controls/widgets/squColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Picks a colour in a square's own colour dialog as a user does: the press
// opens the dialog; the button comes up while the dialog is open, so the
// release meets a window the dialog blocks; then the colour is chosen and OK
// clicked. True when the dialog opened and was answered.
inline bool pickInTheColourDialog(squColor* square, Qt::KeyboardModifiers modifiers, const QColor& colour)
{
    const QPoint inside(square->width() / 2, square->height() / 2);
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog || answered)
            return;
        answered = true;
        QTest::mouseRelease(square, Qt::LeftButton, modifiers, inside);
        dialog->setCurrentColor(colour);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    poll.start();
    QTest::mousePress(square, Qt::LeftButton, modifiers, inside);
    return answered;
}
