#pragma once

#include <QString>

// The name of the built-in tutor design. No saved design may take it, and a
// name is the tutor's whatever its letter case.
class TutorName {
public:
    static const QString text;
    static bool matches(const QString& name);
};
