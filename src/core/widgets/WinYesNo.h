#pragma once

#include <QDialog>

class QLabel;
class QPainter;
class QPushButton;

// The yes/no question window. Each question builds a new window; it takes its
// message, title and default button from the modal-dialog channel and writes
// the answer there: true for "Yes", false for "No", for the close button and
// for Escape.
class WinYesNo : public QDialog {
    Q_OBJECT
public:
    explicit WinYesNo(QWidget* parent = nullptr);

    QWidget* cnCaution() const { return m_cnCaution; }
    QLabel* stMessage() const { return m_stMessage; }
    QPushButton* pbYes() const { return m_pbYes; }
    QPushButton* pbNo() const { return m_pbNo; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();

    void cnCaution_Paint(QPainter& g);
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
