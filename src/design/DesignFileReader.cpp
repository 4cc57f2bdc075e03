/*
 * Turns the bytes of a design file into a DesignFileContent and then writes that content into the
 * design core. The first half is read(): it opens the file, builds an XML tree, lets Parser walk
 * it by position, and passes the result to DesignFileValues::admit, all without touching a core.
 * The second half is apply(): it writes the values, hands the rocker and seam width points to
 * their curves, switches off a tweak whose points its curve rejects, and then renews the other
 * copies of the design. Parsing errors travel as a thrown BadFile up to read(), which turns them
 * into an Outcome. openSP() joins the halves and applies nothing unless the outcome has content.
 */
#include "design/DesignFileReader.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/RegularFile.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFileValues.h"
#include "persistence/DesignFileWords.h"
#include "persistence/DesignFolders.h"
#include "persistence/NowDesign.h"
#include "persistence/SQL_Strings.h"
#include "persistence/XmlTree.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;
using Node = XmlTree::Node;

// Why a file is refused, in the designer's words; caught by read().
struct BadFile {
    // Holds a whole sentence with its full stop, because showFailure() appends another sentence to
    // it.
    QString reason;
};

// Being noreturn lets number() end in a refusal without a return value, and lets callers use a
// node after the check that refuses a missing one.
[[noreturn]] void refuse(const QString& reason)
{
    throw BadFile{reason};
}

QString quoted(const QString& text)
{
    // Keeps a long stretch of file text from filling the message: 40 characters are shown whole,
    // while 41 become the first 40 followed by three dots.
    const int shown = 40;
    return QStringLiteral("\"") + (text.size() > shown ? text.left(shown) + QStringLiteral("...") : text)
        + QStringLiteral("\"");
}

// The answer may be empty for a name that is not known, and found() uses that to tell a foreign
// entry from a misplaced one.
QString wordsOf(const QString& name)
{
    return DesignFileWords::of(name);
}

// The last line before the child at the position, where a missing child
// belongs: the end of the child before it, or the parent's start.
int lineBefore(const Node& parent, int position)
{
    // With two children and position 3, min gives 2 and the index becomes 1, so the end line of
    // the second child is named. Position 0 gives -1, and the parent's own line is used.
    const int before = std::min(position, parent.childCount()) - 1;
    return before >= 0 ? parent.child(before)->endLine : parent.line;
}

// What stands at the position, in the designer's words.
QString found(const Node& parent, int position)
{
    // The position must hold a child: named() calls this after child() has already refused a
    // missing one.
    const Node& node = *parent.child(position);
    if (node.kind == Node::Kind::Comment)
        return QStringLiteral("a comment");
    if (node.kind == Node::Kind::Text)
        return QStringLiteral("text");
    const QString words = wordsOf(node.name);
    if (words.isEmpty())
        return QStringLiteral("an entry no design file has");
    // A repeated entry pushes its successor out of place, so the mismatch is noticed at the
    // repeat. Comparing with the preceding sibling lets the message name the repetition instead of
    // a mere wrong entry.
    const Node* before = parent.child(position - 1);
    if (before && before->isElement() && before->name == node.name)
        return words + QStringLiteral(" a second time");
    return words;
}

// Walks one tree once, collecting into its own content member and throwing BadFile at the first
// thing that does not fit. It keeps a reference to the root, so the tree must outlive it.
class Parser {
public:
    explicit Parser(const Node& root) : root(root) {}

