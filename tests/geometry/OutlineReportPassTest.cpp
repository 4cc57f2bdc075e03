#include "geometry/outline/OutlineReport.h"

#include "core/DialogService.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// A dialog service with no memory left for a box.
class NoMemoryForABox final : public DialogService {
public:
    NoMemoryForABox()
        : previous(DialogService::instance())
    {
        DialogService::install(this);
    }
    ~NoMemoryForABox() override { DialogService::install(&previous); }

    void showMessage(const QString&, MessageKind) override
    {
        ++asked;
        throw std::bad_alloc();
    }
    void runQuestion(Question) override {}
    void beep() override {}

    int asked = 0;

private:
    DialogService& previous;
};

}  // namespace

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
