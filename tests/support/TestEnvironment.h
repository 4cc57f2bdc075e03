#pragma once

#include <QString>

// Points every per-user folder (application data, documents, desktop) at a
// temporary folder that lives for the whole test program, so no test touches
// a real user's files. Call before the Qt application object is created.
class TestEnvironment {
public:
    static void setUp();
    // The temporary home folder.
    static QString home();
};
