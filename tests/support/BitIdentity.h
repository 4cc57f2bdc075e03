#pragma once

#include <string>

// The bit-identity tests: those whose figures, files and reports must come
// out bit for bit the same whatever the count of the station pool's threads.
// A test file marks its tests so with BIT_IDENTITY_TESTS_IN_THIS_FILE at
// file scope; a test program started with --bit_identity_tests runs those
// tests and no others, and the test entries run them so at one and at two
// threads, besides the default entries that run every test at the
// machine's cores. A new test in a marked file is among them as it is
// written.
class BitIdentity {
public:
    // Marks the tests of the file `file` (the file's __FILE__); true.
    static bool markFile(const char* file);
    // Whether the program was asked for the bit-identity tests alone; the
    // flag is taken out of the arguments. Before testing::InitGoogleTest.
    static bool askedFor(int& argc, char** argv);
    // A test filter for the suites of this program's marked files, one that
    // runs no test when none is marked. After testing::InitGoogleTest,
    // which registers the parameterised suites.
    static std::string filter();
};

#define BIT_IDENTITY_TESTS_IN_THIS_FILE \
    [[maybe_unused]] static const bool bitIdentityTestsInThisFile = BitIdentity::markFile(__FILE__)
