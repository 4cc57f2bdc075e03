/*
 * Translates the element names of a design file into words for a refusal. The words come from two
 * tables and from the element trees of DesignFileLayout, and allWords merges them into one hash on
 * the first lookup; later lookups only read it. Names tied to a design store row take their words
 * from DesignFileValues, so both kinds of refusal speak alike. The two point methods build their
 * text directly and do not use the hash.
 */
#include "persistence/DesignFileWords.h"

#include "core/DesignStoreIndex.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFileValues.h"

#include <QHash>

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;

// Both texts are read as Latin-1. The name must match the element's name exactly, capitals
// included, since the hash compares it as it stands.
struct NameWords {
    const char* name;
    const char* words;
};

// The sections, the groups and the entries that carry no store row.
constexpr NameWords ownWords[] = {
    {"whenSaved", "the save date"},
    {"description", "the design's name and note"},
    {"name", "the design's name"},
    {"designNote", "the design's note"},
    {"fundamental", "the hull's length and waterline ends"},
    {"curveArea", "the curve of areas"},
    {"curveAreaPara", "the shape factors of the curve of areas"},
    {"birdVw", "the plan view"},
    {"seamWth", "the seam width"},
    {"birdSeamPara", "the shape factors of the seam width"},
    {"wtrLnWth", "the waterline width"},
    {"birdWtrLnPara", "the shape factors of the waterline width"},
    {"sideVw", "the profile"},
    {"seamHt", "the seam height"},
    {"seamPara", "the shape factors of the seam height"},
    {"rocker", "the rocker"},
    {"rockPara", "the shape factors of the rocker"},
    {"xSection", "the section families"},
    {"xSectionSide", "the side family"},
    {"xSectionDeck", "the deck family"},
    {"xSectionKeel", "the keel's smallest half-width"},
    {"noKnifeEdge", "the minimum half-widths"},
    {"constraint", "the angle constraints"},
    {"deckPoint", "the deck points"},
    {"rockPoint", "the rocker tweak points"},
    {"seamHtPoint", "the seam height tweak"},
    {"seamWthPoint", "the seam width tweak points"},
    {"wtrPoint", "the waterline tweak"},
    {"crvArPoint", "the curve of areas tweak"},
    {"deckLoc", "a deck point's station"},
    {"deckHt", "a deck point's height"},
    {"twkRockLoc", "a rocker tweak point's station"},
    {"twkRockHt", "a rocker tweak point's height"},
    {"twkSeamWthLoc", "a seam width tweak point's station"},
    {"twkSeamWth", "a seam width tweak point's half-width"},
};

// The entries outside the fixed sections that carry a store row.
constexpr struct {
    // Only the row is kept beside the name; the words are fetched through wordsFor, so a change of
    // wording in DesignFileValues reaches these entries by itself.
    const char* name;
    int row;
} rowEntries[] = {
    {"fileVersion", DesignStore::iFileVersion},   {"daysSince2010", DesignStore::iDaysSince2010},
    {"totDeckPt", DesignStore::iTotDeckPoint},    {"totRckPt", DesignStore::iTotRockPoint},
    {"twkRockInUse", DesignStore::iTwkRockInUse}, {"totSeamHtPt", DesignStore::iTotSmHtPoint},
    {"twkSmHtInUse", DesignStore::iTwkSmHtInUse}, {"totSeamWthPt", DesignStore::iTotSmWthPoint},
    {"twkSmWthInUse", DesignStore::iTwkSmWthInUse}, {"totWtrPt", DesignStore::iTotWtrPoint},
    {"twkWtrInUse", DesignStore::iTwkWtrInUse},   {"totCrvArPt", DesignStore::iTotCrvArPoint},
    {"twkCrvArInUse", DesignStore::iTwkCrvArInUse},
};

// Walks a tree of any depth. A group has row -1 and gets no words here, so its name needs an entry
// in ownWords; row 0 is a valid store row and counts as a leaf.
void addLeaves(QHash<QString, QString>& words, const QList<DesignFileLayout::Element>& elements)
{
    for (const DesignFileLayout::Element& element : elements) {
        if (element.row >= 0)
            words.insert(element.name, DesignFileValues::wordsFor(element.row));
        addLeaves(words, element.children);
    }
}

QHash<QString, QString> allWords()
{
    // An insert replaces what the same name had before. The order therefore ranks the sources: the
    // words of a fixed leaf win over rowEntries, and those over ownWords.
    QHash<QString, QString> words;
    for (const NameWords& w : ownWords)
        words.insert(QLatin1String(w.name), QLatin1String(w.words));
    for (const auto& entry : rowEntries)
        words.insert(QLatin1String(entry.name), DesignFileValues::wordsFor(entry.row));
    // Sections without fixed children give an empty list and add nothing, so all of them can be
    // asked. Where both layouts hold a leaf of the same name, the legacy one is inserted last and
    // its row gives the words.
    for (const Section section : DesignFileLayout::sectionOrder()) {
        for (const Layout layout : {Layout::Version1, Layout::LegacyWithWhenSaved})
            addLeaves(words, DesignFileLayout::fixedChildren(section, layout));
    }
    return words;
}

}  // namespace

QString DesignFileWords::of(const QString& name)
{
    // Built once, when the first name is looked up, and kept until the program ends. The language
    // makes this first build happen once even if several threads arrive together.
    static const QHash<QString, QString> words = allWords();
    // A name that is not in the hash gives an empty text and adds no entry.
    return words.value(name);
}

QString DesignFileWords::pointStation(const QString& what, int number)
{
    // For "deck point" and 3 this gives "the station of deck point 3".
    return QStringLiteral("the station of %1 %2").arg(what).arg(number);
}

QString DesignFileWords::pointValue(const QString& what, const QString& value, int number)
{
    // The value comes before the list's name in the text although it is the second parameter:
    // "deck point", "height" and 3 give "the height of deck point 3".
    return QStringLiteral("the %1 of %2 %3").arg(value, what).arg(number);
}
