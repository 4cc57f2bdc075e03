/*
 * Describes the tree of a design file as data: its sections, their order, and the store row that
 * each value element stands for. position works out from sectionOrder where a section stands in
 * each layout, and fixedChildren picks the element tree for a section and layout. The lists are
 * built on first use and live until the program ends, so the references handed out stay valid. Two
 * further functions build the texts of the file's comments.
 */
#include "persistence/DesignFileLayout.h"

namespace {

using Element = DesignFileLayout::Element;
using Section = DesignFileLayout::Section;
using Layout = DesignFileLayout::Layout;

Element leaf(const char* name, int row)
{
    return Element{QString::fromLatin1(name), row, {}};
}

// Row -1 marks an element that only holds others and has no value of its own in the store; a leaf
// is the reverse, with a row and no children.
Element group(const char* name, QList<Element> children)
{
    return Element{QString::fromLatin1(name), -1, std::move(children)};
}

const QList<Element>& fundamental()
{
    static const QList<Element> children = {leaf("length", 1), leaf("enter", 2), leaf("leave", 3)};
    return children;
}

const QList<Element>& curveArea()
{
    // The number ties an element to its place in the store: CA_B inside curveAreaPara stands for
    // row 6. Changing a number would link the values in existing files to a different setting.
    static const QList<Element> children = {
        leaf("CA_LocMaxArea", 4), leaf("CA_MaxArea", 5),
        group("curveAreaPara", {leaf("CA_B", 6), leaf("CA_mB", 7), leaf("CA_mS", 8), leaf("CA_S", 9)})};
    return children;
}

const QList<Element>& birdVw()
{
    // XML names are case-sensitive, so the mixed spelling, SeamWth_B beside seamMaxWth, has to
    // stay exactly as it is to match existing files.
    static const QList<Element> children = {
        group("seamWth", {leaf("seamLocMaxWth", 10), leaf("seamMaxWth", 11),
                          group("birdSeamPara", {leaf("SeamWth_B", 12), leaf("SeamWth_mB", 13),
                                                 leaf("SeamWth_mS", 14), leaf("SeamWth_S", 15)})}),
        group("wtrLnWth", {leaf("wtrLnLocMaxWth", 16), leaf("wtrLnMaxWth", 17),
                           group("birdWtrLnPara", {leaf("wtrLnWth_B", 18), leaf("wtrLnWth_mB", 19),
                                                   leaf("wtrLnWth_mS", 20), leaf("wtrLnWth_S", 21)})})};
    return children;
}

const QList<Element>& sideVw()
{
    static const QList<Element> children = {
        group("seamHt", {leaf("seamHtBow", 22), leaf("seamLocHtLow", 23), leaf("seamHtLow", 24),
                         leaf("seamHtStern", 25),
                         group("seamPara", {leaf("seamHt_B", 26), leaf("seamHt_mB", 27), leaf("seamHt_mS", 28),
                                            leaf("seamHt_S", 29)})}),
        group("rocker", {leaf("rockLocMaxDrft", 30), leaf("rockMaxDrft", 31),
                         group("rockPara", {leaf("rock_B", 32), leaf("rock_mB", 33), leaf("rock_mS", 34),
                                            leaf("rock_S", 35)})})};
    return children;
}

Element deckFamily()
{
    return group("xSectionDeck", {leaf("deckType", 40), leaf("deckPeak", 41), leaf("fairArchDeck", 42),
                                  leaf("CP_Deck", 43)});
}

const QList<Element>& xSection()
{
    // Row 38 is absent between 37 and 39 because this layout keeps it, with row 45, in
    // noKnifeEdge.
    static const QList<Element> children = {
        group("xSectionSide", {leaf("sideType", 36), leaf("fairStraightSide", 37), leaf("CP_Side", 39)}),
        deckFamily()};
    return children;
}

// Older files keep the two smallest half widths with the side family and in a
// third group; the system never writes this form.
const QList<Element>& legacyXSection()
{
    static const QList<Element> children = {
        group("xSectionSide",
              {leaf("sideType", 36), leaf("fairStraightSide", 37), leaf("minSeamHalf", 38), leaf("CP_Side", 39)}),
        deckFamily(), group("xSectionKeel", {leaf("minKeelHalf", 45)})};
    return children;
}

const QList<Element>& noKnifeEdge()
{
    static const QList<Element> children = {leaf("minSeamHalf", 38), leaf("minKeelHalf", 45)};
    return children;
}

const QList<Element>& constraint()
{
    static const QList<Element> children = {leaf("maxWatAng", 46), leaf("maxKeelAng", 47),
                                            leaf("areaTooSmallForAng", 48), leaf("addAngSide", 49)};
    return children;
}

}  // namespace

