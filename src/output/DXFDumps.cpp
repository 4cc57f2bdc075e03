/*
 * Writes the working arrays of a DXF object as tab-separated text files into the debug folder. A
 * dump builds its file name from a time stamp and a short label, collects all its lines in memory
 * and only then hands them to writeLines, so a failure while reading values leaves no partial
 * file. Standard exceptions are caught in the methods that build the lines and become a
 * FailureReporter message, so one failed dump does not stop those called after it. The lists must
 * be filled beforehand, since the dumps read them as they stand.
 */
#include "output/DXF.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DesignClock.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "output/DxfText.h"
#include "persistence/FreeFileName.h"

#include <QDir>
#include <QStringList>

namespace {

constexpr int N = DXF::TOTAL_VERTEX_NUMBER;
const QString tab = QStringLiteral("\t");

// The clock is read anew on each call. Dumps made while the stamp text is still the same are kept
// apart by their labels alone.
QString stamp()
{
    return GeneralMethods::rsAlphaDateTime(4, DesignClock::now());
}

QString real(double v)
{
    return DxfText::number(v);
}

// A dump takes a fresh name and never replaces an earlier file.
void writeLines(const QString& fileName, const QStringList& lines)
{
    const QString path = QDir(AppFolders::debugFolder()).filePath(fileName);
    // Two dumps with the same stamp and label end here: the second throws, and the method that
    // called reports it.
    if (FreeFileName::isTaken(path))
        throw CheckedFailure("the dump file exists already");
    // An empty result means success; any other text is the reason and becomes the exception's
    // message. The added line end closes the last line, which join leaves open.
    const QString failure = CheckedFileWrite::replaceWhole(path, (lines.join(u'\n') + u'\n').toUtf8());
    if (!failure.isEmpty())
        throw CheckedFailure(failure.toStdString());
}

// Lays out a plain list as file name, full name, column titles and one row per value. An empty
// list gives just the three heading lines. The values 7 and 9 become the rows 0, 7 and 1, 9, split
// by tabs.
template <typename Values>
QStringList singleArray(const QString& fileName, const QString& name, const Values& values)
{
    QStringList lines{fileName, name, QStringLiteral("Index") + tab + QStringLiteral("Value")};
    for (int i = 0; i < values.size(); ++i) {
        // Integers are written as whole numbers and other values go through real. The choice is
        // made at compile time for the list type.
        if constexpr (std::is_same_v<Values, QList<int>>)
            lines << QString::number(i) + tab + QString::number(values.at(i));
        else
            lines << QString::number(i) + tab + real(values.at(i));
    }
    return lines;
}

}  // namespace

void DXF::DiskArrayDouble(const QList<double>& values, const QString& name)
{
    try {
        // Only ten characters of the name reach the file name, while the file's second line keeps
        // it whole. Names dumped under one stamp must therefore differ within their first ten
        // characters; "PreWater X" just fits.
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + name.left(10) + QStringLiteral("_Dbl"), 35);
        writeLines(fileName, singleArray(fileName, name, values));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:ArrayDoubleToDisk"));
    }
}

void DXF::DiskArrayInteger(const QList<int>& values, const QString& name)
{
    try {
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + name.left(10) + QStringLiteral("_Int"), 35);
        writeLines(fileName, singleArray(fileName, name, values));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:DiskArrayInteger"));
    }
}

void DXF::DiskArrayTwoReal(const std::vector<Dou2Array>& lists, const QString& name)
{
    try {
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + name.left(10) + QStringLiteral("_D2A"), 35);
        // front() below needs at least one list, so an empty vector is reported as a failure,
        // whereas an empty plain list still gives a file.
        if (lists.empty())
            throw CheckedFailure("no lists");
        // The first list sets the number of columns for all rows, so the lists are expected to
        // share one upper bound.
        const int n = lists.front().uBound();
        QString title = QStringLiteral("Index") + tab;
        // Each pair starts and ends with a tab, which leaves an empty column before it. An upper
        // bound of 1 gives Index, blank, Value0 One, Value0 Two, blank, Value1 One, Value1 Two;
        // the rows below use the same tabs to stay aligned.
        for (int k = 0; k <= n; ++k)
            title += tab + QStringLiteral("Value%1 One").arg(k) + tab + QStringLiteral("Value%1 Two").arg(k) + tab;
        QStringList lines{fileName, name, title};
        for (std::size_t i = 0; i < lists.size(); ++i) {
            QString row = QString::number(i) + tab;
            for (int k = 0; k <= n; ++k)
                row += tab + real(lists[i].get1(k)) + tab + real(lists[i].get2(k)) + tab;
            lines << row;
        }
        writeLines(fileName, lines);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:ArrayTwoRealToDisk"));
    }
}

