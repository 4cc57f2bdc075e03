/*
 * Writes the current design as a version-1 XML file. saveCurrentKayakData fetches the two tweak
 * curves, lets a DocumentBuilder put the whole document together in memory, and only then replaces
 * the file. Most values come from the core's store rows, while the rocker and seam width points
 * come from the curves themselves. Building also sets the store's point counts to the numbers of
 * points written, so a save can change the core. Failures end in a report and a false result.
 */
#include "persistence/DesignFileWriter.h"

#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/NumberFormat.h"
#include "core/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileLayout.h"

#include <QDateTime>
#include <QXmlStreamWriter>

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;

// The names a failure report puts above its message.
const QString className = QStringLiteral("WriteReadCore");
const QString methodName = QStringLiteral("saveCurrentKayakData");

// The characters XML 1.0 permits. Most control characters, the surrogate range and the code points
// 0xFFFE and 0xFFFF fall outside; a vertical tab (0xB), for example, is dropped from a note.
bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Serves one document: build appends to the same byte array, so a second call would add a second
// document behind the first. It keeps references only, so the core and both curves must outlive
// it.
class DocumentBuilder {
public:
    DocumentBuilder(WriteReadCore& core, TwkRckBez& rocker, TwkSmWthBez& seamWidth)
        : core(core), rocker(rocker), seamWidth(seamWidth), xml(&bytes)
    {
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(2);
    }

    QByteArray build()
    {
        // The time is taken once and shared by the design comment and the save day, so the two
        // cannot disagree when a save runs over midnight.
        const QDateTime now = QDateTime::currentDateTime();
        xml.writeStartDocument();
        xml.writeComment(DesignFileLayout::headerComment());
        xml.writeStartElement(QStringLiteral("kayak"));
        // This comment must stay the first thing inside the root. A reader counts it as child 0,
        // so the first section is child 1; without it every section would sit one place too early.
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
        if (xml.hasError())
            throw CheckedFailure("The design could not be put into XML form");
        return bytes;
    }

private:
    void fill(Section section, const QDateTime& now)
    {
        // The sections named here need more than fixed rows. The default takes the seven from the
        // fundamental section to the constraints, whose trees come from DesignFileLayout.
        switch (section) {
        case Section::WhenSaved:
            // Always the version written here, and the day of this save.
            number(QStringLiteral("fileVersion"), 1);
            number(QStringLiteral("daysSince2010"), GeneralMethods::riDaysSince2010(now));
            break;
        case Section::Description:
            text(QStringLiteral("name"), core.coreNow_Str.get2(0));
            text(QStringLiteral("designNote"), core.coreNow_Str.get2(1));
            break;
        case Section::DeckPoint:
            deckPoints();
            break;
        case Section::RockPoint:
            rockerPoints();
            break;
        case Section::SeamHtPoint:
            // Only the count and the switch are written for this section, both as the store holds
            // them; the waterline and curve of areas sections below do the same.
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
        default:
            for (const auto& element : DesignFileLayout::fixedChildren(section, Layout::Version1))
                fixed(element);
            break;
        }
    }

    void fixed(const DesignFileLayout::Element& element)
    {
        // A leaf writes its store row and ends the recursion; a group opens an element around its
        // children and closes it after the last one.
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
        TwoIntArray& deck = core.coreNowDeck;
        // UBound is the last index, so 4 means five points.
        const int rows = deck.UBound() + 1;
        // A wrong count does not stop the save. If the store says 6 and five points exist, the
        // user is told, the store is set to 5, and the count written next agrees with the points
        // that follow.
        if (core.coreNow_Int.get2(WriteReadCore::iTotDeckPoint) != rows) {
            FailureReporter::show(QStringLiteral("METHOD: saveCurrentKayakData -- A disconnect has developed between the "
                                                 "CJ_TOTAL_DECK_POINT and the actual number of deck points stored"));
            core.coreNow_Int.set2(WriteReadCore::iTotDeckPoint, rows);
        }
        storeRow(QStringLiteral("totDeckPt"), WriteReadCore::iTotDeckPoint);
        for (int k = 0; k < rows; ++k) {
            number(QStringLiteral("deckLoc"), deck.get1(k));
            number(QStringLiteral("deckHt"), deck.get2(k));
        }
    }

