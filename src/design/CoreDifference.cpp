/*
 * Lists where two copies of a core differ, as three parallel lists or as tab-separated text. Both
 * public entry points let pairOf() turn the two names into an ordered pair, then rows() reads both
 * copies and sends their parts through comparePoints() and compareValues(), which add a row only
 * for unequal entries. The order of those calls is the order of the rows.
 * fillArrayCoreDifference() includes the tweak points and catches standard exceptions, while
 * rxCoreDifference() leaves those points out and lets exceptions reach its caller.
 */
#include "design/CoreDifference.h"

#include "core/FailureReporter.h"
#include "design/WriteReadCore.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

namespace {

const QString missingValue = QStringLiteral("XXX");
// Has two parts to match the "x, y" form of pointText().
const QString missingPoint = QStringLiteral("XXX, XXX");

}  // namespace

struct CoreDifference::Rows {
    QStringList parameter;
    QStringList original;
    QStringList current;

    // Appends to all three lists, which keeps them equally long so that one index addresses a
    // whole row.
    void add(const QString& name, const QString& a, const QString& b)
    {
        parameter.append(name);
        original.append(a);
        current.append(b);
    }
};

namespace {

// The last index is included, as an upper bound is: 3 gives four points, and -1 gives an empty
// list.
template <class Points>
QList<QPoint> pointsOf(const Points& list, int last)
{
    QList<QPoint> out;
    for (int i = 0; i <= last; ++i)
        out.append(QPoint(list.get1(i), list.get2(i)));
    return out;
}

QString pointText(const QPoint& p)
{
    return QString::number(p.x()) + QStringLiteral(", ") + QString::number(p.y());
}

// Points are paired by index, so one inserted early makes the later ones differ too. With 3 points
// against 5, indexes 3 and 4 give rows with the placeholder in the original column. The size
// checks come before the comparison, so neither list is read past its end.
void comparePoints(CoreDifference::Rows& rows, const QString& name, const QList<QPoint>& a, const QList<QPoint>& b)
{
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (i >= a.size())
            rows.add(name, missingPoint, pointText(b[i]));
        else if (i >= b.size())
            rows.add(name, pointText(a[i]), missingPoint);
        else if (a[i] != b[i])
            rows.add(name, pointText(a[i]), pointText(b[i]));
    }
}

// Compares two columns of values over every index; the name of a row is the
// "now" copy's name for its index.
template <class Value, class ToText, class NameOf>
void compareValues(CoreDifference::Rows& rows, const QList<Value>& a, const QList<Value>& b, ToText text, NameOf nameOf)
{
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        if (i >= a.size())
            rows.add(nameOf(index), missingValue, text(b[i]));
        else if (i >= b.size())
            rows.add(nameOf(index), text(a[i]), missingValue);
        else if (a[i] != b[i])
            rows.add(nameOf(index), text(a[i]), text(b[i]));
    }
}

}  // namespace

// Gives the column order of the copies. Copy::None would also rank 2, but pairOf() refuses it
// before ranking.
int CoreDifference::rank(Copy copy)
{
    switch (copy) {
    case Copy::Start:
        return 0;
    case Copy::Snap:
        return 1;
    default:
        return 2;
    }
}

std::optional<std::pair<CoreDifference::Copy, CoreDifference::Copy>> CoreDifference::pairOf(const QString& one,
                                                                                           const QString& two)
{
    const Copy first = WriteReadCore::copyNamed(one);
    const Copy second = WriteReadCore::copyNamed(two);
    if (first == Copy::None || second == Copy::None || first == second)
        return std::nullopt;
    // "now" and "start" rank 2 and 0, so they come back as start, now whichever is named first.
    return rank(first) < rank(second) ? std::make_pair(first, second) : std::make_pair(second, first);
}

QString CoreDifference::copyName(Copy copy)
{
    switch (copy) {
    case Copy::Start:
        return QStringLiteral("start");
    case Copy::Snap:
        return QStringLiteral("snap");
    default:
        return QStringLiteral("now");
    }
}

