#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <regex>
#include <string>
#include <utility>
#include <vector>

// The faults of the program that cases of the window-edit tests still meet,
// in one table: a pattern of case names (a regular expression that must
// match the whole name) and the cause in one short phrase. A matching case is
// kept in its table and skipped, naming the cause, until the fault is mended
// and its row removed. With HALVOREN_RUN_KNOWN_FAULTS set, nothing is
// skipped, so a single case can be run by name to see its fault:
//   HALVOREN_RUN_KNOWN_FAULTS=1 test_app_widgets --gtest_filter='*seam_height_bow_least'
namespace KnownFaults {

struct Fault {
    const char* pattern;
    const char* cause;
};

// Grouped by cause; each group's comment gives an example of what differs.
// The table itself is KnownFaultsTable.inc.
inline const std::vector<Fault>& table()
{
    static const std::vector<Fault> faults = {
#include "KnownFaultsTable.inc"
    };
    return faults;
}

// The cause the case meets, or nullptr.
inline const char* of(const std::string& caseName)
{
    if (qEnvironmentVariableIsSet("HALVOREN_RUN_KNOWN_FAULTS"))
        return nullptr;
    // Compiled once: the table is asked once a case.
    static const std::vector<std::pair<std::regex, const char*>> compiled = [] {
        std::vector<std::pair<std::regex, const char*>> rows;
        for (const Fault& f : table())
            rows.emplace_back(std::regex(f.pattern), f.cause);
        return rows;
    }();
    for (const auto& [pattern, cause] : compiled) {
        if (std::regex_match(caseName, pattern))
            return cause;
    }
    return nullptr;
}

}  // namespace KnownFaults
