#include "geometry/SectionSolveReport.h"

#include "TutorDesign.h"

#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "geometry/bottom/TooBigBottom.h"
#include "support/RefusalWording.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What the report says of sections whose flat bottom runs beyond the seam,
// after it names where.
const QString beyondTheSeam = QStringLiteral(
    " the bottom runs flat out beyond the seam to hold the section area asked there, more than the waterline's "
    "width and the draft leave room for inside the seam. Give the waterline more width or the hull more draft, or "
    "make the greatest section area smaller.");

CrossSection noted(int station, const QString& note)
{
    CrossSection section(nullptr, station);
    section.sSolveNote = note;
    return section;
}

QList<int> every10(int first, int last)
{
    QList<int> stations;
    for (int s = first; s <= last; s += 10)
        stations.append(s);
    return stations;
}

}  // namespace

// The stations of a flat bottom beyond the seam in a designer's words: one
// station, one run of neighbours, several runs and lone stations.
TEST(SectionSolveReport, AFlatBottomBeyondTheSeamIsToldAtItsStationsInWords)
{
    const struct {
        const char* name;
        QList<int> stations;
        QString where;
    } cases[] = {
        {"one station", {2260}, "At station 226 cm"},
        {"a run", every10(2260, 4620), "At stations 226 to 462 cm"},
        {"two runs", every10(2260, 2300) + every10(4600, 4620), "At stations 226 to 230 and 460 to 462 cm"},
        {"two lone stations", {30, 4980}, "At stations 3 and 498 cm"},
        {"runs and lone stations", QList<int>{210} + every10(2260, 2300) + QList<int>{4700},
         "At stations 21, 226 to 230 and 470 cm"},
        {"two neighbours", {2260, 2270}, "At stations 226 to 227 cm"},
    };
    for (const auto& c : cases) {
        SectionSolveReport report;
        for (const int station : c.stations)
            report.add(noted(station, BottomSolvers::beyondSeamNote));
        EXPECT_EQ(report.text(), c.where + beyondTheSeam) << c.name;
        EXPECT_EQ(RefusalWording::faults(report.text(), RefusalWording::Of::Report), QStringList()) << c.name;
    }
}

// Beside it the solvers' own notes keep their words and their stations.
TEST(SectionSolveReport, TheOtherNotesKeepTheirWordsBesideIt)
{
    SectionSolveReport report;
    for (const int station : {120, 130, 140, 300})
        report.add(noted(station, QStringLiteral("Not converging properly Bot09 TYPE 3  ")));
    for (const int station : {2260, 2270, 2280})
        report.add(noted(station, BottomSolvers::beyondSeamNote));
    report.add(noted(500, QStringLiteral("bug in Bot05DiagonalLess")));
    EXPECT_EQ(report.text(), "Not converging properly Bot09 TYPE 3  120-140, 300\n"
                             "At stations 226 to 228 cm"
                                 + beyondTheSeam
                                 + "\n"
                                   "bug in Bot05DiagonalLess -- stations (mm): 500");
}

namespace {

// A design whose greatest section area its waterline and draft cannot hold
// inside the seam over part of the hull.
class OverfullSections : public TutorDesign {
protected:
    // The stations whose section, below the water by its draft d, asks more
    // area than the most a bottom of that draft can hold from the waterline
    // point out to the seam: the rectangle out to the waterline's
    // half-breadth W and the triangle from there out to the seam's S,
    // 2 * d * W + d * (S - W) = d * (W + S).
    QList<int> overfull() const
    {
        QList<int> stations;
        for (const CrossSection& s : kayak.XG->axXS) {
            if (s.rDraft > 0 && s.rArea > s.rDraft * (s.rWatHalfWth + s.rSeamHalfWth))
                stations.append(s.iPoint);
        }
        return stations;
    }
};

}  // namespace

// The tutor and its other side and deck families, a short and a long Create
// design, each with its greatest section area raised until the middle of the
// hull holds more than its waterline and draft leave room for: solving it
// shows one report, which names just those stations.
TEST_F(OverfullSections, TheDesignShowsOneReportNamingTheirStations)
{
    using W = WriteReadCore;
    const auto tutor = [this] { kayak.defaultKayak(fixtureWrite()); };
    const auto created = [this](int length, int widthClass, int displacement) {
        return [=, this] {
            kayak.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Petrel"), QString(), length, widthClass,
                                       displacement);
            kayak.kayakCore->GetNewKayakReady(fixtureWrite());
        };
    };
    const struct {
        const char* name;
        std::function<void()> start;
        std::vector<std::pair<int, int>> values;
        double areaTimes;  // the greatest section area raised by this factor
    } designs[] = {
        {"tutor", tutor, {}, 1.5},
        {"hollow side, arch deck, wide keel flat",
         tutor,
         {{W::iSideType, 0}, {W::iDeckType, 1}, {W::iMinKeelHalf, 60}},
         1.5},
        {"Create 1000 average", created(1000, 2, 15000), {}, 2.0},
        {"Create 8000 wide, sponson side", created(8000, 3, 200000), {{W::iSideType, 3}}, 2.0},
    };
    for (const auto& d : designs) {
        d.start();
        for (const auto& [row, value] : d.values)
            store(row, value);
        store(W::iCA_MaxArea, static_cast<int>(stored(W::iCA_MaxArea) * d.areaTimes));
        kayak.SV->BezDeckUpdate(fixtureWrite());
        const qsizetype from = dialogs.boxes.size();
        kayak.UM->UpdateEverything();
        const QList<int> stations = overfull();
        ASSERT_GE(stations.size(), 2) << d.name;
        // One run of neighbouring stations.
        ASSERT_EQ(stations.last() - stations.first(), 10 * (stations.size() - 1)) << d.name;
        ASSERT_EQ(dialogs.boxes.size(), from + 1) << d.name;
        const DialogService::Message& box = dialogs.boxes.last();
        EXPECT_EQ(box.kind, DialogService::MessageKind::SolverReport) << d.name;
        EXPECT_EQ(box.text, QStringLiteral("At stations %1 to %2 cm")
                                    .arg(QString::number(stations.first() / 10.0), QString::number(stations.last() / 10.0))
                                + beyondTheSeam)
            << d.name;
        EXPECT_EQ(RefusalWording::faults(box.text, RefusalWording::Of::Report), QStringList()) << d.name;
    }
}