    // The order matters: the layout decides where sections stand, and the point sections need the
    // hull length that the fundamental section supplies.
    DesignFileContent parse()
    {
        detectLayout();
        // Stays 0 for a file without a whenSaved entry, since detectLayout() then returns before a
        // day is read.
        content.values[WriteReadCore::iDaysSince2010] = dayNumber;
        description();
        // Both legacy layouts are stored as version 0, even when the file carried a fileVersion
        // number other than 1.
        content.values[WriteReadCore::iFileVersion] = layout == Layout::Version1 ? 1 : 0;
        for (const Section section : {Section::Fundamental, Section::CurveArea, Section::BirdVw}) {
            fixedSection(section);
            if (section == Section::Fundamental)
                checkLength();
        }
        // These sections do not stand in every layout. A negative position means the layout has no
        // such section, and its rows keep the values a new DesignFileContent starts with.
        for (const Section section : {Section::SideVw, Section::XSection, Section::NoKnifeEdge, Section::Constraint}) {
            if (DesignFileLayout::position(layout, section) >= 0)
                fixedSection(section);
        }
        deckPoints();
        rockerPoints();
        // The rows pair up: counts for rocker, seam height, seam width, water and curve area stand
        // in 51 to 55 and their switches in 56 to 60, so a switch's row is its count's row plus 5.
        flagSection(Section::SeamHtPoint, QStringLiteral("totSeamHtPt"), 52, QStringLiteral("twkSmHtInUse"), 57);
        seamWidthPoints();
        flagSection(Section::WtrPoint, QStringLiteral("totWtrPt"), 54, QStringLiteral("twkWtrInUse"), 59);
        flagSection(Section::CrvArPoint, QStringLiteral("totCrvArPt"), 55, QStringLiteral("twkCrvArInUse"), 60);
        return content;
    }

private:
    // The child at the position; `words` name what belongs there.
    const Node& child(const Node& parent, int position, const QString& words) const
    {
        const Node* node = parent.child(position);
        if (!node)
            refuse(QStringLiteral("The file lacks %1, which belongs after line %2.")
                       .arg(words, DesignFileValues::number(lineBefore(parent, position))));
        return *node;
    }

    // The child at the position, which must be the element of that name.
    const Node& named(const Node& parent, int position, const QString& name, const QString& words) const
    {
        const Node& node = child(parent, position, words);
        if (!node.isElement() || node.name != name)
            refuse(QStringLiteral("Line %1 holds %2 where %3 should be.")
                       .arg(DesignFileValues::number(node.line), found(parent, position), words));
        return node;
    }

    // Sections are named in the version-1 layout; the legacy layouts are
    // known only by their positions.
    const Node& section(Section which) const
    {
        // Uses the layout member, so it gives right positions only after detectLayout() has run.
        const int position = DesignFileLayout::position(layout, which);
        const QString name = DesignFileLayout::sectionName(which);
        return layout == Layout::Version1 ? named(root, position, name, wordsOf(name))
                                          : child(root, position, wordsOf(name));
    }

    // Reads the first child of the leaf as a whole number. Blank text, a missing child and a
    // nested element are all refused as holding no value, so an absent number never passes as 0.
    static int number(const Node& leaf, const QString& words)
    {
        const Node* text = leaf.child(0);
        const QString digits = text && text->kind == Node::Kind::Text ? text->text.trimmed() : QString();
        if (digits.isEmpty())
            refuse(QStringLiteral("Line %1 holds no value for %2.").arg(DesignFileValues::number(leaf.line), words));
        bool ok = false;
        // Plain digits take this exact path. Text such as 12.5 fails here and goes on to the
        // real-number reading below, where lround gives 13, and -12.5 gives -13, halves going away
        // from zero.
        const int value = digits.toInt(&ok, 10);
        if (ok)
            return value;
        // Whole numbers are all this program writes; a fraction is rounded.
        const double real = QLocale::c().toDouble(digits, &ok);
        // The bound is tested before the cast, so the rounded value fits an int. 2147483648 fails
        // toInt, reads well as a double, fails this bound and is refused as beyond any design, as
        // is a value that is not finite.
        if (ok && std::isfinite(real) && std::abs(real) < 2147483647.0)
            return static_cast<int>(std::lround(real));
        if (ok)
            refuse(QStringLiteral("Line %1 gives %2 as %3, a number beyond any design.")
                       .arg(DesignFileValues::number(leaf.line), words, DesignFileValues::number(digits)));
        refuse(QStringLiteral("Line %1 holds %2 for %3, which is not a whole number.")
                   .arg(DesignFileValues::number(leaf.line), quoted(digits), words));
    }

