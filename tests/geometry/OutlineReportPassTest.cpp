#include "geometry/outline/OutlineReport.h"

#include "core/DialogService.h"
#include "support/NoMemoryForABox.h"

#include <gtest/gtest.h>

#include <new>

// The pass tells what it kept as it ends; a box that cannot be made there
// (no memory left for it) ends nothing but the box: nothing leaves the
// pass's end, whether the pass ends as it should or amid a failure of its
// own.
TEST(OutlineReportPass, ABoxThatCannotBeMadeAsThePassEndsLeavesNothing)
{
    NoMemoryForABox dialogs;
    {
        OutlineReport::Pass pass;
        OutlineReport::failure(QStringLiteral("Exception: the outline"));
    }
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_THROW(
        {
            OutlineReport::Pass pass;
            OutlineReport::failure(QStringLiteral("Exception: the outline"));
            throw std::bad_alloc();
        },
        std::bad_alloc);
    EXPECT_EQ(dialogs.asked, 2);
}
