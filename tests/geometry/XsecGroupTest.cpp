#include "geometry/XsecGroup.h"
#include "support/DesignWriteFixture.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/StationPool.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/SectionSolveReport.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/bottom/TooBigBottom.h"

#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QStringList>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

const double kEndAngle = 1.48352986419518;
const double kPi = 3.141592653589793;

// Plan, profile and area curves that answer what a test sets, the same at
// every station unless a function is given.
class FakeBirdview : public Birdview {
public:
    using Birdview::Birdview;
    double rSeamWidthHalfAtPoint(int) override { return seamHalf; }
    double rWatWthHalfAtPoint(int) override { return waterHalf; }
    double seamHalf = 300;
    double waterHalf = 250;
};

class FakeSideview : public Sideview {
public:
    using Sideview::Sideview;
    double rDraftAtPoint(int station) override
    {
        if (failAt && failAt(station))
            throw CheckedFailure("no draft here");
        return draft;
    }
    double rSeamHeightAtPoint(int) override { return seamHeight; }
    double rBezDeckHeightAtPoint(int) override { return deckHeight; }
    double draft = 150;
    double seamHeight = 200;
    double deckHeight = 320;
    std::function<bool(int)> failAt;
};

class FakeCurveArea : public CurveArea {
public:
    using CurveArea::CurveArea;
    double rAreaAtPoint(int station) override
    {
        asked.push_back(station);
        return areaAt ? areaAt(station) : area;
    }
    double area = 75000;
    std::function<double(int)> areaAt;
    std::vector<int> asked;
};

// The tutor design with its curves replaced by the fakes.
struct Design {
    Design()
    {
        dialogs.messages.clear();  // the missing memory file
        kayak.defaultKayak(fixtureWrite());
        auto bv = std::make_unique<FakeBirdview>(kayak);
        auto sv = std::make_unique<FakeSideview>(kayak);
        auto ca = std::make_unique<FakeCurveArea>(kayak);
        plan = bv.get();
        profile = sv.get();
        areas = ca.get();
        kayak.BV = std::move(bv);
        kayak.SV = std::move(sv);
        kayak.CA = std::move(ca);
    }
    void store(int index, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value); }
    XsecGroup& group() { return *kayak.XG; }
    // Past the sections there are (none made, short of memory) a failure,
    // not a read beyond them.
    CrossSection& at(int k) { return kayak.XG->axXS.at(static_cast<size_t>(k)); }

    ScriptedDialogService dialogs;
    Kayak kayak;
    FakeBirdview* plan = nullptr;
    FakeSideview* profile = nullptr;
    FakeCurveArea* areas = nullptr;
};

}  // namespace

TEST(XsecGroup, ASectionEveryCentimetreButNoneBeyondTheHull)
{
    Design design;
    const int cases[][3] = {{5000, 500, 5000}, {5004, 500, 5000}, {5005, 501, 5005}, {5006, 501, 5006}};
    for (const auto& c : cases) {
        design.store(WriteReadCore::iLength, c[0]);
        design.group().myRedim();
        EXPECT_EQ(design.group().iLenCM, c[1]) << c[0];
        ASSERT_EQ(design.group().axXS.size(), static_cast<size_t>(c[1]) + 1) << c[0];
        EXPECT_EQ(design.group().axXS.back().iPoint, c[2]) << c[0];
        EXPECT_EQ(design.at(c[1] - 1).iPoint, (c[1] - 1) * 10) << c[0];
        EXPECT_TRUE(design.kayak.UM->dimXG_Up2D);
    }
}

