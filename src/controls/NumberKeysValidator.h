#pragma once

#include <QValidator>

// The one rule of what text a number field takes, whatever route the text
// takes in (its keys, a paste by key, menu or mouse, a drop, the input
// method, the accessibility interface, text inserted by code). A field
// takes only the characters its keys type: digits and, in a field of the
// point kind, a point. Text with any other character is Invalid, refused
// whole; text of those characters that is not yet one number (a lone
// point, a second point) is Intermediate: it may stand while the user
// types it, but a text given whole is refused for it. The rule judges the
// text it is given and nothing else: it writes nothing, keeps nothing and
// reads no field.
class NumberKeysValidator : public QValidator {
    Q_OBJECT
public:
    enum class Kind { Digits, DigitsAndPoint };

    explicit NumberKeysValidator(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return kind_; }

    State validate(QString& input, int& pos) const override;
    // The same verdict, for a text that is not to be fixed up.
    State judge(const QString& text) const;

    // Whether the field's keys type the character.
    bool takes(QChar c) const;

    // A text pasted or dropped as the user copied it, a cell of a
    // spreadsheet or a number out of a document: the blanks and line ends
    // round it dropped, the rest as given.
    static QString asGiven(const QString& copied);

    // The words that tell why `given`, a text with a character the keys
    // refuse, was not taken.
    QString refusedCharacters(const QString& given) const;
    // The words that tell why `given`, a text of the characters the keys
    // take, was not taken: it would leave the field no one number.
    QString refusedUnfinished(const QString& given) const;
    // The words that tell why `given` was not taken: beside what the field
    // holds, it does not fit in the field's `room` characters.
    static QString refusedPastRoom(const QString& given, int room);

private:
    Kind kind_;
};