    // The value of the leaf of that name at the position, named by `words`
    // or else by its name's words.
    int namedLeaf(const Node& parent, int position, const QString& name, const QString& words = QString()) const
    {
        const QString what = words.isEmpty() ? wordsOf(name) : words;
        return number(named(parent, position, name, what), what);
    }

    // Decides among three layouts by the root's second child. If it is not whenSaved, the file is
    // the legacy form without one. If it is, a leading fileVersion of 1 means version 1, and any
    // other number or no fileVersion means the legacy form with whenSaved.
    void detectLayout()
    {
        const QString whenSaved = QStringLiteral("whenSaved");
        const Node& candidate = child(root, 1, wordsOf(whenSaved));
        if (!candidate.isElement() || candidate.name != whenSaved) {
            layout = Layout::LegacyWithoutWhenSaved;
            return;
        }
        const QString fileVersion = QStringLiteral("fileVersion");
        const Node& head = child(candidate, 0, wordsOf(fileVersion));
        int version = 0;
        if (head.isElement() && head.name == fileVersion) {
            version = number(head, wordsOf(fileVersion));
            dayNumber = namedLeaf(candidate, 1, QStringLiteral("daysSince2010"));
        } else {
            // Without a fileVersion the first child is itself taken as the day number, whatever
            // its name, because legacy entries are recognised by place.
            dayNumber = number(head, wordsOf(QStringLiteral("daysSince2010")));
        }
        layout = version == 1 ? Layout::Version1 : Layout::LegacyWithWhenSaved;
    }

    // The name must have text, while an empty note is accepted as an empty string. Both are kept
    // as the tree gives them, without trimming.
    void description()
    {
        const Node& element = section(Section::Description);
        const QString nameWords = wordsOf(QStringLiteral("name"));
        const Node& nameLeaf = named(element, 0, QStringLiteral("name"), nameWords);
        const Node* name = nameLeaf.child(0);
        if (!name || name->kind != Node::Kind::Text)
            refuse(QStringLiteral("Line %1 holds no value for %2.")
                       .arg(DesignFileValues::number(nameLeaf.line), nameWords));
        content.name = name->text;
        // The note may be empty.
        const Node* note =
            named(element, 1, QStringLiteral("designNote"), wordsOf(QStringLiteral("designNote"))).child(0);
        content.note = note && note->kind == Node::Kind::Text ? note->text : QString();
    }

    void fixedSection(Section which)
    {
        // In a legacy file the names inside XSection are not compared, so the order of the
        // children alone decides which row receives which number.
        const Node& element = section(which);
        // The older form of the section families is known only by positions.
        const bool checkNames = layout == Layout::Version1 || which != Section::XSection;
        fixedChildren(element, DesignFileLayout::fixedChildren(which, layout), checkNames);
    }

    // Follows the layout's table: an entry with a negative row is a group whose own children are
    // read by recursion, and any other entry is a leaf whose number goes to its row. Children
    // beyond the table's end are not looked at.
    void fixedChildren(const Node& parent, const QList<DesignFileLayout::Element>& children, bool checkNames)
    {
        for (int i = 0; i < children.size(); ++i) {
            const auto& expected = children[i];
            const QString words =
                expected.row < 0 ? wordsOf(expected.name) : DesignFileValues::wordsFor(expected.row);
            const Node& node = checkNames ? named(parent, i, expected.name, words) : child(parent, i, words);
            if (expected.row < 0) {
                fixedChildren(node, expected.children, checkNames);
                continue;
            }
            content.values[static_cast<size_t>(expected.row)] = number(node, words);
        }
    }

    // The points are placed along the hull, so its length is checked first.
    void checkLength() const
    {
        if (const QString fault = DesignFileValues::lengthFault(content.values[WriteReadCore::iLength]);
            !fault.isEmpty())
            refuse(fault);
    }

