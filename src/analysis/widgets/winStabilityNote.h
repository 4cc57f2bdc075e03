#pragma once

#include <QDialog>

class MemoryDatabase;
class QPlainTextEdit;
class QPushButton;

// The note of the stored stability result: one note area, "Cancel" and
// "Save Note". Saving puts the edited note into the window's note text and
// into the StblNote column of the row; Cancel leaves both as they were.
class winStabilityNote : public QDialog {
    Q_OBJECT
public:
    // note: the stability window's note text; stID: the row the note belongs
    // to (0 for none).
    winStabilityNote(QString& note, int stID, const MemoryDatabase& memory, QWidget* parent = nullptr);

    // The first tab becomes a blank, the ends are trimmed and every line end
    // is stored as a carriage return.
    static QString forStoring(const QString& typed);

    QPlainTextEdit* efStabilityNote = nullptr;
    QPushButton* pbCancel = nullptr;
    QPushButton* pbSaveStabilityNote = nullptr;

private:
    void pbSaveStabilityNote_Action();

    QString& note;
    int stID;
    const MemoryDatabase& memory;
};
