#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <random>

// One seeded change to the lines of a file, as a reader's fuzz makes it: a
// line dropped, doubled or swapped with another, or its value replaced.
class LineDamage {
public:
    explicit LineDamage(unsigned seed) : random(seed) {}

    // A whole number from 0 to n - 1.
    int pick(qsizetype n) { return static_cast<int>(std::uniform_int_distribution<qsizetype>(0, n - 1)(random)); }

    // Damages the lines; `replace` puts one of `count` replacement values
    // into the line. What was done, in words.
    template <typename Lines>
    QString damage(Lines& lines, int count, const std::function<QString(int at, int replacement)>& replace)
    {
        const int at = pick(lines.size());
        switch (pick(4)) {
        case 0:
            lines.removeAt(at);
            return QStringLiteral("line %1 dropped").arg(at + 1);
        case 1:
            lines.insert(at, lines[at]);
            return QStringLiteral("line %1 doubled").arg(at + 1);
        case 2: {
            const int other = pick(lines.size());
            lines.swapItemsAt(at, other);
            return QStringLiteral("lines %1 and %2 swapped").arg(at + 1).arg(other + 1);
        }
        default:
            return QStringLiteral("line %1 holding \"%2\"").arg(at + 1).arg(replace(at, pick(count)));
        }
    }

private:
    std::mt19937 random;
};
