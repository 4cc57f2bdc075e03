// Each station field of the design windows, typed at and next to each of
// its limits, in every window that shows it, committed by Tab and by the
// window taking the focus: the design keeps the same stations whichever
// window and route took the value, a value typed past a limit another
// station sets is held at that limit and the box says so, and no station the
// user did not touch moves.

#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/MeasureText.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using W = WriteReadCore;

constexpr int stationRows[] = {W::iLength,        W::iEnter,          W::iLeave,        W::iCA_LocMaxArea,
                               W::iSeamLocMaxWth, W::iWtrLnLocMaxWth, W::iSeamLocHtLow, W::iRockLocMaxDrft};

enum class Window { Profile, CurveOfAreas, PlanView };
const char* nameOf(Window window)
{
    switch (window) {
    case Window::Profile:
        return "the profile";
    case Window::CurveOfAreas:
        return "the curve of areas";
    default:
        return "the plan view";
    }
}

enum class Field { Length, Enter, Leave, LargestArea, WidestSeam, WidestWaterline, LowestSeam, DeepestDraft };

// The field of the window that sets the station; nullptr where the window
// shows none.
QLineEdit* fieldOf(QWidget* window, Window which, Field field)
{
    switch (which) {
    case Window::Profile: {
        auto* w = static_cast<winSideview*>(window);
        switch (field) {
        case Field::Length:
            return w->tfLength;
        case Field::Enter:
            return w->tfEnter;
        case Field::Leave:
            return w->tfLeave;
        case Field::LowestSeam:
            return w->tfLocSeamLow;
        case Field::DeepestDraft:
            return w->tfLocLowRk;
        default:
            return nullptr;
        }
    }
    case Window::CurveOfAreas: {
        auto* w = static_cast<winCurveArea*>(window);
        switch (field) {
        case Field::Length:
            return w->tfLength;
        case Field::Enter:
            return w->tfEnter;
        case Field::Leave:
            return w->tfLeave;
        case Field::LargestArea:
            return w->efLocMaxArea;
        default:
            return nullptr;
        }
    }
    case Window::PlanView: {
        auto* w = static_cast<winBirdview*>(window);
        switch (field) {
        case Field::Length:
            return w->tfLength;
        case Field::Enter:
            return w->tfEnter;
        case Field::Leave:
            return w->tfLeave;
        case Field::WidestSeam:
            return w->tfLocMaxSeamWth;
        case Field::WidestWaterline:
            return w->tfLocMaxWL_Wth;
        default:
            return nullptr;
        }
    }
    }
    return nullptr;
}

struct Row {
    Field field;
    int row;
    const char* typed;
    // The station kept, mm.
    int kept;
    // The sentence of the hold, told; empty when nothing is held at a
    // station's limit.
    const char* held;
    // The stations the tutor starts with instead of its own, mm.
    std::vector<std::pair<int, int>> start = {};
};

// The tutor with its waterline leaving at 450 cm and its lowest seam at
// 480 cm, as the profile's fields set them.
const std::vector<std::pair<int, int>> lowSeamAft = {{W::iLeave, 4500}, {W::iSeamLocHtLow, 4800}};

