/*
 * Feeds damaged or unfit design files to the reader and checks that the opening fails, that the
 * design held in the core is unchanged and that one notice says what is wrong. Most cases start
 * from the tutor document, change one piece of its text, write the result to a file and pass its
 * path to openSP. The boxes are found by position: a test notes how many the dialog service holds
 * before the opening and looks at those added after it. Expected texts are compared as parts or as
 * whole sentences, and RefusalWording then checks the wording itself. The last tests use a named
 * pipe, an oversized file, random line damage and a stored design.
 */
#include "ReadDesignCheck.h"
#include "LineDamage.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorEntry.h"

#include "DesignFixtures.h"
#include "DesignState.h"
#include "persistence/DesignFileLayout.h"
#include "support/NamedPipe.h"
#include "support/RefusalWording.h"

#include <QDir>

#ifndef HALVOREN_ENTERED_DESIGNS
#error "The folder of the design files is given by the build"
#endif


namespace {

using DesignFixtures::Form;

// Gives the tutor design as the bytes of a file in the form asked for. The tests below take the
// version 1 form and cut or replace pieces of its text, so they depend on how the fixture spells
// its entries.
QByteArray tutorFile(Form form = Form::Version1)
{
    return DesignFixtures::document(DesignFixtures::tutor(), form);
}

// Changes every place where the text stands, not just the first, so the piece given has to be long
// enough to name one entry. The bytes are taken by value, which leaves the caller's good file as
// it was for the next case. An empty replacement takes the piece out.
QByteArray replaced(QByteArray bytes, const char* from, const char* to)
{
    // Without this check a piece the fixture no longer spells this way would leave the file
    // undamaged, and the test would fail later with a puzzling message about an opening that
    // succeeded.
    EXPECT_TRUE(bytes.contains(from)) << from;
    return bytes.replace(from, to);
}

// A design file the reader refuses tells the designer, in one message box
// (never a failure box), what in the file is wrong and that the file was not
// opened; the open design stays as it was.
class DesignFileRefusal : public ReadCheck::ReadDesignCheck {
protected:
    // The one box the refusal of the file showed; empty after a failure of
    // the expectations.
    QString refusalOf(const QString& path)
    {
        // The dialog service keeps its boxes from earlier openings, so the count before this one
        // marks where its own boxes begin. With three boxes already held, mid(3) gives what this
        // opening added.
        const qsizetype from = dialogs.boxes.size();
        // Taken before the opening, because the comparison after it is what shows that a refused
        // file left no part of itself in the core.
        const DesignState before = DesignState::of(core());
        EXPECT_FALSE(core().openSP(fixtureWrite(), path));
        EXPECT_TRUE(DesignState::of(core()) == before);
        const QList<DialogService::Message> shown = dialogs.boxes.mid(from);
        EXPECT_EQ(shown.size(), 1) << joined(shown);
        // The function returns a value, so it cannot use the ASSERT macros, which need a void
        // function. The early return keeps shown[0] from being read in an empty list, and the
        // empty text makes the caller's wording check fail as well.
        if (shown.size() != 1)
            return QString();
        // A refusal is expected as a notice, the kind for things the designer can act on. A
        // failure box with the right words would still fail here.
        EXPECT_EQ(shown[0].kind, DialogService::MessageKind::Notice) << shown[0].text.toStdString();
        return shown[0].text;
    }

