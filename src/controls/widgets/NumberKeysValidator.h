#pragma once

#include <QValidator>

class EntryLineEdit;

// The screen of a number field's text, whatever route the text takes in
// (the keys, a paste by key, menu or mouse, a drop, the input method): the
// field takes only the characters its keys take, digits and, where the
// field takes one, a point. Text pasted or dropped is judged whole: text
// with a character the keys refuse is refused as given, with words that
// name it, and the field keeps the text it had; none of it is read in part.
// Digits beyond the room the field has left go as typed keys go there:
// the line edit takes those that fit.
//
// A text the field's own code writes (its value shown) is not judged.
class NumberKeysValidator : public QValidator {
    Q_OBJECT
public:
    NumberKeysValidator(EntryLineEdit& field, bool takesPoint);

    State validate(QString& input, int& pos) const override;

    // Whether the field's keys type the character.
    bool takes(QChar c) const;

    // The words of a refusal of `given`, text with a character the keys
    // refuse.
    QString refusedCharacters(const QString& given) const;

private:
    EntryLineEdit& field;
    bool takesPoint;
};
