/*
 * Saves designs with the real core, reads them back and compares the whole state before and after.
 * The usual path is to change the rows and curve points, save, load a different design so that
 * leftovers would show, open the file and compare two DesignState copies. Other tests read the
 * written bytes directly, make a save fail on purpose, or open fixture documents in older layouts
 * and with tweak points no curve can use. The design's values are rows addressed by number, and
 * the number of tweak points is held both in a row and in the curve, so the helpers set the two
 * together. Messages gathered by the scripted dialogs show what the designer was told.
 */
#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "core/GeneralMethods.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"

#include "DesignFixtures.h"
#include "DesignState.h"
#include "support/ChildProcess.h"
#include "support/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>


namespace {

using DesignFixtures::Form;

// Gives each test a fresh program with the default design in its core and an empty folder of its
// own, so no test sees the files or the changes of another.
class DesignFileWriteRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs.messages.clear();  // the missing memory file
        // The default design is the tutor design, as the first test shows by its name and note.
        core.defaultCore(fixtureWrite());
        // Brings the start and snapshot copies in line with the current design, so a test begins
        // with nothing to save.
        core.UpdateSnapAndStartAfterSave();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes bytes under the test's folder and gives back the full path. Calls without a name
    // share one file, and opening it for writing empties it first, so a loop reads the latest
    // document. The file is closed when the function returns, before the caller opens it.
    QString writeFixture(const QByteArray& bytes, const QString& name = QStringLiteral("fixture"))
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // Gives an empty array when the file cannot be opened, so a file that is gone looks like an
    // empty one. The tests compare with contents that are not empty, which tells the two apart.
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Puts another design in the core, so a read has to replace everything.
    void loadSomethingElse()
    {
        // Differs from the tutor design in name, note and length, so a row the reader forgot to
        // replace would fail the comparison afterwards.
        core.beginCore(fixtureWrite(), QStringLiteral("Elsewhere"), QStringLiteral("another note"), 4300, 3, 90000);
        rocker().rockPoints(fixtureWrite()).myRedim(-1);
        // One point is left in the rocker on purpose: a reader that added to the list instead of
        // replacing it would bring back this point as well.
        rocker().rockPoints(fixtureWrite()).append(100, -5);
        rocker().setRockPointCount(fixtureWrite(), 1);
        seamWidth().seamWidthPoints(fixtureWrite()).myRedim(-1);
        seamWidth().setSeamWidthPointCount(fixtureWrite(), 0);
    }

    // Replaces the rocker points and sets their number in both places that hold it, the curve and
    // the row of the core. Saving reports a fault of the program when these are out of step, so a
    // test that wants a quiet save has to go through here.
    void setRocker(const QList<QPoint>& points)
    {
        // An upper bound of -1 means an empty list; the points are then appended from index 0.
        rocker().rockPoints(fixtureWrite()).myRedim(-1);
        for (const QPoint& p : points)
            rocker().rockPoints(fixtureWrite()).append(p.x(), p.y());
        rocker().setRockPointCount(fixtureWrite(), static_cast<int>(points.size()));
        core.nowInts(fixtureWrite()).set2(WriteReadCore::iTotRockPoint, static_cast<int>(points.size()));
    }

    // Does for the seam width what setRocker does for the rocker: points, the curve's count and
    // the row of the core.
    void setSeamWidth(const QList<QPoint>& points)
    {
        seamWidth().seamWidthPoints(fixtureWrite()).myRedim(-1);
        for (const QPoint& p : points)
            seamWidth().seamWidthPoints(fixtureWrite()).append(p.x(), p.y());
        seamWidth().setSeamWidthPointCount(fixtureWrite(), static_cast<int>(points.size()));
        core.nowInts(fixtureWrite()).set2(WriteReadCore::iTotSmWthPoint, static_cast<int>(points.size()));
    }

    TwkRckBez& rocker() { return *core.rockerCurve(); }
    TwkSmWthBez& seamWidth() { return *core.seamWidthCurve(); }

