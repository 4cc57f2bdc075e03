/*
 * Collects the paths of marked files during static initialisation and turns them into a GoogleTest
 * filter of whole suites.
 */
#include "support/BitIdentity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

std::set<std::string>& marked()
{
    // Built on the first call, so marks made by other files' static initialisers find the set
    // ready whatever their order.
    static std::set<std::string> files;
    return files;
}

constexpr const char* kFlag = "--bit_identity_tests";

}  // namespace

bool BitIdentity::markFile(const char* file)
{
    marked().insert(file);
    return true;
}

bool BitIdentity::askedFor(int& argc, char** argv)
{
    bool asked = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kFlag) == 0)
            asked = true;
        else
            argv[kept++] = argv[i];
    }
    // argv[argc] must stay null; with nothing taken out it already is.
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
    return asked;
}

std::string BitIdentity::filter()
{
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    std::string suites;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            if (marked().count(suite.GetTestInfo(t)->file()) != 0) {
                if (!suites.empty())
                    suites += ':';
                // One marked test brings in its whole suite, so the suite's other tests need no
                // look.
                suites += std::string(suite.name()) + ".*";
                break;
            }
        }
    }
    return suites.empty() ? std::string("-*") : suites;
}
