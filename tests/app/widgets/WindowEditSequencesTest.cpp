// Seeded random sequences of 3 to 8 edits of the window-edit table across the
// design windows of one start design, with the pauses a user makes between
// them (0 to 400 ms, so some edits are judged by the edit watch's timer and
// some at the next menu command). Every refusal leaves the store as before
// the edit it undid; the sequence's end is judged as one case of the table:
// opens again equal, refused by name, or unchanged. The seeds are fixed, so
// a failure reproduces; it prints its seed and its steps.

#include "KnownFaults.h"
#include "DesignRoundTrip.h"
#include "WindowEditCases.h"

#include "app/widgets/WindowList.h"

#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace WindowEdit;

struct Sequence {
    unsigned seed;
    int design;
    std::vector<Case> steps;
    std::vector<int> pauses;
    std::string name;
};

void PrintTo(const Sequence& s, std::ostream* out)
{
    *out << s.name;
}

std::string describe(const Sequence& s)
{
    std::string text = "seed " + std::to_string(s.seed) + " from " + startDesigns()[size_t(s.design)].key + ":";
    for (size_t i = 0; i < s.steps.size(); ++i)
        text += "\n  " + std::to_string(i + 1) + ". " + s.steps[i].name + ", then " + std::to_string(s.pauses[i])
            + " ms";
    return text;
}

constexpr int sequenceCount = 60;

std::vector<Sequence> sequences()
{
    std::vector<Sequence> all;
    for (unsigned seed = 1; seed <= sequenceCount; ++seed) {
        std::mt19937 random(seed);
        Sequence s;
        s.seed = seed;
        s.design = static_cast<int>(seed % startDesigns().size());
        const std::vector<Case> cases = casesFor(s.design);
        const int count = std::uniform_int_distribution<int>(3, 8)(random);
        for (int i = 0; i < count; ++i) {
            s.steps.push_back(cases[std::uniform_int_distribution<size_t>(0, cases.size() - 1)(random)]);
            s.pauses.push_back(std::uniform_int_distribution<int>(0, 400)(random));
        }
        s.name = std::string(startDesigns()[size_t(s.design)].key) + "_seed" + std::to_string(seed);
        all.push_back(s);
    }
    return all;
}

class WindowEditSequences : public ::testing::TestWithParam<Sequence> {
};

TEST_P(WindowEditSequences, EachRefusalPutsTheDesignBackAndTheEndOpensAgainEqual)
{
    const Sequence& q = GetParam();
    if (const char* fault = KnownFaults::of("Sequences/WindowEditSequences." + q.name))
        GTEST_SKIP() << "known fault: " << fault;
    SCOPED_TRACE(describe(q));
    Session s;
    s.start(q.design);
    ASSERT_FALSE(HasFatalFailure());
    W& core = s.core();
    const W::CopyParts startStore = core.keepNow();
    // The store before the last edit, and before the one before it: the
    // edit watch judges what changed since it last judged, so a refusal
    // that comes within a pause shorter than the watch's undoes both.
    W::CopyParts beforeLast = core.keepNow();
    W::CopyParts beforePrevious = beforeLast;
    qsizetype refusals = 0;
    // The store as the last refusal left it, taken as its box is shown: a
    // window opened by the same command may change the design after it.
    W::CopyParts atRefusal = core.keepNow();
    s.dialogs.onMessage = [&](const QString& text) {
        if (text.endsWith(QStringLiteral("The change was undone."))) {
            core.UpdateCoreDeckDataFromSV_DeckBL();
            atRefusal = core.keepNow();
        }
    };
    const auto refusalUndid = [&](const std::string& when) {
        if (s.refusalCount() > refusals) {
            refusals = s.refusalCount();
            if (!DesignRoundTrip::same(atRefusal, beforePrevious))
                DesignRoundTrip::expectSame(atRefusal, beforeLast, when + ": a refusal");
            s.core().UpdateCoreDeckDataFromSV_DeckBL();
            beforeLast = beforePrevious = core.keepNow();
        }
    };
    for (size_t i = 0; i < q.steps.size(); ++i) {
        const Case& step = q.steps[i];
        const std::string at = "step " + std::to_string(i + 1) + " (" + step.name + ")";
        // Opening the step's window judges the step before.
        QWidget* front = WindowList::front();
        if (!front || s.app.WM->getCurrentWindow() != designWindows()[size_t(step.control.window)].code) {
            s.open(designWindows()[size_t(step.control.window)]);
            refusalUndid(at + ", opening its window");
        }
        beforePrevious = beforeLast;
        beforeLast = core.keepNow();
        s.edit(step);
        ASSERT_FALSE(HasFatalFailure());
        QTest::qWait(q.pauses[i]);
        refusalUndid(at);
    }
    const qsizetype before = s.refusalCount();
    s.openAnother(q.steps.back().control.window);
    // A refusal now undid the last step; without one the design is judged
    // against the start design: unchanged, or saved and opened again equal.
    if (s.refusalCount() > before)
        s.judge(DesignRoundTrip::same(core, beforePrevious) ? beforePrevious : beforeLast, before, describe(q));
    else
        s.judge(startStore, s.refusalCount(), describe(q));
}

std::string name(const ::testing::TestParamInfo<Sequence>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, WindowEditSequences, ::testing::ValuesIn(sequences()), name);

}  // namespace
