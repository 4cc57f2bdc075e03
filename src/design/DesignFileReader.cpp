#include "design/DesignFileReader.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/RegularFile.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFileValues.h"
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

#include <cmath>

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;
using Node = XmlTree::Node;

// Why a file cannot be read; caught by read().
struct BadFile {
    QString reason;
    // The file reads, but a value of its design is refused: told in the
    // designer's words, as the value checks' refusals are.
    bool refused = false;
};

[[noreturn]] void fail(const QString& reason)
{
    throw BadFile{reason};
}

[[noreturn]] void refuseValue(const QString& reason)
{
    throw BadFile{reason, true};
}

QString quoted(const QString& text)
{
    const int shown = 40;
    return QStringLiteral("\"") + (text.size() > shown ? text.left(shown) + QStringLiteral("...") : text)
        + QStringLiteral("\"");
}

class Parser {
public:
    explicit Parser(const Node& root) : root(root) {}

    DesignFileContent parse()
    {
        detectLayout();
        content.values[WriteReadCore::iDaysSince2010] = dayNumber;
        description();
        content.values[WriteReadCore::iFileVersion] = layout == Layout::Version1 ? 1 : 0;
        for (const Section section : {Section::Fundamental, Section::CurveArea, Section::BirdVw}) {
            fixedSection(section);
            if (section == Section::Fundamental)
                checkLength();
        }
        for (const Section section : {Section::SideVw, Section::XSection, Section::NoKnifeEdge, Section::Constraint}) {
            if (DesignFileLayout::position(layout, section) >= 0)
                fixedSection(section);
        }
        deckPoints();
        rockerPoints();
        flagSection(Section::SeamHtPoint, QStringLiteral("totSeamHtPt"), 52, QStringLiteral("twkSmHtInUse"), 57);
        seamWidthPoints();
        flagSection(Section::WtrPoint, QStringLiteral("totWtrPt"), 54, QStringLiteral("twkWtrInUse"), 59);
        flagSection(Section::CrvArPoint, QStringLiteral("totCrvArPt"), 55, QStringLiteral("twkCrvArInUse"), 60);
        return content;
    }

private:
    const Node& child(const Node& parent, int position, const QString& path) const
    {
        const Node* node = parent.child(position);
        if (!node)
            fail(QStringLiteral("The design file is incomplete: %1 is missing.").arg(path));
        return *node;
    }

    // The child at the position, which must be the element of that name.
    const Node& named(const Node& parent, int position, const QString& name, const QString& path) const
    {
        const Node& node = child(parent, position, path);
        if (!node.isElement() || node.name != name)
            fail(QStringLiteral("The design file holds %1 where %2 belongs.")
                     .arg(node.isElement() ? QStringLiteral("the element %1").arg(quoted(node.name))
                                           : QStringLiteral("a comment or text"),
                          path));
        return node;
    }

    // Sections are named in the version-1 layout; the legacy layouts are
    // known only by their positions.
    const Node& section(Section which) const
    {
        const int position = DesignFileLayout::position(layout, which);
        const QString name = DesignFileLayout::sectionName(which);
        return layout == Layout::Version1 ? named(root, position, name, name) : child(root, position, name);
    }

    static int number(const Node& leaf, const QString& path)
    {
        const Node* text = leaf.child(0);
        if (!text || text->kind != Node::Kind::Text)
            fail(QStringLiteral("The design file is incomplete: %1 holds no value.").arg(path));
        const QString digits = text->text.trimmed();
        bool ok = false;
        const int value = digits.toInt(&ok, 10);
        if (ok)
            return value;
        // Whole numbers are all this program writes; a fraction is rounded.
        const double real = QLocale::c().toDouble(digits, &ok);
        if (ok && std::isfinite(real) && std::abs(real) < 2147483647.0)
            return static_cast<int>(std::lround(real));
        fail(QStringLiteral("The design file holds %1 in %2, which is not a whole number.").arg(quoted(digits), path));
    }

    // The value of the leaf of that name at the position; the path names
    // the leaf, in the words of a message, after its parent's path.
    int namedLeaf(const Node& parent, int position, const QString& name, const QString& parentPath,
                  const QString& suffix = QString()) const
    {
        const QString path = parentPath + QStringLiteral("/") + name + suffix;
        return number(named(parent, position, name, path), path);
    }

