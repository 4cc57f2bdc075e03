#pragma once

#include <QString>

// Points every per-user folder (application data, documents, desktop) at a
// temporary folder that lives for the whole test program, so no test touches
// a real user's files. Call setUp before the Qt application object is created
// and tearDown when the tests have run: it removes the folder.
class TestEnvironment {
public:
    static void setUp();
    static void tearDown();
    // The temporary home folder.
    static QString home();
};
