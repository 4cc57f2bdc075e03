#pragma once

#include "core/widgets/QuestionWindow.h"

// The yes/no question window, resizable. Each question builds a new window; it
// takes its message, title and default button from the modal-dialog channel
// and writes the answer there: true for "Yes", false for "No", for the close
// button and for Escape.
class WinYesNo : public QuestionWindow {
    Q_OBJECT
public:
    explicit WinYesNo(QWidget* parent = nullptr);

    QWidget* cnCaution() const { return m_cnCaution; }
    QLabel* stMessage() const { return m_stMessage; }
    QPushButton* pbYes() const { return m_pbYes; }
    QPushButton* pbNo() const { return m_pbNo; }

private:
    void Layout();
    void CreateControls();

    void stMessage_Open();
    void pbYes_Open();
    void pbYes_Action();
    void pbNo_Open();
    void pbNo_Action();
    void Event_Open();

    QWidget* m_cnCaution = nullptr;
    QLabel* m_stMessage = nullptr;
    QPushButton* m_pbYes = nullptr;
    QPushButton* m_pbNo = nullptr;
};
