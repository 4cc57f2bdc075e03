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

    struct Typed {
        // What the keys take of the text, as it goes in at the caret.
        QString text;
        // The first of the keys' messages, when one was raised.
        QString message;
    };
    // A text given whole (pasted, dropped), taken as its characters would
    // be typed one by one at caret of text: each judged by keyDown where the
    // ones taken before it stand.
    static Typed typed(const QString& given, int caret, const QString& text);

    // Collapses
    // doubled spaces and underscores, removes an underscore before a space
    // and a space before an underscore, removes every character a name may
    // not hold and then the leading characters below "A" and leading
    // underscores (so the first character is judged among those the name
    // keeps), and empties the tutor design's name in any letter case
    // (reserved is then true).
    static QString normalise(const QString& text, bool* reserved = nullptr);

    static bool isNameCharacter(QChar c);
};