// The tutor: length 500 cm, entry 20 cm, leave 495 cm, the greatest section
// area at 320 cm, the seam's widest at 320 cm, the waterline's widest at
// 300 cm, the lowest seam at 290 cm, the greatest draft at 270 cm.
const Row rows[] = {
    // The leave keeps 2 cm past the greatest section area, 1 cm past the
    // waterline's widest and the greatest draft.
    {Field::Leave, W::iLeave, "322", 3220, ""},
    {Field::Leave, W::iLeave, "321", 3220,
     "The field held the 321 cm typed to 322 cm, the least it takes here. The waterline's leave has to stay 2 cm "
     "past the station of the greatest section area, at 320 cm."},
    {Field::Leave, W::iLeave, "300", 3220,
     "The field held the 300 cm typed to 322 cm, the least it takes here. The waterline's leave has to stay 2 cm "
     "past the station of the greatest section area, at 320 cm."},
    {Field::Leave, W::iLeave, "499", 4990, ""},
    // The entry keeps 1 cm before the greatest draft, the first station
    // inside the waterline.
    {Field::Enter, W::iEnter, "269", 2690, ""},
    {Field::Enter, W::iEnter, "270", 2690,
     "The field held the 270 cm typed to 269 cm, the most it takes here. The waterline's entry has to stay 1 cm "
     "before the station of the greatest draft, at 270 cm."},
    {Field::Enter, W::iEnter, "300", 2690,
     "The field held the 300 cm typed to 269 cm, the most it takes here. The waterline's entry has to stay 1 cm "
     "before the station of the greatest draft, at 270 cm."},
    {Field::Enter, W::iEnter, "1", 10, ""},
    // The stations inside the waterline and along the hull keep their
    // fields' own ranges, inside those the consistency rule keeps.
    {Field::LargestArea, W::iCA_LocMaxArea, "22", 220, ""},
    {Field::LargestArea, W::iCA_LocMaxArea, "21", 220, "The field held the 21 cm typed to 22 cm, the least it takes here."},
    {Field::LargestArea, W::iCA_LocMaxArea, "493", 4930, ""},
    {Field::LargestArea, W::iCA_LocMaxArea, "494", 4930, "The field held the 494 cm typed to 493 cm, the most it takes here."},
    {Field::DeepestDraft, W::iRockLocMaxDrft, "30", 300, ""},
    {Field::DeepestDraft, W::iRockLocMaxDrft, "29", 300, "The field held the 29 cm typed to 30 cm, the least it takes here."},
    {Field::DeepestDraft, W::iRockLocMaxDrft, "485", 4850, ""},
    {Field::DeepestDraft, W::iRockLocMaxDrft, "486", 4850, "The field held the 486 cm typed to 485 cm, the most it takes here."},
    {Field::WidestWaterline, W::iWtrLnLocMaxWth, "30", 300, ""},
    {Field::WidestWaterline, W::iWtrLnLocMaxWth, "29", 300, "The field held the 29 cm typed to 30 cm, the least it takes here."},
    {Field::WidestWaterline, W::iWtrLnLocMaxWth, "486", 4850, "The field held the 486 cm typed to 485 cm, the most it takes here."},
    {Field::WidestSeam, W::iSeamLocMaxWth, "10", 100, ""},
    {Field::WidestSeam, W::iSeamLocMaxWth, "9", 100, "The field held the 9 cm typed to 10 cm, the least it takes here."},
    {Field::WidestSeam, W::iSeamLocMaxWth, "486", 4850, ""},
    {Field::LowestSeam, W::iSeamLocHtLow, "10", 100, ""},
    {Field::LowestSeam, W::iSeamLocHtLow, "490", 4900, ""},
    {Field::LowestSeam, W::iSeamLocHtLow, "491", 4900, "The field held the 491 cm typed to 490 cm, the most it takes here."},
    // The hull keeps its lowest seam 10 cm inside its stern, as the lowest
    // seam's field does: the seam is never sent to the hull's middle.
    {Field::Length, W::iLength, "490", 4900, "", lowSeamAft},
    {Field::Length, W::iLength, "489", 4900,
     "The field held the 489 cm typed to 490 cm, the least it takes here. The length has to reach 10 cm past the "
     "station of the lowest seam height, at 480 cm.",
     lowSeamAft},
    {Field::Length, W::iLength, "420", 4900,
     "The field held the 420 cm typed to 490 cm, the least it takes here. The length has to reach 10 cm past the "
     "station of the lowest seam height, at 480 cm.",
     lowSeamAft},
    {Field::Length, W::iLength, "600", 6000, ""},
};

// The hold's sentence as a refused command tells it: "The field held the
// 321 cm typed to 322 cm, the least it takes here." becomes "The 321 cm
// typed is below 322 cm, the least the field takes here, and the design does
// not take 322 cm either."
QString asRefused(const QString& held)
{
    static const QRegularExpression told(
        QStringLiteral("^The field held the (.+?) typed to (.+?), the (least|most) it takes here\\."));
    const QRegularExpressionMatch m = told.match(held);
    if (!m.hasMatch())
        return held;
    const bool least = m.captured(3) == QLatin1String("least");
    return QStringLiteral("The %1 typed is %2 %3, the %4 the field takes here, and the design does not take %3 "
                          "either.")
               .arg(m.captured(1), least ? QStringLiteral("below") : QStringLiteral("above"), m.captured(2),
                    m.captured(3))
        + held.mid(m.capturedLength());
}

class StationFieldsAcrossWindows : public ::testing::Test {
protected:
    ScriptedDialogService dialogs;
    std::unique_ptr<App> app;
    QPointer<QWidget> window;

    ~StationFieldsAcrossWindows() override { closeWindow(); }

