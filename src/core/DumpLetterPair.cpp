#include "core/DumpLetterPair.h"

QString DumpLetterPair::next()
{
    if (extraLetterAscii1 == 0 || extraLetterAscii1 > 90) {
        extraLetterAscii1 = 65;
        ++extraLetterAscii2;
        if (extraLetterAscii2 < 97 || extraLetterAscii2 > 122)
            extraLetterAscii2 = 97;
    }
    const QString pair = QString(QChar(extraLetterAscii1)) + QChar(extraLetterAscii2);
    ++extraLetterAscii1;
    return pair;
}
