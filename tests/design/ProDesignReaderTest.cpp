#include "persistence/SavingFixture.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorEntry.h"
#include "support/LogCapture.h"

#include "DesignState.h"
#include "LineDamage.h"
#include "ProFile.h"
#include "geometry/TwkRckBez.h"
#include "support/ChildProcess.h"
#include "support/NamedPipe.h"
#include "support/RefusalWording.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

class ProDesignRead : public SavingFixture {
protected:
    // The design held before a file is read is readied, as the program
    // holds every design that entered.
    void SetUp() override
    {
        SavingFixture::SetUp();
        core().GetNewKayakReady(fixtureWrite());
        dialogs.messages.clear();
    }

    QString write(const QString& text)
    {
        const QString path = folder.filePath(QStringLiteral("pro%1").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    bool open(const ProFile& file) { return core().openProFile(fixtureWrite(), write(file.text())); }
    // Read as the windows read it: one entry through the design door.
    bool enter(const QString& path)
    {
        return readThroughDoor(*app.Vorn, [&](const DesignWrite& w) { return core().openProFile(w, path); });
    }
    int value(int row) { return core().coreNow_Int.get2(row); }

    QTemporaryDir folder;
    int files = 0;
};

TEST_F(ProDesignRead, NoDeckPoints)
{
    ASSERT_TRUE(open(ProFile(0))) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(core().coreNowDeck.UBound(), -1);
    ASSERT_EQ(core().proDeckOriginal.UBound(), 0);
    EXPECT_EQ(core().proDeckOriginal.get1(0), 5000);
    EXPECT_EQ(core().proDeckOriginal.get2(0), 180);
    EXPECT_EQ(value(WriteReadCore::iTotDeckPoint), 0);
    EXPECT_EQ(name(), QStringLiteral("Old_Boat"));
    EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("an older note"));
    EXPECT_EQ(value(WriteReadCore::iFileVersion), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Three deck points on a straight older deck line keep their heights; the
// design is read into all three copies, with one "_P" snapshot, and is not
// taken for a design of the designs folder.
TEST_F(ProDesignRead, ThreeDeckPoints)
{
    core().designCameFromHalvorenDesigns = true;
    ProFile file(3);
    file.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200).set(73, "say \"ahoy\" twice");
    ASSERT_TRUE(open(file));
    ASSERT_EQ(core().coreNowDeck.UBound(), 2);
    EXPECT_EQ(core().coreNowDeck.get2(1), 240);
    ASSERT_EQ(core().proDeckOriginal.UBound(), 3);
    // The older deck line as the file gives it, each point in its place,
    // then the stern: the length and the stern seam height.
    const QPoint line[] = {{300, 350}, {2000, 240}, {4700, 200}, {5000, 180}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(core().proDeckOriginal.get1(i), line[i].x()) << "point " << i;
        EXPECT_EQ(core().proDeckOriginal.get2(i), line[i].y()) << "point " << i;
    }
    EXPECT_EQ(core().proDeckSoft, 10);
    EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("say ahoy twice"));
    EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("snap")));
    EXPECT_FALSE(core().designCameFromHalvorenDesigns);
    EXPECT_EQ(core().secondKayakSnap, DesignClock::seconds());
    EXPECT_EQ(filesIn(snapshots()), QStringList{QStringLiteral("2612Dec/261217_1430Old_Boat_P")});
}

// A softened older deck line moves the "now" heights; the snapshot and the
// start copy keep them as read, so the design counts as changed at once.
TEST_F(ProDesignRead, ASoftDeckLineMovesTheHeightsOfNowOnly)
{
    ProFile file(3);
    file.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200).set(61, "3");
    ASSERT_TRUE(open(file));
    EXPECT_FALSE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    const DesignFileContent snapshot = contentOf(QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1430Old_Boat_P")));
    ASSERT_EQ(snapshot.deck.size(), 3);
    EXPECT_EQ(snapshot.deck[1], QPoint(2000, 240));
    EXPECT_EQ(core().proDeckOriginal.get2(1), 240);
}

