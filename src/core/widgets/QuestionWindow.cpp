/*
 * Supplies the parts from which a question dialog is put together: frame, caution icon, message
 * and answer buttons. The question travels through the shared ModalDialogChannel: message, title
 * and default-button code are read from it when the show and default methods are called, so they
 * must be set before that. The answer goes back the same way, as a flag written just before the
 * dialog closes.
 */
#include "core/widgets/QuestionWindow.h"

#include "core/ModalDialogChannel.h"
#include "core/PixelFont.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

void QuestionWindow::applyWindowSettings(const QString& designTitle, bool resizable)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    if (resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setModal(true);
    setWindowTitle(designTitle);
    // A fixed size sets minimum and maximum alike, so the wide limits belong to the resizable form
    // only.
    if (resizable) {
        resize(400, 250);
        setMinimumSize(64, 64);
        setMaximumSize(32000, 32000);
    } else {
        setFixedSize(400, 250);
    }
}

QWidget* QuestionWindow::createCaution()
{
    caution = new QWidget(this);
    caution->setObjectName(QStringLiteral("cnCaution"));
    caution->setGeometry(15, 14, 55, 49);
    caution->setFocusPolicy(Qt::NoFocus);
    caution->setAutoFillBackground(true);
    // The icon is drawn by this window's eventFilter(), which recognises the widget by the caution
    // member; without the filter only the filled background shows.
    caution->installEventFilter(this);
    return caution;
}

QLabel* QuestionWindow::createMessage()
{
    auto* label = new QLabel(QStringLiteral("Message"), this);
    label->setObjectName(QStringLiteral("stMessage"));
    label->setGeometry(95, 45, 280, 130);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFont(PixelFont::system(13, true));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

QPushButton* QuestionWindow::createAnswerButton(const QString& caption, const QString& name, bool affirmative)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // The affirmative button stands on the right: the other one ends at 229 + 69 = 298, 12 pixels
    // before it.
    button->setGeometry(affirmative ? 310 : 229, 197, 69, 20);
    button->setFont(PixelFont::system(12));
    // Neither button is a default at design time, and a focused button does
    // not take over Return: only the default-button code decides.
    button->setAutoDefault(false);
    return button;
}

void QuestionWindow::showChannelMessage(QLabel* label)
{
    label->setText(ModalDialogChannel::instance().sGlobalMessage);
}

void QuestionWindow::makeDefaultWhenCodeIs(QPushButton* button, int code)
{
    // When the code matches no button, none becomes the default and Return presses nothing.
    if (ModalDialogChannel::instance().iGlobalInteger == code)
        button->setDefault(true);
}

void QuestionWindow::showChannelTitle()
{
    setWindowTitle(ModalDialogChannel::instance().sGlobalWindowTitle);
}

void QuestionWindow::answer(bool affirmative)
{
    // Written before the dialog closes, so that code running on its end already finds the answer.
    ModalDialogChannel::instance().fGlobalBoolean = affirmative;
    // QDialog::reject() is named in full because a plain reject() would call the override below,
    // which calls answer() again without end.
    if (affirmative)
        accept();
    else
        QDialog::reject();
}

// Escape and the title bar's close button arrive here, so dismissing the window counts as the
// negative answer.
void QuestionWindow::reject()
{
    answer(false);
}

bool QuestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == caution && event->type() == QEvent::Paint) {
        // The platform's caution icon, at the canvas's origin.
        QPainter g(caution);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        g.drawPixmap(0, 0, icon.pixmap(QSize(size, size), devicePixelRatio()));
        // Ends the event here, so the widget's own paint handler does not run.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