    // The count of a point section and its points, checked against the
    // points present and the hull. Each point is a station and a value
    // (`valueWords`: its height, its half-width).
    QList<QPoint> points(const Node& element, const QString& countName, int firstPair, const QString& stationName,
                         const QString& valueName, const QString& what, const QString& valueWords) const
    {
        // The stated count governs how many points are read. It is held against the limits and the
        // pairs present before the loop, so a wrong count is reported on its own line rather than
        // as a missing point.
        const int count = namedLeaf(element, 0, countName);
        const QString counted = QStringLiteral("Line %1 gives %2 as %3")
                                    .arg(DesignFileValues::number(element.child(0)->line), wordsOf(countName),
                                         DesignFileValues::number(count));
        if (count < 0)
            refuse(counted + QStringLiteral("; a count cannot be negative."));
        if (count > DesignFileLayout::maxPointCount)
            refuse(counted
                   + QStringLiteral("; a design holds at most %1.").arg(DesignFileLayout::maxPointCount));
        // Pairs start at firstPair: 1 when only the count precedes them, 2 when a switch does too.
        // With a count, a switch and six further children, (8 - 2) / 2 gives 3 points; a lone
        // ninth child is dropped by the division.
        const int present = std::max(0, (element.childCount() - firstPair) / 2);
        if (count > present)
            refuse(counted + QStringLiteral(", but the file holds only %1.").arg(present));

        const int length = content.values[WriteReadCore::iLength];
        QList<QPoint> list;
        for (int k = 0; k < count; ++k) {
            // Point k takes two neighbouring children: with firstPair 2, the first point is at
            // positions 2 and 3 and the second at 4 and 5. Messages count points from 1, hence k +
            // 1.
            const int station = namedLeaf(element, firstPair + 2 * k, stationName,
                                          DesignFileWords::pointStation(what, k + 1));
            const int value = namedLeaf(element, firstPair + 2 * k + 1, valueName,
                                        DesignFileWords::pointValue(what, valueWords, k + 1));
            // Only the station is held against the hull here; the height or half-width goes into
            // the list as read.
            if (const QString fault =
                    DesignFileValues::pointOffHull(QStringLiteral("The design file"), what, k + 1, station, length);
                !fault.isEmpty())
                refuse(fault);
            list.append(QPoint(station, value));
        }
        return list;
    }

    // The in-use flag at position 1, 0 when the section has none.
    int flag(const Node& element, const QString& name) const
    {
        // A missing second child means switched off, but a second child of another name is refused
        // by namedLeaf().
        return element.child(1) ? namedLeaf(element, 1, name) : 0;
    }

    void deckPoints()
    {
        const Node& element = section(Section::DeckPoint);
        content.deck = points(element, QStringLiteral("totDeckPt"), 1, QStringLiteral("deckLoc"),
                              QStringLiteral("deckHt"), QStringLiteral("deck point"), QStringLiteral("height"));
        // The stored count is taken from the list, so the row and the points handed on with it
        // cannot disagree.
        content.values[WriteReadCore::iTotDeckPoint] = static_cast<int>(content.deck.size());
    }

    // Pairs begin at 2 here because the switch stands between the count and the points, unlike in
    // the deck section.
    void rockerPoints()
    {
        const Node& element = section(Section::RockPoint);
        content.rocker = points(element, QStringLiteral("totRckPt"), 2, QStringLiteral("twkRockLoc"),
                                QStringLiteral("twkRockHt"), QStringLiteral("rocker tweak point"),
                                QStringLiteral("height"));
        content.values[51] = static_cast<int>(content.rocker.size());
        content.values[56] = flag(element, QStringLiteral("twkRockInUse"));
    }

    void seamWidthPoints()
    {
        const Node& element = section(Section::SeamWthPoint);
        content.seamWidth = points(element, QStringLiteral("totSeamWthPt"), 2, QStringLiteral("twkSeamWthLoc"),
                                   QStringLiteral("twkSeamWth"), QStringLiteral("seam width tweak point"),
                                   QStringLiteral("half-width"));
        content.values[53] = static_cast<int>(content.seamWidth.size());
        content.values[58] = flag(element, QStringLiteral("twkSmWthInUse"));
    }

