#pragma once

#include <QString>

// What the design-folder window does with a design file besides opening it:
// a copy on the desktop, and the permanent deletion that first files a copy
// among the snapshots (reason "_D"), so the design stays retrievable. No copy
// ever replaces a file, and a design is deleted only once its copy is whole.
// Every outcome the user must know of is shown here.
class DesignFolderFiles {
public:
    // Copies the design of the name to the desktop under the same name; true
    // when copied. A design that has left the designs folder, a name the
    // desktop holds already and a copy that failed are told.
    static bool copyToDesktop(const QString& name);
    // Files the copy "YYMMDD_hhmm" + acceptable name + "_D" into the month
    // folder of the snapshot folder (the minute digits raised while the name
    // is taken), then deletes the design; true when deleted. When the copy
    // cannot be filed whole the design is kept and the user told so.
    static bool deletePermanently(const QString& name);

    // The design file of the name in the designs folder, or the empty text
    // (told) when it has left it.
    static QString designFile(const QString& name);
};