TEST(XsecGroup, UpdateAllSolvesOnlyWhenTheSectionsAreStale)
{
    Design design;
    // The group counts the sections its passes solve, 501 a pass here.
    const long long before = design.group().sectionsSolved();
    design.group().UpdateAllXS();
    EXPECT_EQ(design.group().sectionsSolved() - before, 501);
    EXPECT_TRUE(design.kayak.UM->dimXG_Up2D);
    EXPECT_TRUE(design.kayak.UM->allXS_Up2D);
    ASSERT_EQ(design.areas->asked.size(), 501u);
    for (size_t k = 0; k < 501; ++k)
        ASSERT_EQ(design.areas->asked[k], static_cast<int>(k) * 10) << "solved from the bow";

    design.areas->asked.clear();
    design.group().UpdateAllXS();
    EXPECT_TRUE(design.areas->asked.empty());
    EXPECT_EQ(design.group().sectionsSolved() - before, 501);

    design.kayak.UM->allXS_Up2D = false;
    design.group().UpdateAllXS();
    EXPECT_EQ(design.areas->asked.size(), 501u);
    EXPECT_EQ(design.group().sectionsSolved() - before, 1002);
}

TEST(XsecGroup, ABoxHullSolvesEndToEnd)
{
    // 250 mm half-breadth, 150 mm deep, area of the full rectangle: every
    // section is the two legs of the free limits, girth 2 × (250 + 150).
    Design design;
    design.group().UpdateAllXS();
    for (const CrossSection& section : design.group().axXS) {
        ASSERT_EQ(section.iTypeBottom, 12) << section.iPoint;
        ASSERT_NEAR(section.rWetSurOneSec, 800, 1e-9) << section.iPoint;
    }
    // Strips of 1 cm, 80 cm of mean girth; the first strip also climbs from
    // radius 0 to the equal-area half circle's radius.
    const double radius = std::sqrt(2 * 75000 / kPi) * 0.1;
    EXPECT_NEAR(design.group().rTotalWettedSurface(), 80 * (std::hypot(1, radius) + 499), 1e-6);
    EXPECT_TRUE(design.dialogs.messages.isEmpty());
}

TEST(XsecGroup, TheTutorDesignSolvesEndToEnd)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    dialogs.messages.clear();
    kayak.UM->UpdateEverything();
    ASSERT_EQ(kayak.XG->axXS.size(), 501u);
    for (const CrossSection& section : kayak.XG->axXS) {
        EXPECT_TRUE(section.iTypeBottom >= -2 && section.iTypeBottom <= 13) << section.iPoint;
        EXPECT_GE(section.rWetSurOneSec, 0) << section.iPoint;
        EXPECT_GE(section.rActualWatAng, 0) << section.iPoint;
    }
    const double total = kayak.XG->rTotalWettedSurface();
    EXPECT_TRUE(std::isfinite(total));
    EXPECT_GE(total, 0);
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
}

TEST(XsecGroup, HexPointsComeFromTheCurvesAndTheStore)
{
    Design design;
    design.group().myRedim();
    CrossSection& section = design.at(200);
    section.UpdateHexPoints();
    EXPECT_EQ(section.rDeckHt, 320);
    EXPECT_EQ(section.rSeamHt, 200);
    EXPECT_EQ(section.rSeamHalfWth, 300);
    EXPECT_EQ(section.rWatHalfWth, 250);
    EXPECT_EQ(section.rDraft, 150);
    EXPECT_EQ(section.rArea, 75000);
    EXPECT_EQ(section.rMinHalfKeel, 0);
    EXPECT_NEAR(section.rMaxKeelAng, 90 * 0.017453293, 1e-15);

    // A keel flat that would hold more than the area is narrowed a hair
    // below it, and the section is keel only.
    design.store(45, 300);
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
    section.UpdateProperties();
    EXPECT_NEAR(section.rMinHalfKeel, 75000 / 300.0 - 0.000001, 1e-12);
    EXPECT_EQ(section.iTypeBottom, -1);
    EXPECT_EQ(section.rWetSurOneSec, 2 * (150 + 250));

    // The side-angle limit: no steeper than the side from the waterline
    // point to the seam point, less the stored margin.
    design.store(45, 0);
    design.store(49, 5);
    design.group().iSideConstraint = 1;
    section.UpdateHexPoints();
    EXPECT_NEAR(section.rMaxWatAng, std::atan(200.0 / 50) - 5 * 0.017453293, 1e-12);
    design.areas->area = 1500;  // not above the threshold of 1500 mm²
    section.UpdateHexPoints();
    EXPECT_NEAR(section.rMaxWatAng, 90 * 0.017453293, 1e-15);
}

