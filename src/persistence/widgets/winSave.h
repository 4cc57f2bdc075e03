#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The Save As window: asks for the design's name and note and saves the design
// under that name. A new window for every use.
class winSave : public QDialog {
    Q_OBJECT
public:
    winSave();

    QLineEdit* efName() const { return m_efName; }
    QPlainTextEdit* taNote() const { return m_taNote; }
    QPushButton* pbSaveXML() const { return m_pbSaveXML; }
    QPushButton* pbCancel() const { return m_pbCancel; }

private:
    void pbSaveXML_Action();

    QLineEdit* m_efName = nullptr;
    QPlainTextEdit* m_taNote = nullptr;
    QPushButton* m_pbSaveXML = nullptr;
    QPushButton* m_pbCancel = nullptr;
};
