// Every edit the seven design windows offer, from each start design: the
// window opened from its menu, the control driven through real events to the
// case's value, another window opened from the menu, the particulars read,
// File > Save, and the saved file opened as File > Open opens it. Either the
// design opens again equal (every store row but the save date, the texts, the
// deck and tweak points, every read-out's text) with a hull's figures; or the
// edit was refused by a box naming a station or value, ending "The change was
// undone.", and the store is as before; or nothing changed. No case shows a
// failure box. A control the window hides or disables is not offered.

#include "KnownFaults.h"
#include "WindowEditCases.h"

#include "app/widgets/WindowList.h"

#include <gtest/gtest.h>

namespace {

using namespace WindowEdit;

class WindowEditTable : public ::testing::TestWithParam<Case> {
};

TEST_P(WindowEditTable, OpensAgainEqualOrIsRefusedByNameOrChangesNothing)
{
    const Case& c = GetParam();
    if (const char* fault = KnownFaults::of("Edits/WindowEditTable." + c.name))
        GTEST_SKIP() << "known fault: " << fault;
    Session s;
    s.start(c.design);
    ASSERT_FALSE(HasFatalFailure());
    if (!s.open(designWindows()[static_cast<size_t>(c.control.window)]))
        FAIL() << "the window did not open";
    const W::CopyParts before = s.core().keepNow();
    const QString notOffered = s.edit(c);
    ASSERT_FALSE(HasFatalFailure());
    if (!notOffered.isEmpty()) {
        RecordProperty("notOffered", notOffered.toStdString());
        GTEST_SKIP() << "not offered: " << notOffered.toStdString();
    }
    WindowDrive::settle(WindowList::front());
    s.openAnother(c.control.window);
    RecordProperty("outcome", s.judge(before, 0, c.name));
    RecordProperty("messages", s.log.all().join(QStringLiteral(" || ")).toStdString());
}

std::string name(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Edits, WindowEditTable, ::testing::ValuesIn(allCases()), name);

}  // namespace
