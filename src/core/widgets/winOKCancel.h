#pragma once

#include "core/widgets/QuestionWindow.h"

// The OK/cancel question window, of fixed size. Each question builds a new
// window; it takes its message, title and default button from the modal-dialog
// channel and writes the answer there: true for "OK", false for "Cancel", for
// the close button and for Escape.
class winOKCancel : public QuestionWindow {
    Q_OBJECT
public:
    explicit winOKCancel(QWidget* parent = nullptr);

    QPushButton* pbOK() const { return m_pbOK; }
    QPushButton* pbCancel() const { return m_pbCancel; }
    QLabel* stMessage() const { return m_stMessage; }
    QWidget* cnCaution() const { return m_cnCaution; }

private:
    void Layout();
    void CreateControls();

    void pbOK_Open();
    void pbOK_Action();
    void pbCancel_Open();
    void pbCancel_Action();
    void stMessage_Open();
    void Event_Open();

    QPushButton* m_pbOK = nullptr;
    QPushButton* m_pbCancel = nullptr;
    QLabel* m_stMessage = nullptr;
    QWidget* m_cnCaution = nullptr;
};
