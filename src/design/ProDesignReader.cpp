#include "design/ProDesignReader.h"

#include "core/CheckedFailure.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/RegularFile.h"
#include "design/DesignFileWriter.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/Snapshots.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileKind.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFileValues.h"
#include "persistence/DesignNames.h"
#include "persistence/NowDesign.h"

#include <QFile>
#include <QIODevice>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Lines 2 to 86 come before the deck points; five lines close the file.
constexpr int headLastLine = 86;
// The first deck point's station; each point takes two lines.
constexpr int deckLine = headLastLine + 1;
constexpr int tailLines = 5;
constexpr double degreesPerRadian = 57.29577951;

// The plain number lines and the design store row each one fills.
struct LineRow {
    int line;
    int row;
};
constexpr LineRow numberLines[] = {
    {3, 2},   {4, 3},   {5, 1},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {10, 8},  {11, 9},  {16, 11},
    {17, 10}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {22, 17}, {23, 16}, {24, 18}, {25, 19}, {26, 20},
    {27, 21}, {32, 22}, {33, 24}, {34, 25}, {35, 23}, {36, 26}, {37, 27}, {38, 28}, {39, 29}, {40, 30},
    {41, 31}, {42, 32}, {43, 33}, {44, 34}, {45, 35}, {50, 36}, {51, 40}, {52, 41}, {53, 45}, {54, 38},
    {55, 42}, {56, 37}, {68, 48}, {69, 49}};

// Everything the file gives, before any of it reaches the design.
struct ProDesign {
    DesignFileContent content;
    int softness = 0;
};

// A file refused for what it holds, by the reader's checks or the design
// gate: no failure of the reading, so it is shown as the message it is.
class FileRefusal : public CheckedFailure {
public:
    using CheckedFailure::CheckedFailure;
};

[[noreturn]] void refuse(const QString& reason)
{
    throw FileRefusal(reason.toStdString());
}

// The deck softness the older edition drew: 10 straight lines between the
// deck points, less a smoothed line pulled toward them. Below 0 the smoothed
// line's handles point backwards and the line loops.
constexpr int leastSoftness = 0;
constexpr int straightSoftness = 10;

class LineReader {
public:
    explicit LineReader(QTextStream& stream) : stream(stream) {}

    // Reads up to the line number (from 1, the tag being line 1), keeping
    // every line; a file that ends before it is refused.
    void readTo(int last, int deckPoints)
    {
        while (lines.size() + 1 < last) {
            if (stream.atEnd())
                refuse(QStringLiteral("The file ends after line %1; an older design file of %2 deck points has %3 lines.")
                           .arg(DesignFileValues::number(lines.size() + 1), DesignFileValues::number(deckPoints),
                                DesignFileValues::number(91 + 2 * deckPoints)));
            lines.append(stream.readLine());
        }
    }

    QString text(int line) const { return lines.value(line - 2); }
    // A text line as a design file can hold it: the characters XML cannot
    // hold are left out, so the design saves and opens again as it was read.
    QString words(int line) const { return GeneralMethods::rsXmlKeepable(text(line)); }

    // The line's number with its fraction; 0 when it holds none. Files were
    // written with the writer's own decimal separator, a point or a comma,
    // and hold no group separators: either reads as the decimal separator
    // whatever the user's locale, so "0,785" never becomes 785 or 0. A number
    // with two separators ("1.000,5") has no one reading, so it is refused.
    double real(int line) const
    {
        QString digits = text(line).trimmed();
        if (digits.count(QLatin1Char(',')) + digits.count(QLatin1Char('.')) > 1)
            refuseNumber(line);
        digits.replace(QLatin1Char(','), QLatin1Char('.'));
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double value = locale.toDouble(digits, &ok);
        if (!ok)
            return 0.0;
        if (!std::isfinite(value) || std::abs(value) >= 2147483647.0)
            refuseNumber(line);
        return value;
    }
    [[noreturn]] void refuseNumber(int line) const
    {
        refuse(QStringLiteral("Line %1 holds %2, a number no design can take.")
                   .arg(DesignFileValues::number(line), DesignFileValues::number(text(line).trimmed())));
    }
    // The line's number with its fraction dropped.
    int whole(int line) const { return static_cast<int>(std::trunc(real(line))); }

private:
    QTextStream& stream;
    QStringList lines;
};

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

