/*
 * A fixed-size modal dialog edits one stability note held by its caller. The constructor shows the
 * text through StabilityNotes::forShowing, and saving passes the edited text through forStoring
 * before it goes into the caller's string and, when there is a row, into the database. The string
 * and the database are both held by reference, so they must outlive the dialog.
 */
#include "analysis/widgets/winStabilityNote.h"

#include "analysis/StabilityNotes.h"
#include "core/FailureReporter.h"
#include "core/widgets/WindowLayout.h"

#include <QPlainTextEdit>
#include <QPushButton>

winStabilityNote::winStabilityNote(QString& noteText, int key, const MemoryDatabase& database, QWidget* parent)
    : QDialog(parent), note(noteText), stID(key), memory(database)
{
    setWindowTitle(QStringLiteral("Stability Note"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(433, 314);
    setModal(true);
    pbCancel = WindowLayout::button(this, nullptr, QStringLiteral("Cancel"), 12, 245, 274, 69, 20);
    pbSaveStabilityNote = WindowLayout::button(this, nullptr, QStringLiteral("Save Note"), 12, 326, 274, 86, 20);
    // With both settings off, Enter does not set off Cancel or Save Note.
    for (QPushButton* b : {pbCancel, pbSaveStabilityNote}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    efStabilityNote = WindowLayout::make<QPlainTextEdit>(this, nullptr, 0, 20, 14, 393, 244);
    efStabilityNote->setTabChangesFocus(true);
    efStabilityNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efStabilityNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efStabilityNote->setPlainText(StabilityNotes::forShowing(note));
    setTabOrder(pbCancel, pbSaveStabilityNote);
    setTabOrder(pbSaveStabilityNote, efStabilityNote);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pbSaveStabilityNote, &QPushButton::clicked, this, [this] { pbSaveStabilityNote_Action(); });
}

QString winStabilityNote::forStoring(const QString& typed)
{
    QString text = typed;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        text[tab] = QLatin1Char(' ');
    text = text.trimmed();
    // CR LF goes first so that it ends as one return; the next replacement alone would make two.
    // Tab, A, LF, B, LF is stored as A, CR, B.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    return text;
}

void winStabilityNote::pbSaveStabilityNote_Action()
{
    const QString text = forStoring(efStabilityNote->toPlainText());
    efStabilityNote->setPlainText(StabilityNotes::forShowing(text));
    note = text;
    // With stID 0 there is no row to write, and only the caller's string changes.
    if (stID > 0 && !StabilityNotes::save(memory, stID, text))
        FailureReporter::show(QStringLiteral("Update failed - method: efStabilityNote - LostFocus"));
    accept();
}
