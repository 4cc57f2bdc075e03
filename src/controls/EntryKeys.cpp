/*
 * Answers questions about keys and focus changes from the arguments alone, holding no state. The
 * key sets nest: numberKeyPasses falls back on isEditingKey, which takes in endsEdit, so a key
 * added to endsEdit also passes the number filter.
 */
#include "controls/EntryKeys.h"

#include "controls/NumberKeysValidator.h"

bool EntryKeys::bypassesFilter(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        break;
    }
    return modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
}

bool EntryKeys::typesText(Qt::KeyboardModifiers modifiers)
{
    return !modifiers.testFlag(Qt::MetaModifier);
}

bool EntryKeys::isEditingKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Left || key == Qt::Key_Right || endsEdit(key);
}

bool EntryKeys::endsEdit(int key)
{
    // Qt::Key_Enter is the keypad's key; the main one arrives as Qt::Key_Return and is not listed.
    return key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool EntryKeys::numberKeyPasses(int key, const QString& keyText, const NumberKeysValidator& rule)
{
    // Key text that is empty or longer than one character is never put to the rule.
    if (keyText.size() == 1 && rule.takes(keyText[0]))
        return true;
    return isEditingKey(key);
}

bool EntryKeys::focusLossCommits(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}
