#include "analysis/HullFigures.h"

#include "geometry/TutorDesign.h"

#include <gtest/gtest.h>

namespace {

class HullFiguresTutor : public TutorDesign {};

}  // namespace

// The resistance tools show the design's name and stored dimensions: each
// comes from its own place, never from the note or a neighbouring figure.
TEST_F(HullFiguresTutor, EachStoredFigureAndTheNameComeFromTheirOwnPlace)
{
    using enum WriteReadCore::Index;
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Long Reach"));
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(1, QStringLiteral("a note, not a name"));
    struct Case {
        WriteReadCore::Index index;
        int value;
        int HullFigures::*field;
        const char* what;
    } cases[] = {
        {iLength, 5101, &HullFigures::length, "length"},
        {iEnter, 211, &HullFigures::enter, "enter"},
        {iLeave, 4903, &HullFigures::leave, "leave"},
        {iCA_MaxArea, 50104, &HullFigures::maxArea, "largest area"},
        {iSeamMaxWth, 585, &HullFigures::seamMaxWidth, "seam width"},
        {iWtrLnMaxWth, 536, &HullFigures::waterlineMaxWidth, "waterline width"},
        {iRockMaxDrft, 147, &HullFigures::maxDraft, "draft"},
    };
    for (const Case& c : cases)
        store(c.index, c.value);
    const HullFigures in = HullFigures::read(kayak);
    EXPECT_EQ(in.name, QStringLiteral("Long Reach"));
    for (const Case& c : cases)
        EXPECT_EQ(in.*c.field, c.value) << c.what;
}