    void rockerPoints()
    {
        // The points are taken from the curve, and the store receives only their number.
        const Int2Array& points = rocker.bezXY_Rock;
        const int rows = points.uBound() + 1;
        // Only the points that exist are written, and the count says so.
        if (rocker.numTwkRockBez != rows)
            FailureReporter::show(QStringLiteral("Logical error rock points - CLASS: WriteReadCore * METHOD: "
                                                 "saveCurrentKayakData"));
        // Has to come before row 51 is written below, or the file would carry the old count. The
        // curve's own counter is compared but left alone.
        core.coreNow_Int.set2(51, rows);
        storeRow(QStringLiteral("totRckPt"), 51);
        storeRow(QStringLiteral("twkRockInUse"), 56);
        for (int k = 0; k < rows; ++k) {
            number(QStringLiteral("twkRockLoc"), points.get1(k));
            // Heights below the waterline keep their minus sign.
            number(QStringLiteral("twkRockHt"), points.get2(k), QStringLiteral("-#"));
        }
    }

    void seamWidthPoints()
    {
        const Int2Array& points = seamWidth.bezXY_SmWth;
        const int rows = points.uBound() + 1;
        // As with the rocker, the count is set from the curve's points before it is written,
        // whether or not the curve's own counter agrees.
        core.coreNow_Int.set2(53, rows);
        storeRow(QStringLiteral("totSeamWthPt"), 53);
        storeRow(QStringLiteral("twkSmWthInUse"), 58);
        if (seamWidth.numTwkSmWthBez != rows)
            FailureReporter::show(QStringLiteral("Logical error seam width points - CLASS: WriteReadCore * METHOD: "
                                                 "saveCurrentKayakData"));
        for (int k = 0; k < rows; ++k) {
            number(QStringLiteral("twkSeamWthLoc"), points.get1(k));
            number(QStringLiteral("twkSeamWth"), points.get2(k));
        }
    }

    void storeRow(const QString& name, int row)
    {
        number(name, core.coreNow_Int.get2(row));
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
        // Goes through whole code points and not through UTF-16 units, so a character above 0xFFFF
        // is tested and copied as one.
        for (const char32_t c : value.toUcs4()) {
            if (c == 0xD) {
                // The text gathered so far must go out before the reference to keep the order:
                // "a", carriage return, "b" is written as a, the reference, then b.
                xml.writeCharacters(run);
                run.clear();
                xml.writeEntityReference(QStringLiteral("#13"));
            } else if (allowedInXml(c)) {
                run += QString::fromUcs4(&c, 1);
            }
        }
        // Writes what follows the last carriage return. An empty value leaves an element without
        // content, so the entry still holds its place.
        if (!run.isEmpty())
            xml.writeCharacters(run);
        xml.writeEndElement();
    }

    WriteReadCore& core;
    TwkRckBez& rocker;
    TwkSmWthBez& seamWidth;
    // Must stay declared ahead of xml: members are initialised in the order of declaration, and
    // the writer is given the address of this array.
    QByteArray bytes;
    QXmlStreamWriter xml;
};

}  // namespace

bool DesignFileWriter::saveCurrentKayakData(WriteReadCore& core, const QString& fileName)
{
    try {
        TwkRckBez* rocker = core.rockerCurve();
        TwkSmWthBez* seamWidth = core.seamWidthCurve();
        // Checked before the pointers are dereferenced for the builder; a missing curve ends the
        // save with nothing written.
        if (!rocker || !seamWidth)
            throw CheckedFailure("The design has no tweak curves");
        DocumentBuilder builder(core, *rocker, *seamWidth);
        // The document is complete before replaceWhole is called, so an exception while building
        // leaves the existing file as it was. An empty return text means the write succeeded.
        const QString failure = CheckedFileWrite::replaceWhole(fileName, builder.build());
        if (!failure.isEmpty())
            throw CheckedFailure(("The file could not be written: " + failure).toStdString());
        return true;
    } catch (const std::exception& failure) {
        // Exceptions derived from std::exception end here, so the caller learns of them only
        // through the false result and the report. The text travels as UTF-8 in both directions,
        // which keeps special letters in a failure message.
        FailureReporter::report(FailureReporter::classMethodText(className, methodName) + QStringLiteral("\n")
                                + QString::fromStdString(failure.what()));
        return false;
    }
}
