#include "visual/DesignSliceSections.h"

#include "core/CheckedFailure.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

// The slice view reads the design's stored sections from the bow's, 0, to
// the last one; one before or after them is a failure, not a read past the
// store. A design has one station for each whole centimetre of its length.
TEST(DesignSliceSections, EveryStoredSectionIsReadAndNoneBeyond)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    const DesignSliceSections sections(kayak);
    const int count = static_cast<int>(kayak.XG->axXS.size());
    ASSERT_GT(count, 1);
    EXPECT_EQ(&sections.stored(0), &kayak.XG->axXS[0]);
    EXPECT_EQ(&sections.stored(count - 1), &kayak.XG->axXS[static_cast<std::size_t>(count - 1)]);
    EXPECT_THROW(sections.stored(-1), CheckedFailure);
    EXPECT_THROW(sections.stored(count), CheckedFailure);
    EXPECT_EQ(sections.stationCount(), kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength) / 10);
}

// A store that holds fewer sections than the length has stations ends the
// count at its last section, so the painters never ask for one past it.
TEST(DesignSliceSections, AShortStoreEndsTheCountAtItsLastSection)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    const int stations = kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength) / 10;
    ASSERT_GT(stations, 20);
    const DesignSliceSections sections(kayak);
    for (const int kept : {stations, stations - 10}) {
        kayak.XG->axXS.resize(static_cast<std::size_t>(kept));
        EXPECT_EQ(sections.stationCount(), kept - 1) << kept;
        EXPECT_NO_THROW(sections.stored(sections.stationCount())) << kept;
    }
}