ProDesign readDesign(QTextStream& stream)
{
    LineReader lines(stream);
    lines.readTo(headLastLine, 0);
    ProDesign pro;
    DesignFileContent& d = pro.content;
    d.name = DesignNames::rsNameAcceptable(lines.words(2));
    for (const LineRow& lr : numberLines)
        d.values[static_cast<size_t>(lr.row)] = lines.whole(lr.line);
    d.values[WriteReadCore::iSideCP] = rounded((lines.whole(57) + static_cast<double>(lines.whole(58))) / 2.0);
    d.values[WriteReadCore::iDeckCP] = rounded((lines.whole(59) + static_cast<double>(lines.whole(60))) / 2.0);
    pro.softness = lines.whole(61);
    if (pro.softness < leastSoftness)
        refuse(QStringLiteral("Line 61 holds the deck softness %1; an older design file gives %2 or more (%3 for a "
                              "deck line straight between its points).")
                   .arg(DesignFileValues::number(pro.softness))
                   .arg(leastSoftness)
                   .arg(straightSoftness));
    d.values[46] = rounded(lines.real(66) * degreesPerRadian);
    d.values[47] = rounded(lines.real(67) * degreesPerRadian);
    d.note = lines.words(73).remove(QLatin1Char('"'));

    const int n = lines.whole(headLastLine);
    const int most = std::min(DesignFileLayout::maxPointCount, Sideview::mostDeckPoints);
    if (n < 0 || n > most)
        refuse(QStringLiteral("Line 86 gives %1 deck points; a design has 0 to %2.")
                   .arg(DesignFileValues::number(n))
                   .arg(most));
    d.values[WriteReadCore::iTotDeckPoint] = n;
    lines.readTo(headLastLine + 2 * n + tailLines, n);
    for (int i = 0; i < n; ++i)
        d.deck.append(QPoint(lines.whole(deckLine + 2 * i), lines.whole(deckLine + 1 + 2 * i)));
    return pro;
}

void check(DesignFileContent& d)
{
    if (const QString why = DesignFileValues::admit(d); !why.isEmpty())
        refuse(why);
    const int length = d.values[WriteReadCore::iLength];
    for (int i = 0; i < d.deck.size(); ++i) {
        const int station = d.deck[i].x();
        if (station < 0 || station > length)
            refuse(QStringLiteral("Line %1 puts deck point %2 at station %3 mm, outside the hull (0 to %4 mm).")
                       .arg(DesignFileValues::number(deckLine + 2 * i), DesignFileValues::number(i + 1),
                            DesignFileValues::number(station), DesignFileValues::number(length)));
    }
}

void emptyTweaks(const DesignWrite& write, WriteReadCore& core)
{
    if (TwkRckBez* rocker = core.rockerCurve()) {
        rocker->clearPoints(write);
        rocker->setNeedToRecalcCP(true);
    }
    if (TwkSmWthBez* seamWidth = core.seamWidthCurve()) {
        seamWidth->clearPoints(write);
        seamWidth->setNeedToRecalcCP(true);
    }
}

void fill(const DesignWrite& write, WriteReadCore& core, const ProDesign& pro)
{
    const DesignFileContent& d = pro.content;
    const int n = static_cast<int>(d.deck.size());
    TwoIntArray original;
    original.myRedim(n);
    for (int i = 0; i < n; ++i)
        original.set(i, d.deck[i].x(), d.deck[i].y());
    original.set(n, d.values[WriteReadCore::iLength], d.values[WriteReadCore::iSeamHtStern]);

    NowDesign::write(write, core, d);
    core.proDeckAsRead(write) = original;
    core.setProDeckSoftness(write, pro.softness);
    core.designCameFromHalvorenDesigns = false;
    emptyTweaks(write, core);
}

