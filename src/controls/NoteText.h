#pragma once

#include <QString>

// The cleaning of a design note: plain printable ASCII and line breaks only,
// no "~", no white space at either end, at most maxChar characters.
//
// A note may arrive with its line breaks as carriage returns, line feeds or
// both; every break is kept and handed on as a carriage return, the form the
// design file stores.
class NoteText {
public:
    // Every CRLF, LF and CR becomes one carriage return.
    static QString withCarriageReturns(const QString& text);

    // Removes every "~" and every character outside space to "~" except the
    // carriage return (line feeds must be turned into carriage returns first).
    static QString killNotAllowed(const QString& text);

    // Text longer than maxChar characters keeps its first maxChar, trimmed
    // again; shorter text is returned as it is. A maxChar below 0 counts as 0.
    static QString limited(const QString& text, int maxChar);

    // The whole cleaning: line breaks to carriage returns, trim, killNotAllowed,
    // trim, then cut to maxChar characters and trim once more. A maxChar of 0
    // or below leaves empty text.
    static QString clean(const QString& text, int maxChar);
};