    void detectLayout()
    {
        const Node& candidate = child(root, 1, QStringLiteral("whenSaved"));
        if (!candidate.isElement() || candidate.name != QLatin1String("whenSaved")) {
            layout = Layout::LegacyWithoutWhenSaved;
            return;
        }
        const QString first = QStringLiteral("whenSaved/fileVersion");
        const Node& head = child(candidate, 0, first);
        int version = 0;
        if (head.isElement() && head.name == QLatin1String("fileVersion")) {
            version = number(head, first);
            dayNumber = namedLeaf(candidate, 1, QStringLiteral("daysSince2010"), QStringLiteral("whenSaved"));
        } else {
            dayNumber = number(head, QStringLiteral("whenSaved/daysSince2010"));
        }
        layout = version == 1 ? Layout::Version1 : Layout::LegacyWithWhenSaved;
    }

    void description()
    {
        const Node& element = section(Section::Description);
        const QString namePath = QStringLiteral("description/name");
        const Node* name = named(element, 0, QStringLiteral("name"), namePath).child(0);
        if (!name || name->kind != Node::Kind::Text)
            fail(QStringLiteral("The design file is incomplete: %1 holds no value.").arg(namePath));
        content.name = name->text;
        // The note may be empty.
        const Node* note =
            named(element, 1, QStringLiteral("designNote"), QStringLiteral("description/designNote")).child(0);
        content.note = note && note->kind == Node::Kind::Text ? note->text : QString();
    }

    void fixedSection(Section which)
    {
        const Node& element = section(which);
        // The older form of the section families is known only by positions.
        const bool checkNames = layout == Layout::Version1 || which != Section::XSection;
        fixedChildren(element, DesignFileLayout::fixedChildren(which, layout), DesignFileLayout::sectionName(which),
                      checkNames);
    }

    void fixedChildren(const Node& parent, const QList<DesignFileLayout::Element>& children, const QString& path,
                       bool checkNames)
    {
        for (int i = 0; i < children.size(); ++i) {
            const auto& expected = children[i];
            const QString childPath = path + QStringLiteral("/") + expected.name;
            const Node& node =
                checkNames ? named(parent, i, expected.name, childPath) : child(parent, i, childPath);
            if (expected.row < 0) {
                fixedChildren(node, expected.children, childPath, checkNames);
                continue;
            }
            content.values[static_cast<size_t>(expected.row)] = number(node, childPath);
        }
    }

    // The points are placed along the hull, so its length is checked first.
    void checkLength() const
    {
        if (const QString fault = DesignFileValues::lengthFault(content.values[WriteReadCore::iLength]);
            !fault.isEmpty())
            refuseValue(fault);
    }

    // The count of a point section and its points, checked against the
    // points present and the hull.
    QList<QPoint> points(const Node& element, const QString& sectionName, const QString& countName,
                         int firstPair, const QString& stationName, const QString& valueName,
                         const QString& what) const
    {
        const int count = namedLeaf(element, 0, countName, sectionName);
        if (count < 0)
            fail(QStringLiteral("The design file lists %1 %2s; a count cannot be negative.").arg(count).arg(what));
        if (count > DesignFileLayout::maxPointCount)
            fail(QStringLiteral("The design file lists %1 %2s; a design holds at most %3.")
                     .arg(count)
                     .arg(what)
                     .arg(DesignFileLayout::maxPointCount));
        const int present = std::max(0, (element.childCount() - firstPair) / 2);
        if (count > present)
            fail(QStringLiteral("The design file lists %1 %2s but holds only %3.").arg(count).arg(what).arg(present));

        const int length = content.values[WriteReadCore::iLength];
        QList<QPoint> list;
        for (int k = 0; k < count; ++k) {
            const QString pointPath = QStringLiteral(" of %1 %2").arg(what).arg(k + 1);
            const int station = namedLeaf(element, firstPair + 2 * k, stationName, sectionName, pointPath);
            const int value = namedLeaf(element, firstPair + 2 * k + 1, valueName, sectionName, pointPath);
            if (const QString fault =
                    DesignFileValues::pointOffHull(QStringLiteral("The design file"), what, k + 1, station, length);
                !fault.isEmpty())
                refuseValue(fault);
            list.append(QPoint(station, value));
        }
        return list;
    }

