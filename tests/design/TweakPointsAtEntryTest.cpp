// Design files whose key stations stand within 10 mm of the ends of the hull
// or of its waterline, where the design windows' station rule moves them as
// the design enters, with and without each tweak in use and its points on
// those stations. Read through the design door as the windows read a file,
// each opens with one box at most; the tweak points that stood on a moved
// station move with it, or the tweak is left out in the reader's words; the
// design does not count as changed; saved, it opens again equal, tweak
// points included, with no box its first opening did not give. Files as the
// program saved them before the rule came are kept beside this test, and
// each opens.

#include "ReadDesignCheck.h"

#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "controls/cnIsotropic.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <string>

#ifndef HALVOREN_SAVED_DESIGNS
#error "The folder of the saved design files is given by the build"
#endif

namespace {

using W = WriteReadCore;
using namespace ReadCheck;

constexpr Tweaks tweakCases[] = {
    {"no tweak", false, false, false, false},
    {"both tweaks on", true, true, true, true},
    {"both tweaks' points, both off", true, false, true, false},
    {"rocker tweak on, no seam-width points", true, true, false, false},
    {"rocker points, tweak off, no seam-width points", true, false, false, false},
    {"seam-width tweak on, no rocker points", false, false, true, true},
};

// Where the station rule acts: a station within 10 mm of an end of the hull
// or of the waterline, and one on the edge of the rule, which stays.
struct Station {
    const char* name;
    int row;
    int value;
};

constexpr Station stationCases[] = {
    {"leave 5 mm before the stern", W::iLeave, 4995},
    {"leave 1 mm before the stern", W::iLeave, 4999},
    {"leave 10 mm before the stern", W::iLeave, 4990},
    {"entry 5 mm behind the bow", W::iEnter, 5},
    {"greatest draft 5 mm behind the entry", W::iRockLocMaxDrft, 205},
    {"greatest draft 5 mm before the leave", W::iRockLocMaxDrft, 4945},
    {"greatest draft 10 mm before the leave", W::iRockLocMaxDrft, 4940},
    {"seam's widest 5 mm before the stern", W::iSeamLocMaxWth, 4995},
    {"seam's widest 5 mm behind the bow", W::iSeamLocMaxWth, 5},
    {"waterline's widest 5 mm behind the entry", W::iWtrLnLocMaxWth, 205},
    {"lowest seam 5 mm before the stern", W::iSeamLocHtLow, 4995},
    {"greatest section 5 mm before the leave", W::iCA_LocMaxArea, 4945},
};

// The points as a list.
QList<QPoint> pointsOf(const Int2Array& points)
{
    QList<QPoint> out;
    for (int i = 0; i <= points.uBound(); ++i)
        out.append(QPoint(points.get1(i), points.get2(i)));
    return out;
}

// The tutor with the station set, and the tweak points its tweak windows
// propose for it, which stand on the stations a tweak keeps: the rocker's on
// the hull's ends, the waterline's entry and leave and the greatest draft;
// the seam width's on the hull's ends and the seam's widest.
Design designWith(Design d, int row, int value, const Tweaks& t)
{
    d.values[static_cast<size_t>(row)] = value;
    Kayak proposer(Kayak::Memory::None);
    W& core = *proposer.kayakCore;
    for (int row = 0; row <= W::iLastParameter; ++row)
        core.nowInts(fixtureWrite()).set2(row, d.values[static_cast<size_t>(row)]);
    proposer.redundantUpdate();
    if (t.rocker) {
        proposer.SV->rockerTwk->initialValuesProposed(fixtureWrite());
        d.rocker = pointsOf(proposer.SV->rockerTwk->rockPoints());
        d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
        d.values[W::iTwkRockInUse] = t.rockerOn ? 1 : 0;
    }
    if (t.seamWidth) {
        proposer.BV->smWthTwk->initialValuesProposed(fixtureWrite());
        d.seamWidth = pointsOf(proposer.BV->smWthTwk->seamWidthPoints());
        d.values[W::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
        d.values[W::iTwkSmWthInUse] = t.seamWidthOn ? 1 : 0;
    }
    return d;
}

Design designWith(const Station& s, const Tweaks& t)
{
    Design d = DesignFixtures::tutor();
    d.name = QStringLiteral("Petrel");
    return designWith(d, s.row, s.value, t);
}

// The points as read, the one on the station moved from `from` to `to`
// standing on `to`.
QList<QPoint> following(QList<QPoint> points, int from, int to)
{
    for (QPoint& p : points) {
        if (p.x() == from)
            p.setX(to);
    }
    return points;
}

// The paragraphs of the boxes, each once.
QStringList paragraphs(const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes) {
        for (const QString& p : box.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
            if (!out.contains(p))
                out.append(p);
        }
    }
    return out;
}

class TweakPointsAtEntry : public ReadDesignCheck {
protected:
    int stored(int row) { return core().coreNow_Int.get2(row); }
    bool countsAsChanged() { return !core().rfDesignChange(); }

