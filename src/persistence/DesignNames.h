#pragma once

#include <QString>

// A design's name is also its file name in the designs folder, the middle of
// its snapshot and copy names and the key of its memory row. An acceptable
// name holds only ASCII letters, digits and "_", has at most 18 characters,
// does not begin with a digit and is never empty.
class DesignNames {
public:
    static constexpr int maxLength = 18;

    // The acceptable form of any text: blanks, "_" and "." become "_", other
    // characters outside the name's set are dropped, the first 18 are kept,
    // a leading digit becomes "_", and an empty result becomes "Kayak" with
    // the date text YYMMDDhhmm of the design clock.
    static QString rsNameAcceptable(const QString& text);
    // A name that no entry of the designs folder has: the name itself when
    // it is free, else its first 16 characters and the first free counter
    // from 01 on, which the user is told. The empty text after a failure
    // (reported), such as no designs folder.
    static QString rsNonDuplicateName(const QString& name);
};