TEST(XsecGroup, EndAnglesBlendFromEightyFiveDegrees)
{
    Design design;
    design.group().myRedim();
    const int N = design.group().iLenCM;
    for (CrossSection& section : design.group().axXS) {
        section.rArea = 10000;
        section.rActualWatAng = 0.5;
    }
    design.at(0).rArea = 0;
    for (int k = 1; k <= 3; ++k)
        design.at(k).rArea = 1000;
    design.at(3).rArea = 1500;  // equal to the threshold: too small
    design.at(N - 1).rArea = 1400;
    design.group().SetEndWaterAngles();
    EXPECT_EQ(design.at(0).rActualWatAng, 0.5);
    EXPECT_EQ(design.at(1).rActualWatAng, 0.5);
    EXPECT_NEAR(design.at(2).rActualWatAng, kEndAngle + (0.5 - kEndAngle) / 3, 1e-15);
    EXPECT_NEAR(design.at(3).rActualWatAng, kEndAngle + 2 * (0.5 - kEndAngle) / 3, 1e-15);
    EXPECT_EQ(design.at(4).rActualWatAng, 0.5);
    // One too-small section at the stern end: nothing to blend.
    EXPECT_EQ(design.at(N - 1).rActualWatAng, 0.5);
    EXPECT_EQ(design.at(N - 2).rActualWatAng, 0.5);

    // The angle the blend runs to was never solved: the blend holds the end
    // angle instead of running towards the marker.
    design.at(4).rActualWatAng = -1;
    design.group().SetEndWaterAngles();
    EXPECT_EQ(design.at(2).rActualWatAng, kEndAngle);
    EXPECT_EQ(design.at(3).rActualWatAng, kEndAngle);
}

TEST(XsecGroup, TheExtraSectionBlendsOnlyNearTheEnds)
{
    Design design;
    design.store(WriteReadCore::iCA_LocMaxArea, 2600);
    // Areas rise from 0 at the bow; sections under 1500 mm² lie ahead of
    // station 150 mm.
    design.areas->areaAt = [](int station) { return station * 10.0; };
    // A new group has no station for its extra section: nothing is solved.
    design.group().UpdateSpecificXS();
    EXPECT_FALSE(design.kayak.UM->specificXS_Up2D);
    EXPECT_TRUE(design.areas->asked.empty());
    design.group().iPointXS = -99999;
    design.group().UpdateSpecificXS();
    EXPECT_FALSE(design.kayak.UM->specificXS_Up2D);
    EXPECT_TRUE(design.areas->asked.empty());

    design.group().iPointXS = 2600;  // the station of the largest area
    design.group().UpdateSpecificXS();
    EXPECT_TRUE(design.kayak.UM->specificXS_Up2D);
    EXPECT_EQ(design.areas->asked, std::vector<int>{2600}) << "the grid is not touched";

    design.areas->asked.clear();
    design.group().UpdateSpecificXS();
    EXPECT_TRUE(design.areas->asked.empty()) << "already current";

    design.kayak.UM->specificXS_Up2D = false;
    design.group().iPointXS = 75;
    design.group().UpdateSpecificXS();
    const CrossSection& firstLarge = design.at(16);
    EXPECT_NEAR(design.group().SpecificXS.rActualWatAng,
                kEndAngle + (firstLarge.rActualWatAng - kEndAngle) * 75 / 160, 1e-12);
    EXPECT_TRUE(design.kayak.UM->allXS_Up2D) << "the grid was brought up to date first";
}