    // Puts the texts of several boxes on one line, so that a failed count shows which boxes came.
    static std::string joined(const QList<DialogService::Message>& boxes)
    {
        QStringList texts;
        for (const DialogService::Message& box : boxes)
            texts << box.text;
        return texts.join(QStringLiteral(" | ")).toStdString();
    }
};

// One case for each refusal the reader gives: the structure of the file, its
// numbers, and the values the program cannot take. Each box names the line of
// the file or the value with its unit, in the words the windows use.
TEST_F(DesignFileRefusal, EveryRefusalNamesWhatIsWrongAndSaysTheFileWasNotOpened)
{
    // The undamaged file from which nearly all the cases are made. Since each case changes one
    // thing in it, the refusal can be traced to that change.
    const QByteArray good = tutorFile();
    // A hundred entries are opened and none is closed. The depth therefore has to be refused
    // before the end of the bytes is reached, or the box would speak of XML that is not
    // well-formed instead.
    QByteArray deep = "<?xml version=\"1.0\"?>\n<!--HalvorenLT-->\n";
    for (int i = 0; i < 100; ++i)
        deep += "<a>\n";
    // The entries are expected in a fixed order, which explains the wording of many cases. With
    // enter and leave swapped, the reader meets the leave where it wants the entry and says so,
    // although both are there. Points are named by their number counted from 1: the station 4980
    // belongs to the sixth deck point, so changing it to 5200 on a hull of 5000 mm gives "deck
    // point 6 at station 5200 mm".
    const struct {
        // Names the case in the trace of a failure; it plays no part in the check.
        const char* what;
        QByteArray bytes;
        // What tells this refusal from the others.
        const char* words;
    } cases[] = {
        // The document itself.
        {"not well-formed", good.left(good.size() / 2), "is not well-formed XML"},
        {"nested too deeply", deep, "nests its entries more deeply"},
        {"no design in it", "<?xml version=\"1.0\"?>\n<!--HalvorenLT-->\n", "without a design in it"},
        // Entries missing.
        {"root holding only its comment",
         "<?xml version=\"1.0\"?>\n<!--HalvorenLT-->\n<kayak><!--HalvorenLT Design--></kayak>", "lacks the save date"},
        {"save date without its day", replaced(good, "<daysSince2010>4321</daysSince2010>", ""),
         "lacks the day the design was saved"},
        {"missing leaf", replaced(good, "<leave>4950</leave>", ""), "lacks the waterline's leave"},
        {"missing section",
         replaced(good, "<crvArPoint><totCrvArPt>0</totCrvArPt><twkCrvArInUse>0</twkCrvArInUse></crvArPoint>", ""),
         "lacks the curve of areas tweak"},
        {"missing group", replaced(good, "<curveAreaPara><CA_B>26</CA_B><CA_mB>91</CA_mB><CA_mS>86</CA_mS>"
                                         "<CA_S>38</CA_S></curveAreaPara>", ""),
         "lacks the shape factors of the curve of areas"},
        {"legacy sections without the keel's group",
         replaced(DesignFixtures::document(DesignFixtures::tutor(), Form::LegacyWithWhenSaved, 0),
                  "<keel><minKeelHalf>0</minKeelHalf></keel>", ""),
         "lacks the keel's smallest half-width"},
        // Entries where others belong.
        {"second length", replaced(good, "<length>5000</length>", "<length>5000</length><length>5000</length>"),
         "holds the length a second time where the waterline's entry should be"},
        {"entry and leave swapped", replaced(good, "<enter>200</enter><leave>4950</leave>",
                                             "<leave>4950</leave><enter>200</enter>"),
         "holds the waterline's leave where the waterline's entry should be"},
        {"no description", replaced(good, "<description><name>RazivEvoza</name><designNote>This is the Tutor design"
                                          "</designNote></description>", ""),
         "holds the hull's length and waterline ends where the design's name and note should be"},
        {"misnamed point entry", replaced(good, "<deckLoc>4980</deckLoc>", "<deckHt>4980</deckHt>"),
         "holds a deck point's height a second time where the station of deck point 6 should be"},
        {"unknown entry", replaced(good, "<enter>200</enter>", "<bowSpray>200</bowSpray>"),
         "holds an entry no design file has where the waterline's entry should be"},
        {"comment", replaced(good, "<enter>200</enter>", "<!-- a note -->"),
         "holds a comment where the waterline's entry should be"},
        {"text", replaced(good, "<length>5000</length>", "5000<length>5000</length>"),
         "holds text where the length should be"},
        // Values that are no number.
        {"empty leaf", replaced(good, "<length>5000</length>", "<length></length>"), "holds no value for the length"},
        {"empty name", replaced(good, "<name>RazivEvoza</name>", "<name/>"), "holds no value for the design's name"},
        {"words for a number", replaced(good, "<enter>200</enter>", "<enter>two hundred</enter>"),
         "holds \"two hundred\" for the waterline's entry, which is not a whole number"},
        {"number beyond integers", replaced(good, "<totRckPt>0</totRckPt>", "<totRckPt>99999999999</totRckPt>"),
         "gives the number of rocker tweak points as 99,999,999,999, a number beyond any design"},
        // Counts of points.
        {"negative count", replaced(good, "<totDeckPt>6</totDeckPt>", "<totDeckPt>-1</totDeckPt>"),
         "gives the number of deck points as -1; a count cannot be negative"},
        {"huge count", replaced(good, "<totDeckPt>6</totDeckPt>", "<totDeckPt>2000000000</totDeckPt>"),
         "gives the number of deck points as 2,000,000,000; a design holds at most 1000"},
        {"count above the points", replaced(good, "<totDeckPt>6</totDeckPt>", "<totDeckPt>7</totDeckPt>"),
         "gives the number of deck points as 7, but the file holds only 6"},
        {"tweak points missing", replaced(good, "<totSeamWthPt>0</totSeamWthPt>", "<totSeamWthPt>2</totSeamWthPt>"),
         "gives the number of seam width tweak points as 2, but the file holds only 0"},
        // Values the program cannot take.
        {"no length", replaced(good, "<length>5000</length>", "<length>0</length>"), "gives the length 0 mm"},
        {"deck point beyond the stern", replaced(good, "<deckLoc>4980</deckLoc>", "<deckLoc>5200</deckLoc>"),
         "puts deck point 6 at station 5200 mm, outside the hull"},
        {"side family 5", replaced(good, "<sideType>2</sideType>", "<sideType>5</sideType>"),
         "gives the side family code 5"},
        {"leave far beyond the stern", replaced(good, "<leave>4950</leave>", "<leave>49100150</leave>"),
         "puts the waterline's leave at 49,100,150 mm, a station outside the hull"},
        {"entry after the largest area", replaced(good, "<enter>200</enter>", "<enter>3300</enter>"),
         "the waterline must enter before the largest area"},
        {"seam height beyond any field", replaced(good, "<seamHtBow>330</seamHtBow>", "<seamHtBow>2000000000</seamHtBow>"),
         "gives the bow seam height of 2,000,000,000 mm"},
        {"shape factor 0", replaced(good, "<CA_B>26</CA_B>", "<CA_B>0</CA_B>"),
         "gives shape factor 1 of the curve of areas as 0"},
        {"no largest area", replaced(good, "<CA_MaxArea>51000</CA_MaxArea>", "<CA_MaxArea>0</CA_MaxArea>"),
         "gives the largest underwater area of 0 mm²"},
        {"deck points out of order", replaced(good, "<deckLoc>2800</deckLoc>", "<deckLoc>1000</deckLoc>"),
         "puts deck point 4 ahead of the deck point before it"},
    };
    // The cases run one after another on the same core. That works because a refusal leaves the
    // design unchanged, which refusalOf checks every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString box = refusalOf(write(c.bytes));
        // The words are a part of the box, so the line number and the rest of the sentence are
        // left open here; the next test compares whole sentences. They are read as UTF-8 because
        // one of them holds the sign in "mm²".
        EXPECT_TRUE(box.contains(QString::fromUtf8(c.words))) << box.toStdString();
        // Faults gives a list of what is wrong with the wording, and an empty list means the box
        // passes. This holds the whole text to the rules for refusing a file, beyond the few words
        // looked for above.
        EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::File), QStringList()) << box.toStdString();
    }
}

