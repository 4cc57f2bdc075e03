#pragma once

#include "DesignState.h"

#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

// The account a box gives of points that moved, read back from its words, and
// checked against the design before and after: every point that moved is
// named once with where it stood and where it stands (its station and its
// height where they moved), no move is named twice, and every place a move
// names was held, before as where a point came from and after as where it
// went. What a box says is read by the forms the designer reads: "deck point
// 2 at station 26 cm, 4 cm high (it was station 20 cm, 0 cm high)", "... at
// station 26 cm (it was station 20 cm)", "..., at station 26 cm, at 4 cm high
// (it was 0 cm high)" and the deck paragraph's "from station 20 cm, 0 cm
// high, to station 26 cm, 4 cm high". Values of the store are named with
// their value then and now: "... at 21 cm (it was 48 cm)".
class MovedValuesAccount {
public:
    enum class Kind { Deck, Rocker, SeamWidth };

    // One move a box names; a station or height it does not name is left
    // out. Millimetres.
    struct Told {
        Kind kind;
        std::optional<int> fromStation, fromHeight, toStation, toHeight;
    };

    // A value the store holds as the box names it: its row, with the value
    // it was and is, millimetres.
    struct StoreMove {
        int row;
        int was;
        int now;
    };

    // "1,234.5 cm" in millimetres.
    static int millimetres(const QString& centimetres)
    {
        QString number = centimetres;
        number.remove(QLatin1Char(',')).remove(QStringLiteral(" cm"));
        return static_cast<int>(std::lround(number.toDouble() * 10));
    }

    static std::vector<Told> movesIn(const QString& box)
    {
        static const QString cm = QStringLiteral("(-?[0-9][0-9,]*(?:\\.[0-9]+)? cm)");
        static const QString kind = QStringLiteral("(deck point|rocker tweak point|seam-width tweak point) [0-9]+");
        static const QString measure = QStringLiteral(" (?:high|wide on each side)");
        static const QRegularExpression both(kind + QStringLiteral(" at station ") + cm + QStringLiteral(", ") + cm
                                             + measure + QStringLiteral(" \\(it was station ") + cm
                                             + QStringLiteral(", ") + cm + measure + QStringLiteral("\\)"));
        static const QRegularExpression along(kind + QStringLiteral(" at station ") + cm
                                              + QStringLiteral(" \\(it was station ") + cm + QStringLiteral("\\)"));
        static const QRegularExpression up(kind + QStringLiteral(", at station ") + cm + QStringLiteral(", at ") + cm
                                           + measure + QStringLiteral(" \\(it was ") + cm + measure
                                           + QStringLiteral("\\)"));
        static const QRegularExpression deck(QStringLiteral("from station ") + cm + QStringLiteral(", ") + cm
                                             + QStringLiteral(" high, to station ") + cm + QStringLiteral(", ") + cm
                                             + QStringLiteral(" high"));
        // A removal's hand-over names the other points of its tweak by
        // their number alone: "point 3 to station 26 cm (it was at station
        // 20 cm)", "point 3, at station 26 cm, to 4 cm high (it was 0 cm
        // high)". The rule of the stations names a tweak point it moved
        // along by its station: "the rocker tweak point at station 20 cm to
        // station 26 cm".
        static const QRegularExpression handedAlong(QStringLiteral("(?<![a-z] )point [0-9]+ to station ") + cm
                                                    + QStringLiteral(" \\(it was at station ") + cm
                                                    + QStringLiteral("\\)"));
        static const QRegularExpression handedUp(QStringLiteral("(?<![a-z] )point [0-9]+, at station ") + cm
                                                 + QStringLiteral(", to ") + cm + measure
                                                 + QStringLiteral(" \\(it was ") + cm + measure
                                                 + QStringLiteral("\\)"));
        static const QRegularExpression followed(QStringLiteral("the (rocker|seam-width) tweak point at station ")
                                                 + cm + QStringLiteral(" to station ") + cm);
        const auto tweakBefore = [&box](qsizetype at) {
            const qsizetype rocker = box.lastIndexOf(QLatin1String("rocker tweak's"), at);
            const qsizetype seam = box.lastIndexOf(QLatin1String("seam-width tweak's"), at);
            return rocker > seam ? Kind::Rocker : Kind::SeamWidth;
        };
        const auto kindOf = [](const QString& text) {
            return text.startsWith(QLatin1String("deck")) ? Kind::Deck
                : text.startsWith(QLatin1String("rocker")) ? Kind::Rocker
                                                           : Kind::SeamWidth;
        };
        std::vector<Told> out;
        for (auto it = both.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            out.push_back({kindOf(m.captured(1)), millimetres(m.captured(4)), millimetres(m.captured(5)),
                           millimetres(m.captured(2)), millimetres(m.captured(3))});
        }
        for (auto it = along.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            out.push_back({kindOf(m.captured(1)), millimetres(m.captured(3)), std::nullopt,
                           millimetres(m.captured(2)), std::nullopt});
        }
        for (auto it = up.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            const int station = millimetres(m.captured(2));
            out.push_back({kindOf(m.captured(1)), station, millimetres(m.captured(4)), station,
                           millimetres(m.captured(3))});
        }
        for (auto it = handedAlong.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            out.push_back({tweakBefore(m.capturedStart()), millimetres(m.captured(2)), std::nullopt,
                           millimetres(m.captured(1)), std::nullopt});
        }
        for (auto it = handedUp.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            const int station = millimetres(m.captured(1));
            out.push_back({tweakBefore(m.capturedStart()), station, millimetres(m.captured(3)), station,
                           millimetres(m.captured(2))});
        }
        for (auto it = followed.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            out.push_back({kindOf(m.captured(1)), millimetres(m.captured(2)), std::nullopt,
                           millimetres(m.captured(3)), std::nullopt});
        }
        for (auto it = deck.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            out.push_back({Kind::Deck, millimetres(m.captured(1)), millimetres(m.captured(2)),
                           millimetres(m.captured(3)), millimetres(m.captured(4))});
        }
        return out;
    }