    // The file opens with one box at most, and with none it does not count
    // as changed; saved, it opens again equal with no box its first opening
    // did not give, and does not count as changed. The boxes of the first
    // opening, for the caller's own checks.
    QStringList expectOpensAndReopensEqual(const QString& path)
    {
        dialogs.messages.clear();
        const bool opened = open(path, Reader::DesignFile);
        const QStringList first = dialogs.messages;
        EXPECT_TRUE(opened) << first.join('|').toStdString();
        if (!opened)
            return first;
        EXPECT_LE(first.size(), 1) << first.join('|').toStdString();
        // Opened with nothing to tell, it is the design the file holds.
        if (first.isEmpty()) {
            EXPECT_FALSE(countsAsChanged())
                << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
        }
        // The store counts the tweak points the curves hold.
        EXPECT_EQ(stored(W::iTotRockPoint), core().rockerCurve()->rockPoints().uBound() + 1);
        EXPECT_EQ(stored(W::iTotSmWthPoint), core().seamWidthCurve()->seamWidthPoints().uBound() + 1);
        const DesignState read = DesignState::of(core());

        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(++files));
        EXPECT_TRUE(core().saveCurrentKayakData(saved));
        dialogs.messages.clear();
        const bool again = open(saved, Reader::DesignFile);
        const QStringList second = dialogs.messages;
        EXPECT_TRUE(again) << second.join('|').toStdString();
        const QStringList toldFirst = paragraphs(first);
        for (const QString& p : paragraphs(second))
            EXPECT_TRUE(toldFirst.contains(p)) << "told only when opened again: " << p.toStdString();
        const DesignState reread = DesignState::of(core());
        expectSameValues(reread, read);
        EXPECT_EQ(reread.deck, read.deck);
        EXPECT_EQ(reread.rocker, read.rocker);
        EXPECT_EQ(reread.seamWidth, read.seamWidth);
        EXPECT_EQ(reread.rockerCount, read.rockerCount);
        EXPECT_EQ(reread.seamWidthCount, read.seamWidthCount);
        EXPECT_FALSE(countsAsChanged())
            << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
        return first;
    }
};

