// What a design's curves worked out at their stations is kept for as long as
// the design holds it, and no longer: once the design is gone, none of the
// records of its readings stays alive, so that a long session of designs
// opened, judged and let go holds no more than the designs still open.
#include "core/DesignStoreIndex.h"
#include "core/NowCopy.h"
#include "core/StationPool.h"
#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/QuarterArcReadings.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A design's curves: the plan view's four quarter arcs, the profile's four
// and the curve of areas' two, each read through readings of its own.
constexpr int kReadingsOfADesign = 10;

// A design opened, computed and edited through the door four times (each edit
// judged on a scratch design of its own), then let go. While it lives it
// holds the records of its own readings and of those its last two
// judgements read, no more.
void aDesignEditedAndLetGo(const char* design, int by, int before)
{
    Kayak kayak(Kayak::Memory::None);
    DesignSet::apply(kayak, DesignSet::named(design));
    for (const int step : {by, -by, by, -by}) {
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            auto store = kayak.kayakCore->nowInts(write);
            store.set2(DesignStore::iSeamMaxWth, store.get2(DesignStore::iSeamMaxWth) + step);
            kayak.UM->StoreRowChanged(DesignStore::iSeamMaxWth);
            kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
        });
        EXPECT_EQ(outcome.refusal, QString()) << design;
        EXPECT_LE(QuarterArcReadings::stationRecordsAlive(), before + 3 * kReadingsOfADesign) << design;
    }
    EXPECT_GT(QuarterArcReadings::stationRecordsAlive(), 0) << design;
}

}  // namespace

TEST(ReadingRecordsGoWithTheirDesign, NoRecordOfADesignsReadingsOutlivesIt)
{
    ScriptedDialogService dialogs;
    for (const int threads : {1, 4}) {
        StationPool::setThreads(threads);
        const int before = QuarterArcReadings::stationRecordsAlive();
        int by = 10;
        for (const char* design : {"hollow side, keel end width 10", "short 4000, Bezier side, Bezier deck",
                                   "long 6000, old Bezier side code 4, arch deck, keel and seam widths"}) {
            aDesignEditedAndLetGo(design, by++, before);
            EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), before) << design << ", " << threads << " threads";
        }
    }
    StationPool::setThreads(0);
}

// The gate judging a design's content with no design to hold what it worked
// out leaves that with the content: judged again, through a copy too, the
// content's curves read what the first judgement worked out and make no
// record anew; once the content and its copies are gone, none of it stays.
TEST(ReadingRecordsGoWithTheirDesign, AContentJudgedAgainReadsWhatItsLastJudgementWorkedOut)
{
    ScriptedDialogService dialogs;
    for (const int threads : {1, 4}) {
        StationPool::setThreads(threads);
        const int before = QuarterArcReadings::stationRecordsAlive();
        for (const char* design : {"hollow side, keel end width 10", "short 4000, Bezier side, Bezier deck",
                                   "long 6000, old Bezier side code 4, arch deck, keel and seam widths"}) {
            std::optional<DesignFileContent> content;
            {
                Kayak kayak(Kayak::Memory::None);
                DesignSet::apply(kayak, DesignSet::named(design));
                content = DesignFileWriter::contentToSave(*kayak.kayakCore);
            }
            ASSERT_EQ(QuarterArcReadings::stationRecordsAlive(), before) << design;
            EXPECT_EQ(DesignGate::judge(*content).refusal, QString()) << design;
            EXPECT_GT(QuarterArcReadings::stationRecordsAlive(), before) << design;
            const long made = QuarterArcReadings::stationRecordsMade();
            for (int again = 0; again < 2; ++again) {
                const DesignFileContent copy = *content;
                EXPECT_EQ(DesignGate::judge(again == 0 ? *content : copy).refusal, QString()) << design;
                EXPECT_EQ(QuarterArcReadings::stationRecordsMade(), made) << design << ", judged again " << again;
            }
            content.reset();
            EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), before) << design << ", " << threads << " threads";
        }
    }
    StationPool::setThreads(0);
}