TEST_F(ProDesignRead, NumbersAndRounding)
{
    const struct {
        const char* what;
        std::function<void(ProFile&)> edit;
        int row;
        int expected;
    } cases[] = {
        {"4 and 5", [](ProFile& f) { f.set(57, "4").set(58, "5"); }, WriteReadCore::iSideCP, 5},
        {"4 and 6", [](ProFile& f) { f.set(57, "4").set(58, "6"); }, WriteReadCore::iSideCP, 5},
        {"4 and 7", [](ProFile& f) { f.set(57, "4").set(58, "7"); }, WriteReadCore::iSideCP, 6},
        {"deck 2 and 3", [](ProFile& f) { f.set(59, "2").set(60, "3"); }, WriteReadCore::iDeckCP, 3},
        {"half pi", [](ProFile& f) { f.set(66, "1.5707963"); }, 46, 90},
        {"quarter pi", [](ProFile& f) { f.set(67, "0.7853982"); }, 47, 45},
        {"fraction dropped", [](ProFile& f) { f.set(5, "5000.9"); }, WriteReadCore::iLength, 5000},
        {"negative fraction dropped", [](ProFile& f) { f.set(69, "-12.7"); }, WriteReadCore::iAddAngSide, -12},
        {"no number", [](ProFile& f) { f.set(68, "plenty"); }, 48, 0},
        {"decimal point in any locale", [](ProFile& f) { f.set(40, " 2700.5 "); }, WriteReadCore::iRockLocMaxDrft, 2700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProFile file;
        c.edit(file);
        ASSERT_TRUE(open(file));
        EXPECT_EQ(value(c.row), c.expected);
    }
}

// Every number line holds a value no other line holds, and each lands in
// the store row the older layout gives it: a line read into another's row,
// or two rows traded, shows. The two angles are radians times 57.29577951,
// rounded (1.2 rad is 68.75 degrees, 0.9 rad 51.57); the two pairs are
// averaged and rounded.
TEST_F(ProDesignRead, EveryLineFillsItsOwnRow)
{
    const struct {
        int line;
        const char* text;
        int row;
        int expected;
    } rows[] = {
        {3, "203", 2, 203},       {4, "4957", 3, 4957},     {5, "5011", 1, 5011},     {6, "3190", 4, 3190},
        {7, "51007", 5, 51007},   {8, "27", 6, 27},         {9, "92", 7, 92},         {10, "87", 8, 87},
        {11, "39", 9, 39},        {16, "582", 11, 582},     {17, "3210", 10, 3210},   {18, "51", 12, 51},
        {19, "171", 13, 171},     {20, "93", 14, 93},       {21, "56", 15, 56},       {22, "544", 17, 544},
        {23, "3010", 16, 3010},   {24, "36", 18, 36},       {25, "146", 19, 146},     {26, "84", 20, 84},
        {27, "49", 21, 49},       {32, "331", 22, 331},     {33, "151", 24, 151},     {34, "181", 25, 181},
        {35, "2990", 23, 2990},   {36, "61", 26, 61},       {37, "81", 27, 81},       {38, "221", 28, 221},
        {39, "53", 29, 53},       {40, "2710", 30, 2710},   {41, "141", 31, 141},     {42, "54", 32, 54},
        {43, "142", 33, 142},     {44, "143", 34, 143},     {45, "131", 35, 131},     {50, "1", 36, 1},
        {51, "2", 40, 2},         {52, "23", 41, 23},       {53, "14", 45, 14},       {54, "18", 38, 18},
        {55, "66", 42, 66},       {56, "44", 37, 44},       {68, "63", 48, 63},       {69, "5", 49, 5},
    };
    ProFile file;
    for (const auto& r : rows)
        file.set(r.line, r.text);
    file.set(57, "6").set(58, "10").set(59, "2").set(60, "4").set(66, "1.2").set(67, "0.9");
    ASSERT_TRUE(open(file)) << dialogs.messages.join('|').toStdString();
    for (const auto& r : rows)
        EXPECT_EQ(value(r.row), r.expected) << "line " << r.line << ", row " << r.row;
    EXPECT_EQ(value(WriteReadCore::iSideCP), 8);
    EXPECT_EQ(value(WriteReadCore::iDeckCP), 3);
    EXPECT_EQ(value(46), 69);
    EXPECT_EQ(value(47), 52);
    EXPECT_EQ(value(WriteReadCore::iFileVersion), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Older files hold no group separators, and were written with a point or a
// comma as the decimal separator: both read as one in every locale. Angles:
// radians times 57.29577951, rounded (0.7854 rad is 45.0 degrees, 1.5708 rad
// 90.0, 0.785 rad 44.98); other numbers drop their fraction.
TEST_F(ProDesignRead, NumbersWithAPointOrACommaInAnyLocale)
{
    const struct {
        const char* what;
        int line;
        const char* text;
        int row;
        int expected;
    } cases[] = {
        {"comma angle", 66, "0,7854", WriteReadCore::iMaxWatAngDeg, 45},
        {"comma angle of three digits", 66, "0,785", WriteReadCore::iMaxWatAngDeg, 45},
        {"comma keel angle", 67, "0,785398", WriteReadCore::iMaxKeelAngDeg, 45},
        {"larger comma angle", 66, "1,5708", WriteReadCore::iMaxWatAngDeg, 90},
        {"point angle", 66, "0.7854", WriteReadCore::iMaxWatAngDeg, 45},
        {"comma length", 5, "5000,7", WriteReadCore::iLength, 5000},
        {"comma control point", 57, "4,5", WriteReadCore::iSideCP, 2},
        {"no number", 66, "viel", WriteReadCore::iMaxWatAngDeg, 0},
    };
    const QLocale before;
    for (const QLocale::Language language : {QLocale::C, QLocale::English, QLocale::German, QLocale::French}) {
        QLocale::setDefault(QLocale(language));
        for (const auto& c : cases) {
            SCOPED_TRACE(QLocale::languageToString(language).toStdString() + ": " + c.what);
            dialogs.messages.clear();
            EXPECT_TRUE(open(ProFile().set(c.line, c.text))) << dialogs.messages.join("|").toStdString();
            EXPECT_EQ(value(c.row), c.expected);
        }
    }
    QLocale::setDefault(before);
}

// The parameters the older file lacks carry their names and 0, and the
// tweak curves of the design open before are emptied.
TEST_F(ProDesignRead, WhatTheFileLacksIsNamedAndEmpty)
{
    core().nowInts(fixtureWrite()).set2(44, 5000);
    core().nowInts(fixtureWrite()).set2(56, 1);
    core().rockerCurve()->rockPoints(fixtureWrite()).append(300, -10);
    core().rockerCurve()->setRockPointCount(fixtureWrite(), 1);
    ASSERT_TRUE(open(ProFile()));
    for (int row : {44, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
        EXPECT_EQ(core().coreNow_Int.get1(row), WriteReadCore::parameterName(row)) << row;
        EXPECT_EQ(value(row), 0) << row;
    }
    EXPECT_EQ(core().rockerCurve()->rockPoints().uBound(), -1);
    EXPECT_EQ(core().rockerCurve()->rockPointCount(), 0);
    EXPECT_EQ(core().seamWidthCurve()->seamWidthPoints().uBound(), -1);
}

// Line ends of any kind, the tag in small letters or in quotes (the open
// dialog's recognition accepts both), and lines after the last are ignored.
TEST_F(ProDesignRead, AcceptedForms)
{
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"CR", ProFile(1).deckPoint(0, 2500, 300).text("\r")},
        {"LF", ProFile(1).deckPoint(0, 2500, 300).text("\n")},
        {"CRLF", ProFile(1).deckPoint(0, 2500, 300).text("\r\n")},
        {"small letters", ProFile(1).deckPoint(0, 2500, 300).set(1, "zelvanapro").text()},
        {"quoted tag", ProFile(1).deckPoint(0, 2500, 300).set(1, "\"ZelvanaPro\"").text()},
        {"more lines after the last", ProFile(1).deckPoint(0, 2500, 300).text() + QStringLiteral("9\r9\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(core().openProFile(fixtureWrite(), write(c.text)));
        ASSERT_EQ(core().coreNowDeck.UBound(), 0);
        EXPECT_EQ(core().coreNowDeck.get1(0), 2500);
    }
}

// A file that is short, lists an impossible number of deck points or holds a
// design no reader accepts is refused whole: the design stays as it was and
// no snapshot is written.
TEST_F(ProDesignRead, BadFilesAreRefusedAndChangeNothing)
{
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"short file", [] { ProFile f(3); f.lines.removeLast(); return f.text(); }()},
        {"no deck-point lines", ProFile().set(86, "2").text()},
        {"negative count", ProFile().set(86, "-1").text()},
        {"huge count", ProFile().set(86, "2000000000").text()},
        {"count beyond any number", ProFile().set(86, "1e300").text()},
        {"no length", ProFile().set(5, "0").text()},
        {"length beyond the largest hull", ProFile().set(5, "12000").text()},
        {"deck point beyond the stern", ProFile(1).deckPoint(0, 5200, 300).text()},
        {"deck points out of order", ProFile(2).deckPoint(0, 3000, 300).deckPoint(1, 1000, 300).text()},
        {"a number no design can take", ProFile().set(41, "9e12").text()},
        {"deck type 3", ProFile().set(51, "3").text()},
        {"deck type -1", ProFile().set(51, "-1").text()},
        {"deck type near the largest number", ProFile().set(51, "2147483646").text()},
        {"side type -1", ProFile().set(50, "-1").text()},
        {"side type 5", ProFile().set(50, "5").text()},
        {"not the tag", ProFile().set(1, "ZelvanaPro2").text()},
        {"empty file", QString()},
    };
    core().rockerCurve()->rockPoints(fixtureWrite()).append(300, -10);
    core().rockerCurve()->setRockPointCount(fixtureWrite(), 1);
    const DesignState before = DesignState::of(core());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        EXPECT_FALSE(core().openProFile(fixtureWrite(), write(c.text)));
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(DesignState::of(core()) == before);
        EXPECT_TRUE(filesIn(snapshots()).isEmpty());
    }
}

// A softness above the straight line's is a softer line still: such files
// open, as they always have.
TEST_F(ProDesignRead, ASoftnessAboveTheStraightLinesOpens)
{
    for (const char* softness : {"10", "11", "30"}) {
        SCOPED_TRACE(softness);
        ProFile f(3);
        f.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200).set(61, softness);
        dialogs.messages.clear();
        EXPECT_TRUE(core().openProFile(fixtureWrite(), write(f.text())));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}

// Every refusal the reader gives names, in the designer's words, the line of
// the file or the value with its unit, and says that the file was not
// opened: one message box, never a failure box, and the design as it was.
TEST_F(ProDesignRead, RefusalsNameTheLineOrValueAndSayTheFileWasNotOpened)
{
    const auto soft = [](const char* softness) {
        ProFile f(3);
        f.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200).set(61, softness);
        return f.text();
    };
    const QString softRange = QStringLiteral("; an older design file gives 0 or more (10 for a deck line straight "
                                             "between its points). The file was not opened.");
    const QString notOpened = QStringLiteral(" The file was not opened.");
    const QString noTag = QStringLiteral("Line 1 does not hold the tag of an older professional design file.");
    const struct {
        const char* what;
        QString text;
        QString box;
    } cases[] = {
        {"not the tag", ProFile().set(1, "ZelvanaPro2").text(), noTag + notOpened},
        {"empty file", QString(), noTag + notOpened},
        {"not text", ProFile().set(40, QString(QChar(0))).text(),
         QStringLiteral("Line 40 holds a character that is not text.") + notOpened},
        {"not text far down", ProFile().set(40, QString(12000, QLatin1Char('\r')) + QChar(0)).text(),
         QStringLiteral("Line 12,040 holds a character that is not text.") + notOpened},
        {"short file", [] { ProFile f(3); f.lines.removeLast(); return f.text(); }(),
         QStringLiteral("The file ends after line 96; an older design file of 3 deck points has 97 lines.") + notOpened},
        {"no deck-point lines", ProFile().set(86, "2").text(),
         QStringLiteral("The file ends after line 91; an older design file of 2 deck points has 95 lines.") + notOpened},
        {"softness -1", soft("-1"), QStringLiteral("Line 61 holds the deck softness -1") + softRange},
        {"softness -10", soft("-10"), QStringLiteral("Line 61 holds the deck softness -10") + softRange},
        {"softness far below", soft("-12345678"), QStringLiteral("Line 61 holds the deck softness -12,345,678") + softRange},
        {"a number no design can take", ProFile().set(41, "9e12").text(),
         QStringLiteral("Line 41 holds 9e12, a number no design can take.") + notOpened},
        {"a whole number no design can take", ProFile().set(41, "99999999999").text(),
         QStringLiteral("Line 41 holds 99,999,999,999, a number no design can take.") + notOpened},
        {"two decimal separators", ProFile().set(41, "1.000,5").text(),
         QStringLiteral("Line 41 holds 1.000,5, a number no design can take.") + notOpened},
        {"deck count below 0", ProFile().set(86, "-1").text(),
         QStringLiteral("Line 86 gives -1 deck points; a design has 0 to 28.") + notOpened},
        {"deck count beyond a design", ProFile().set(86, "2000000000").text(),
         QStringLiteral("Line 86 gives 2,000,000,000 deck points; a design has 0 to 28.") + notOpened},
        {"deck point beyond the stern", ProFile(1).deckPoint(0, 5200, 300).text(),
         QStringLiteral("Line 87 puts deck point 1 at station 5200 mm, outside the hull (0 to 5000 mm).") + notOpened},
        {"deck points out of order", ProFile(2).deckPoint(0, 3000, 300).deckPoint(1, 1000, 300).text(),
         QStringLiteral("The file puts deck point 2 ahead of the deck point before it.") + notOpened},
        {"no length", ProFile().set(5, "0").text(),
         QStringLiteral("The design file gives the length 0 mm; a design is 200 to 9999 mm long.") + notOpened},
        {"side family 5", ProFile().set(50, "5").text(),
         QStringLiteral("The design file gives the side family code 5; the outlines know codes 0 to 4.") + notOpened},
        {"deck family 3", ProFile().set(51, "3").text(),
         QStringLiteral("The design file gives the deck family code 3; the outlines know codes 0 to 2.") + notOpened},
        {"leave far beyond the stern", ProFile().set(4, "49100150").text(),
         QStringLiteral("The design file puts the waterline's leave at 49,100,150 mm, a station outside the hull (0 to "
                        "5000 mm).")
             + notOpened},
        {"entry behind the greatest draft", ProFile().set(3, "2800").text(),
         QStringLiteral("The design file puts the waterline's entry at 2800 mm, the station of the greatest draft at "
                        "2700 mm and the waterline's leave at 4950 mm; the waterline must enter before the greatest "
                        "draft and leave after it.")
             + notOpened},
        {"bow seam beyond any height", ProFile().set(32, "900").text(),
         QStringLiteral("The design file gives the bow seam height of 900 mm; the program works with 10 to 600 mm.")
             + notOpened},
        {"first shape factor of the curve of areas 0", ProFile().set(8, "0").text(),
         QStringLiteral("The design file gives shape factor 1 of the curve of areas as 0; the program works with shape "
                        "factors of 1 and more.")
             + notOpened},
        {"no largest area", ProFile().set(7, "0").text(),
         QStringLiteral("The design file gives the largest underwater area of 0 mm²; the program works with largest "
                        "areas above 0 mm².")
             + notOpened},
    };
    core().rockerCurve()->rockPoints(fixtureWrite()).append(300, -10);
    core().rockerCurve()->setRockPointCount(fixtureWrite(), 1);
    const DesignState before = DesignState::of(core());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype from = dialogs.boxes.size();
        const QString path = write(c.text);
        const LogCapture capture;
        EXPECT_FALSE(core().openProFile(fixtureWrite(), path));
        // The box tells the whole of it: the terminal is not told it again.
        const QString logged = LogCapture::lines().join(QLatin1Char('\n'));
        EXPECT_FALSE(logged.contains(c.box.chopped(notOpened.size()))) << logged.toStdString();
        EXPECT_TRUE(DesignState::of(core()) == before);
        EXPECT_TRUE(filesIn(snapshots()).isEmpty());
        ASSERT_EQ(dialogs.boxes.size(), from + 1) << dialogs.messages.join('|').toStdString();
        const DialogService::Message& box = dialogs.boxes.last();
        EXPECT_EQ(box.kind, DialogService::MessageKind::Notice);
        EXPECT_EQ(box.text.toStdString(), c.box.toStdString());
        EXPECT_EQ(RefusalWording::faults(box.text, RefusalWording::Of::File), QStringList()) << box.text.toStdString();
    }
}

