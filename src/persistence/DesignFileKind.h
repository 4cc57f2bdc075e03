#pragma once

#include <QString>

#include <optional>

// Recognises the kind of a chosen file from its first lines. The open dialog,
// the design object's own opener and the older-file reader all ask here, so
// a file that one of them accepts is never refused by another.
//
// The markers are compared after every double quote has been removed from a
// line and without regard to letter case. Nothing is trimmed: "ZelvanaPro "
// is not the edition tag.
class DesignFileKind {
public:
    enum Kind {
        // An XML design file: a line holds "<!--HalvorenLT".
        DesignFile,
        // An older professional design file: line 1 is "ZelvanaPro".
        ProFile,
        // A design of the older classic product line: line 1 is "Zelvana".
        ClassicFile,
        // Text without any marker.
        NotKayakFile
    };
    // Which lines may hold the design-file marker; the edition tags are only
    // ever looked for on line 1.
    enum class MarkerLines { FirstOnly, FirstTwo };

    static Kind classify(const QString& line1, const QString& line2, MarkerLines markerLines);

    // The file's text with every line end (CR, LF or CRLF) made a single LF,
    // reading at most maxBytes from its start. None when the file cannot be
    // opened or holds a NUL byte in what was read (not a text file).
    static std::optional<QString> readText(const QString& fileName, qint64 maxBytes);
    // Line n (from 0) of a text from readText; the empty text past its end.
    static QString line(const QString& text, int n);

    // The refusals, as the user sees them.
    static QString notKayakFileMessage();
    static QString nonTextFileMessage();
    static QString classicFileMessage();

    // Enough of a file's start to find its first two lines.
    static constexpr qint64 recognitionBytes = 64 * 1024;
};
