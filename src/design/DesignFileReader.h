#pragma once

#include "core/DesignWrite.h"
#include "persistence/DesignFileContent.h"

#include <QString>
#include <QStringList>

#include <optional>

class WriteReadCore;

// Reads an XML design file (the version-1 layout or either legacy layout)
// and makes it the open design: the design core's "now" copy, the points of
// the two tweak curves, then the "start" and "snap" copies, and the
// design's row in the memory database. It computes no derived result; the
// caller rebuilds those.
//
// The file is read and its values checked completely before it replaces
// anything, so a bad or truncated file leaves the open design as it was. A
// file read opens through the design door as a design entering, which
// judges it once, with the design gate, as it opens.
class DesignFileReader {
public:
    struct Outcome {
        // The file's design, when it was read completely.
        std::optional<DesignFileContent> content;
        // Why it was not, in words for the user.
        QString failure;
        // True when the file was refused for what it is or holds (it cannot
        // be read, its entries are not a design file's, its values are
        // refused): the failure is the refusal, in the designer's words,
        // shown as a message. Otherwise the failure is the program's own.
        bool refused = false;
    };

    // Reads the file and checks its values; changes nothing.
    static Outcome read(const QString& fileName);
    // The same, for a core that must have tweak curves to read into.
    static Outcome readFor(const WriteReadCore& core, const QString& fileName);
    // Makes a completely read design the open design of the core. The
    // record of the opening in the memory database waits until the design
    // entering is kept.
    static void apply(const DesignWrite& write, WriteReadCore& core, const DesignFileContent& content,
                      const QString& fileName);
    // Applies a read design.
    static void open(const DesignWrite& write, WriteReadCore& core, const Outcome& outcome, const QString& fileName);
    // Reads the file and, when it was read completely, applies it. A failure
    // is reported with its reason and leaves the design untouched.
    static bool openSP(const DesignWrite& write, WriteReadCore& core, const QString& fileName);
    // The message of a failed read.
    static QString failureMessage(const QString& reason);
    // What the designer is told of a tweak ("rocker", "seam width") whose
    // points cannot carry its curve, for the fault named: they are left out
    // and the tweak is off.
    static QString tweakPointsLeftOut(const QString& tweak, const QString& fault);
    // Tells why an outcome opens nothing: a refusal of the file as the
    // message it is, any other failure as the reader's failure.
    static void showFailure(const Outcome& outcome);
};
