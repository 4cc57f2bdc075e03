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
// The file is read completely into a scratch design first. Only when every
// part of it was read and checked does it replace anything, so a bad or
// truncated file leaves the open design as it was.
class DesignFileReader {
public:
    struct Outcome {
        // The file's design, when it was read completely.
        std::optional<DesignFileContent> content;
        // Why it was not, in words for the user.
        QString failure;
        // What keeping the design's waterline inside its seam line told,
        // shown once the design is opened.
        QStringList notices;
        // True when the file was refused for what it is or holds (it cannot
        // be read, its entries are not a design file's, its values or the
        // design gate refuse it): the failure is the refusal, in the
        // designer's words, shown as a message. Otherwise the failure is the
        // program's own.
        bool refused = false;
        // The greatest waterline width the design opens with: the file's, or
        // narrower where the gate kept the waterline inside the seam line.
        int waterlineWidth = 0;
    };

    // Reads the file and passes its design through the design gate;
    // changes nothing.
    static Outcome read(const QString& fileName);
    // The same, for a core that must have tweak curves to read into.
    static Outcome readFor(const WriteReadCore& core, const QString& fileName);
    // Makes a completely read design the open design of the core.
    static void apply(const DesignWrite& write, WriteReadCore& core, const DesignFileContent& content,
                      const QString& fileName);
    // Applies a read design and then shows its notices.
    static void open(const DesignWrite& write, WriteReadCore& core, const Outcome& outcome, const QString& fileName);
    // Reads the file and, when it was read completely, applies it. A failure
    // is reported with its reason and leaves the design untouched.
    static bool openSP(const DesignWrite& write, WriteReadCore& core, const QString& fileName);
    // The message of a failed read.
    static QString failureMessage(const QString& reason);
    // Tells why an outcome opens nothing: a refusal of the file as the
    // message it is, any other failure as the reader's failure.
    static void showFailure(const Outcome& outcome);
};
