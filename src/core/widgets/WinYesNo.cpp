#include "core/widgets/WinYesNo.h"

#include <QPushButton>

WinYesNo::WinYesNo(QWidget* parent)
    : QuestionWindow(parent)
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
    applyWindowSettings(QStringLiteral("Yes or No?"), true);
}

void WinYesNo::CreateControls()
{
    // Created in tab order.
    m_cnCaution = createCaution();
    m_stMessage = createMessage();
    m_pbYes = createAnswerButton(QStringLiteral("Yes"), QStringLiteral("pbYes"), true);
    connect(m_pbYes, &QPushButton::clicked, this, &WinYesNo::pbYes_Action);
    m_pbNo = createAnswerButton(QStringLiteral("No"), QStringLiteral("pbNo"), false);
    connect(m_pbNo, &QPushButton::clicked, this, &WinYesNo::pbNo_Action);
}

void WinYesNo::stMessage_Open()
{
    showChannelMessage(m_stMessage);
}

void WinYesNo::pbYes_Open()
{
    makeDefaultWhenCodeIs(m_pbYes, 1);
}

void WinYesNo::pbYes_Action()
{
    answer(true);
}

void WinYesNo::pbNo_Open()
{
    makeDefaultWhenCodeIs(m_pbNo, 2);
}

void WinYesNo::pbNo_Action()
{
    answer(false);
}

void WinYesNo::Event_Open()
{
    showChannelTitle();
}
