#include "core/widgets/winOKCancel.h"

#include <QPushButton>

winOKCancel::winOKCancel(QWidget* parent)
    : QuestionWindow(parent)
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
    applyWindowSettings(QStringLiteral("OK or Cancel"), false);
}

void winOKCancel::CreateControls()
{
    // Created in tab order.
    m_pbOK = createAnswerButton(QStringLiteral("OK"), QStringLiteral("pbOK"), true);
    connect(m_pbOK, &QPushButton::clicked, this, &winOKCancel::pbOK_Action);
    m_pbCancel = createAnswerButton(QStringLiteral("Cancel"), QStringLiteral("pbCancel"), false);
    connect(m_pbCancel, &QPushButton::clicked, this, &winOKCancel::pbCancel_Action);
    m_stMessage = createMessage();
    m_cnCaution = createCaution();
}

void winOKCancel::pbOK_Open()
{
    makeDefaultWhenCodeIs(m_pbOK, 1);
}

void winOKCancel::pbOK_Action()
{
    answer(true);
}

void winOKCancel::pbCancel_Open()
{
    makeDefaultWhenCodeIs(m_pbCancel, 2);
}

void winOKCancel::pbCancel_Action()
{
    answer(false);
}

void winOKCancel::stMessage_Open()
{
    showChannelMessage(m_stMessage);
}

void winOKCancel::Event_Open()
{
    showChannelTitle();
}
