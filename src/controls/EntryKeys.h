#pragma once

#include <QString>

class NumberKeysValidator;
#include <Qt>

// The key and focus rules the entry controls share. Keys are told by their
// Qt::Key; the key filters themselves belong to each control.
class EntryKeys {
public:
    // A modifier key pressed on its own, or a key held with Control or Meta
    // (copy, paste, select all and the other editing commands). These never
    // reach a control's key filter: on their own they type nothing, and the
    // commands belong to the Edit menu, not to typing.
    static bool bypassesFilter(int key, Qt::KeyboardModifiers modifiers);

    // False for a key held with Meta: a command or nothing, never typing,
    // though the platform gives it the text of the key alone. (Held with
    // Control, a key types nothing already.)
    static bool typesText(Qt::KeyboardModifiers modifiers);

    // Backspace, the left and right arrows, Enter of the numeric keypad and
    // Tab: the keys a number field lets through besides the characters.
    static bool isEditingKey(int key);

    // Tab or Enter of the numeric keypad: the keys that end an edit in the
    // integer fields.
    static bool endsEdit(int key);

    // The number fields' filter: a character the field's rule takes (digits,
    // and "." in a field of the point kind) or one of the editing keys
    // pass; every other key is refused.
    static bool numberKeyPasses(int key, const QString& keyText, const NumberKeysValidator& rule);

    // Whether a loss of focus ends an edit. A context menu opening over the
    // control, the menu bar taking the keyboard, or another window coming to
    // the front hands the focus back afterwards, so none of them commits.
    static bool focusLossCommits(Qt::FocusReason reason);
};