// Every station where the rule acts, with and without each tweak: the file
// opens, a tweak's point on a moved station moves with it (or the tweak is
// left out, told in the reader's words), and it opens again as it was held.
TEST_F(TweakPointsAtEntry, FilesWithStationsWhereTheRuleActsOpenAndReopenEqual)
{
    for (const Station& s : stationCases) {
        for (const Tweaks& t : tweakCases) {
            SCOPED_TRACE(std::string(s.name) + ", " + t.name);
            const Design d = designWith(s, t);
            const QStringList told = expectOpensAndReopensEqual(fileOf(d, Reader::DesignFile));
            if (HasFailure())
                return;
            const QString box = told.join('|');
            const int kept = stored(s.row);
            const auto expectFollowed = [&](const char* tweak, const QList<QPoint>& held, const QList<QPoint>& read,
                                            bool on, int flag) {
                if (read.isEmpty())
                    return;
                if (box.contains(QStringLiteral("The %1 tweak points of this design cannot be used: ")
                                     .arg(QLatin1String(tweak)))) {
                    EXPECT_EQ(held, QList<QPoint>()) << tweak;
                    EXPECT_EQ(stored(flag), 0) << tweak;
                    return;
                }
                // Each point the file held, the one on a moved station
                // standing where the station was moved; a switched-off
                // rocker's heights as the profile's repairs leave them,
                // told.
                const QList<QPoint> followedPoints = following(read, s.value, kept);
                const auto stations = [](const QList<QPoint>& points) {
                    QList<int> out;
                    for (const QPoint& p : points)
                        out.append(p.x());
                    return out;
                };
                // A rocker in use whose curve the points that followed leave
                // breaking a rule of the profile is taken out of force, told,
                // and its points settled as a tweak's switched off.
                const bool outOfForce = QLatin1String(tweak) == QLatin1String("rocker")
                    && box.contains(QStringLiteral("Rocker tweak not in use: "));
                if (box.contains(QStringLiteral("The %1 tweak's points are moved as the profile's rules move them")
                                     .arg(QLatin1String(tweak)))) {
                    EXPECT_FALSE(on && !outOfForce) << tweak << ": the repair moved a tweak in use";
                    EXPECT_EQ(stations(held), stations(followedPoints)) << tweak;
                } else {
                    EXPECT_EQ(held, followedPoints) << tweak;
                }
                EXPECT_EQ(stored(flag), on && !outOfForce ? 1 : 0) << tweak;
                // The box tells a point that followed its station.
                const QString followed = QStringLiteral("the %1 tweak point at station %2 cm to station %3 cm")
                                             .arg(QLatin1String(tweak) == QLatin1String("rocker")
                                                      ? QStringLiteral("rocker")
                                                      : QStringLiteral("seam-width"))
                                             .arg(s.value / 10.0)
                                             .arg(kept / 10.0);
                EXPECT_EQ(box.contains(followed), stations(held) != stations(read)) << tweak << ": " << box.toStdString();
            };
            const DesignState state = DesignState::of(core());
            expectFollowed("rocker", state.rocker, d.rocker, t.rockerOn, W::iTwkRockInUse);
            expectFollowed("seam width", state.seamWidth, d.seamWidth, t.seamWidthOn, W::iTwkSmWthInUse);
        }
    }
}

// A point that can follow its station does: the leave 5 mm or 1 mm before
// the stern moves to 10 mm before it, and the rocker tweak, in use, keeps
// its point there. Neither tweak is left out. Followed from 1 mm before the
// stern, the rocker's points (proposed for a leave there) draw a curve that
// breaks a rule of the profile: the rocker tweak is taken out of force, told
// with the rule, its points kept.
TEST_F(TweakPointsAtEntry, PointsOnAMovedStationFollowIt)
{
    const Tweaks both = tweakCases[1];
    const struct {
        Station station;
        int kept;
        bool inUse;
    } cases[] = {{stationCases[0], 4990, true}, {stationCases[1], 4990, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station.name);
        const QStringList told = expectOpensAndReopensEqual(fileOf(designWith(c.station, both), Reader::DesignFile));
        EXPECT_EQ(stored(c.station.row), c.kept);
        EXPECT_TRUE(told.join('|').contains(
            QStringLiteral("The tweak points standing on the stations moved follow them: the rocker tweak point at "
                           "station %1 cm to station 499 cm.")
                .arg(c.station.value / 10.0)))
            << told.join('|').toStdString();
        EXPECT_EQ(stored(W::iTwkRockInUse), c.inUse ? 1 : 0);
        EXPECT_EQ(told.join('|').count(QStringLiteral("Rocker tweak not in use: ")), c.inUse ? 0 : 1)
            << told.join('|').toStdString();
        EXPECT_EQ(stored(W::iTwkSmWthInUse), 1);
        EXPECT_EQ(core().rockerCurve()->rsPointsFault(), QString());
        EXPECT_EQ(core().seamWidthCurve()->rsPointsFault(), QString());
    }
}