    // A section of a tweak that the program only carries: a count and a flag,
    // stored as they are.
    void flagSection(Section which, const QString& countName, int countRow, const QString& flagName, int flagRow)
    {
        // Any points that follow in such a section are not read, and the count is not held against
        // the limits that points() applies.
        const Node& element = section(which);
        content.values[static_cast<size_t>(countRow)] = namedLeaf(element, 0, countName);
        content.values[static_cast<size_t>(flagRow)] = flag(element, flagName);
    }

    const Node& root;
    Layout layout = Layout::Version1;
    // Set by detectLayout() and copied into the content by parse().
    int dayNumber = 0;
    DesignFileContent content;
};

// Why a document gave no tree, in the designer's words.
QString unreadableXml(const XmlTree& tree)
{
    // The parser's technical text goes to the log, while the designer gets a sentence chosen by
    // the kind of fault.
    FailureReporter::log(QStringLiteral("Design file: ") + tree.errorText());
    switch (tree.fault()) {
    case XmlTree::Fault::TooDeep:
        return QStringLiteral("Line %1 of the file nests its entries more deeply than a design file does.")
            .arg(DesignFileValues::number(tree.errorLine()));
    case XmlTree::Fault::NoElement:
        return QStringLiteral("The file ends at line %1 without a design in it.")
            .arg(DesignFileValues::number(tree.errorLine()));
    case XmlTree::Fault::NotWellFormed:
    // A tree without a root but with no named fault still gets an answer, the general one below.
    case XmlTree::Fault::None:
        break;
    }
    return QStringLiteral("Line %1 of the file is not well-formed XML, so no design can be read from it.")
        .arg(DesignFileValues::number(tree.errorLine()));
}

// Design store rows of the tweak curves' counts and switches.
constexpr int iTotRockPoint = 51;
constexpr int iTotSmWthPoint = 53;
constexpr int iTwkRockInUse = 56;
constexpr int iTwkSmWthInUse = 58;

// A tweak whose points cannot carry a curve: its count and switch go to 0 and
// the designer is told why. The caller empties the curve.
void refuseTweak(const DesignWrite& write, WriteReadCore& core, const QString& tweak, const QString& fault,
                 int countRow, int flagRow)
{
    // The rows as the file gave them, for the entry's comparison: the design
    // held differs from its file by the points left out.
    for (const int row : {countRow, flagRow})
        core.rowsOfPointsLeftOut.append({row, core.nowInts(write).get2(row)});
    // Must follow the loop above: a file giving count 4 and switch 1 has those two values kept
    // first, and zeroing earlier would keep two zeros instead.
    core.nowInts(write).set2(countRow, 0);
    core.nowInts(write).set2(flagRow, 0);
    DialogService::instance().showMessage(DesignFileReader::tweakPointsLeftOut(tweak, fault));
}

// Notes in the memory database that the design was opened: the row is the
// design's by name, so it is noted whenever the designs folder holds a file
// of the opened file's name (a copy opened from elsewhere counts), and only
// when the design has its one row there.
void recordOpening(WriteReadCore& core, const QString& fileName)
{
    const QString design = QFileInfo(fileName).fileName();
    // An unusable database or a file name not found in the designs folder is no error: the opening
    // goes unrecorded and nothing is shown.
    if (!core.rsqlDB.isUsable() || !DesignFolders::rfIsDesignInDesignFolder(design))
        return;
    QSqlDatabase db = core.rsqlDB.rsqlDB();

    QSqlQuery select(db);
    if (!SQL_Strings::sqlDesignOpenSave(design).exec(select)) {
        FailureReporter::show(QStringLiteral("Database Error: ") + SqlStatement::errorCode(select.lastError()));
        return;
    }
    QVariantList keys;
    while (select.next())
        keys.append(select.value(QStringLiteral("opID")));
    // The keys are gathered and the query released before the same connection starts its
    // transaction.
    select.finish();
    if (keys.isEmpty())
        return;
    // With several rows for one name there is no telling which to stamp, so none is changed.
    if (keys.size() > 1) {
        FailureReporter::show(QStringLiteral("There should not be more than one design with the same name"));
        return;
    }

    if (!db.transaction()) {
        FailureReporter::show(QStringLiteral("Database Error: ") + SqlStatement::errorCode(db.lastError()));
        return;
    }
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QSqlQuery update(db);
    // The values are bound in the order of the question marks: the time, then the key.
    const SqlStatement statement(QStringLiteral("UPDATE OpenSave SET LastOpen = ?, InDesignFolder = 1 WHERE opID = ?"),
                                 {now, keys.first()});
    if (!statement.exec(update)) {
        FailureReporter::show(QStringLiteral("Database Error: ") + SqlStatement::errorCode(update.lastError()));
        // A failed update or commit is rolled back so that the connection is not left inside an
        // open transaction.
        db.rollback();
        return;
    }
    if (!db.commit()) {
        FailureReporter::show(QStringLiteral("Commitment failed - method: openSP"));
        db.rollback();
    }
}

}  // namespace

