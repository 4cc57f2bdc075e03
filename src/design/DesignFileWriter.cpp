/*
 * Turns a design into a plain DesignFileContent and renders that as an indented XML document.
 * Gathering reads the core and its tweak curves; rendering reads only the gathered content and the
 * clock, so the "now" copy, the "start" copy and content from elsewhere go through one writer. A
 * save settles the design, tells of counts out of step, gathers, builds the bytes in memory and
 * then hands them over to replace the file. Failures leave write as a text, contentToSave as an
 * exception, and saveCurrentKayakData as a report with false.
 */
#include "design/DesignFileWriter.h"

#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/NumberFormat.h"
#include "design/WriteReadCore.h"
#include "design/DesignDoor.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileLayout.h"

#include <QDateTime>
#include <QXmlStreamWriter>

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;

const QString className = QStringLiteral("WriteReadCore");
const QString methodName = QStringLiteral("saveCurrentKayakData");

// What a save writes of the design with these deck points: every count of
// points is the number of points that exist. Tells nothing and changes
// nothing.
DesignFileContent plainContent(const WriteReadCore& core, const TwoIntArray& deck, const TwkRckBez& rocker,
                               const TwkSmWthBez& seamWidth)
{
    DesignFileContent content;
    // Text row 0 is the name and row 1 the note; startContent reads the same two positions.
    content.name = core.coreNow_Str.get2(0);
    content.note = core.coreNow_Str.get2(1);
    // UBound is the last index, not the count, hence the inclusive test: a bound of 2 gives points
    // 0, 1 and 2, and a bound of -1 gives none.
    for (int k = 0; k <= deck.UBound(); ++k)
        content.deck.append(QPoint(deck.get1(k), deck.get2(k)));
    const Int2Array& rock = rocker.rockPoints();
    for (int k = 0; k <= rock.uBound(); ++k)
        content.rocker.append(QPoint(rock.get1(k), rock.get2(k)));
    const Int2Array& width = seamWidth.seamWidthPoints();
    for (int k = 0; k <= width.uBound(); ++k)
        content.seamWidth.append(QPoint(width.get1(k), width.get2(k)));
    for (int i = 0; i <= WriteReadCore::iLastParameter; ++i)
        content.values[static_cast<size_t>(i)] = core.coreNow_Int.get2(i);
    // The loop above has just copied the stored counts, so these assignments must come after it.
    // If the store says 7 and five deck points exist, the file gets 5.
    content.values[WriteReadCore::iTotDeckPoint] = static_cast<int>(content.deck.size());
    // Rows 51 and 53 are the ones rockerPoints and seamWidthPoints write as totRckPt and
    // totSeamWthPt, so the row numbers there and here must stay the same.
    content.values[51] = static_cast<int>(content.rocker.size());
    content.values[53] = static_cast<int>(content.seamWidth.size());
    return content;
}

// A count out of step with its points is a fault of the program: told, and
// the file counts the points it holds.
void tellCountsOutOfStep(const WriteReadCore& core, const TwkRckBez& rocker, const TwkSmWthBez& seamWidth)
{
    // A stored count of 5 agrees with a last index of 4. A mismatch is only shown; the save goes
    // on.
    if (core.coreNow_Int.get2(WriteReadCore::iTotDeckPoint) != core.coreNowDeck.UBound() + 1)
        FailureReporter::show(QStringLiteral("METHOD: saveCurrentKayakData -- A disconnect has developed between the "
                                             "CJ_TOTAL_DECK_POINT and the actual number of deck points stored"));
    if (rocker.rockPointCount() != rocker.rockPoints().uBound() + 1)
        FailureReporter::show(QStringLiteral("Logical error rock points - CLASS: WriteReadCore * METHOD: "
                                             "saveCurrentKayakData"));
    if (seamWidth.seamWidthPointCount() != seamWidth.seamWidthPoints().uBound() + 1)
        FailureReporter::show(QStringLiteral("Logical error seam width points - CLASS: WriteReadCore * METHOD: "
                                             "saveCurrentKayakData"));
}

// Makes one document per object: the bytes are never cleared, so a second build would append to
// the first. The content is held by reference and must outlive the builder.
class DocumentBuilder {
public:
    explicit DocumentBuilder(const DesignFileContent& content) : content(content), xml(&bytes)
    {
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(2);
    }

