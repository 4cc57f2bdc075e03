#include "core/widgets/winOKCancel.h"

#include "core/ModalDialogChannel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

QFont systemFont(int pointSize, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

winOKCancel::winOKCancel(QWidget* parent)
    : QDialog(parent)
{
    Layout();
    CreateControls();
    // The Open events, in the controls' order and then the window's: the
    // channel's texts and default button are in place before the window shows.
    pbOK_Open();
    pbCancel_Open();
    stMessage_Open();
    Event_Open();
}

void winOKCancel::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("OK or Cancel"));
    setFixedSize(400, 250);
}

void winOKCancel::CreateControls()
{
    // Created in tab order. Neither button is a default at design time, and a
    // focused button does not take over Return: only the default-button code
    // decides.
    m_pbOK = new QPushButton(QStringLiteral("OK"), this);
    m_pbOK->setObjectName(QStringLiteral("pbOK"));
    m_pbOK->setGeometry(310, 197, 69, 20);
    m_pbOK->setFont(systemFont(12, false));
    m_pbOK->setAutoDefault(false);
    connect(m_pbOK, &QPushButton::clicked, this, &winOKCancel::pbOK_Action);

    m_pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbCancel->setGeometry(229, 197, 69, 20);
    m_pbCancel->setFont(systemFont(12, false));
    m_pbCancel->setAutoDefault(false);
    connect(m_pbCancel, &QPushButton::clicked, this, &winOKCancel::pbCancel_Action);

    m_stMessage = new QLabel(QStringLiteral("Message"), this);
    m_stMessage->setObjectName(QStringLiteral("stMessage"));
    m_stMessage->setGeometry(95, 45, 280, 130);
    m_stMessage->setTextFormat(Qt::PlainText);
    m_stMessage->setWordWrap(true);
    m_stMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stMessage->setTextInteractionFlags(Qt::NoTextInteraction);
    m_stMessage->setFont(systemFont(13, true));
    QPalette labelColours = m_stMessage->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    m_stMessage->setPalette(labelColours);
    m_stMessage->setAutoFillBackground(true);

    m_cnCaution = new QWidget(this);
    m_cnCaution->setObjectName(QStringLiteral("cnCaution"));
    m_cnCaution->setGeometry(15, 14, 55, 49);
    m_cnCaution->setFocusPolicy(Qt::NoFocus);
    m_cnCaution->setAutoFillBackground(true);
    m_cnCaution->installEventFilter(this);
}

bool winOKCancel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cnCaution && event->type() == QEvent::Paint) {
        QPainter g(m_cnCaution);
        cnCaution_Paint(g);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void winOKCancel::pbOK_Open()
{
    if (ModalDialogChannel::instance().iGlobalInteger == 1)
        m_pbOK->setDefault(true);
}

void winOKCancel::pbOK_Action()
{
    ModalDialogChannel::instance().fGlobalBoolean = true;
    accept();
}

void winOKCancel::pbCancel_Open()
{
    if (ModalDialogChannel::instance().iGlobalInteger == 2)
        m_pbCancel->setDefault(true);
}

void winOKCancel::pbCancel_Action()
{
    ModalDialogChannel::instance().fGlobalBoolean = false;
    reject();
}

void winOKCancel::stMessage_Open()
{
    m_stMessage->setText(ModalDialogChannel::instance().sGlobalMessage);
}

void winOKCancel::cnCaution_Paint(QPainter& g)
{
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(0, 0, icon.pixmap(QSize(size, size), devicePixelRatio()));
}

void winOKCancel::Event_Open()
{
    setWindowTitle(ModalDialogChannel::instance().sGlobalWindowTitle);
}

void winOKCancel::reject()
{
    // The close button and Escape end up here: they answer "Cancel".
    ModalDialogChannel::instance().fGlobalBoolean = false;
    QDialog::reject();
}
