/*
 * Checks that SweepRecord::takeDesign copies the name and six dimensions of a design into the
 * matching fields, by storing a different value in each place first.
 */
#include "analysis/SweepRecord.h"

#include "geometry/TutorDesign.h"

#include <gtest/gtest.h>

namespace {

// Gives the test a suite name of its own while keeping the whole TutorDesign fixture.
class SweepRecordTutor : public TutorDesign {};

}  // namespace

// A stored sweep names its design and keeps its dimensions: each from its own
// place, never from the note or a neighbouring figure.
TEST_F(SweepRecordTutor, TheDesignsNameAndDimensionsComeFromTheirOwnPlace)
{
    using enum WriteReadCore::Index;
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Long Reach"));
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(1, QStringLiteral("a note, not a name"));
    struct Case {
        // Pairs each stored index with the record's field through a member pointer, so one table
        // drives both loops. As all six values differ, a swapped field shows.
        WriteReadCore::Index index;
        int value;
        int SweepRecord::*field;
        const char* what;
    } cases[] = {
        {iLength, 5101, &SweepRecord::length, "length"},
        {iEnter, 211, &SweepRecord::enter, "enter"},
        {iLeave, 4903, &SweepRecord::leave, "leave"},
        {iSeamMaxWth, 585, &SweepRecord::seamMaxWth, "seam width"},
        {iWtrLnMaxWth, 536, &SweepRecord::wtrLnMaxWth, "waterline width"},
        {iRockMaxDrft, 147, &SweepRecord::rockMaxDrft, "draft"},
    };
    for (const Case& c : cases)
        store(c.index, c.value);
    SweepRecord record;
    record.takeDesign(kayak);
    EXPECT_EQ(record.name, QStringLiteral("Long Reach"));
    for (const Case& c : cases)
        EXPECT_EQ(record.*c.field, c.value) << c.what;
}