    // Where the account fails, in words: empty when the box names every
    // move of the points from `before` to `after` once, and only places
    // held, and names each value of `storeMoves` then and now. A tweak's
    // points replaced whole (proposed anew, left out, reverted) are
    // accounted for by the sentence that says so.
    static QStringList faults(const QString& box, const DesignState& before, const DesignState& after,
                              const std::vector<StoreMove>& storeMoves)
    {
        QStringList out;
        const std::vector<Told> told = movesIn(box);
        checkList(out, box, told, Kind::Deck, before.deck, after.deck);
        checkList(out, box, told, Kind::Rocker, before.rocker, after.rocker);
        checkList(out, box, told, Kind::SeamWidth, before.seamWidth, after.seamWidth);
        for (const StoreMove& m : storeMoves) {
            // "... at 21 cm (it was 48 cm)", or a rule's own sentence with
            // both: "The design is 38.7 cm long, ...: it opens 40 cm long".
            if (!box.contains(centimetres(m.was)) || !box.contains(centimetres(m.now)))
                out << QStringLiteral("store row %1 moved %2 -> %3 mm untold").arg(m.row).arg(m.was).arg(m.now);
        }
        return out;
    }

    // Millimetres as the box names them, to look for in it.
    static QString centimetres(int mm)
    {
        QString text = QString::number(mm / 10.0, 'f', 1);
        if (text.endsWith(QLatin1String(".0")))
            text.chop(2);
        // Thousands grouped as the windows group them.
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        qsizetype digitsEnd = point < 0 ? text.size() : point;
        const qsizetype digitsStart = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3)
            text.insert(at, QLatin1Char(','));
        return text + QStringLiteral(" cm");
    }