    QByteArray build()
    {
        // One moment serves both the heading comment and daysSince2010, so a save that runs across
        // midnight cannot carry two different days.
        const QDateTime now = QDateTime::currentDateTime();
        xml.writeStartDocument();
        xml.writeComment(DesignFileLayout::headerComment());
        xml.writeStartElement(QStringLiteral("kayak"));
        xml.writeComment(DesignFileLayout::designComment(GeneralMethods::sNowMoDyYr(now),
                                                         GeneralMethods::rsAlphaDateTime(6, now),
                                                         GeneralMethods::sAlphaTime(now)));
        for (const Section section : DesignFileLayout::sectionOrder()) {
            xml.writeStartElement(DesignFileLayout::sectionName(section));
            fill(section, now);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // The writer remembers a failed write, so one test at the end covers the whole document.
        // Throwing here means no bytes reach the file replacement.
        if (xml.hasError())
            throw CheckedFailure("The design could not be put into XML form");
        return bytes;
    }

private:
    void fill(Section section, const QDateTime& now)
    {
        switch (section) {
        case Section::WhenSaved:
            // Always the version written here, and the day of this save.
            number(QStringLiteral("fileVersion"), 1);
            number(QStringLiteral("daysSince2010"), GeneralMethods::riDaysSince2010(now));
            break;
        case Section::Description:
            text(QStringLiteral("name"), content.name);
            text(QStringLiteral("designNote"), content.note);
            break;
        case Section::DeckPoint:
            deckPoints();
            break;
        case Section::RockPoint:
            rockerPoints();
            break;
        // This section and those for WtrPoint and CrvArPoint write two store rows and no points.
        // Their totals come from the store as they are, not from a counted list.
        case Section::SeamHtPoint:
            storeRow(QStringLiteral("totSeamHtPt"), 52);
            storeRow(QStringLiteral("twkSmHtInUse"), 57);
            break;
        case Section::SeamWthPoint:
            seamWidthPoints();
            break;
        case Section::WtrPoint:
            storeRow(QStringLiteral("totWtrPt"), 54);
            storeRow(QStringLiteral("twkWtrInUse"), 59);
            break;
        case Section::CrvArPoint:
            storeRow(QStringLiteral("totCrvArPt"), 55);
            storeRow(QStringLiteral("twkCrvArInUse"), 60);
            break;
        // Sections without a case of their own follow the layout's element table. A new section
        // that carries points needs its own case, or it would land here and its points would not
        // be written.
        default:
            for (const auto& element : DesignFileLayout::fixedChildren(section, Layout::Version1))
                fixed(element);
            break;
        }
    }

    void fixed(const DesignFileLayout::Element& element)
    {
        // A row of 0 or more marks a leaf holding that store row; a negative row marks a group,
        // whose children are written inside it to whatever depth the table has.
        if (element.row >= 0) {
            storeRow(element.name, element.row);
            return;
        }
        xml.writeStartElement(element.name);
        for (const auto& child : element.children)
            fixed(child);
        xml.writeEndElement();
    }

    void deckPoints()
    {
        storeRow(QStringLiteral("totDeckPt"), WriteReadCore::iTotDeckPoint);
        for (const QPoint& p : content.deck) {
            // Points lie flat, with no element around each pair: two points give deckLoc, deckHt,
            // deckLoc, deckHt. Only the order ties a height to its location.
            number(QStringLiteral("deckLoc"), p.x());
            number(QStringLiteral("deckHt"), p.y());
        }
    }

    void rockerPoints()
    {
        storeRow(QStringLiteral("totRckPt"), 51);
        storeRow(QStringLiteral("twkRockInUse"), 56);
        for (const QPoint& p : content.rocker) {
            number(QStringLiteral("twkRockLoc"), p.x());
            // Heights below the waterline keep their minus sign.
            number(QStringLiteral("twkRockHt"), p.y(), QStringLiteral("-#"));
        }
    }

    void seamWidthPoints()
    {
        storeRow(QStringLiteral("totSeamWthPt"), 53);
        storeRow(QStringLiteral("twkSmWthInUse"), 58);
        for (const QPoint& p : content.seamWidth) {
            number(QStringLiteral("twkSeamWthLoc"), p.x());
            number(QStringLiteral("twkSeamWth"), p.y());
        }
    }

    void storeRow(const QString& name, int row)
    {
        // The row is not checked here. A negative one would become a huge index through the cast,
        // which is why fixed tests the sign first.
        number(name, content.values[static_cast<size_t>(row)]);
    }

    void number(const QString& name, int value, const QString& pattern = QStringLiteral("#"))
    {
        xml.writeTextElement(name, NumberFormat::format(value, pattern));
    }

    // A text leaf, unchanged: carriage returns travel as character references
    // (a reader turns a bare one into a line feed); characters that XML
    // cannot hold at all are left out.
    void text(const QString& name, const QString& value)
    {
        xml.writeStartElement(name);
        QString run;
        // Going by whole code points keeps a character outside the basic plane in one piece; as
        // UTF-16 it would be judged as two surrogate halves.
        for (const char32_t c : value.toUcs4()) {
            // The run gathered so far must go out before the reference to keep the order: "a",
            // carriage return, "b" becomes a&#13;b. The reference has its own call because
            // writeCharacters would escape its ampersand.
            if (c == 0xD) {
                xml.writeCharacters(run);
                run.clear();
                xml.writeEntityReference(QStringLiteral("#13"));
            } else if (GeneralMethods::isXmlCharacter(c)) {
                run += QString::fromUcs4(&c, 1);
            }
        }
        // What follows the last carriage return, or the whole text when there is none, is still
        // waiting in the run.
        if (!run.isEmpty())
            xml.writeCharacters(run);
        xml.writeEndElement();
    }

    const DesignFileContent& content;
    // Must stay declared before xml: members are constructed in declaration order, and the writer
    // is given the address of this array.
    QByteArray bytes;
    QXmlStreamWriter xml;
};

}  // namespace