TEST(XsecGroup, TotalsSumTheStripsBetweenSections)
{
    Design design;
    design.group().myRedim();
    for (CrossSection& section : design.group().axXS) {
        section.rArea = 0;
        section.rWetSurOneSec = 0;
    }
    EXPECT_EQ(design.group().rTotalWettedSurface(), 0);
    EXPECT_EQ(design.group().rTotalWettedHemicircle(), 0);

    // Half-circle sections: the hull and its reference agree.
    for (CrossSection& section : design.group().axXS) {
        const double s = section.iPoint / 5000.0;
        section.rArea = 60000 * std::sin(kPi * s);
        section.rWetSurOneSec = kPi * std::sqrt(2 * section.rArea / kPi);
    }
    design.at(0).rArea = 0;
    design.at(0).rWetSurOneSec = 0;
    const double reference = design.group().rTotalWettedHemicircle();
    EXPECT_GT(reference, 0);
    EXPECT_NEAR(design.group().rTotalWettedSurface(), reference, 1e-9 * reference);

    // Sections whose solve failed hold the marker -1; they count with their
    // half circles instead.
    for (CrossSection& section : design.group().axXS)
        section.rWetSurOneSec = -1;
    EXPECT_NEAR(design.group().rTotalWettedSurface(), reference, 1e-9 * reference);
}

TEST(XsecGroup, AFailingPassIsReportedOnceWithItsStations)
{
    Design design;
    design.profile->failAt = [](int station) { return station >= 1000 && station <= 1100; };
    design.group().UpdateAllXS();
    ASSERT_EQ(design.dialogs.messages.size(), 1);
    EXPECT_EQ(design.dialogs.messages[0],
              "Exception: CrossSection UpdateProperties -- stations (mm): 1000-1100");
    EXPECT_EQ(design.dialogs.failures(), design.dialogs.messages) << "a station that failed makes it a failure";
    EXPECT_FALSE(design.kayak.UM->allXS_Up2D) << "the next request tries again";
    EXPECT_EQ(design.at(99).iTypeBottom, 12) << "the sections on either side are solved";
    EXPECT_EQ(design.at(111).iTypeBottom, 12);
    EXPECT_GT(design.group().rTotalWettedSurface(), 0);

    design.profile->failAt = nullptr;
    design.dialogs.messages.clear();
    design.group().UpdateAllXS();
    EXPECT_TRUE(design.dialogs.messages.isEmpty());
    EXPECT_TRUE(design.kayak.UM->allXS_Up2D);
}

namespace {

// A message box whose event loop asks for the sections again while it shows.
class ReenteringDialogs final : public DialogService {
public:
    explicit ReenteringDialogs(std::function<void()> whileShown) : whileShown(std::move(whileShown))
    {
        DialogService::install(this);
    }
    ~ReenteringDialogs() override { DialogService::install(nullptr); }
    void showMessage(const QString& text, MessageKind) override
    {
        messages.append(text);
        if (messages.size() == 1)
            whileShown();
    }
    void runQuestion(Question) override {}
    void beep() override {}

    QStringList messages;

private:
    std::function<void()> whileShown;
};

}  // namespace

// One station with far more area than its waterline and draft hold: its flat
// bottom reaches beyond the seam. The pass names it once, after the sections
// are marked solved, so a request made while the box shows solves nothing.
TEST(XsecGroup, TheSectionsAreMarkedSolvedBeforeTheirReportShows)
{
    Design design;
    design.areas->areaAt = [](int station) { return station == 210 ? 120000.0 : 75000.0; };
    bool markedWhileShown = false;
    size_t askedWhileShown = 0;
    ReenteringDialogs boxes([&] {
        markedWhileShown = design.kayak.UM->allXS_Up2D;
        askedWhileShown = design.areas->asked.size();
        design.group().UpdateAllXS();
    });
    design.group().UpdateAllXS();

    EXPECT_EQ(boxes.messages, QStringList(BottomSolvers::beyondSeamNote.arg("station 21 cm")));
    EXPECT_TRUE(markedWhileShown);
    EXPECT_EQ(askedWhileShown, 501u);
    EXPECT_EQ(design.areas->asked.size(), 501u) << "solved once";
    EXPECT_TRUE(design.kayak.UM->allXS_Up2D);
    // The section stays as solved: the corner 550 mm out, 250 beyond the seam.
    EXPECT_EQ(design.at(21).iTypeBottom, 13);
    EXPECT_NEAR(design.at(21).xFirst, 550, 1e-9);
}

