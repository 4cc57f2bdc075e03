#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// What the two unsaved-changes windows share: the caller's message, the
// change list between the design as last opened or saved ("start") and as it
// is now, one row per difference, the window's own question and three answers written into the
// modal-dialog channel's integer: "Don't Save" 2, "Cancel" 0, "Save" 1.
//
// Save is the default button, so Return never throws the changes away; Escape
// and any other way of closing the window answer Cancel. The window has no
// close box.
class ConfirmWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* stMessage() const { return m_stMessage; }
    QLabel* stInstruction() const { return m_stInstruction; }
    QTreeWidget* lbChange() const { return m_lbChange; }
    QPushButton* pbNoSave() const { return m_pbNoSave; }
    QPushButton* pbCancel() const { return m_pbCancel; }
    QPushButton* pbSave() const { return m_pbSave; }

public slots:
    void reject() override;

protected:
    // The class name names the window in a failure report.
    ConfirmWindow(const QString& className, const QString& title, const QString& instruction,
                  const QString& noSaveName, const QString& saveName, int noSaveLeft);

    void resizeEvent(QResizeEvent* event) override;

private:
    void answer(int code);
    void fillChanges();

    QWidget* m_cnCaution = nullptr;
    QLabel* m_stMessage = nullptr;
    QLabel* m_stInstruction = nullptr;
    QTreeWidget* m_lbChange = nullptr;
    QPushButton* m_pbNoSave = nullptr;
    QPushButton* m_pbCancel = nullptr;
    QPushButton* m_pbSave = nullptr;
    QString className;
    bool answered = false;
};