// A file that cannot be read at all is refused as a file, told in a
// message and not as a failure of the program.
TEST_F(ProDesignRead, AFileThatCannotBeReadIsRefusedInAMessage)
{
    const QString path = folder.filePath(QStringLiteral("pipe"));
    const NamedPipe pipe(path);
    ASSERT_TRUE(pipe.exists());
    const DesignState before = DesignState::of(core());
    const qsizetype from = dialogs.boxes.size();
    bool opened = true;
    pipe.readDuring([&] { opened = core().openProFile(fixtureWrite(), path); });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(DesignState::of(core()) == before);
    ASSERT_EQ(dialogs.boxes.size(), from + 1) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(dialogs.boxes.last().kind, DialogService::MessageKind::Notice);
    EXPECT_EQ(dialogs.boxes.last().text.toStdString(),
              "The file could not be read: it is not a regular file. The file was not opened.");
}

// Older files made from one good file by one change each (a line dropped,
// doubled or moved, a value replaced by words or by a number beyond any
// design): whatever the reader makes of them, it shows no failure box, and
// each refusal keeps the designer's words.
TEST_F(ProDesignRead, DamagedFilesAreRefusedInTheDesignersWords)
{
    ProFile good(3);
    good.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200);
    const QString replacements[] = {QStringLiteral("abc"), QStringLiteral("99999999999"),
                                    QStringLiteral("-99999999999"), QStringLiteral("1e300"),
                                    QStringLiteral("2147483647"), QStringLiteral("-3")};
    LineDamage damage(20261217);
    int refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        ProFile changed = good;
        QStringList& lines = changed.lines;
        const QString change = damage.damage(lines, std::size(replacements), [&](int at, int replacement) {
            lines[at] = replacements[replacement];
            return lines[at];
        });
        SCOPED_TRACE(change.toStdString());
        const qsizetype from = dialogs.boxes.size();
        const bool opened = enter(write(changed.text()));
        EXPECT_EQ(dialogs.failures(from), QStringList());
        // An opening tells once: one box at most, in the designer's words.
        if (opened) {
            EXPECT_LE(dialogs.boxes.size(), from + 1) << dialogs.messages.join('|').toStdString();
            // The box holds each notice of the opening, judged on its own.
            for (qsizetype i = from; i < dialogs.boxes.size(); ++i) {
                for (const QString& notice : dialogs.boxes[i].text.split(QStringLiteral("\n\n"))) {
                    if (RefusalWording::speaksOfMeasures(notice))
                        EXPECT_EQ(RefusalWording::faults(notice, RefusalWording::Of::Notice), QStringList())
                            << notice.toStdString();
                }
            }
            continue;
        }
        ++refused;
        ASSERT_EQ(dialogs.boxes.size(), from + 1) << dialogs.messages.join('|').toStdString();
        const QString& box = dialogs.boxes.last().text;
        EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::File), QStringList()) << box.toStdString();
    }
    EXPECT_GT(refused, 50);
}

