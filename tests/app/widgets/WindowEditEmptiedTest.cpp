// Every number field of the seven design windows, emptied as a user empties
// one (all selected, Backspace), then another field of its window clicked,
// typed one step from the value it shows and left with Tab. An emptied text
// is no number the user gave: once the focus leaves it the field shows its
// value again and the design keeps that value, and the other field's edit is
// judged on its own. The same edit of the other field alone, from the same
// start design, gives what the emptied case must end with: the same design,
// the same texts in both fields, the same boxes; no case shows a failure box.

#include "WindowEditCases.h"

#include "app/widgets/WindowList.h"

#include <gtest/gtest.h>

namespace {

using namespace WindowEdit;

// What a case ended with.
struct Outcome {
    W::CopyParts design;
    QString emptiedShows;
    QString otherShows;
    QStringList boxes;
};

class WindowEditEmptied : public ::testing::TestWithParam<Case> {
protected:
    // Runs the case in a session of its own; false (and the reason) when the
    // window does not offer it.
    bool run(const Case& c, Outcome& out, Session::FieldsMet& met, QString& notOffered)
    {
        Session s;
        s.start(c.design);
        if (HasFatalFailure())
            return false;
        if (!s.open(designWindows()[static_cast<size_t>(c.control.window)])) {
            ADD_FAILURE() << "the window did not open";
            return false;
        }
        const qsizetype from = s.dialogs.messages.size();
        notOffered = s.edit(c);
        if (HasFatalFailure() || !notOffered.isEmpty())
            return false;
        WindowDrive::settle(WindowList::front());
        met = s.fieldsMet;
        out.design = s.core().keepNow();
        out.emptiedShows = met.emptied->text();
        out.otherShows = met.other ? met.other->text() : QString();
        out.boxes = s.dialogs.messages.mid(from);
        const QStringList failures = s.log.failures();
        EXPECT_TRUE(failures.isEmpty()) << c.name << ": " << failures.join(QLatin1Char('\n')).toStdString();
        return true;
    }
};

TEST_P(WindowEditEmptied, ShowsItsValueAgainAndTheOtherFieldIsJudgedAlone)
{
    const Case& c = GetParam();
    Case alone = c;
    alone.move = Move::OtherTyped;
    Outcome expected;
    Session::FieldsMet aloneMet;
    QString notOffered;
    if (!run(alone, expected, aloneMet, notOffered)) {
        ASSERT_FALSE(HasFailure());
        GTEST_SKIP() << "not offered: " << notOffered.toStdString();
    }

    Outcome got;
    Session::FieldsMet met;
    ASSERT_TRUE(run(c, got, met, notOffered)) << notOffered.toStdString();
    SCOPED_TRACE(c.name + ", then the other field typed");
    EXPECT_FALSE(met.before.isEmpty());
    EXPECT_EQ(met.left.toStdString(), met.before.toStdString()) << "the emptied field once the focus left it";
    EXPECT_EQ(got.emptiedShows.toStdString(), expected.emptiedShows.toStdString()) << "the emptied field at the end";
    EXPECT_EQ(got.otherShows.toStdString(), expected.otherShows.toStdString()) << "the other field at the end";
    DesignRoundTrip::expectSame(got.design, expected.design, c.name + ": the design");
    EXPECT_EQ(got.boxes.join(QLatin1Char('\n')).toStdString(), expected.boxes.join(QLatin1Char('\n')).toStdString())
        << "the boxes shown";
}

std::vector<Case> emptiedCases()
{
    std::vector<Case> cases;
    for (const char* key : {"Tutor", "Sponson350"}) {
        for (int d = 0; d < static_cast<int>(startDesigns().size()); ++d) {
            if (std::string(startDesigns()[static_cast<size_t>(d)].key) == key) {
                const std::vector<Case> one = emptiedCasesFor(d);
                cases.insert(cases.end(), one.begin(), one.end());
            }
        }
    }
    return cases;
}

std::string name(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Emptied, WindowEditEmptied, ::testing::ValuesIn(emptiedCases()), name);

}  // namespace
