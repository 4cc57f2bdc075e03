#pragma once

#include "controls/NumberKeysValidator.h"

#include <QLineEdit>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// A one-line entry field that screens its keys and commits where the user
// acts. Keys that reach the field (all but the editing and navigation keys)
// go to Event_KeyDown first, which may stop them; text from the platform's
// input method is screened by the same keys, one character at a time. A
// commit (commit(), and a loss of focus to another control: not to a menu,
// a popup, the menu bar or another window) runs Event_LostFocus, whose
// failure is caught here and reported in the field's own form; a commit
// moves no focus.
//
// A number field has one rule for its text (its NumberKeysValidator), which
// its keys read and every other route meets: text pasted (by its keys,
// Ctrl+V or Shift+Insert, the context menu, the Edit menu or the middle
// button), dropped, given by the accessibility interface or inserted by
// code. Blanks and line ends round a text pasted, dropped or given are
// dropped first. Text with a character the keys refuse is refused whole and
// told in one box in the field's words: at once for a paste, and once the
// drop or the accessibility call has returned for a text another program
// sends, so that program does not wait on the box. A text given whole that
// would leave the field no one number ("6.5.4", a lone ".") is refused
// whole in the same way: only the keys (and text inserted by code, which
// goes as typed) may leave such a text standing, to be read as the field's
// commit reads what was typed. An empty text given in place of some of the
// field's text deletes it, as the delete keys do. Other fields take given
// text as their keys would type it (typedByKeys). A text dropped is typed:
// the field takes the keyboard, so it commits where the user acts, like any
// other typing.
class EntryLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryLineEdit(QWidget* parent = nullptr);

    // True while the field holds text typed since it last showed its value
    // (as every commit ends by showing it): a value not committed yet.
    bool holdsTypedText() const { return isModified(); }
    // True while the text typed would commit a value other than the one the
    // field holds: a value retyped as it stands commits nothing new.
    virtual bool typedValueDiffers() const { return holdsTypedText(); }

    // Reads the text and hands the value on, the focus left where it is.
    void commit();

    // The number field's rule; none in a field of another kind.
    const NumberKeysValidator* numberRule() const;

    // Who gives a text besides the keys: the user pasting it within the
    // program, whose refusal is told at once, or another program sending it
    // (a drop, the accessibility interface), whose refusal is told once its
    // call has returned. A number field drops the blanks round it either way.
    enum class Given { Pasted, Sent };
    // Puts `given` in place of the characters [from, to) as one edit, by the
    // field's rule, as far as the field has room, and tells a refusal as
    // `how` says. A text sent empty deletes [from, to), as the delete keys
    // do; a paste of nothing changes nothing. False when refused.
    bool offer(const QString& given, Given how, int from, int to);

public slots:
    // The Edit menu's and the context menu's Paste, and the paste keys: the
    // clipboard's text, judged whole. (It stands in for the line edit's own
    // slot of the name.)
    void paste();

protected:
    // Number fields: every change of the text, whatever its route, meets
    // the rule of the kind.
    void screenAsNumber(NumberKeysValidator::Kind kind);

    // What the keys of a field of another kind would type of `given`, typed
    // at `caret` of `text`; `words`, when not empty, tells the user why some
    // of it was not taken. The field takes `given` whole unless it says.
    virtual QString typedByKeys(const QString& given, int caret, const QString& text, QString& words) const;

    // True when the key was dealt with and goes no further.
    virtual bool Event_KeyDown(const QKeyEvent& event) = 0;
    virtual void Event_LostFocus() = 0;
    virtual void reportLostFocusFailure() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Taken {
        QString text;
        // Why the text, or some of it, was not taken.
        QString words;
        bool refused = false;
        // The text given holds nothing to put in (a number field's blanks
        // alone count as nothing), as against characters the keys refuse.
        bool empty = false;
    };
    // What the field takes of `given` put in place of [from, to).
    Taken taken(const QString& given, int from, int to) const;
    // A text inserted by another route (code) that the rule refused.
    void tellRejected();
    // Tells why a text given was not taken, as `how` says.
    static void tell(const QString& words, Given how);

    // The text the field held after its last change.
    QString accepted;
    // Where the next insert by code starts, and the text of the last one
    // told refused.
    int editFrom = 0;
    QString toldAttempt;
    // True while a route of the field's own puts text in, which tells its
    // own refusals.
    bool routing = false;
};