// The design read becomes the core's design; its deck heights then come from
// the older file's deck line, as that edition drew it.
void place(const DesignWrite& write, WriteReadCore& core, Sideview& profile, const ProDesign& pro)
{
    fill(write, core, pro);
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    auto deck = core.nowDeck(write);
    for (int i = 0; i <= deck.UBound(); ++i)
        deck.set2(i, static_cast<int>(std::trunc(profile.rDeckHeightAtPointPro(deck.get1(i)))));
}

// The file's text, its lines ended alike; a file that cannot be read, or
// holds a character no text has, is refused.
QString readText(const QString& fileName)
{
    if (const std::optional<QString> text = DesignFileKind::readText(fileName, DesignFileLayout::maxFileBytes))
        return *text;
    QFile file(fileName);
    if (const QString unreadable = RegularFile::openForReading(file); !unreadable.isEmpty())
        refuse(QStringLiteral("The file could not be read: %1.").arg(unreadable));
    const QByteArray bytes = file.read(DesignFileLayout::maxFileBytes);
    const qsizetype zero = bytes.indexOf('\0');
    if (zero < 0)
        refuse(QStringLiteral("The file could not be read: %1.").arg(file.errorString()));
    // Lines end in CR, LF or CRLF.
    const QByteArray before = bytes.left(zero);
    const qsizetype ends = before.count('\r') + before.count('\n') - before.count("\r\n");
    refuse(QStringLiteral("Line %1 holds a character that is not text.").arg(DesignFileValues::number(ends + 1)));
}

}  // namespace

void ProDesignReader::openPro(const DesignWrite& write, WriteReadCore& core, Sideview* profile, QTextStream& stream)
{
    if (!profile)
        throw CheckedFailure("An older design file needs the profile of its design");
    ProDesign design = readDesign(stream);
    check(design.content);
    // The snapshot of the reading is written once the design entering is
    // kept: a refused file writes nothing. It is the design as read, with the
    // deck heights as the file gave them and no tweak points.
    const DesignFileContent asRead = design.content;
    const QString unwritten = DesignDoor::whenKept([asRead]() -> QString {
        const QString why = QStringLiteral("The snapshot of the older design was not written. ");
        try {
            const QString snapshot = Snapshots::rsFreePath(asRead.name, Snapshots::OlderProFile);
            if (snapshot.isEmpty())
                return QString();
            if (const QString failure = DesignFileWriter::write(asRead, snapshot); !failure.isEmpty())
                return why + failure;
        } catch (const std::exception& failure) {
            return why + QString::fromUtf8(failure.what());
        }
        return QString();
    });
    // Outside a command the snapshot is written at once, and a read whose
    // snapshot failed changes nothing.
    if (!unwritten.isEmpty())
        refuse(unwritten);
    place(write, core, *profile, design);
    core.secondKayakSnap = DesignClock::seconds();
}

bool ProDesignReader::openProFile(const DesignWrite& write, WriteReadCore& core, const QString& fileName)
{
    const QString className = QStringLiteral("WriteReadCore");
    const QString method = QStringLiteral("openProFile");
    try {
        QString lines = readText(fileName);
        QTextStream stream(&lines, QIODevice::ReadOnly);
        const QString tag = stream.readLine();
        if (DesignFileKind::classify(tag, QString(), DesignFileKind::MarkerLines::FirstOnly) != DesignFileKind::ProFile)
            refuse(QStringLiteral("Line 1 does not hold the tag of an older professional design file."));
        core.openPro(write, stream);
        return true;
    } catch (const FileRefusal& refusal) {
        DialogService::instance().showMessage(QString::fromStdString(refusal.what())
                                              + QStringLiteral(" The file was not opened."));
        return false;
    } catch (const std::exception& failure) {
        FailureReporter::log(QStringLiteral("Exception - %1.%2").arg(className, method));
        FailureReporter::show(FailureReporter::moduleBlock(className, method) + QStringLiteral("\n")
                              + QString::fromStdString(failure.what()));
        return false;
    }
}