    // Every row but the day of saving, names included.
    static void expectSameRows(const DesignState& read, const DesignState& written)
    {
        // An ASSERT ends this helper and not the test that called it, but it keeps the loop from
        // reading rows that are not there.
        ASSERT_EQ(read.values.size(), 61);
        for (int i = 0; i <= 60; ++i) {
            // Saving writes the present day whatever the row held, so this row may rightly differ;
            // the tests that care check it on its own.
            if (i == WriteReadCore::iDaysSince2010)
                continue;
            EXPECT_EQ(read.values[i], written.values[i]) << "row " << i;
            // Names are compared with the program's own table and not with the written state, so a
            // wrong name held on both sides would still show.
            EXPECT_EQ(read.names[i], WriteReadCore::parameterName(i)) << "row " << i;
        }
    }

    // Members are built in this order, and it matters. The dialogs exist before the program, which
    // can already show a message while it starts, and they outlive it at the end. The reference to
    // the core can be taken once the program exists.
    ScriptedDialogService dialogs;
    App app;
    WriteReadCore& core = *app.Vorn->kayakCore;
    QTemporaryDir folder;
};

TEST_F(DesignFileWriteRead, TheTutorDesignComesBackWhole)
{
    ASSERT_TRUE(core.saveCurrentKayakData(path("tutor")));
    // Taken after the save and before the other design is loaded, so it holds what the file was
    // made from.
    const DesignState written = DesignState::of(core);

    loadSomethingElse();
    ASSERT_TRUE(core.openSP(fixtureWrite(), path("tutor")));
    const DesignState read = DesignState::of(core);

    expectSameRows(read, written);
    EXPECT_EQ(read.values[WriteReadCore::iDaysSince2010], GeneralMethods::riDaysSince2010());
    EXPECT_EQ(read.names[WriteReadCore::iDaysSince2010], "DaysSince2010");
    EXPECT_EQ(read.texts, QStringList({"RazivEvoza", "This is the Tutor design"}));
    EXPECT_EQ(read.deck, written.deck);
    EXPECT_TRUE(read.rocker.isEmpty());
    EXPECT_EQ(read.rockerCount, 0);
    EXPECT_TRUE(read.seamWidth.isEmpty());
    // The design read is the design as opened: nothing to save.
    EXPECT_EQ(read.start, read.values);
    // Both copies have to follow the design that was read. If one kept older values, the program
    // would take a freshly opened design for a changed one.
    EXPECT_EQ(read.snap, read.values);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(DesignFileWriteRead, ANewDesignWithTweaksComesBackWithItsCurvesSetUp)
{
    // The deck points of a new design stand about the centre of buoyancy.
    app.Vorn->CA->iCenterBuoy = 2900;
    core.beginCore(fixtureWrite(), QStringLiteral("Skerry"), QStringLiteral("A new hull\nwith two lines"), 5200, 2, 110000);
    // Reads a row at the moment of the call, so the points below follow whatever beginCore chose
    // for this hull and need no fixed numbers.
    const auto value = [&](int row) { return core.coreNow_Int.get2(row); };
    // Odd largest widths are made even on reading.
    core.nowInts(fixtureWrite()).set2(11, 579);
    // Odd like row 11 above, so both roundings are seen: 579 comes back as 580 and 531 as 532.
    core.nowInts(fixtureWrite()).set2(17, 531);
    // The tweaks the program only carries keep whatever they hold.
    for (int row : {52, 54, 55, 57, 59, 60})
        core.nowInts(fixtureWrite()).set2(row, row - 45);
    // Rows 56 and 58 switch the rocker and the seam width tweak on. Both are set so that the test
    // also shows they stay on for usable points.
    core.nowInts(fixtureWrite()).set2(56, 1);
    core.nowInts(fixtureWrite()).set2(58, 1);
    // The reader leaves out points that lack the ends of the hull or an inner point at the
    // greatest draft, so these are taken from the design's own rows. The free point at 1500 stands
    // ahead of the low point and moves it to index 3, where a fixed guess of 2 would be wrong.
    setRocker({{0, value(22)},
               {value(2), 0},
               {1500, -60},
               {value(30), -value(31)},
               {value(3), 0},
               {value(1), value(25)}});
    // Three points are the fewest a seam width curve can have, with the middle one at the station
    // of the greatest width.
    setSeamWidth({{0, 20}, {value(10), 310}, {value(1), 20}});
    ASSERT_TRUE(core.saveCurrentKayakData(path("skerry")));
    const DesignState written = DesignState::of(core);

    loadSomethingElse();
    ASSERT_TRUE(core.openSP(fixtureWrite(), path("skerry"))) << dialogs.messages.join("|").toStdString();
    // Not constant, because the two rounded rows are set back below before the comparison.
    DesignState read = DesignState::of(core);

    EXPECT_EQ(read.values[11], 580);
    EXPECT_EQ(read.values[17], 532);
    // The rounding has been checked by now. Putting the written values back lets the common
    // comparison cover the remaining rows without an exception for these two.
    read.values[11] = 579;
    read.values[17] = 531;
    expectSameRows(read, written);
    // The rows holding the number of points must agree with the lists: six for the rocker and
    // three for the seam width.
    EXPECT_EQ(read.values[51], 6);
    EXPECT_EQ(read.values[53], 3);
    EXPECT_EQ(read.texts, QStringList({"Skerry", "A new hull\nwith two lines"}));
    EXPECT_EQ(read.deck, written.deck);
    EXPECT_EQ(read.rocker, written.rocker);
    EXPECT_EQ(read.rockerCount, 6);
    EXPECT_EQ(read.seamWidth, written.seamWidth);
    EXPECT_EQ(read.seamWidthCount, 3);
    // The reader has to find the fixed points again, since the file gives places and heights
    // alone. Of the six points, index 1 stands at the entry, 3 at the greatest draft and 4 at the
    // leave.
    EXPECT_EQ(rocker().fixEntryIndex, 1);
    EXPECT_EQ(rocker().fixLowIndex, 3);
    EXPECT_EQ(rocker().fixLeaveIndex, 4);
    // Read points get their control points at once.
    EXPECT_FALSE(rocker().needToRecalcCP);
    // An upper bound of 5 means six entries, one set of control points for each rocker point. The
    // seam width has 2 for its three.
    EXPECT_EQ(rocker().CP_LXY_RXY.uBound(), 5);
    EXPECT_EQ(seamWidth().fixWideIndex, 1);
    EXPECT_FALSE(seamWidth().needToRecalcCP_TSW);
    EXPECT_EQ(seamWidth().CP_LXY_RXY.uBound(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(DesignFileWriteRead, ReadingSetsTheNearEndLimitsFromTheFile)
{
    // Length 5000, Enter 200, Leave 4950, SeamHtBow 330 and SeamHtStern 180.
    setRocker({{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}});
    setSeamWidth({{0, 0}, {3200, 290}, {5000, 0}});
    ASSERT_TRUE(core.saveCurrentKayakData(path("tutor")));
    // The hull loaded here is 4300 long, so limits left over from it could not match the stern
    // values expected below.
    loadSomethingElse();
    ASSERT_TRUE(core.openSP(fixtureWrite(), path("tutor")));

    // The limits keep a point near the end between its neighbours. At the bow the height may reach
    // 320, which is 10 under the seam height of 330, and at the stern 170, which is 10 under 180.
    // The rocker's stern range runs from 4955, just behind the leave at 4950, to 4995, just ahead
    // of the end at 5000.
    EXPECT_EQ(rocker().npBowMinX, 5);
    EXPECT_EQ(rocker().npBowMaxX, 50);
    EXPECT_EQ(rocker().npBowMinY, 1);
    EXPECT_EQ(rocker().npBowMaxY, 320);
    EXPECT_EQ(rocker().npSternMinX, 4955);
    EXPECT_EQ(rocker().npSternMaxX, 4995);
    EXPECT_EQ(rocker().npSternMinY, 1);
    EXPECT_EQ(rocker().npSternMaxY, 170);
    EXPECT_EQ(seamWidth().npBowMinX, 5);
    EXPECT_EQ(seamWidth().npBowMaxX, 50);
    // The seam width has its own lower limit at the stern, 4950 against the rocker's 4955, so the
    // two curves cannot share one set of limits.
    EXPECT_EQ(seamWidth().npSternMinX, 4950);
    EXPECT_EQ(seamWidth().npSternMaxX, 4995);
}

TEST_F(DesignFileWriteRead, TheDocumentHasItsCommentsSectionsAndVersion)
{
    // A design read from an older file still writes version 1 and today's day.
    core.nowInts(fixtureWrite()).set(0, QStringLiteral("FileVersion"), 0);
    // Neither this row nor the version is to be copied into the file: the checks below want
    // version 1 and the present day.
    core.nowInts(fixtureWrite()).set(44, QStringLiteral("DaysSince2010"), 17);
    // An empty note has to be written as an empty entry and not left out, since the reader expects
    // the entries in a fixed order.
    core.nowTexts(fixtureWrite()).set2(1, QString());
    // Two points are too few for a curve, but this test looks only at what is written and does not
    // open the file again.
    setRocker({{200, 0}, {2700, -140}});
    ASSERT_TRUE(core.saveCurrentKayakData(path("tutor")));
    const QByteArray bytes = contents(path("tutor"));

    // The second line of the file, just after the XML declaration. Asking with value gives an
    // empty array instead of reading past the end if there is one line.
    EXPECT_TRUE(bytes.split('\n').value(1).startsWith("<!--HalvorenLT"));
    // Compared in the raw bytes, because an XML reader turns the carriage returns into line feeds
    // and would hide which ones were written.
    EXPECT_TRUE(bytes.contains("<!--HalvorenLT\nVersion: Major 1 Minor 17\rHalvoren Software\rDeveloper: "));
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(bytes.contains(("HalvorenLT Design\rMeasurements are in MM\rDate Saved (American): "
                                + today.toString(QStringLiteral("MM/dd/yy")) + "\rDate Saved (International): "
                                + today.toString(QStringLiteral("yyyy.MM.dd")) + "\rTime Saved: ")
                                   .toUtf8()));
    // Heights below the waterline keep their sign, and a height of 0 is written like any other.
    EXPECT_TRUE(bytes.contains("<twkRockHt>-140</twkRockHt>"));
    EXPECT_TRUE(bytes.contains("<twkRockHt>0</twkRockHt>"));

    QXmlStreamReader xml(bytes);
    // The entries open at this point, outermost first. The last one is the owner of any text met,
    // and a depth of two marks a section directly under the root.
    QStringList open;
    QStringList sections;
    QStringList leaves;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open << xml.name().toString();
            if (open.size() == 2)
                sections << open.last();
        } else if (xml.isEndElement()) {
            open.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Text outside the blanks between tags can stand only inside an entry in well-formed
            // XML, so the list of open entries is not empty here.
            leaves << open.last() + QStringLiteral("=") + xml.text().toString();
        }
    }
    // The loop also ends when the reader meets an error, so the lists could be cut short. This
    // check comes before they are used.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The order counts as much as the names, since a section in another place is refused on
    // reading.
    EXPECT_EQ(sections, QStringList({"whenSaved", "description", "fundamental", "curveArea", "birdVw", "sideVw",
                                     "xSection", "noKnifeEdge", "constraint", "deckPoint", "rockPoint", "seamHtPoint",
                                     "seamWthPoint", "wtrPoint", "crvArPoint"}));
    // Both spellings mean the same empty entry in XML, and either is accepted.
    EXPECT_TRUE(bytes.contains("<designNote/>") || bytes.contains("<designNote></designNote>"));
    EXPECT_TRUE(leaves.filter(QRegularExpression(QStringLiteral("^designNote="))).isEmpty());
    EXPECT_TRUE(leaves.contains(QStringLiteral("fileVersion=1")));
    EXPECT_TRUE(leaves.contains(QStringLiteral("daysSince2010=%1").arg(GeneralMethods::riDaysSince2010())));
    const QStringList deckLeaves = leaves.filter(QRegularExpression(QStringLiteral("^deckLoc|^deckHt|^totDeck")));
    // The number of points comes first and then station and height in turn, so the reader knows
    // how many pairs to expect.
    EXPECT_EQ(deckLeaves, QStringList({"totDeckPt=6", "deckLoc=50", "deckHt=390", "deckLoc=1800", "deckHt=220", "deckLoc=2350",
                                       "deckHt=260", "deckLoc=2800", "deckHt=190", "deckLoc=3000", "deckHt=270",
                                       "deckLoc=4980", "deckHt=200"}));
}

TEST_F(DesignFileWriteRead, TextsTravelUnchanged)
{
    // Blanks at both ends, quotes and the signs XML uses for its own tags: a reader that trims or
    // a writer that does not escape would change this name.
    const QString name = QStringLiteral(" Odd <&> \"name\" ");
    // Holds all three kinds of line end. An XML reader turns a plain carriage return into a line
    // feed, so this note comes back unchanged only if the returns are written in an escaped form.
    const QString note = QStringLiteral("line 1\r\nline 2\rline 3\n\ttabbed  ");
    core.nowTexts(fixtureWrite()).set2(0, name);
    core.nowTexts(fixtureWrite()).set2(1, note);
    ASSERT_TRUE(core.saveCurrentKayakData(path("texts")));
    loadSomethingElse();
    ASSERT_TRUE(core.openSP(fixtureWrite(), path("texts")));
    EXPECT_EQ(core.coreNow_Str.get2(0), name);
    EXPECT_EQ(core.coreNow_Str.get2(1), note);
}

TEST_F(DesignFileWriteRead, TheCountsWrittenAreThoseOfThePointsThatExist)
{
    // Puts the row one above the six deck points that exist.
    core.nowInts(fixtureWrite()).set2(WriteReadCore::iTotDeckPoint, 7);
    setRocker({{200, 0}, {2700, -140}, {4950, 0}});
    // Setting the count after setRocker breaks the agreement on purpose: three points, but a count
    // of 5.
    rocker().setRockPointCount(fixtureWrite(), 5);
    setSeamWidth({{0, 0}, {3200, 290}});
    // The opposite fault, a count below the points. Trusting it would lose both points from the
    // file.
    seamWidth().setSeamWidthPointCount(fixtureWrite(), 0);
    // Taken with the wrong counts already in place, to show below that saving does not mend them
    // in the design.
    const DesignState held = DesignState::of(core);
    ASSERT_TRUE(core.saveCurrentKayakData(path("counts")));

    // A count out of step with its points is a fault of the program: told,
    // and the file counts the points it holds. A write changes nothing of
    // the design.
    EXPECT_EQ(dialogs.messages,
              QStringList({"METHOD: saveCurrentKayakData -- A disconnect has developed between the CJ_TOTAL_DECK_POINT "
                           "and the actual number of deck points stored",
                           "Logical error rock points - CLASS: WriteReadCore * METHOD: saveCurrentKayakData",
                           "Logical error seam width points - CLASS: WriteReadCore * METHOD: saveCurrentKayakData"}));
    EXPECT_EQ(DesignState::of(core).values, held.values);
    const QByteArray bytes = contents(path("counts"));
    EXPECT_TRUE(bytes.contains("<totDeckPt>6</totDeckPt>"));
    EXPECT_TRUE(bytes.contains("<totRckPt>3</totRckPt>"));
    // Counts the points themselves as well, since a right number over a wrong list would be
    // refused on reading.
    EXPECT_EQ(bytes.count("<twkRockLoc>"), 3);
    EXPECT_TRUE(bytes.contains("<totSeamWthPt>2</totSeamWthPt>"));
    EXPECT_EQ(bytes.count("<twkSeamWthLoc>"), 2);
}

TEST_F(DesignFileWriteRead, AFailedWriteLeavesWhatWasThereWhole)
{
    // A plain file where the target's folder should be.
    const QString blocker = writeFixture("an older file", QStringLiteral("blocker"));
    const struct {
        const char* what;
        QString target;
    } cases[] = {
        {"the folder is a file", path("blocker/design")},
        {"the folder is missing", path("missing/folder/design")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        // Listed before each attempt, so that a folder or file made on the way to a failed save
        // would show in the comparison.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        EXPECT_FALSE(core.saveCurrentKayakData(c.target));
        // One message for one failed save; the line after reads it, so the test stops if there is
        // none.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains("The file could not be written: opening it for writing failed"))
            << dialogs.messages[0].toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(contents(blocker), QByteArray("an older file"));
    }
}

TEST_F(DesignFileWriteRead, AWriteCutShortByAFullDiskFailsAndKeepsTheOldDesign)
{
    const QString target = path("keep");
    ASSERT_TRUE(core.saveCurrentKayakData(target));
    const QByteArray before = contents(target);
    // Far below the size of a saved design, so the file can be opened but the writing is cut off
    // part way. The check on the next line makes sure the limit is really reached.
    const rlim_t limit = 1024;
    ASSERT_GT(before.size(), static_cast<qsizetype>(limit));
    // The new save has to differ from the old file; with equal contents an overwritten file could
    // not be told from a kept one.
    core.nowTexts(fixtureWrite()).set2(0, QStringLiteral("Changed"));

    // 0: the save failed and said so; 1: it claimed success; 2: it failed
    // without a word.
    const int outcome = ChildProcess::runWithFileSizeLimit(limit, [&] {
        dialogs.messages.clear();
        if (core.saveCurrentKayakData(target))
            return 1;
        return dialogs.messages.size() == 1 ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(contents(target), before);
    // Hidden files are listed too, so a half-written file left beside the old one would be found
    // under any name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep")});
}

TEST_F(DesignFileWriteRead, BothOlderLayoutsLandInTheSameRows)
{
    DesignFixtures::Design design = DesignFixtures::tutor();
    // Full lists that can carry curves are needed, as the reader would otherwise drop the points
    // and there would be nothing to compare.
    design.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
    design.seamWidth = {{0, 5}, {3200, 290}, {5000, 5}};
    design.values[38] = 12;  // the two smallest half widths change place in the older form
    design.values[45] = 17;
    design.values[56] = 1;
    design.values[59] = 7;

    // The version 1 reading is the measure for the older forms, so it is first checked against the
    // design itself.
    ASSERT_TRUE(core.openSP(fixtureWrite(), writeFixture(DesignFixtures::document(design, Form::Version1), "v1")));
    const DesignState version1 = DesignState::of(core);
    EXPECT_EQ(version1.values[0], 1);
    EXPECT_EQ(version1.values[44], 4321);
    EXPECT_EQ(version1.values[38], 12);
    EXPECT_EQ(version1.values[45], 17);
    EXPECT_EQ(version1.values[59], 7);
    EXPECT_EQ(version1.rocker, design.rocker);

    const struct {
        const char* label;
        QByteArray document;
        // The day expected in row 44. A file without the section gives 0, and the last document
        // gives its own 77 because its section holds a day and no version.
        int day;
    } older[] = {
        {"with whenSaved", DesignFixtures::document(design, Form::LegacyWithWhenSaved, 0), 4321},
        {"version 2", DesignFixtures::document(design, Form::LegacyWithWhenSaved, 2), 4321},
        {"without whenSaved", DesignFixtures::document(design, Form::LegacyWithoutWhenSaved), 0},
        {"day first", DesignFixtures::document(design, Form::LegacyWithWhenSaved, 0).replace(
                          "<whenSaved><fileVersion>0</fileVersion><daysSince2010>4321</daysSince2010></whenSaved>",
                          "<whenSaved><daysSince2010>77</daysSince2010></whenSaved>"),
         77},
    };
    for (const auto& c : older) {
        // Clears away the reading before, whose rows would otherwise be right even if this layout
        // skipped some of them.
        loadSomethingElse();
        ASSERT_TRUE(core.openSP(fixtureWrite(), writeFixture(c.document, c.label))) << c.label;
        const DesignState read = DesignState::of(core);
        for (int i = 1; i <= 60; ++i) {
            // Rows 0 and 44 differ between the forms by design and are checked on their own below,
            // so the loop starts at 1 and passes over 44.
            if (i == 44)
                continue;
            EXPECT_EQ(read.values[i], version1.values[i]) << c.label << " row " << i;
        }
        // The older layouts come back as version 0, even the document that gives its version as 2.
        EXPECT_EQ(read.values[0], 0) << c.label;
        EXPECT_EQ(read.values[44], c.day) << c.label;
        EXPECT_EQ(read.texts, version1.texts) << c.label;
        EXPECT_EQ(read.deck, version1.deck) << c.label;
        EXPECT_EQ(read.rocker, version1.rocker) << c.label;
        EXPECT_EQ(read.seamWidth, version1.seamWidth) << c.label;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();

    // Saved again, an older design is written in the version-1 layout.
    ASSERT_TRUE(core.saveCurrentKayakData(path("again")));
    // The core still holds the last of the older designs here, with version 0 in its row, so the 1
    // comes from the writer.
    EXPECT_TRUE(contents(path("again")).contains("<fileVersion>1</fileVersion>"));
}

TEST_F(DesignFileWriteRead, TweakPointsThatCannotCarryACurveAreLeftOutAndSwitchedOff)
{
    // The good lists are used in two ways: to leave one tweak usable while the other is refused,
    // and below to tell which of the two a case expects to be refused.
    const QList<QPoint> goodRocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
    const QList<QPoint> goodSeam = {{0, 0}, {28, 60}, {3200, 290}, {4973, 40}, {5000, 0}};
    const QString rockerText = QStringLiteral("The rocker tweak points of this design cannot be used: %1. They have "
                                              "been left out and the rocker tweak is off.");
    const QString seamText = QStringLiteral("The seam width tweak points of this design cannot be used: %1. They "
                                            "have been left out and the seam width tweak is off.");
    // The reader gives one reason for each tweak, though a list may have several faults. In "no
    // ends" the rocker has 3 points and is told that 5 are needed, while the seam width meets its
    // smallest number of 3 and is refused for its ends. Messages speak in centimetres, so 4973 in
    // the file becomes 497.3.
    const struct {
        const char* what;
        QList<QPoint> rocker;
        QList<QPoint> seamWidth;
        // Set for both tweaks alike. The cases with 0 show that unusable points are told and left
        // out even when the tweak was off.
        int inUse;
        QStringList messages;
    } cases[] = {
        {"no low point (RockLocMaxDrft is 2700)",
         {{0, 330}, {200, 0}, {2600, -140}, {4950, 0}, {5000, 180}}, goodSeam, 1,
         {rockerText.arg("no inner point stands at the greatest draft, station 270 cm")}},
        {"no widest point (SeamLocMaxWth is 3200)", goodRocker, {{0, 0}, {28, 60}, {3100, 290}, {4973, 40}, {5000, 0}},
         1, {seamText.arg("no inner point stands at the seam's greatest width, station 320 cm")}},
        {"stations going back", goodRocker, {{0, 0}, {3200, 290}, {2000, 270}, {4973, 40}, {5000, 0}}, 1,
         {seamText.arg("point 3 stands at station 200 cm, not behind point 2 at station 320 cm")}},
        {"no ends", {{200, 0}, {2700, -140}, {4950, 0}}, {{28, 60}, {3200, 290}, {4973, 40}}, 0,
         {rockerText.arg("3 points are given, fewer than the 5 a curve needs"),
          seamText.arg("the end points are missing (the last, point 3, stands at station 497.3 cm, and the hull is 500 cm long)")}},
        {"too few", goodRocker, {{0, 0}, {5000, 0}}, 0, {seamText.arg("2 points are given, fewer than the 3 a curve needs")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignFixtures::Design design = DesignFixtures::tutor();
        design.rocker = c.rocker;
        design.seamWidth = c.seamWidth;
        design.values[56] = c.inUse;
        design.values[58] = c.inUse;
        dialogs.messages.clear();
        // The design still opens: bad tweak points cost the tweak and not the file.
        ASSERT_TRUE(core.openSP(fixtureWrite(), writeFixture(DesignFixtures::document(design, Form::Version1))));
        // Compares the full list, so the order counts too, with the rocker told before the seam
        // width.
        EXPECT_EQ(dialogs.messages, c.messages);

        // A list that differs from the good one is one the case expects to be refused, which saves
        // a flag for each tweak in the table.
        const bool rockerRefused = c.rocker != goodRocker;
        const bool seamRefused = c.seamWidth != goodSeam;
        // A refused tweak is switched off, and a usable one keeps the setting of the file, be it 1
        // or 0. One bad tweak must not switch off the other.
        EXPECT_EQ(core.coreNow_Int.get2(56), rockerRefused ? 0 : c.inUse);
        EXPECT_EQ(core.coreNow_Int.get2(58), seamRefused ? 0 : c.inUse);
        // The number of points is held in the row and in the curve, and both have to drop to 0
        // together with the list; otherwise the next save would report them as out of step.
        EXPECT_EQ(core.coreNow_Int.get2(51), rockerRefused ? 0 : 5);
        EXPECT_EQ(core.coreNow_Int.get2(53), seamRefused ? 0 : 5);
        EXPECT_EQ(rocker().rockPointCount(), rockerRefused ? 0 : 5);
        EXPECT_EQ(rocker().rockPoints().uBound(), rockerRefused ? -1 : 4);
        EXPECT_EQ(seamWidth().seamWidthPointCount(), seamRefused ? 0 : 5);
        EXPECT_EQ(seamWidth().seamWidthPoints().uBound(), seamRefused ? -1 : 4);
        // The design as opened has nothing to save.
        EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
        // A refused seam width tweak is never used: the seam is the untweaked one.
        if (seamRefused) {
            // Asks for the half width by the usual way and by the one without tweaks; they agree
            // at a station where the points could have made a difference.
            EXPECT_EQ(app.Vorn->BV->rSeamWidthHalfAtPoint(1000), app.Vorn->BV->rSeamWidthHalfAtPointOrig(1000));
        }
    }
}

TEST_F(DesignFileWriteRead, SectionFamilySettingsAreKeptInTheirRanges)
{
    DesignFixtures::Design design = DesignFixtures::tutor();
    // A value outside its range is moved to the nearer end instead of refusing the file: 0 in row
    // 37 is raised to 10, and 45 in row 41 is lowered to 30. Each row is tried at one end of its
    // range.
    const struct {
        int row;
        int inFile;
        int kept;
    } cases[] = {{37, 0, 10}, {39, 0, 1}, {41, 45, 30}, {42, 1000, 100}, {43, 12, 9}};
    for (const auto& c : cases)
        design.values[static_cast<size_t>(c.row)] = c.inFile;
    // All five values are wrong in the same file, so one opening has to mend each of them without
    // disturbing the others.
    ASSERT_TRUE(core.openSP(fixtureWrite(), writeFixture(DesignFixtures::document(design, Form::Version1))));
    for (const auto& c : cases)
        EXPECT_EQ(core.coreNow_Int.get2(c.row), c.kept) << "row " << c.row;
}

}  // namespace