    // The in-use flag at position 1, 0 when the section has none.
    int flag(const Node& element, const QString& name, const QString& sectionName) const
    {
        return element.child(1) ? namedLeaf(element, 1, name, sectionName) : 0;
    }

    void deckPoints()
    {
        const Node& element = section(Section::DeckPoint);
        content.deck = points(element, QStringLiteral("deckPoint"), QStringLiteral("totDeckPt"), 1,
                              QStringLiteral("deckLoc"), QStringLiteral("deckHt"), QStringLiteral("deck point"));
        content.values[WriteReadCore::iTotDeckPoint] = static_cast<int>(content.deck.size());
    }

    void rockerPoints()
    {
        const Node& element = section(Section::RockPoint);
        content.rocker = points(element, QStringLiteral("rockPoint"), QStringLiteral("totRckPt"), 2,
                                QStringLiteral("twkRockLoc"), QStringLiteral("twkRockHt"),
                                QStringLiteral("rocker tweak point"));
        content.values[51] = static_cast<int>(content.rocker.size());
        content.values[56] = flag(element, QStringLiteral("twkRockInUse"), QStringLiteral("rockPoint"));
    }

    void seamWidthPoints()
    {
        const Node& element = section(Section::SeamWthPoint);
        content.seamWidth = points(element, QStringLiteral("seamWthPoint"), QStringLiteral("totSeamWthPt"), 2,
                                   QStringLiteral("twkSeamWthLoc"), QStringLiteral("twkSeamWth"),
                                   QStringLiteral("seam width tweak point"));
        content.values[53] = static_cast<int>(content.seamWidth.size());
        content.values[58] = flag(element, QStringLiteral("twkSmWthInUse"), QStringLiteral("seamWthPoint"));
    }

    // A section of a tweak that the program only carries: a count and a flag,
    // stored as they are.
    void flagSection(Section which, const QString& countName, int countRow, const QString& flagName, int flagRow)
    {
        const Node& element = section(which);
        const QString name = DesignFileLayout::sectionName(which);
        content.values[static_cast<size_t>(countRow)] = namedLeaf(element, 0, countName, name);
        content.values[static_cast<size_t>(flagRow)] = flag(element, flagName, name);
    }

    const Node& root;
    Layout layout = Layout::Version1;
    int dayNumber = 0;
    DesignFileContent content;
};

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
    core.nowInts(write).set2(countRow, 0);
    core.nowInts(write).set2(flagRow, 0);
    DialogService::instance().showMessage(
        QStringLiteral("The %1 tweak points of this design cannot be used: %2. They have been left "
                       "out and the %1 tweak is off.")
            .arg(tweak, fault));
}

