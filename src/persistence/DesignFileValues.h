#pragma once

#include <QString>

#include <array>

// The values of a design file taken together. Each value of a file may lie in
// the range of its type and still describe no hull: stations beyond the
// stern, a waterline that ends before it starts, heights and widths that no
// entry field of the program accepts. Such a design would make the curves and
// sections run for minutes or overflow, so a file that holds one is refused.
class DesignFileValues {
public:
    // Empty when the design store rows fit together; otherwise the first
    // value that does not, named, in words for the user.
    static QString inconsistency(const std::array<int, 61>& values);
};
