#pragma once

#include <QDialog>

class Ef_KayakName;
class QCheckBox;
class QPushButton;
class TaNoHighAsciiNoTilde;

// The Save As window: the design's name (under the typing rules of design
// names) and note, and two optional copies. Save stores name and note, saves
// the design into the designs folder, makes the copies and tells in one
// message where everything went; a save that did not write the design keeps
// the window open. A new window for every use.
class winSave : public QDialog {
    Q_OBJECT
public:
    winSave();

    Ef_KayakName* efName() const { return m_efName; }
    TaNoHighAsciiNoTilde* taNote() const { return m_taNote; }
    QCheckBox* cbCopyOnDesktop() const { return m_cbCopyOnDesktop; }
    QCheckBox* cbCopySpecifiedLocation() const { return m_cbCopySpecifiedLocation; }
    QPushButton* pbSaveXML() const { return m_pbSaveXML; }
    QPushButton* pbCancel() const { return m_pbCancel; }

private:
    void pbSaveXML_Action();
    void save();
    // The summary's paragraphs after the first, for the copies made.
    QString copyParagraphs(const QString& desktopCopy, const QString& placeCopy) const;

    Ef_KayakName* m_efName = nullptr;
    TaNoHighAsciiNoTilde* m_taNote = nullptr;
    QCheckBox* m_cbCopyOnDesktop = nullptr;
    QCheckBox* m_cbCopySpecifiedLocation = nullptr;
    QPushButton* m_pbSaveXML = nullptr;
    QPushButton* m_pbCancel = nullptr;
};