DesignFileReader::Outcome DesignFileReader::read(const QString& fileName)
{
    Outcome outcome;
    // Whatever keeps the file from opening lies in the file: told as a
    // refusal of it.
    outcome.refused = true;
    // The steps run from cheap to costly, and each failure returns before the next step.
    QFile file(fileName);
    const QString unreadable = RegularFile::openForReading(file);
    if (!unreadable.isEmpty()) {
        outcome.failure = QStringLiteral("The file could not be read: %1.").arg(unreadable);
        return outcome;
    }
    // Checked before readAll(), so an oversized file is turned away without being loaded into
    // memory.
    if (file.size() > DesignFileLayout::maxFileBytes) {
        outcome.failure = QStringLiteral("The file holds %1 bytes, more than any design file (at most %2 bytes).")
                              .arg(DesignFileValues::number(file.size()),
                                   DesignFileValues::number(DesignFileLayout::maxFileBytes));
        return outcome;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const XmlTree tree(bytes);
    if (!tree.root()) {
        outcome.failure = unreadableXml(tree);
        return outcome;
    }
    try {
        // The content is assigned only after parse() returns, so a throw part-way leaves it unset
        // and no half-read design can reach apply().
        outcome.content = Parser(*tree.root()).parse();
    } catch (const BadFile& bad) {
        outcome.failure = bad.reason;
        return outcome;
    }
    // A refusal by admit() also drops the content, so a caller can take the presence of content as
    // the sign that the file may be applied.
    outcome.failure = DesignFileValues::admit(*outcome.content);
    if (!outcome.failure.isEmpty())
        outcome.content.reset();
    return outcome;
}

// Expects content that read() has accepted, and writes straight over the core's current design. A
// curve the core lacks is skipped together with its points.
void DesignFileReader::apply(const DesignWrite& write, WriteReadCore& core, const DesignFileContent& content,
                             const QString& fileName)
{
    TwkRckBez* rocker = core.rockerCurve();
    TwkSmWthBez* seamWidth = core.seamWidthCurve();

    // Comes before the tweak checks because refuseTweak() reads the count and switch from these
    // rows and then zeroes them; written later, the file's values would switch a refused tweak on
    // again.
    NowDesign::write(write, core, content);
    core.setProDeckSoftness(write, 0);
    core.proDeckAsRead(write).myRedim(-1);

    // Tweak points are checked before either curve is used: a curve that
    // cannot be computed or evaluated is left out, with its reason, and its
    // tweak is switched off.
    if (rocker) {
        Int2Array points = rocker->rockPoints();
        points.myRedim(-1);
        for (const QPoint& p : content.rocker)
            points.append(p.x(), p.y());
        // The curve must hold the new points before rsPointsFault() is asked, since that judges
        // the curve's own points. The chosen index is cleared because it referred to the former
        // list.
        rocker->takePoints(write, points);
        rocker->setChosenRockIndex(-1);
        // An empty list is no fault: it brings no message, and the calculation below is skipped as
        // well.
        const QString fault = content.rocker.isEmpty() ? QString() : rocker->rsPointsFault();
        if (!fault.isEmpty()) {
            refuseTweak(write, core, QStringLiteral("rocker"), fault, iTotRockPoint, iTwkRockInUse);
            rocker->clearPoints(write);
        } else if (!content.rocker.isEmpty()) {
            // Reached only with points the curve has accepted. The recalculation flag is raised
            // before the control points are asked for, and the boundaries are set last.
            rocker->findFixedPoints();
            rocker->setNeedToRecalcCP(true);
            rocker->calcAllControlPointsSmooth();
            rocker->setNearPointBoundaries();
        }
    }
    if (seamWidth) {
        Int2Array points = seamWidth->seamWidthPoints();
        points.myRedim(-1);
        for (const QPoint& p : content.seamWidth)
            points.append(p.x(), p.y());
        seamWidth->takePoints(write, points);
        seamWidth->setChosenSmWthIndex(-1);
        const QString fault = content.seamWidth.isEmpty() ? QString() : seamWidth->rsPointsFault();
        if (!fault.isEmpty()) {
            refuseTweak(write, core, QStringLiteral("seam width"), fault, iTotSmWthPoint, iTwkSmWthInUse);
            seamWidth->clearPoints(write);
        } else if (!content.seamWidth.isEmpty()) {
            seamWidth->findFixedPoints();
            seamWidth->setNeedToRecalcCP(true);
            // The seam width follows the same sequence as the rocker but uses its own knife form
            // of the control point calculation.
            seamWidth->calcAllControlPointsSmoothKnife();
            seamWidth->setNearPointBoundaries();
        }
    }

    // Runs after both tweaks are settled, so that a switch turned off above is already off when
    // the other copies are renewed.
    core.UpdateSnapAndStartAfterSave();
    if (!fileName.isEmpty()) {
        // The file name is captured by value because the recording may run after this call has
        // returned. The core is captured as a pointer, so it must still exist at that time.
        WriteReadCore* opened = &core;
        DesignDoor::afterKept([opened, fileName] { recordOpening(*opened, fileName); });
    }
}

DesignFileReader::Outcome DesignFileReader::readFor(const WriteReadCore& core, const QString& fileName)
{
    // This outcome leaves refused at false, since the cause lies in the program and not in the
    // file; showFailure() then reports it as a failure instead of a message about the file.
    if (!core.rockerCurve() || !core.seamWidthCurve())
        return Outcome{std::nullopt, QStringLiteral("The design has no tweak curves to read into.")};
    return read(fileName);
}

bool DesignFileReader::openSP(const DesignWrite& write, WriteReadCore& core, const QString& fileName)
{
    const Outcome outcome = readFor(core, fileName);
    if (!outcome.content) {
        showFailure(outcome);
        return false;
    }
    open(write, core, outcome, fileName);
    return true;
}

void DesignFileReader::open(const DesignWrite& write, WriteReadCore& core, const Outcome& outcome,
                            const QString& fileName)
{
    // The outcome must have content, because it is dereferenced without a check; openSP() tests
    // for it first.
    apply(write, core, *outcome.content, fileName);
}

void DesignFileReader::showFailure(const Outcome& outcome)
{
    if (outcome.refused)
        DialogService::instance().showMessage(outcome.failure + QStringLiteral(" The file was not opened."));
    else
        FailureReporter::show(failureMessage(outcome.failure));
}

QString DesignFileReader::tweakPointsLeftOut(const QString& tweak, const QString& fault)
{
    // The tweak's name fills both places marked %1. Passing both texts in one arg call keeps a
    // percent sign inside the fault from being taken for a place to fill.
    return QStringLiteral("The %1 tweak points of this design cannot be used: %2. They have been left out and the "
                          "%1 tweak is off.")
        .arg(tweak, fault);
}

QString DesignFileReader::failureMessage(const QString& reason)
{
    return FailureReporter::exceptionText(QStringLiteral("WriteReadCore"), QStringLiteral("openSP"))
        + QStringLiteral("\n") + reason;
}