// The lines named are the file's own, as a text editor counts them: a
// carriage return, a line feed or both end a line.
TEST_F(DesignFileRefusal, TheLineNamedIsTheLineOfTheFile)
{
    // The expected line numbers are worked out from these bytes and not written down as constants,
    // so the fixture may gain or lose lines ahead of the section without breaking the test.
    const QByteArray good = tutorFile();
    const QByteArray head = good.left(good.indexOf("<fundamental>"));
    const int fundamental = static_cast<int>(head.count('\r') + head.count('\n') - head.count("\r\n")) + 1;
    const struct {
        const char* what;
        const char* from;
        const char* to;
        // Holds the sentence without its ending, which the loop adds. In the second case the
        // return and feed put in ahead of the entry move it down by one line, not two. In the
        // third a lone return does the same, and the two line feeds after the entry do not count,
        // because the line named is that of the last entry found and not the place where the
        // reader noticed the gap.
        QString box;
    } cases[] = {
        {"on the section's line", "<enter>200</enter>", "<enter>two hundred</enter>",
         QStringLiteral("Line %1 holds \"two hundred\" for the waterline's entry, which is not a whole number.")
             .arg(fundamental)},
        {"on a line of its own", "<enter>200</enter>", "\r\n<enter>two hundred</enter>",
         QStringLiteral("Line %1 holds \"two hundred\" for the waterline's entry, which is not a whole number.")
             .arg(fundamental + 1)},
        {"after the entry before it", "<enter>200</enter><leave>4950</leave>", "\r<enter>200</enter>\n\n",
         QStringLiteral("The file lacks the waterline's leave, which belongs after line %1.").arg(fundamental + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as standard strings so that a failure prints both sentences in readable form.
        EXPECT_EQ(refusalOf(write(replaced(good, c.from, c.to))).toStdString(),
                  (c.box + QStringLiteral(" The file was not opened.")).toStdString());
    }
}

// A line far down a file is named with its thousands grouped, as the
// program writes every large number.
TEST_F(DesignFileRefusal, ALineFarDownIsNamedWithItsThousandsGrouped)
{
    // Each case puts the same block of empty lines ahead of a different fault, because every kind
    // of refusal in the table has to format its line number in the same way.
    const QByteArray good = tutorFile();
    // Twelve thousand line feeds are enough to bring any line of the file above 999, where the
    // grouping begins. Blank lines between entries are no fault to the reader, so the refusal
    // still comes from the entry behind them.
    const QByteArray far(12000, '\n');
    const struct {
        const char* what;
        const char* from;
        // A byte array and not a plain pointer like its neighbours, since the text is put together
        // at run time and the table has to own it.
        QByteArray to;
        const char* box;
    } cases[] = {
        {"not well-formed", "<enter>200</enter>", far + "<enter>200</entr>",
         "Line %1 of the file is not well-formed XML, so no design can be read from it."},
        {"nested too deeply", "<enter>200</enter>", far + QByteArray("<a>").repeated(100),
         "Line %1 of the file nests its entries more deeply than a design file does."},
        {"not a whole number", "<enter>200</enter>", far + "<enter>two hundred</enter>",
         "Line %1 holds \"two hundred\" for the waterline's entry, which is not a whole number."},
        {"no value", "<enter>200</enter>", far + "<enter></enter>", "Line %1 holds no value for the waterline's entry."},
        {"beyond any design", "<enter>200</enter>", far + "<enter>1e300</enter>",
         "Line %1 gives the waterline's entry as 1e300, a number beyond any design."},
        {"another entry", "<enter>200</enter>", far + "<bowSpray>200</bowSpray>",
         "Line %1 holds an entry no design file has where the waterline's entry should be."},
        {"after the entry before it", "<enter>200</enter><leave>4950</leave>", far + "<enter>200</enter>",
         "The file lacks the waterline's leave, which belongs after line %1."},
        {"a count", "<totDeckPt>6</totDeckPt>", far + "<totDeckPt>7</totDeckPt>",
         "Line %1 gives the number of deck points as 7, but the file holds only 6."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry stands 12,000 lines below the line it stood on.
        const QByteArray head = good.left(good.indexOf(c.from));
        const int line =
            static_cast<int>(head.count('\r') + head.count('\n') - head.count("\r\n")) + 1 + 12000;
        // The English locale is named outright so that the comma does not depend on the settings
        // of the machine running the test.
        const QString grouped = QLocale(QLocale::English).toString(line);
        // Makes sure the number really is long enough to be grouped; for a line below 1,000 the
        // comparison would hold without showing anything about grouping.
        ASSERT_TRUE(grouped.contains(QLatin1Char(','))) << grouped.toStdString();
        // The replacement is passed on as a pointer and read up to its first zero byte, so a case
        // must not hold one.
        const QString box = refusalOf(write(replaced(good, c.from, c.to.constData())));
        // The number goes in as finished text. Passing the integer to arg would write 12009
        // without its comma.
        EXPECT_EQ(box.toStdString(),
                  (QString::fromUtf8(c.box).arg(grouped) + QStringLiteral(" The file was not opened.")).toStdString());
        EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::File), QStringList()) << box.toStdString();
    }
}

// A file that cannot be read at all, or is far too large to be a design, is
// refused as a file, told in a message and not as a failure of the program.
TEST_F(DesignFileRefusal, AFileThatCannotBeReadIsRefusedInAMessage)
{
    // Stands at a path the designer could choose but is no ordinary file. The check on the next
    // line stops the test if the pipe could not be made, since a path with nothing there would be
    // refused for another reason.
    const NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.exists());
    QByteArray large = tutorFile();
    // Adds as many spaces as the largest size allowed, so the file is over the limit by the length
    // of the design itself, whatever the limit is. Spaces after the last tag leave the XML
    // well-formed, so the size is the one thing wrong with it.
    large.append(QByteArray(DesignFileLayout::maxFileBytes, ' '));
    for (const QString& path : {folder.filePath(QStringLiteral("pipe")), write(large)}) {
        SCOPED_TRACE(path.toStdString());
        // Starts as true so that the check below fails if the opening inside the callback did not
        // run.
        bool opened = true;
        const qsizetype from = dialogs.boxes.size();
        const DesignState before = DesignState::of(core());
        // The opening runs as a callback of the pipe's helper, because opening a pipe to read can
        // wait for another end. The large file takes the same way to keep one loop for both.
        pipe.readDuring([&] { opened = core().openSP(fixtureWrite(), path); });
        EXPECT_FALSE(opened);
        EXPECT_TRUE(DesignState::of(core()) == before);
        // Stops here when the count is wrong, since the lines below read the last box and would
        // otherwise judge one from the previous path, or none.
        ASSERT_EQ(dialogs.boxes.size(), from + 1) << joined(dialogs.boxes.mid(from));
        EXPECT_EQ(dialogs.boxes.last().kind, DialogService::MessageKind::Notice);
        // Only the ending is compared, because the two paths are refused for different reasons and
        // share just this sentence.
        EXPECT_TRUE(dialogs.boxes.last().text.endsWith(QStringLiteral(" The file was not opened.")))
            << dialogs.boxes.last().text.toStdString();
    }
}