// A flat bottom beyond the seam is named once: commits that leave the same
// stations named show no box again (arrow presses made under a box would be
// lost); a commit that changes the stations named shows it anew, and so does
// the design's group made anew, as an opened design has it.
TEST(XsecGroup, ATroubleReportComesBackOnlyWhenItsStationsChange)
{
    Design design;
    int tooBig = 0;
    design.areas->areaAt = [&](int station) { return station == tooBig ? 120000.0 : 75000.0; };
    const auto named = [](int station) {
        return QStringList(BottomSolvers::beyondSeamNote.arg(QStringLiteral("station %1 cm").arg(station / 10.0)));
    };
    struct Step {
        const char* what;
        int tooBigAt;
        bool newGroup;
        QStringList shown;
    };
    const Step steps[] = {
        {"first commit", 210, false, named(210)},
        {"same station", 210, false, {}},
        {"same station again", 210, false, {}},
        {"another station", 220, false, named(220)},
        {"trouble gone", -1, false, {}},
        {"trouble back at the same station", 220, false, named(220)},
        {"group made anew", 220, true, named(220)},
    };
    for (const Step& step : steps) {
        tooBig = step.tooBigAt;
        design.dialogs.messages.clear();
        if (step.newGroup)
            design.group().myRedim();
        design.kayak.UM->ItemChanged(QStringLiteral("iMaxArea"));
        design.group().UpdateAllXS();
        EXPECT_EQ(design.dialogs.messages, step.shown) << step.what;
        EXPECT_TRUE(design.kayak.UM->allXS_Up2D) << step.what;
    }

    // A pass in which a section fails is shown every time.
    design.profile->failAt = [](int station) { return station == 1000; };
    for (int pass = 0; pass < 2; ++pass) {
        design.dialogs.messages.clear();
        design.kayak.UM->ItemChanged(QStringLiteral("iMaxArea"));
        design.group().UpdateAllXS();
        ASSERT_EQ(design.dialogs.messages.size(), 1) << "pass " << pass;
        EXPECT_TRUE(design.dialogs.messages[0].endsWith("UpdateProperties -- stations (mm): 1000"));
    }
}

TEST(XsecGroup, SolverNotesAreGatheredByTextWithTheirStations)
{
    SectionSolveReport report;
    const auto noted = [](int station, const char* note) {
        CrossSection section(nullptr, station);
        section.sSolveNote = QString::fromLatin1(note);
        return section;
    };
    for (int station : {120, 130, 140, 300})
        report.add(noted(station, "Not converging properly Bot09 TYPE 3  "));
    report.add(noted(500, "bug in Bot05DiagonalLess"));
    report.add(noted(510, ""));
    EXPECT_EQ(report.text(),
              "Not converging properly Bot09 TYPE 3  120-140, 300\n"
              "bug in Bot05DiagonalLess -- stations (mm): 500");

    ScriptedDialogService dialogs;
    report.show();
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].kind, DialogService::MessageKind::SolverReport)
        << "every station solved: the solver's report, no failure";
    SectionSolveReport().show();
    EXPECT_EQ(dialogs.messages.size(), 1) << "nothing to say, nothing shown";
}

TEST(XsecGroup, FamiliesAreNamedFromTheStore)
{
    Design design;
    const std::pair<int, const char*> sides[] = {{0, "Hollow"}, {1, "Straight"}, {2, "Bezier"}, {3, "Sponson"},
                                                 {4, "Unspecified"}};
    for (const auto& [value, name] : sides) {
        design.store(36, value);
        EXPECT_EQ(design.group().rsSideType(), name);
    }
    const std::pair<int, const char*> decks[] = {{0, "SemiEllipse"}, {1, "Arch"}, {2, "Bezier"}, {3, "Unspecified"}};
    for (const auto& [value, name] : decks) {
        design.store(40, value);
        EXPECT_EQ(design.group().rsDeckType(), name);
    }
}