const QList<Section>& DesignFileLayout::sectionOrder()
{
    // position counts from this list, so an entry added, removed or moved here shifts the sections
    // after it. A section left out would get -1 from indexOf and so place 0, which belongs to the
    // design comment.
    static const QList<Section> order = {
        Section::WhenSaved,   Section::Description, Section::Fundamental,  Section::CurveArea,
        Section::BirdVw,      Section::SideVw,      Section::XSection,     Section::NoKnifeEdge,
        Section::Constraint,  Section::DeckPoint,   Section::RockPoint,    Section::SeamHtPoint,
        Section::SeamWthPoint, Section::WtrPoint,   Section::CrvArPoint};
    return order;
}

QString DesignFileLayout::sectionName(Section section)
{
    // There is no default case, so a compiler can warn when an enumerator has no name here. A
    // value outside the enum falls through to the empty text.
    switch (section) {
    case Section::WhenSaved:
        return QStringLiteral("whenSaved");
    case Section::Description:
        return QStringLiteral("description");
    case Section::Fundamental:
        return QStringLiteral("fundamental");
    case Section::CurveArea:
        return QStringLiteral("curveArea");
    case Section::BirdVw:
        return QStringLiteral("birdVw");
    case Section::SideVw:
        return QStringLiteral("sideVw");
    case Section::XSection:
        return QStringLiteral("xSection");
    case Section::NoKnifeEdge:
        return QStringLiteral("noKnifeEdge");
    case Section::Constraint:
        return QStringLiteral("constraint");
    case Section::DeckPoint:
        return QStringLiteral("deckPoint");
    case Section::RockPoint:
        return QStringLiteral("rockPoint");
    case Section::SeamHtPoint:
        return QStringLiteral("seamHtPoint");
    case Section::SeamWthPoint:
        return QStringLiteral("seamWthPoint");
    case Section::WtrPoint:
        return QStringLiteral("wtrPoint");
    case Section::CrvArPoint:
        return QStringLiteral("crvArPoint");
    }
    return QString();
}

// A result of -1 means that the layout lacks the section, so test for it before using the result
// as an index. Constraint, at index 8 in the order, stands at 9 in Version1, at 8 with whenSaved
// and at 7 without it.
int DesignFileLayout::position(Layout layout, Section section)
{
    // The version-1 layout: the design comment at 0, then the sections in order.
    const int version1 = static_cast<int>(sectionOrder().indexOf(section)) + 1;
    if (layout == Layout::Version1)
        return version1;
    // The legacy layouts have no noKnifeEdge; every later section moves up one.
    if (section == Section::NoKnifeEdge)
        return -1;
    // Sections ahead of noKnifeEdge keep their place: xSection stays at 7. The inner call asks for
    // Version1, which returns before this line, so the recursion ends after one step.
    int legacy = version1 > position(Layout::Version1, Section::NoKnifeEdge) ? version1 - 1 : version1;
    if (layout == Layout::LegacyWithWhenSaved)
        return legacy;
    // Without whenSaved every section moves up one more.
    if (section == Section::WhenSaved)
        return -1;
    return legacy - 1;
}

const QList<DesignFileLayout::Element>& DesignFileLayout::fixedChildren(Section section, Layout layout)
{
    static const QList<Element> none;
    switch (section) {
    case Section::Fundamental:
        return fundamental();
    case Section::CurveArea:
        return curveArea();
    case Section::BirdVw:
        return birdVw();
    case Section::SideVw:
        return sideVw();
    case Section::XSection:
        return layout == Layout::Version1 ? xSection() : legacyXSection();
    case Section::NoKnifeEdge:
        // Empty for the legacy layouts because legacyXSection already holds rows 38 and 45;
        // listing them here as well would give each row two elements.
        return layout == Layout::Version1 ? noKnifeEdge() : none;
    case Section::Constraint:
        return constraint();
    // WhenSaved, Description and the point sections end here: the empty list says that they have
    // no fixed elements, not that the section is invalid.
    default:
        return none;
    }
}

QString DesignFileLayout::headerComment()
{
    const QString cr = QStringLiteral("\r");
    // The edition tag opens the comment, so the file holds "<!--HalvorenLT"
    // where the open dialog looks for it.
    return QStringLiteral("HalvorenLT") + QStringLiteral("\n") + QStringLiteral("Version: Major 1 Minor 17") + cr
        + QStringLiteral("Halvoren Software") + cr + QStringLiteral("Developer: Halvoren Software design team") + cr
        + QStringLiteral("Email: none given") + cr + QStringLiteral("Email: none given") + cr;
}

// The three texts go in as given. XML forbids two hyphens in a row inside a comment, so none of
// them may contain such a pair.
QString DesignFileLayout::designComment(const QString& americanDate, const QString& internationalDate,
                                        const QString& time)
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("HalvorenLT Design") + cr + QStringLiteral("Measurements are in MM") + cr
        + QStringLiteral("Date Saved (American): ") + americanDate + cr
        + QStringLiteral("Date Saved (International): ") + internationalDate + cr + QStringLiteral("Time Saved: ")
        + time + cr;
}
