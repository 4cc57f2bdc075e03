#include "core/widgets/WinYesNo.h"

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

WinYesNo::WinYesNo(QWidget* parent)
    : QDialog(parent)
{
    Layout();
    CreateControls();
    // The Open events, in the controls' order and then the window's: the
    // channel's texts and default button are in place before the window shows.
    stMessage_Open();
    pbYes_Open();
    pbNo_Open();
    Event_Open();
}

void WinYesNo::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Yes or No?"));
    resize(400, 250);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void WinYesNo::CreateControls()
{
    // Created in tab order. No layout manager: every control keeps its place
    // and size when the window is resized.
    m_cnCaution = new QWidget(this);
    m_cnCaution->setObjectName(QStringLiteral("cnCaution"));
    m_cnCaution->setGeometry(15, 14, 55, 49);
    m_cnCaution->setFocusPolicy(Qt::NoFocus);
    m_cnCaution->setAutoFillBackground(true);
    m_cnCaution->installEventFilter(this);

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

    // Neither button is a default at design time, and a focused button does
    // not take over Return: only the default-button code decides.
    m_pbYes = new QPushButton(QStringLiteral("Yes"), this);
    m_pbYes->setObjectName(QStringLiteral("pbYes"));
    m_pbYes->setGeometry(310, 197, 69, 20);
    m_pbYes->setFont(systemFont(12, false));
    m_pbYes->setAutoDefault(false);
    connect(m_pbYes, &QPushButton::clicked, this, &WinYesNo::pbYes_Action);

    m_pbNo = new QPushButton(QStringLiteral("No"), this);
    m_pbNo->setObjectName(QStringLiteral("pbNo"));
    m_pbNo->setGeometry(229, 197, 69, 20);
    m_pbNo->setFont(systemFont(12, false));
    m_pbNo->setAutoDefault(false);
    connect(m_pbNo, &QPushButton::clicked, this, &WinYesNo::pbNo_Action);
}

bool WinYesNo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cnCaution && event->type() == QEvent::Paint) {
        QPainter g(m_cnCaution);
        cnCaution_Paint(g);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void WinYesNo::cnCaution_Paint(QPainter& g)
{
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(0, 0, icon.pixmap(QSize(size, size), devicePixelRatio()));
}

void WinYesNo::stMessage_Open()
{
    m_stMessage->setText(ModalDialogChannel::instance().sGlobalMessage);
}

void WinYesNo::pbYes_Open()
{
    if (ModalDialogChannel::instance().iGlobalInteger == 1)
        m_pbYes->setDefault(true);
}

void WinYesNo::pbYes_Action()
{
    ModalDialogChannel::instance().fGlobalBoolean = true;
    accept();
}

void WinYesNo::pbNo_Open()
{
    if (ModalDialogChannel::instance().iGlobalInteger == 2)
        m_pbNo->setDefault(true);
}

void WinYesNo::pbNo_Action()
{
    ModalDialogChannel::instance().fGlobalBoolean = false;
    reject();
}

void WinYesNo::Event_Open()
{
    setWindowTitle(ModalDialogChannel::instance().sGlobalWindowTitle);
}

void WinYesNo::reject()
{
    // The close button and Escape end up here: they answer "No".
    ModalDialogChannel::instance().fGlobalBoolean = false;
    QDialog::reject();
}