TEST(SectionDisplay, ShowsTwentyFiveLinesOfWorkingValues)
{
    ScriptedDialogService dialogs;
    CrossSection section(nullptr, 3200);
    section.X_ip = -40;
    section.rMaxKeelAng = 90 * 0.017453293;
    section.rQuadChord = -1;
    section.rActualWatAng = -1;
    section.DisplayParameters();
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString text = dialogs.messages[0];
    EXPECT_EQ(text.count(QLatin1Char('\r')), 25);
    EXPECT_TRUE(text.endsWith(QLatin1Char('\r')));
    const QStringList lines = text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines[0], "iPoint (mm) 3200");
    EXPECT_EQ(lines[1], "iPoint (cm) 320");
    EXPECT_EQ(lines[10], "rQuadChord -1.0");
    EXPECT_EQ(lines[15], "X_ip -40.0");
    EXPECT_EQ(lines[21], "ActualWatAngle -1");
    EXPECT_EQ(lines[24], "Max Keel Angle 1.57079637");
}

TEST(SectionFile, WritesEverySectionBesideTheDesktopNeverOverAnother)
{
    Design design;
    design.kayak.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("../Raziv Evoza:2"));
    design.group().UpdateAllXS();
    const QDateTime at(QDate(2024, 3, 15), QTime(9, 42));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    const QString first = design.group().XS_ParametersFileAt(at);
    EXPECT_EQ(first, QDir(desktop).filePath("240315_0942Rovev____Raziv_Evoza_2"));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), "");
    ASSERT_EQ(lines.size(), 500 + 3);
    EXPECT_TRUE(lines[0].startsWith("iPoint (mm) \tiPoint (cm) \t"));
    for (const QString& line : lines) {
        EXPECT_TRUE(line.endsWith(QLatin1Char('\t')));
        EXPECT_EQ(line.count(QLatin1Char('\t')), 35);
    }
    const QStringList midships = lines[1 + 250].split(QLatin1Char('\t'));
    EXPECT_EQ(midships[0], "2500");
    EXPECT_EQ(midships[1], "250");
    EXPECT_EQ(midships[20], "12");
    EXPECT_EQ(midships[23], "800.0");
    EXPECT_EQ(midships[24], "90.0");
    EXPECT_EQ(midships[26], "1.6");
    // The extra section was never solved: its initial values.
    EXPECT_TRUE(lines.last().startsWith("0\t0\t0.0\t"));

    // A second request in the same minute keeps the first file.
    const QString second = design.group().XS_ParametersFileAt(at);
    EXPECT_EQ(second, first + "_2");
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(design.dialogs.messages.isEmpty());
}

namespace {

// What one pass over the tutor design's sections gave, as the store was
// changed first, with the pool at the given count.
struct SolvedAt {
    QStringList told;
    std::vector<double> figures;
};

SolvedAt solveAt(int threads, const std::function<void(Kayak&)>& change)
{
    StationPool::setThreads(threads);
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    change(kayak);
    dialogs.messages.clear();
    kayak.UM->allXS_Up2D = false;
    kayak.XG->UpdateAllXS();
    kayak.CA->DisplacementFromMaxArea();
    SolvedAt solved{dialogs.messages, {kayak.CA->rDisplacement}};
    for (const CrossSection& s : kayak.XG->axXS) {
        for (const double v : {s.rDeckHt, s.rSeamHt, s.rSeamHalfWth, s.rWatHalfWth, s.rDraft, s.rArea, s.rMaxKeelAng,
                               s.rMaxWatAng, s.X_ip, s.Y_ip, s.X_sp, s.Y_sp, s.rRadius, s.xCenter, s.yCenter,
                               s.angStart, s.angEnd, s.rActualWatAng, s.rWetSurOneSec, double(s.iTypeBottom)})
            solved.figures.push_back(v);
    }
    StationPool::setThreads(0);
    return solved;
}

struct SideBySideCase {
    const char* name;
    std::function<void(Kayak&)> change;
    // Whether its readings tell something at stations.
    bool tells = false;
};

void store(Kayak& kayak, int index, int value)
{
    kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value);
}

}  // namespace