// Files made from the program's own file of the tutor design by one change
// each (a line dropped, doubled or moved, a value replaced by words or by a
// number beyond any design): whatever the reader makes of them, it shows no
// failure box, and each refusal keeps the designer's words.
TEST_F(DesignFileRefusal, DamagedFilesAreRefusedInTheDesignersWords)
{
    // The design is opened and saved again so that the damage is done to the layout the program
    // itself writes, not to that of the fixture.
    ASSERT_TRUE(core().openSP(fixtureWrite(), write(tutorFile())));
    const QString saved = folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(core().saveCurrentKayakData(saved));
    const QList<QByteArray> lines = bytesOf(saved).split('\n');
    // The damage works on whole lines, so the file must be spread over many of them. With a few
    // long lines a dropped one would take a whole section along, and the trials would be much
    // alike.
    ASSERT_GT(lines.size(), 60);
    // Words, numbers too large on either side of zero, a number with an exponent and an empty
    // value.
    const QByteArray replacements[] = {"abc", "two hundred", "99999999999", "-99999999999", "1e300", ""};

    LineDamage damage(20261217);
    int refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        QList<QByteArray> changed = lines;
        // The helper picks the damage and calls back when a value is to be replaced, giving the
        // line and the index of the replacement. It returns a description, which the trace shows
        // beside a failure.
        const QString change = damage.damage(changed, std::size(replacements), [&](int at, int replacement) {
            QByteArray& line = changed[at];
            const qsizetype open = line.indexOf('>');
            const qsizetype close = line.indexOf("</");
            const QByteArray value = replacements[replacement];
            // Replaces what stands between the first tag and the closing one, so
            // <enter>200</enter> becomes <enter>abc</enter>. A line with an opening tag alone has
            // no "</", and in a closing tag alone the "</" comes before the ">"; both stay as they
            // are, and such a trial may open without complaint.
            if (open >= 0 && close > open)
                line = line.left(open + 1) + value + line.mid(close);
            return QString::fromLatin1(value);
        });
        SCOPED_TRACE(change.toStdString());
        const qsizetype from = dialogs.boxes.size();
        const QString path = write(changed.join('\n'));
        // The outcome is not fixed in advance: some damage still leaves a file that can be read.
        // The two branches below therefore hold different rules for an opened and a refused file.
        const bool opened =
            readThroughDoor(*app.Vorn, [&](const DesignWrite& w) { return core().openSP(w, path); });
        const QList<DialogService::Message> shown = dialogs.boxes.mid(from);
        EXPECT_EQ(dialogs.failures(from), QStringList());
        // An opening tells once: one box at most, in the designer's words.
        if (opened) {
            EXPECT_LE(shown.size(), 1) << joined(shown);
            for (const DialogService::Message& box : shown) {
                // An opened file may still bring a notice, and it is held to the wording rules
                // when it speaks of measures. Other notices pass unchecked.
                if (RefusalWording::speaksOfMeasures(box.text))
                    EXPECT_EQ(RefusalWording::faults(box.text, RefusalWording::Of::Notice), QStringList())
                    << box.text.toStdString();
            }
            continue;
        }
        ++refused;
        // A refusal needs exactly one box, and the line after reads it, so a wrong count ends the
        // test.
        ASSERT_EQ(shown.size(), 1) << joined(shown);
        EXPECT_EQ(RefusalWording::faults(shown[0].text, RefusalWording::Of::File), QStringList())
            << shown[0].text.toStdString();
    }
    // Guards the test against proving nothing. If the damage stopped reaching the file, or the
    // reader took whatever it was given, the loop could pass with hardly any refusals.
    EXPECT_GT(refused, 100);
}

