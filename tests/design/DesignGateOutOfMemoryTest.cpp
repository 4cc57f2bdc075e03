#include "support/DesignWriteFixture.h"
#include "support/FailingAllocations.h"

#include "design/DesignFileReader.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iostream>
#include <new>
#include <set>
#include <string>

namespace {

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

// A machine out of memory while a file is judged: whichever of the gate's
// allocations fails, the design is refused in the machine's words (the
// design, judged with memory to spare, is at no fault) or judged as it is
// without the failure, nothing thrown past the gate; and the next judgement
// of the same file, with memory to spare, finds what the first would have
// found to the last bit: nothing the failed one kept (the curves' shared
// readings, the station polygons) is kept half made. The allocations of one
// judgement are tried at even steps and at its start and end.
TEST(DesignGateOutOfMemory, AFailedAllocationRefusesTheFileInWordsAndTheNextJudgementIsAsWithout)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Tutor"));
    {
        Kayak tutor;
        tutor.defaultKayak(fixtureWrite());
        ASSERT_TRUE(tutor.kayakCore->saveCurrentKayakData(file));
    }
    const DesignFileReader::Outcome outcome = DesignFileReader::read(file);
    ASSERT_TRUE(outcome.content);
    const DesignGate::Verdict unfailed = DesignGate::judge(*outcome.content);
    ASSERT_TRUE(unfailed.refusal.isEmpty()) << unfailed.refusal.toStdString();
    FailingAllocations::count();
    DesignGate::judge(*outcome.content);
    const long allocations = FailingAllocations::stop();
    ASSERT_GT(allocations, 100);
    const auto sameAsUnfailed = [&](const DesignGate::Verdict& v) {
        return v.refusal.isEmpty() && bits(v.wettedSurface) == bits(unfailed.wettedSurface) &&
               v.largestWettedStrip == unfailed.largestWettedStrip && v.waterlineWidth == unfailed.waterlineWidth &&
               v.deck == unfailed.deck && v.notices == unfailed.notices;
    };
    const std::string noMemory = "The design's hull cannot be computed: the computer has no memory left for it. "
                                 "Close other programs and try again.";
    std::set<std::string> refusals;
    constexpr long kSteps = 150;
    for (long step = 0; step <= kSteps + 20; ++step) {
        const long n = step < 10 ? step + 1
                       : step <= kSteps + 10 ? std::max(1L, allocations * (step - 10) / kSteps)
                                             : allocations - (step - kSteps - 11);
        const std::string where = "allocation " + std::to_string(n) + " of " + std::to_string(allocations);
        DesignGate::Verdict failed;
        FailingAllocations::count(n);
        try {
            failed = DesignGate::judge(*outcome.content);
        } catch (const std::bad_alloc&) {
            FailingAllocations::stop();
            ADD_FAILURE() << where << ": thrown past the gate";
            continue;
        }
        FailingAllocations::stop();
        // A refusal names the machine, not the design, which passes with
        // memory to spare; a design that passes passes as it is.
        if (failed.refusal.isEmpty()) {
            EXPECT_TRUE(sameAsUnfailed(failed)) << where << ": judged as neither the file nor a refusal";
        } else {
            EXPECT_EQ(failed.refusal.toStdString(), noMemory) << where << ": refused for a fault of the design";
            refusals.insert(failed.refusal.toStdString());
        }
        const DesignGate::Verdict again = DesignGate::judge(*outcome.content);
        ASSERT_TRUE(sameAsUnfailed(again)) << where << ": the next judgement found " << again.refusal.toStdString();
    }
    for (const std::string& refusal : refusals)
        std::cout << "refused: " << refusal << "\n";
}
