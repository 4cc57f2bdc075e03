#pragma once

#include <QPlainTextEdit>

class QInputMethodEvent;
class QKeyEvent;

// The note area: a multi-line text area that keeps the note to printable ASCII
// and line breaks. Typing "~" or a character beyond ASCII inserts nothing;
// typing at the length limit beeps but still inserts. When the focus leaves,
// the note is trimmed, cleaned (killNotAllowed) and cut to maxChar characters.
//
// Line breaks in any form (CR, LF, CRLF) are kept as lines; text() hands the
// note on with carriage-return breaks, the form the design file keeps.
class TaNoHighAsciiNoTilde : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TaNoHighAsciiNoTilde(QWidget* parent = nullptr);

    // The greatest number of characters the note keeps.
    int maxChar = 2000;

    // The note with its line breaks as carriage returns.
    QString text() const;
    // Shows a note whose line breaks may be CR, LF or CRLF.
    void setText(const QString& note);

    // Cleans the note and cuts it to maxChar; when nothing is cut the caret
    // goes to the end.
    void killNotAllowed();

    // Runs the leaving rules on the note as it stands, the focus left where
    // it is.
    void commit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Text sent by the input method is screened as the keys are.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void Event_LostFocus();
    // True refuses the key.
    bool Event_KeyDown(const QKeyEvent& event);
};