private:
    static const char* nameOf(Kind kind)
    {
        return kind == Kind::Deck ? "deck" : kind == Kind::Rocker ? "rocker" : "seam-width";
    }

    static bool matches(const Told& t, const QPoint& from, const QPoint& to)
    {
        const auto fits = [](const std::optional<int>& named, int value) { return !named || *named == value; };
        if (!fits(t.fromStation, from.x()) || !fits(t.fromHeight, from.y()) || !fits(t.toStation, to.x())
            || !fits(t.toHeight, to.y()))
            return false;
        // What moved is named.
        if (from.x() != to.x() && (!t.fromStation || !t.toStation))
            return false;
        if (from.y() != to.y() && (!t.fromHeight || !t.toHeight))
            return false;
        return true;
    }

    static bool holds(const QList<QPoint>& points, const std::optional<int>& station,
                      const std::optional<int>& height)
    {
        for (const QPoint& p : points) {
            if ((!station || *station == p.x()) && (!height || *height == p.y()))
                return true;
        }
        return false;
    }

    // Whether the box tells a tweak's points replaced whole: proposed anew,
    // left out, or (the seam's rules) reverted to the points first
    // proposed.
    static bool wholeListTold(const QString& box, Kind kind)
    {
        const bool named = kind == Kind::Rocker
            ? box.contains(QLatin1String("rocker tweak"))
            : box.contains(QLatin1String("seam-width tweak")) || box.contains(QLatin1String("seam width tweak"));
        if (kind == Kind::SeamWidth && box.contains(QLatin1String("reverted to initial points")))
            return true;
        return named
            && (box.contains(QLatin1String("proposed anew")) || box.contains(QLatin1String("have been left out"))
                || box.contains(QLatin1String("points are left out")));
    }

    static QString named(const QPoint& p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

    // A deck whose number of points changed is told whole: "... left its
    // deck with the points at station 1.3 cm, 38.2 cm high; ... (it had the
    // points at station 0.3 cm, 39 cm high; ...)". It accounts for every
    // point when the first list is the deck held and the second its file's,
    // each point where it stands, in order.
    static int deckToldWhole(const QString& box, const QList<QPoint>& before, const QList<QPoint>& after)
    {
        static const QString cm = QStringLiteral("(-?[0-9][0-9,]*(?:\\.[0-9]+)? cm)");
        static const QRegularExpression whole(QStringLiteral("left its deck with the points (.*?) \\(it had the "
                                                             "points (.*?)\\)\\."));
        static const QRegularExpression point(QStringLiteral("at station ") + cm + QStringLiteral(", ") + cm
                                              + QStringLiteral(" high"));
        const auto pointsOf = [](const QString& list) {
            QList<QPoint> out;
            for (auto it = point.globalMatch(list); it.hasNext();) {
                const auto m = it.next();
                out.append(QPoint(millimetres(m.captured(1)), millimetres(m.captured(2))));
            }
            return out;
        };
        int times = 0;
        for (auto it = whole.globalMatch(box); it.hasNext();) {
            const auto m = it.next();
            if (pointsOf(m.captured(1)) == after && pointsOf(m.captured(2)) == before)
                ++times;
        }
        return times;
    }

    static void checkList(QStringList& out, const QString& box, const std::vector<Told>& told, Kind kind,
                          const QList<QPoint>& before, const QList<QPoint>& after)
    {
        const QString which = QLatin1String(nameOf(kind));
        // Every place a move names was held before and is held after.
        for (const Told& t : told) {
            if (t.kind != kind)
                continue;
            if (!holds(after, t.toStation, t.toHeight))
                out << which + QStringLiteral(" move named to a place not held");
            if (!holds(before, t.fromStation, t.fromHeight))
                out << which + QStringLiteral(" move named from a place never held");
        }
        if (before == after)
            return;
        if (kind == Kind::Deck || before.size() != after.size()) {
            if (kind == Kind::Deck) {
                // Points the deck line adds at its ends are its own; every
                // point that went is named where it stood, once, by a move
                // to a place held (checked above). The deck is read as a
                // set: a point added at an end shifts the numbers of all.
                // Told whole, once, it accounts for every point.
                if (before.size() != after.size() && deckToldWhole(box, before, after) == 1)
                    return;
                for (const QPoint& p : before) {
                    if (after.contains(p))
                        continue;
                    int times = 0;
                    for (const Told& t : told) {
                        if (t.kind == kind && t.fromStation == p.x() && t.fromHeight == p.y())
                            ++times;
                    }
                    if (times != 1)
                        out << QStringLiteral("deck point %1 moved, named %2 times").arg(named(p)).arg(times);
                }
            } else if (!wholeListTold(box, kind) && !box.contains(QLatin1String("the number of ") + which)) {
                out << which + QStringLiteral(" points %1 -> %2 with no word of the tweak")
                                   .arg(before.size())
                                   .arg(after.size());
            }
            return;
        }
        // A tweak's points replaced whole are told whole by the sentence of
        // the rule that replaced them.
        if (kind != Kind::Deck && wholeListTold(box, kind))
            return;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i] == after[i])
                continue;
            int times = 0;
            for (const Told& t : told) {
                if (t.kind == kind && matches(t, before[i], after[i]))
                    ++times;
            }
            if (times != 1)
                out << QStringLiteral("%1 point %2 moved %3 -> %4, named %5 times")
                           .arg(which)
                           .arg(i + 1)
                           .arg(named(before[i]), named(after[i]))
                           .arg(times);
        }
    }
};
