#pragma once

#include <stdexcept>
#include <string>

// The failure thrown by the project's checked operations. Every event handler,
// slot and timer catches it (and any other std::exception) at its boundary and
// reports it in the form its operation names; nothing escapes into Qt.
class CheckedFailure : public std::runtime_error {
public:
    explicit CheckedFailure(const std::string& what) : std::runtime_error(what) {}

    // Throws the failure of a row outside 0..last. Kept out of line, so the
    // row checks of the record containers stay small enough to inline on
    // their hot paths.
    [[noreturn]] static void rowOutside(int row, int last);
};