// Row r of the deck, keel and seam files belongs to entry r of ActPreZmm, because
// DimensionActPreArrays gives these lists one length. The water list is shorter and has its own
// numbering.
void DXF::DiskPreArrays()
{
    DiskArrayDouble(PreDkY, QStringLiteral("PreDeck Y"));
    DiskArrayDouble(PreKlY, QStringLiteral("PreKeel Y"));
    DiskArrayDouble(PreSmX, QStringLiteral("PreSeam X"));
    DiskArrayDouble(PreSmY, QStringLiteral("PreSeam Y"));
    DiskArrayDouble(PreWaX, QStringLiteral("PreWater X"));
}

void DXF::DiskActArrays()
{
    DiskArrayDouble(ActDkY, QStringLiteral("ActDeck Y"));
    DiskArrayDouble(ActKlY, QStringLiteral("ActKeel Y"));
    DiskArrayDouble(ActSmX, QStringLiteral("ActSeam X"));
    DiskArrayDouble(ActSmY, QStringLiteral("ActSeam Y"));
    // Row r here belongs to sample r + OffsetActPreWa, as newSideList reads it: with an offset of
    // 3, row 0 is the fourth sample position.
    DiskArrayDouble(ActWaX, QStringLiteral("ActWater X"));
}

void DXF::DiskDK_SD_UW()
{
    DiskArrayTwoReal(DK, QStringLiteral("Deck"));
    DiskArrayTwoReal(SD, QStringLiteral("Side"));
    // With no underwater bulkheads this call reports a failure and writes no file; the BZ dump
    // after it still runs.
    DiskArrayTwoReal(UW, QStringLiteral("UnderWater"));
    DiskArrayInteger(BZ, QStringLiteral("BZ"));
}

void DXF::DiskActPreZmm()
{
    DiskArrayInteger(ActPreZmm, QStringLiteral("ActPreZmm"));
}

void DXF::DiskBZ()
{
    DiskArrayInteger(BZ, QStringLiteral("BZ"));
}

// The vertex lists are emptied by FreeXSMemory, so a dump made after that holds headings only.
void DXF::DiskVertexDK()
{
    DiskArrayInteger(VertexDK, QStringLiteral("VertexDK"));
}

void DXF::DiskVertexSD()
{
    DiskArrayInteger(VertexSD, QStringLiteral("VertexSD"));
}

void DXF::DiskVertexUW()
{
    DiskArrayInteger(VertexUW, QStringLiteral("VertexUW"));
}

void DXF::DiskActDK_Y()
{
    try {
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + QStringLiteral("_ActDK_Y"), 31);
        QString title = QStringLiteral("Bulkhead#") + tab;
        for (int k = 0; k < N; ++k)
            title += tab + QString::number(k);
        QStringList lines{fileName,
                          QStringLiteral("The Y values at the granularity controlled by TOTAL_VERTEX_NUMBER of the "
                                         "deck at each bulkhead"),
                          QStringLiteral("Each bulkhead is represented by a different line in a spreadsheet"),
                          QStringLiteral("self.TotBulk: ") + QString::number(TotBulk),
                          QStringLiteral("self.TotalVertexNum: ") + QString::number(N), QString(), title};
        // One row per bulkhead and one column per vertex number. The tab after the bulkhead number
        // and the one before each value leave the same empty column as in the title.
        for (int i = 0; i < TotBulk; ++i) {
            QString row = QString::number(i) + tab;
            for (int j = 0; j < N; ++j)
                row += tab + real(GetActDK_Y(i, j));
            lines << row;
        }
        writeLines(fileName, lines);
        // The reporter also carries the success message. It stands after writeLines so that it
        // appears only once the file is written.
        FailureReporter::show(QStringLiteral("DeckArrays to disk: ActDK_Y"));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:DiskActDK_Y"));
    }
}

void DXF::DiskActSD_Y()
{
    try {
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + QStringLiteral("_ActSD_Y"), 31);
        QString title = QStringLiteral("Bulkhead#") + tab + QStringLiteral("Seam Line") + tab +
                        QStringLiteral("Water Line/Keel Line") + tab;
        for (int k = 0; k < N; ++k)
            title += tab + QString::number(k);
        QStringList lines{fileName,
                          QStringLiteral("The Y values at the granularity controlled by TOTAL_VERTEX_NUMBER of the "
                                         "side at each bulkhead"),
                          QStringLiteral("Each bulkhead is represented by a different line in a spreadsheet"),
                          QStringLiteral("self.TotBulk: ") + QString::number(TotBulk),
                          QStringLiteral("self.TotalVertexNum: ") + QString::number(N), QString(), title};
        for (int i = 0; i < TotBulk; ++i) {
            const Dou2Array& side = GetSD(i);
            // The first point of a side list is the seam and the last its lower end. That last
            // height is 0 for bulkheads strictly between zEnter and zLeave and the keel height
            // elsewhere, hence the double column title. GetSD needs the lists made by
            // PrepareDK_SD_UW.
            QString row = QString::number(i) + tab + real(side.get2(0)) + tab + real(side.get2(side.uBound())) + tab;
            for (int j = 0; j < N; ++j)
                row += tab + real(GetActSD_Y(i, j));
            lines << row;
        }
        writeLines(fileName, lines);
        FailureReporter::show(QStringLiteral("SideArrays to disk: ActSD_Y"));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:DiskActSD_Y"));
    }
}

