#pragma once

#include <QList>
#include <QString>

// The shape of an XML design file, shared by its writer and its reader: the
// sections under the root, where each layout puts them, and the element trees
// of the sections that carry fixed rows of the design store.
//
// The reader finds everything by position (the root's children counted from
// 0, the design comment included) and checks that each element there bears
// the name given here, so a missing or repeated element is not taken for its
// neighbour. The root's name, the section names of the legacy layouts and the
// groups of their older section-family form are known by position only. The
// writer always writes the version-1 layout.
class DesignFileLayout {
public:
    enum class Layout { Version1, LegacyWithWhenSaved, LegacyWithoutWhenSaved };
    enum class Section {
        WhenSaved,
        Description,
        Fundamental,
        CurveArea,
        BirdVw,
        SideVw,
        XSection,
        NoKnifeEdge,
        Constraint,
        DeckPoint,
        RockPoint,
        SeamHtPoint,
        SeamWthPoint,
        WtrPoint,
        CrvArPoint
    };

    // An element of a fixed section: a leaf carries the design store row
    // `row`; a group (row -1) holds `children` in document order.
    struct Element {
        QString name;
        int row = -1;
        QList<Element> children;
    };

    // The sections in the order of the version-1 layout.
    static const QList<Section>& sectionOrder();
    static QString sectionName(Section section);
    // The section's position among the root's children; -1 when the layout
    // has no such section.
    static int position(Layout layout, Section section);
    // The children of a section that carries only fixed store rows
    // (fundamental to constraint); empty for the others.
    static const QList<Element>& fixedChildren(Section section, Layout layout);

    // The text of the header comment and of the design comment; each line
    // after the first of the header, and every line of the design comment,
    // ends with a carriage return.
    static QString headerComment();
    static QString designComment(const QString& americanDate, const QString& internationalDate,
                                 const QString& time);

    // The largest number of points a point section may list.
    static constexpr int maxPointCount = 1000;
    // The shortest hull the program accepts, mm, and so the least the start
    // window makes.
    static constexpr int minLength = 200;
    // The longest hull the program accepts, mm.
    static constexpr int maxLength = 9999;
    // The largest design file the reader loads, bytes.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;
};
