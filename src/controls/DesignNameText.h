#pragma once

#include <QString>

// The rules of a design name typed by hand: which typed characters the name
// field refuses, and how the text is normalised when the field is left.
// A name holds the letters A-Z and a-z, the digits, the space and "_", and
// starts with a letter.
class DesignNameText {
public:
    // Shown when the tutor design's name is left in a name field.
    static const QString reservedMessage;

    struct KeyVerdict {
        bool refused = false;
        // Shown in a message box when not empty (a name's first character).
        QString message;
    };

    // The verdict on a typed key: keyText is the key's text (its first
    // character decides), caret the start of the selection counted from 0,
    // text the field's text before the key.
    static KeyVerdict keyDown(const QString& keyText, int caret, const QString& text);

    // Removes leading characters below "A" and leading underscores, collapses
    // doubled spaces and underscores, removes an underscore before a space
    // and a space before an underscore, removes every character a name may
    // not hold, and empties the tutor design's name in any letter case
    // (reserved is then true).
    static QString normalise(const QString& text, bool* reserved = nullptr);

    static bool isNameCharacter(QChar c);
};