// Notes in the memory database that the design was opened: only for a file
// that really lies in the designs folder, and only when the design has its
// one row there.
void recordOpening(WriteReadCore& core, const QString& fileName)
{
    if (!core.rsqlDB.isUsable() || !DesignFolders::liesInDesignsFolder(fileName))
        return;
    QSqlDatabase db = core.rsqlDB.rsqlDB();
    const QString design = QFileInfo(fileName).fileName();

    QSqlQuery select(db);
    if (!SQL_Strings::sqlDesignOpenSave(design).exec(select)) {
        FailureReporter::show(QStringLiteral("Database Error: ") + SqlStatement::errorCode(select.lastError()));
        return;
    }
    QVariantList keys;
    while (select.next())
        keys.append(select.value(QStringLiteral("opID")));
    select.finish();
    if (keys.isEmpty())
        return;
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
    const SqlStatement statement(QStringLiteral("UPDATE OpenSave SET LastOpen = ?, InDesignFolder = 1 WHERE opID = ?"),
                                 {now, keys.first()});
    if (!statement.exec(update)) {
        FailureReporter::show(QStringLiteral("Database Error: ") + SqlStatement::errorCode(update.lastError()));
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
    QFile file(fileName);
    const QString unreadable = RegularFile::openForReading(file);
    if (!unreadable.isEmpty()) {
        outcome.failure = QStringLiteral("The file could not be opened: %1").arg(unreadable);
        return outcome;
    }
    if (file.size() > DesignFileLayout::maxFileBytes) {
        outcome.failure = QStringLiteral("The file is far larger than a design file (%1 bytes).").arg(file.size());
        return outcome;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const XmlTree tree(bytes);
    if (!tree.root()) {
        outcome.failure = QStringLiteral("The file is not a readable XML document: %1").arg(tree.errorText());
        return outcome;
    }
    try {
        outcome.content = Parser(*tree.root()).parse();
    } catch (const BadFile& bad) {
        outcome.failure = bad.reason;
        outcome.refusedByGate = bad.refused;
        return outcome;
    }
    outcome.failure = DesignFileValues::admit(*outcome.content);
    // A design whose values do not fit together is refused in the designer's
    // words, as the gate's refusals are.
    outcome.refusedByGate = !outcome.failure.isEmpty();
    if (outcome.failure.isEmpty()) {
        DesignFileContent& content = *outcome.content;
        const DesignGate::Verdict verdict =
            DesignGate::judge([&content](Kayak& scratch, const DesignWrite& write) {
                apply(write, *scratch.kayakCore, content, QString());
            });
        outcome.failure = verdict.refusal;
        outcome.refusedByGate = !verdict.refusal.isEmpty();
        outcome.waterlineWidth = verdict.waterlineWidth;
        outcome.notices = verdict.notices;
    }
    if (!outcome.failure.isEmpty())
        outcome.content.reset();
    return outcome;
}

void DesignFileReader::apply(const DesignWrite& write, WriteReadCore& core, const DesignFileContent& content,
                             const QString& fileName)
{
    TwkRckBez* rocker = core.rockerCurve();
    TwkSmWthBez* seamWidth = core.seamWidthCurve();

    NowDesign::write(core.nowInts(write), core.nowTexts(write), core.nowDeck(write), content);
    core.proDeckSoftness(write) = 0;
    core.proDeckAsRead(write).myRedim(-1);

    // Tweak points are checked before either curve is used: a curve that
    // cannot be computed or evaluated is left out, with its reason, and its
    // tweak is switched off.
    if (rocker) {
        Int2Array points = rocker->rockPoints();
        points.myRedim(-1);
        for (const QPoint& p : content.rocker)
            points.append(p.x(), p.y());
        rocker->takePoints(write, points);
        rocker->setChosenRockIndex(-1);
        const QString fault = content.rocker.isEmpty() ? QString() : rocker->rsPointsFault();
        if (!fault.isEmpty()) {
            refuseTweak(write, core, QStringLiteral("rocker"), fault, iTotRockPoint, iTwkRockInUse);
            rocker->clearPoints(write);
        } else if (!content.rocker.isEmpty()) {
            rocker->fixEntryIndex = points.findValue(1, content.values[WriteReadCore::iEnter]);
            rocker->fixLowIndex = points.findValue(1, content.values[WriteReadCore::iRockLocMaxDrft]);
            rocker->fixLeaveIndex = points.findValue(1, content.values[WriteReadCore::iLeave]);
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
            seamWidth->fixWideIndex = points.findValue(1, content.values[WriteReadCore::iSeamLocMaxWth]);
            seamWidth->setNeedToRecalcCP(true);
            seamWidth->calcAllControlPointsSmoothKnife();
            seamWidth->setNearPointBoundaries();
        }
    }

    core.UpdateSnapAndStartAfterSave();
    recordOpening(core, fileName);
}

DesignFileReader::Outcome DesignFileReader::readFor(const WriteReadCore& core, const QString& fileName)
{
    if (!core.rockerCurve() || !core.seamWidthCurve())
        return Outcome{std::nullopt, QStringLiteral("The design has no tweak curves to read into."), {}};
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
    apply(write, core, *outcome.content, fileName);
    // A waterline the gate narrowed is a change to the design as saved.
    core.nowInts(write).set2(WriteReadCore::iWtrLnMaxWth, outcome.waterlineWidth);
    for (const QString& notice : outcome.notices)
        DialogService::instance().showMessage(notice);
}

void DesignFileReader::showFailure(const Outcome& outcome)
{
    if (outcome.refusedByGate)
        DialogService::instance().showMessage(outcome.failure + QStringLiteral(" The file was not opened."));
    else
        FailureReporter::show(failureMessage(outcome.failure));
}

QString DesignFileReader::failureMessage(const QString& reason)
{
    return FailureReporter::exceptionText(QStringLiteral("WriteReadCore"), QStringLiteral("openSP"))
        + QStringLiteral("\n") + reason;
}