// A file whose hull has a line the cross section cannot draw is refused
// naming the line and the station, as the cross-section window shows them,
// so the designer knows what to change.
TEST_F(DesignFileRefusal, AHullThatCannotBeComputedWholeNamesTheLine)
{
    // A stored design is used because the fault lies in how its values work together: the file is
    // read, and the refusal comes from computing the hull.
    const QString path = QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS))
                             .filePath(QStringLiteral("length-40cm-bezier-side-beyond-drawing.xml"));
    const qsizetype from = dialogs.boxes.size();
    const DesignState before = DesignState::of(core());
    EXPECT_FALSE(readThroughDoor(*app.Vorn, [&](const DesignWrite& w) { return core().openSP(w, path); }));
    // The hull is found wanting after the values have been read, so this checks that the design
    // held before is still whole at that late point too.
    EXPECT_TRUE(DesignState::of(core()) == before);
    const QList<DialogService::Message> shown = dialogs.boxes.mid(from);
    ASSERT_EQ(shown.size(), 1) << joined(shown);
    EXPECT_EQ(shown[0].kind, DialogService::MessageKind::Notice);
    const QString& told = shown[0].text;
    // The whole text is compared, as the designer needs both the name of the line and the station.
    // The station is told in centimetres, while the file holds millimetres.
    EXPECT_EQ(told.toStdString(),
              "The design's hull cannot be computed whole: the cross section's Bezier side cannot be drawn through "
              "the values the design holds at station 6 cm. The file was not opened.");
    EXPECT_EQ(RefusalWording::faults(told, RefusalWording::Of::File), QStringList()) << told.toStdString();
}

}  // namespace