// The reading's snapshot needs its folder and this month's folder (December
// 2026 by the design clock): without either nothing changes, and the
// failure is shown.
TEST_F(ProDesignRead, WithoutASnapshotFolderNothingChanges)
{
    const QString folder = snapshots();
    for (const QString& blocked : {QDir(folder).filePath(QStringLiteral("2612Dec")), folder}) {
        SCOPED_TRACE(blocked.toStdString());
        QDir(folder).removeRecursively();
        if (blocked != folder)
            QDir().mkpath(folder);
        touch(blocked, "a file where the folder belongs");
        dialogs.messages.clear();
        const DesignState before = DesignState::of(core());
        EXPECT_FALSE(enter(write(ProFile().text())));
        EXPECT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(DesignState::of(core()) == before);
        QFile::remove(blocked);
    }
}

// A design read from an older file saves and opens again as it was read, and
// so does its "_P" snapshot: settings the design-file reader keeps to the
// program's ranges are kept there already (the file's 0 side and deck
// control points become 1, its straight-side fairing 0 becomes 10, its arch
// fairing 0 becomes 5, the odd seam width 581 becomes 582, its deck peak 45
// becomes 30).
TEST_F(ProDesignRead, WhatOpensSavesAndOpensAgainUnchanged)
{
    ASSERT_TRUE(open(ProFile(1).deckPoint(0, 2500, 300).set(16, "581").set(52, "45")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    const struct {
        int row;
        int expected;
    } kept[] = {{WriteReadCore::iSideCP, 1},           {WriteReadCore::iDeckCP, 1}, {WriteReadCore::iFairStraightSide, 10},
                {WriteReadCore::iFairArchDeck, 5},     {WriteReadCore::iSeamMaxWth, 582},
                {WriteReadCore::iDeckPeak, 30}};
    for (const auto& k : kept)
        EXPECT_EQ(value(k.row), k.expected) << WriteReadCore::parameterName(k.row).toStdString();

    const QString saved = folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(core().saveCurrentKayakData(saved));
    const QString snapshot = QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1430Old_Boat_P"));
    for (const QString& path : {saved, snapshot}) {
        SCOPED_TRACE(path.toStdString());
        const DesignFileContent reread = contentOf(path);
        for (int row = 1; row <= WriteReadCore::iLastParameter; ++row) {
            if (row != WriteReadCore::iDaysSince2010) {
                EXPECT_EQ(reread.values[static_cast<size_t>(row)], value(row)) << row;
            }
        }
        EXPECT_EQ(reread.deck, QList<QPoint>{QPoint(2500, 300)});
        EXPECT_EQ(reread.name, name());
    }
}

// A snapshot that cannot be written (a full disk) refuses the reading: the
// design stays as it was, and no snapshot is left.
TEST_F(ProDesignRead, ASnapshotThatCannotBeWrittenChangesNothing)
{
    const QString file = write(ProFile(1).deckPoint(0, 2500, 300).text());
    const DesignState before = DesignState::of(core());
    // 0: refused, told once, unchanged; 1: read; 2: changed; 3: told otherwise.
    const int outcome = ChildProcess::runWithFileSizeLimit(64, [&] {
        dialogs.messages.clear();
        if (enter(file))
            return 1;
        if (!(DesignState::of(core()) == before))
            return 2;
        return dialogs.messages.size() == 1 ? 0 : 3;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_TRUE(filesIn(snapshots()).isEmpty());
}

// The second entry starts behind the tag and reads no line past the file's
// last; a refused stream throws and changes nothing.
TEST_F(ProDesignRead, FromAnOpenStream)
{
    QString text = ProFile(1).deckPoint(0, 2500, 300).text("\n") + QStringLiteral("extra\n");
    QTextStream stream(&text, QIODevice::ReadOnly);
    ASSERT_EQ(stream.readLine(), QStringLiteral("ZelvanaPro"));
    core().openPro(fixtureWrite(), stream);
    EXPECT_EQ(name(), QStringLiteral("Old_Boat"));
    EXPECT_EQ(stream.readLine(), QStringLiteral("extra"));

    QString shortText = ProFile(1).set(2, "Short").text("\n").left(40);
    QTextStream shortStream(&shortText, QIODevice::ReadOnly);
    shortStream.readLine();
    const DesignState before = DesignState::of(core());
    EXPECT_THROW(core().openPro(fixtureWrite(), shortStream), std::exception);
    EXPECT_TRUE(DesignState::of(core()) == before);
}

}  // namespace
