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
    // From here on the application-data folder is emptied before each test,
    // so every test meets the program as a user who has not run it yet: the
    // preferences, the memory database and the snapshots an earlier test's
    // windows wrote there are gone, and its application object starts from
    // the defaults. Call once the tests are initialised.
    static void freshUserForEachTest();
};