    // The tutor made ready as Tool > Restore Tutor makes it, and the window
    // opened over the curve of areas.
    void open(Window which, const std::vector<std::pair<int, int>>& start)
    {
        closeWindow();
        app.reset();
        app = std::make_unique<App>();
        Kayak& design = *app->Vorn;
        design.defaultKayak(fixtureWrite());
        for (const auto& [row, value] : start)
            design.kayakCore->nowInts(fixtureWrite()).set2(row, value);
        design.CA->DisplacementFromMaxArea();
        design.SV->BezDeckUpdate(fixtureWrite());
        design.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        design.SV->HighestDeckDetermine();
        design.XG->myRedim();
        design.XG->UpdateAllXS();
        design.UM->UpdateEverything();
        app->Prefer->Imperial = 0;
        if (which != Window::CurveOfAreas)
            app->WM->NewWindowIs(WindowManager::CurveArea);
        switch (which) {
        case Window::Profile:
            window = winSideview::instance();
            break;
        case Window::CurveOfAreas:
            window = winCurveArea::instance();
            break;
        case Window::PlanView:
            window = winBirdview::instance();
            break;
        }
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::processEvents();
        dialogs.messages.clear();
    }

    void closeWindow()
    {
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::map<int, int> stations() const
    {
        std::map<int, int> out;
        for (const int row : stationRows)
            out[row] = app->Vorn->storedNow(row);
        return out;
    }

    // Typed into the field and committed by Tab, or by the window taking
    // the focus.
    [[nodiscard]] bool type(QLineEdit* field, const QString& typed, bool tab)
    {
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            return false;
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (tab)
            QTest::keyClick(field, Qt::Key_Tab);
        else
            window->setFocus();
        return QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000);
    }
};

TEST_F(StationFieldsAcrossWindows, EveryWindowKeepsTheSameStationsAndTellsEveryHold)
{
    const Window windows[] = {Window::Profile, Window::CurveOfAreas, Window::PlanView};
    for (const Row& r : rows) {
        int shownIn = 0;
        for (const Window which : windows) {
            for (const bool tab : {true, false}) {
                SCOPED_TRACE(std::string(r.typed) + " typed in " + nameOf(which) + (tab ? ", Tab" : ", focus moved"));
                open(which, r.start);
                if (HasFatalFailure())
                    return;
                QLineEdit* field = fieldOf(window, which, r.field);
                if (!field)
                    continue;
                ++shownIn;
                const std::map<int, int> before = stations();
                const TwoIntArray deckBefore = app->Vorn->kayakCore->coreNowDeck;
                std::map<int, int> expected = before;
                expected[r.row] = r.kept;
                const qsizetype from = dialogs.boxes.size();
                ASSERT_TRUE(type(field, QLatin1String(r.typed), tab));
                QApplication::processEvents();
                const QString told = dialogs.texts(from).join(QStringLiteral("\n\n"));
                // Only the station typed moves, to where every window keeps
                // it; or the design refuses the edit by name (a window's own
                // rule, as the curve of areas keeping the displacement, may
                // bring a hull no design holds) and keeps every station.
                const bool refused = told.contains(QStringLiteral(" The change was undone."));
                EXPECT_EQ(stations(), refused ? before : expected) << told.toStdString();
                // A refusal names the station as the window held it.
                if (refused) {
                    EXPECT_TRUE(told.contains(QStringLiteral(" at %1 (it was ").arg(MeasureText::centimetres(r.kept))))
                        << told.toStdString();
                }
                if (*r.held) {
                    // First, or after the solver's report of the hull kept;
                    // a value the design refused is told as no value the
                    // design takes.
                    const QString held = refused ? asRefused(QString::fromUtf8(r.held)) : QString::fromUtf8(r.held);
                    EXPECT_TRUE(told.startsWith(held) || told.contains(QStringLiteral("\n\n") + held))
                        << told.toStdString();
                    // Once.
                    EXPECT_EQ(told.count(held), 1) << told.toStdString();
                } else {
                    // The field's own range may hold it, told with a box
                    // that comes of the edit; no station holds it.
                    EXPECT_FALSE(told.contains(QStringLiteral(" has to stay "))) << told.toStdString();
                }
                EXPECT_FALSE(told.contains(QStringLiteral("The design's rules moved"))) << told.toStdString();
                // A deck point a station's move moved is told.
                if (r.field != Field::Length && !app->Vorn->kayakCore->coreNowDeck.samePoints(deckBefore))
                    EXPECT_TRUE(told.contains(QStringLiteral("deck points you set"))) << told.toStdString();
                EXPECT_EQ(dialogs.failures(from), QStringList());
                if (HasFailure())
                    return;
            }
        }
        EXPECT_GT(shownIn, 0);
    }
}

}  // namespace