// The curves read at every station side by side on the pool's threads give
// every section, and the displacement, bit for bit as a pass on one thread
// does, and what the readings tell is told as that pass tells it, station
// by station; so do designs whose readings still run in turn (a tweak in
// use, whose curve keeps its last lookup for every station).
TEST(XsecGroup, CurvesReadSideBySideGiveEverySectionAsInTurn)
{
    const SideBySideCase cases[] = {
        {"as the tutor comes", [](Kayak&) {}},
        {"every station's deck reading telling", [](Kayak& k) { k.SV->deckBL = std::make_unique<BezierStartEndY0>(&k); },
         true},
        {"the rocker tweak in use, without points", [](Kayak& k) { store(k, DesignStore::iTwkRockInUse, 1); }, true},
        {"the seam-width tweak in use, without points", [](Kayak& k) { store(k, DesignStore::iTwkSmWthInUse, 1); },
         true},
        {"a longer hull than its readings were kept for",
         [](Kayak& k) {
             store(k, DesignStore::iLength, 5230);
             store(k, DesignStore::iLeave, 5110);
         }},
    };
    for (const SideBySideCase& c : cases) {
        const SolvedAt alone = solveAt(1, c.change);
        EXPECT_EQ(!alone.told.isEmpty(), c.tells) << c.name << ": " << alone.told.join('\n').toStdString();
        for (const int threads : {2, 4}) {
            const SolvedAt spread = solveAt(threads, c.change);
            EXPECT_EQ(spread.told, alone.told) << c.name << ", " << threads << " threads";
            ASSERT_EQ(spread.figures.size(), alone.figures.size()) << c.name;
            EXPECT_EQ(std::memcmp(spread.figures.data(), alone.figures.data(), alone.figures.size() * sizeof(double)),
                      0)
                << c.name << ", " << threads << " threads";
        }
    }
}

// The side-angle limit is the designer's switch, kept in no store or file: a
// design made anew (as the tutor is restored over the design open) starts
// with it off, whatever the design before had. On the tutor the limit would
// bound the water angle of many sections, so each of them shows it.
TEST(XsecGroup, ADesignMadeAnewSolvesWithTheSideAngleLimitOff)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    dialogs.messages.clear();
    const auto waterAngles = [&kayak] {
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.UM->UpdateEverything();
        std::vector<double> angles;
        for (const CrossSection& section : kayak.XG->axXS)
            angles.push_back(section.rActualWatAng);
        return angles;
    };
    const std::vector<double> free = waterAngles();
    ASSERT_EQ(free.size(), 501u);

    kayak.XG->iSideConstraint = 1;
    kayak.UM->nothingUpToDate();
    // The sections whose water angle differs from the tutor's own.
    const auto differing = [&free](const std::vector<double>& angles) {
        int count = 0;
        for (std::size_t k = 0; k < free.size() && k < angles.size(); ++k)
            count += angles[k] != free[k] ? 1 : 0;
        return count;
    };
    const std::vector<double> limited = waterAngles();
    ASSERT_EQ(limited.size(), free.size());
    ASSERT_GT(differing(limited), 100) << "the limit binds on the tutor";

    // Made anew, as the restore of the tutor makes it.
    kayak.Constructor(fixtureWrite());
    dialogs.messages.clear();  // the missing memory file, again
    kayak.kayakCore->defaultCore(fixtureWrite());
    kayak.CA->DisplacementFromMaxArea();
    kayak.XG->myRedim();
    const std::vector<double> madeAnew = waterAngles();
    ASSERT_EQ(madeAnew.size(), free.size());
    EXPECT_EQ(differing(madeAnew), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}
