#pragma once

#include <memory>

#include <QString>

// Points every per-user folder (application data, documents, desktop) at a
// temporary folder that lives for the whole test program, so no test touches
// a real user's files. Call setUp before the Qt application object is created
// and tearDown when the tests have run: it removes the folder.
class TestEnvironment {
public:
    static void setUp();
    // The allocator as the test programs use it, called first thing in
    // their mains: the program's own setting, and where the address space
    // has room for them, generous steps of the heap.
    static void setUpAllocator();
    // Tells that the program ran out of memory outside any test (its
    // application object could not be made): the program's result.
    static int outOfMemory();
    // Whether the program runs with its address space bounded, as the runs
    // short of memory bound it.
    static bool addressSpaceBounded();
    // Takes the application object down as the test program ends, but not
    // when the address space is bounded: taken down, Qt's font database
    // reads the fonts' configuration afresh, which the font library does
    // not survive once memory has run out. The system takes it then.
    template <typename Application>
    static void endApplication(std::unique_ptr<Application>& application)
    {
        if (addressSpaceBounded())
            static_cast<void>(application.release());
        else
            application.reset();
    }
    static void tearDown();
    // The temporary home folder.
    static QString home();
    // From here on the application-data folder is emptied before each suite
    // of tests, so every suite meets the program as a user who has not run
    // it yet: the preferences, the memory database and the snapshots an
    // earlier suite's windows wrote there are gone, and its application
    // object starts from the defaults. A suite may keep one program run for
    // all its tests. Call once the tests are initialised.
    static void freshUserForEachSuite();
};