CoreDifference::Rows CoreDifference::rows(const WriteReadCore& core, Copy first, Copy second, bool withTweakPoints)
{
    // Asked once, so that both copies are read with the same answer.
    const bool nowTweaks = core.tweakCurvesExist();
    const WriteReadCore::CopyParts a = core.readCopy(first, nowTweaks);
    const WriteReadCore::CopyParts b = core.readCopy(second, nowTweaks);
    Rows rows;
    // Tweak points are compared only when both copies have them; if one has none, no placeholder
    // rows appear for the other's.
    if (withTweakPoints && a.hasTweaks && b.hasTweaks) {
        const Int2Array& rockerA = a.rocker.points;
        const Int2Array& rockerB = b.rocker.points;
        const Int2Array& seamA = a.seamWidth.points;
        const Int2Array& seamB = b.seamWidth.points;
        comparePoints(rows, QStringLiteral("twkRckLocHt"), pointsOf(rockerA, rockerA.uBound()),
                      pointsOf(rockerB, rockerB.uBound()));
        comparePoints(rows, QStringLiteral("twkSmWthLocHt"), pointsOf(seamA, seamA.uBound()),
                      pointsOf(seamB, seamB.uBound()));
    }
    comparePoints(rows, QStringLiteral("DeckLocHt"), pointsOf(a.deck, a.deck.UBound()),
                  pointsOf(b.deck, b.deck.UBound()));
    compareValues(rows, a.values, b.values, [](int v) { return QString::number(v); },
                  [&core](int i) { return valueName(core, i); });
    compareValues(rows, a.texts, b.texts, [](const QString& t) { return t; },
                  [&core](int i) { return textName(core, i); });
    return rows;
}

// The bound is checked before get1, since a copy being compared can have more values than the
// "now" list. An index beyond that list and an empty name both fall back to parameterName().
QString CoreDifference::valueName(const WriteReadCore& core, int i)
{
    const QString name = i <= core.coreNow_Int.uBound() ? core.coreNow_Int.get1(i) : QString();
    return name.isEmpty() ? WriteReadCore::parameterName(i) : name;
}

QString CoreDifference::textName(const WriteReadCore& core, int i)
{
    const QString name = i <= core.coreNow_Str.uBound() ? core.coreNow_Str.get1(i) : QString();
    if (!name.isEmpty())
        return name;
    // Fallback names by index: 0 gives "Name", 1 gives "DesignNote", and a higher index such as 5
    // gives its number, "5".
    const std::array<QString, 2> names = {QStringLiteral("Name"), QStringLiteral("DesignNote")};
    return i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : QString::number(i);
}

void CoreDifference::fillArrayCoreDifference(const WriteReadCore& core, QStringList& asParameter,
                                             QStringList& asOriginal, QStringList& asCurrent, const QString& sCoreOne,
                                             const QString& sCoreTwo)
{
    asParameter.clear();
    asOriginal.clear();
    asCurrent.clear();
    const auto pair = pairOf(sCoreOne, sCoreTwo);
    if (!pair) {
        FailureReporter::show(QStringLiteral("fillArrayCoreDifference was passed invalid parameters"));
        return;
    }
    try {
        // The rows are collected apart and handed over only when complete, so an exception during
        // the comparison leaves the caller's lists empty, not partly filled.
        const Rows found = rows(core, pair->first, pair->second, true);
        asParameter = found.parameter;
        asOriginal = found.original;
        asCurrent = found.current;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("WriteReadCore"),
                                                                 QStringLiteral("fillArrayCoreDifference")));
    }
}

QString CoreDifference::rxCoreDifference(const WriteReadCore& core, const QString& sCoreOne, const QString& sCoreTwo)
{
    const auto pair = pairOf(sCoreOne, sCoreTwo);
    if (!pair) {
        FailureReporter::show(QStringLiteral("rxCoreDifference was passed invalid parameters"));
        return QString();
    }
    const Rows found = rows(core, pair->first, pair->second, false);
    if (found.parameter.isEmpty())
        return QString();
    const QString tab = QStringLiteral("\t");
    const QString lineEnd = QStringLiteral("\n");
    QString text = QStringLiteral("Parameter") + tab + copyName(pair->first) + tab
        + copyName(pair->second) + lineEnd;
    // A deck point moved from (10, 5) to (10, 7) gives the line DeckLocHt, tab, "10, 5", tab, "10,
    // 7", without the quotes.
    for (qsizetype i = 0; i < found.parameter.size(); ++i)
        text += found.parameter[i] + tab + found.original[i] + tab + found.current[i] + lineEnd;
    return text;
}
