#pragma once

#include <QString>

#include <array>

// The values of a design read from a file, taken together. Each value of a
// file may lie in the range of its type and still describe no hull: an
// outline code no outline exists for, stations beyond the stern, a waterline
// that ends before it starts, heights and widths that no entry field of the
// program accepts. Such a design would make the curves and sections run for
// minutes or overflow, or could not be saved and opened again, so a file
// that holds one is refused. Every reader of design files takes its values
// through here, so whatever opens also saves and opens again unchanged.
class DesignFileValues {
public:
    // Brings the values to the form the program keeps them in (the largest
    // widths even, the other section family settings within the ranges the
    // program edits them in, each change logged) and then returns the empty
    // text when the design store rows fit together; otherwise the first value
    // that does not, named, in words for the user.
    static QString admit(std::array<int, 61>& values);
};