void DXF::DiskActUW_Y()
{
    try {
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + QStringLiteral("_ActUW_Y"), 31);
        QString title = QStringLiteral("Bulkhead#") + tab + QStringLiteral("Keel Line") + tab;
        for (int k = 0; k < N; ++k)
            title += tab + QString::number(k);
        QStringList lines{fileName,
                          QStringLiteral("The Y values at the granularity controlled by TOTAL_VERTEX_NUMBER of the "
                                         "underwater of the underwater bulkhead"),
                          QStringLiteral("Each underwater bulkhead is represented by a different line in a spreadsheet"),
                          QStringLiteral("self.TotBulk: ") + QString::number(TotBulk) + QStringLiteral("      self.TotUW: ") +
                              QString::number(TotUW),
                          QStringLiteral("self.TotalVertexNum: ") + QString::number(N), QString(), title};
        // i is the bulkhead's number in the whole hull, so rows can be matched with the deck and
        // side dumps, while the underwater lists count from 0. With OffsetUW 3, bulkhead 5 reads
        // list 2 and the values from 2 * N on.
        for (int i = OffsetUW; i < OffsetUW + TotUW; ++i) {
            const Dou2Array& bottom = GetUW(i - OffsetUW);
            QString row = QString::number(i) + tab + real(bottom.get2(bottom.uBound())) + tab;
            for (int j = 0; j < N; ++j)
                row += tab + real(XSActUW.at(static_cast<qsizetype>(i - OffsetUW) * N + j));
            lines << row;
        }
        writeLines(fileName, lines);
        FailureReporter::show(QStringLiteral("UnderwaterArrays to disk: DiskActUW_Y"));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:DiskActUW_Y"));
    }
}

void DXF::DiskDK1SD2UW3(int part)
{
    try {
        // The pointer stays null for a part other than 1 to 3. The file then gets a single X and Y
        // pair, with the position of bulkhead 0 and no point values.
        const std::vector<Dou2Array>* lists = nullptr;
        QString partName;
        if (part == 1) {
            lists = &DK;
            partName = QStringLiteral("Deck");
        } else if (part == 2) {
            lists = &SD;
            partName = QStringLiteral("Side");
        } else if (part == 3) {
            lists = &UW;
            partName = QStringLiteral("Underwater");
        }
        if (lists && lists->empty())
            throw CheckedFailure("no lists of the kind");
        const int c = lists ? static_cast<int>(lists->size()) - 1 : 0;
        const int m = lists ? lists->front().uBound() : 0;
        // Underwater list 0 belongs to bulkhead OffsetUW, so its position must be looked up with
        // this shift; deck and side lists share the numbering of BZ.
        const int offset = part == 3 ? OffsetUW : 0;
        const QString fileName = GeneralMethods::rsCorrectFileName(stamp() + partName.left(10), 31);
        QString header = tab + QStringLiteral("Index") + tab + QStringLiteral("Z position") + tab;
        for (int k = 0; k <= m; ++k)
            header += tab + QStringLiteral("Index ") + QString::number(k);
        QStringList lines{fileName, partName, header};
        for (int l = 0; l <= c; ++l) {
            QString xLine = QStringLiteral("X") + tab + QString::number(l) + tab + QString::number(GetBZ(l + offset)) + tab;
            // The extra tabs stand in for the index and position cells, which only the X line
            // fills, so both lines keep their values in the same columns.
            QString yLine = QStringLiteral("Y") + tab + tab + tab;
            if (lists) {
                for (int k = 0; k <= m; ++k) {
                    xLine += tab + real(lists->at(l).get1(k));
                    yLine += tab + real(lists->at(l).get2(k));
                }
            }
            lines << xLine << yLine + u'\r';
        }
        writeLines(fileName, lines);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:DXF:ArrayTwoRealToDisk"));
    }
}

void DXF::DEBUG_SD()
{
    // There is no catch here, so an exception from a list reaches the caller and the remaining
    // sides are skipped.
    for (const Dou2Array& side : SD)
        side.diskAllDebug();
}
