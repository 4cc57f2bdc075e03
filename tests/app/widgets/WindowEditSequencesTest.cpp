// Seeded random sequences of 3 to 8 edits of the window-edit table across the
// design windows of one start design, with the pauses a user makes between
// them (0 to 400 ms), and a few of ten edits. Each edit is judged as it is
// made, whatever the pause: a refused single edit leaves the store as before
// it, and the sequence's end opens again equal, or is unchanged. The seeds
// are fixed, so a failure reproduces; it prints its seed and its steps.
// After every step the figures held are those of the design's save entered
// fresh.

#include "KnownFaults.h"
#include "support/DesignWriteFixture.h"
#include "support/HeldFigures.h"
#include "DesignRoundTrip.h"
#include "WindowEditCases.h"

#include "app/widgets/WindowList.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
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

// Ten edits from each start design (seeds 1 to 5), and from the seeds whose
// ten edits once met a fault: a length the curve of areas held told without
// the value typed (897, 1594), and a pop-up's row refused (1120, 2071).
constexpr unsigned tenStepSeeds[] = {1, 2, 3, 4, 5, 897, 1120, 1594, 2071};
constexpr int tenSteps = 10;

// The seed's sequence: its count drawn from 3 to 8, or `steps` edits, drawn
// after the count all the same, so that a longer sequence begins with the
// seed's shorter one.
Sequence drawn(unsigned seed, std::optional<int> steps)
{
    std::mt19937 random(seed);
    Sequence s;
    s.seed = seed;
    s.design = static_cast<int>(seed % startDesigns().size());
    const std::vector<Case> cases = casesFor(s.design);
    const int count = std::uniform_int_distribution<int>(3, 8)(random);
    for (int i = 0; i < steps.value_or(count); ++i) {
        s.steps.push_back(cases[std::uniform_int_distribution<size_t>(0, cases.size() - 1)(random)]);
        s.pauses.push_back(std::uniform_int_distribution<int>(0, 400)(random));
    }
    s.name = std::string(startDesigns()[size_t(s.design)].key) + "_seed" + std::to_string(seed)
        + (steps ? "_steps" + std::to_string(*steps) : std::string());
    return s;
}

std::vector<Sequence> sequences()
{
    std::vector<Sequence> all;
    for (unsigned seed = 1; seed <= sequenceCount; ++seed)
        all.push_back(drawn(seed, std::nullopt));
    for (const unsigned seed : tenStepSeeds)
        all.push_back(drawn(seed, tenSteps));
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
    QTemporaryDir scratchFolder;
    ASSERT_TRUE(scratchFolder.isValid());
    const QDir scratch(scratchFolder.path());
    // A single edit (a field typed, a pop-up row, a click) is one command:
    // refused, it leaves the store as before it, whatever edit came just
    // before it and however short the pause. (The door itself tells, as a
    // failure, a refused command it could not undo whole.)
    for (size_t i = 0; i < q.steps.size(); ++i) {
        const Case& step = q.steps[i];
        const std::string at = "step " + std::to_string(i + 1) + " (" + step.name + ")";
        if (!WindowList::front() || s.app.WM->getCurrentWindow() != designWindows()[size_t(step.control.window)].code)
            s.open(designWindows()[size_t(step.control.window)]);
        const W::CopyParts beforeStep = core.keepNow();
        const qsizetype refusals = s.refusalCount();
        s.edit(step);
        ASSERT_FALSE(HasFatalFailure());
        if (s.refusalCount() > refusals && isOneCommand(step)) {
            DesignRoundTrip::expectSame(core.keepNow(), beforeStep, at + ": a refusal");
        }
        WindowDrive::passTime(q.pauses[i]);
        // Whatever the step and the rules it set going moved, no figure
        // stays as it was made for the design before: the figures held are
        // those of the design's save entered fresh.
        const QString fresh = HeldFigures::againstItsSave(
            *s.app.Vorn, scratch.filePath(QStringLiteral("step%1.xml").arg(i + 1)));
        EXPECT_TRUE(fresh.isEmpty()) << at << ": " << fresh.toStdString();
    }
    const qsizetype before = s.refusalCount();
    s.openAnother(q.steps.back().control.window, q.name);
    s.judge(startStore, before, describe(q));
}

std::string name(const ::testing::TestParamInfo<Sequence>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, WindowEditSequences, ::testing::ValuesIn(sequences()), name);

}  // namespace