QString DesignFileWriter::write(const DesignFileContent& content, const QString& fileName)
{
    try {
        // The document is built as an argument, so a failure in building it throws before
        // replaceWhole is entered.
        const QString failure = CheckedFileWrite::replaceWhole(fileName, DocumentBuilder(content).build());
        return failure.isEmpty() ? QString() : QStringLiteral("The file could not be written: ") + failure;
    } catch (const std::exception& failure) {
        return QString::fromStdString(failure.what());
    }
}

// Gathers the same content as saveCurrentKayakData, but neither settles the design nor tells of
// counts out of step. DesignGate::judge calls it on a scratch design to test what a save would
// write.
DesignFileContent DesignFileWriter::contentToSave(const WriteReadCore& core)
{
    const TwkRckBez* rocker = core.rockerCurve();
    const TwkSmWthBez* seamWidth = core.seamWidthCurve();
    if (!rocker || !seamWidth)
        throw CheckedFailure("The design has no tweak curves");
    return plainContent(core, core.coreNowDeck, *rocker, *seamWidth);
}

DesignFileContent DesignFileWriter::startContent(const WriteReadCore& core)
{
    // Works on the parts of the copy, not on the live curves, so it needs no test for missing
    // ones. Points must be left out before the lists are filled, because the counts at the end are
    // taken from the lists.
    WriteReadCore::CopyParts start = core.startCopy();
    // The design as it opened: points the reader left out are not in it.
    WriteReadCore::leavePointsOutAsTheReaderDid(start);
    DesignFileContent content;
    content.name = start.texts.value(0);
    content.note = start.texts.value(1);
    for (int k = 0; k <= start.deck.UBound(); ++k)
        content.deck.append(QPoint(start.deck.get1(k), start.deck.get2(k)));
    const auto points = [](const Int2Array& rows) {
        QList<QPoint> list;
        for (int k = 0; k <= rows.uBound(); ++k)
            list.append(QPoint(rows.get1(k), rows.get2(k)));
        return list;
    };
    content.rocker = points(start.rocker.points);
    content.seamWidth = points(start.seamWidth.points);
    for (int i = 0; i <= WriteReadCore::iLastParameter; ++i)
        content.values[static_cast<size_t>(i)] = start.values.value(i);
    // As in plainContent, the counted sizes replace the stored counts and so must follow the loop.
    content.values[WriteReadCore::iTotDeckPoint] = static_cast<int>(content.deck.size());
    content.values[WriteReadCore::iTotRockPoint] = static_cast<int>(content.rocker.size());
    content.values[WriteReadCore::iTotSmWthPoint] = static_cast<int>(content.seamWidth.size());
    return content;
}

bool DesignFileWriter::saveCurrentKayakData(const WriteReadCore& core, const QString& fileName)
{
    // Every path that writes the open design has settled it; this is the
    // last door before the file.
    DesignDoor::settle();
    // Settling stands outside this block, so an exception from it would reach the caller instead
    // of becoming a report and false.
    try {
        const TwkRckBez* rocker = core.rockerCurve();
        const TwkSmWthBez* seamWidth = core.seamWidthCurve();
        if (!rocker || !seamWidth)
            throw CheckedFailure("The design has no tweak curves");
        tellCountsOutOfStep(core, *rocker, *seamWidth);
        const QString failure = write(plainContent(core, core.coreNowDeck, *rocker, *seamWidth), fileName);
        // Throwing the text that write returned brings a failed write and missing tweak curves to
        // the same single report below.
        if (!failure.isEmpty())
            throw CheckedFailure(failure.toStdString());
        return true;
    } catch (const std::exception& failure) {
        FailureReporter::report(FailureReporter::classMethodText(className, methodName) + QStringLiteral("\n")
                                + QString::fromStdString(failure.what()));
        return false;
    }
}
