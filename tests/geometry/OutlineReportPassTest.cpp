#include "geometry/outline/OutlineReport.h"

#include "core/DialogService.h"
#include "support/NoMemoryForABox.h"
#include "support/ScriptedDialogService.h"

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

// A pass tells its first failure once as it ends, with how many times it
// failed when more than once; a pass inside another tells nothing itself;
// a failure outside any pass is told at once.
TEST(OutlineReportPass, APassTellsItsFirstFailureOnceWithItsCount)
{
    const struct {
        int failures;
        QStringList told;
    } cases[] = {
        {0, {}},
        {1, {"the first"}},
        {2, {"the first (2 times)"}},
        {3, {"the first (3 times)"}},
    };
    for (const auto& c : cases) {
        ScriptedDialogService dialogs;
        {
            OutlineReport::Pass pass;
            {
                OutlineReport::Pass inner;
                for (int k = 0; k < c.failures; ++k)
                    OutlineReport::failure(k == 0 ? QStringLiteral("the first") : QStringLiteral("a later one"));
            }
            EXPECT_TRUE(dialogs.messages.isEmpty()) << c.failures;
        }
        EXPECT_EQ(dialogs.messages, c.told) << c.failures;
    }
    ScriptedDialogService dialogs;
    OutlineReport::failure(QStringLiteral("outside"));
    EXPECT_EQ(dialogs.messages, QStringList("outside"));
}