// A tweak switched off keeps its points: where the rule moves the station a
// rocker point stands on, the point follows it (or, where it cannot, the
// points are left out, told), and what the box told counts as unsaved, as
// every change an entry tells does: File > Save is offered, and the save
// opens again as it was held.
TEST_F(TweakPointsAtEntry, PointsOfATweakSwitchedOffFollowTheirStationAsOpened)
{
    const Tweaks off[] = {tweakCases[2], tweakCases[4]};
    const Station moved[] = {stationCases[0], stationCases[1], stationCases[4], stationCases[5]};
    for (const Station& s : moved) {
        for (const Tweaks& t : off) {
            SCOPED_TRACE(std::string(s.name) + ", " + t.name);
            const Design d = designWith(s, t);
            dialogs.messages.clear();
            ASSERT_TRUE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile))
                << dialogs.messages.join('|').toStdString();
            EXPECT_NE(stored(s.row), s.value);
            // Where the points cannot follow (the greatest draft moved past
            // other points), they are left out in the reader's words.
            const QList<QPoint> held = dialogs.messages.join('|').contains(
                                           QStringLiteral("The rocker tweak points of this design cannot be used: "))
                ? QList<QPoint>()
                : following(d.rocker, s.value, stored(s.row));
            EXPECT_EQ(DesignState::of(core()).rocker, held);
            EXPECT_EQ(stored(W::iTotRockPoint), held.size());
            EXPECT_EQ(stored(W::iTwkRockInUse), 0);
            EXPECT_TRUE(countsAsChanged());
            expectOpensAndReopensEqual(fileOf(d, Reader::DesignFile));
        }
    }
}

// The words the entry's box names a station by.
QString wordsFor(int row)
{
    switch (row) {
    case W::iEnter:
        return QStringLiteral("the waterline's entry");
    case W::iLeave:
        return QStringLiteral("the waterline's leave");
    case W::iRockLocMaxDrft:
        return QStringLiteral("the station of the greatest draft");
    case W::iSeamLocMaxWth:
        return QStringLiteral("the station of the seam's greatest width");
    case W::iWtrLnLocMaxWth:
        return QStringLiteral("the station of the waterline's greatest width");
    case W::iSeamLocHtLow:
        return QStringLiteral("the station of the lowest seam height");
    default:
        return QStringLiteral("the station of the greatest section area");
    }
}

QString cm(int mm)
{
    return QString::number(mm / 10.0) + QStringLiteral(" cm");
}

