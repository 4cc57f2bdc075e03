#pragma once

#include <QString>

// The letter pair that keeps apart the dump files of one container class made
// within the same second: "Aa", "Ba", ..., "Za", "Ab", ..., "Zz", then "Aa"
// again after 676 pairs. Each class that uses it keeps one for the whole run.
class DumpLetterPair {
public:
    QString next();

private:
    // Character codes of the two letters; 0 until the first pair is taken.
    int extraLetterAscii1 = 0;
    int extraLetterAscii2 = 0;
};