// Every station where the rule acts, the file's waterline as wide as the
// tutor's seam allows or wider than its own seam (a seam of 45 cm under a
// waterline of 53 cm: narrowed for its own sake, whether a station moves or
// not), with no tweak, with both in use and with both switched off (the
// rule leaves out the rocker's points where the greatest draft moves past
// them). The box tells each change once, by the rule that made it: first
// the station rule's sentence, naming only the station it moved (and the
// tweak points that followed it), then a tweak left out in the reader's
// words, the waterline narrowed in its own words.
TEST_F(TweakPointsAtEntry, EachChangeIsToldOnceByTheRuleThatMadeItTheStationsFirst)
{
    const QString stationRule = QStringLiteral(
        "The design windows keep the design's stations inside its hull and its waterline, so it opens with ");
    const QString followed = QStringLiteral(" The tweak points standing on the stations moved follow them: ");
    const QString leftOut = QStringLiteral(" tweak points of this design cannot be used: ");
    int narrowedAndMoved = 0;
    int leftOutAndMoved = 0;
    for (const Station& s : stationCases) {
        for (const bool narrowSeam : {false, true}) {
            for (const Tweaks& t : {tweakCases[0], tweakCases[1], tweakCases[2]}) {
                SCOPED_TRACE(std::string(s.name) + (narrowSeam ? ", a 45 cm seam, " : ", ") + t.name);
                Design d = DesignFixtures::tutor();
                d.name = QStringLiteral("Petrel");
                if (narrowSeam)
                    d.values[W::iSeamMaxWth] = 450;
                d = designWith(d, s.row, s.value, t);
                dialogs.messages.clear();
                ASSERT_TRUE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile))
                    << dialogs.messages.join('|').toStdString();
                ASSERT_LE(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
                const QString box = dialogs.messages.value(0);
                const QStringList said = box.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
                for (const QString& p : said)
                    EXPECT_EQ(said.count(p), 1) << "told twice: " << p.toStdString();

                // The station rule: its sentence first, naming the station
                // it moved and nothing else, once; none where it moved none.
                const int kept = stored(s.row);
                const bool moved = kept != s.value;
                EXPECT_EQ(box.count(stationRule), moved ? 1 : 0) << box.toStdString();
                if (moved) {
                    ASSERT_FALSE(said.isEmpty());
                    const QString sentence =
                        stationRule + QStringLiteral("%1 at %2 (it was %3).").arg(wordsFor(s.row), cm(kept), cm(s.value));
                    EXPECT_TRUE(said.first().startsWith(sentence)) << box.toStdString();
                    const QString rest = said.first().mid(sentence.size());
                    EXPECT_TRUE(rest.isEmpty() || rest.startsWith(followed)) << box.toStdString();
                }

                // The waterline narrowed for the seam: told once, in its own
                // words, and by no other rule.
                const int width = stored(W::iWtrLnMaxWth);
                const int widthInFile = d.values[W::iWtrLnMaxWth];
                const QString narrowed =
                    QStringLiteral("The waterline was wider than the seam line, so its greatest width was narrowed "
                                   "from %1 to %2.")
                        .arg(cm(widthInFile), cm(width));
                EXPECT_EQ(box.count(narrowed), width != widthInFile ? 1 : 0) << box.toStdString();
                EXPECT_FALSE(box.contains(QStringLiteral("the waterline's greatest width at %1 (it was %2)")
                                              .arg(cm(width), cm(widthInFile))))
                    << box.toStdString();
                narrowedAndMoved += moved && width != widthInFile ? 1 : 0;

                // A tweak left out: told once, in the reader's words, after
                // the station rule that left it out.
                for (const char* tweak : {"rocker", "seam width"}) {
                    const QString words = QLatin1String(tweak) + leftOut;
                    const qsizetype told = box.count(words);
                    EXPECT_LE(told, 1) << tweak << ": " << box.toStdString();
                    if (told == 1 && moved) {
                        ++leftOutAndMoved;
                        EXPECT_FALSE(said.first().contains(words)) << box.toStdString();
                    }
                }
            }
        }
    }
    // The table reaches what it is about.
    EXPECT_GT(narrowedAndMoved, 0);
    EXPECT_GT(leftOutAndMoved, 0);
}

// Files as the program saved them before it kept the stations inside the
// hull and the waterline as a design enters: each opens, and opens again as
// it is held.
TEST_F(TweakPointsAtEntry, FilesSavedBeforeTheRuleOpen)
{
    const QDir saved(QStringLiteral(HALVOREN_SAVED_DESIGNS));
    const QStringList files = saved.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << saved.path().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        expectOpensAndReopensEqual(saved.filePath(name));
    }
}

// The rocker's points that followed their station are taken with none of
// them chosen: the profile marks each point and stars none, and marking
// them tells nothing. With the leave 5 mm before the stern, in use.
TEST_F(TweakPointsAtEntry, PointsThatFollowedTheirStationAreTakenWithNoneChosen)
{
    const Design d = designWith(stationCases[0], tweakCases[1]);
    ASSERT_TRUE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile)) << dialogs.messages.join('|').toStdString();
    ASSERT_TRUE(dialogs.messages.join('|').contains(QStringLiteral("the rocker tweak point at station 499.5 cm")))
        << dialogs.messages.join('|').toStdString();
    dialogs.messages.clear();
    cnIsotropic canvas;
    canvas.setImageSize(QSize(500, 100));
    canvas.xMin = -100;
    canvas.xMax = 5100;
    canvas.yMin = -400;
    canvas.yMax = 600;
    canvas.InitialDimension();
    canvas.WhiteBackground();
    app.Vorn->SV->bezTwkRockSquaresAtPoints(canvas, QColor(0, 0, 0));
    EXPECT_EQ(dialogs.messages, QStringList());
    const QImage& drawn = canvas.image();
    int starred = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            starred += drawn.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(starred, 0);
}

}  // namespace
