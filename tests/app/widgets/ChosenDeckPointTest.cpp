// The profile's chosen deck point, driven with real events through the
// menus: its panel (location, height, arrows, Delete) shows whenever a point
// is chosen, however the window opened; and the location's arrows move the
// point only the way they point, for every inner point of several start
// designs. No failure box may come.

#include "ProfileShell.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/WindowManager.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winSideview.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using W = WriteReadCore;

class ChosenDeckPoint : public ::testing::Test, protected ProfileShell {
protected:
    BezierStartEndY0& line() { return *k.SV->deckBL; }

    void press(QToolButton* arrow, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(arrow, Qt::LeftButton, keys);
        WindowDrive::settle(w);
    }

    void choosePoint(int point)
    {
        for (int presses = 0; presses < 40 && line().GetChosenBezIndex() != point; ++presses)
            press(w->udaChosenPoint->upButton());
        ASSERT_EQ(line().GetChosenBezIndex(), point);
    }

    // The chosen point's panel: every control shown, or every one hidden.
    bool panelShown() const
    {
        bool all = true;
        for (QWidget* c : std::initializer_list<QWidget*>{w->stLocation, w->stHeight, w->stLocChosenBez,
                                                          w->stLocChosenBezImp, w->stHtChosenBez,
                                                          w->stHtChosenBezImp, w->pbDeletePoint,
                                                          w->udaDeckLocation, w->udaDeckHeight})
            all = all && c->isVisible();
        return all;
    }

    static QString centimetres(int mm) { return QString::number(mm / 10.0, 'f', 1); }

    // The station the design holds for inner point `point` of the deck line
    // (the store holds the inner points only).
    int heldStation(int point) const { return k.kayakCore->coreNowDeck.get1(point - 1); }
};

// The tutor's deck once opened: the bow point at 5 mm the opening adds, then
// 50, 1800, 2350, 2800, 3000, 4980 and the stern point at 4995.
constexpr int TutorPointAt1800 = 3;

// Chosen, the profile closed by going to the plan view, the profile opened
// again from the plan view: by its Design menu item, and by its shortcut as
// the platform sends it, to the plan view's window.
TEST_F(ChosenDeckPoint, ThePanelShowsForThePointChosenBeforeTheProfileClosed)
{
    const std::vector<std::pair<const char*, std::function<void(winBirdview&)>>> routes = {
        {"Design > Sideview", [this](winBirdview&) {
             drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview);
         }},
        {"Ctrl+3 to the plan view's window", [this](winBirdview& plan) {
             log.run(QStringLiteral("Ctrl+3"), [&plan] { WindowDrive::key(&plan, Qt::Key_3, Qt::ControlModifier); });
         }},
    };
    for (const auto& [route, reopen] : routes) {
        SCOPED_TRACE(route);
        makeStart({QStringLiteral("tutor"), {}, {}});
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(panelShown()) << "no point is chosen yet";
        choosePoint(TutorPointAt1800);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(line().GetBezX(TutorPointAt1800), 1800);
        ASSERT_TRUE(panelShown());

        // The user's hand is on the profile as the menu is chosen: the
        // window the menu closes is the one in front, whatever activation
        // the platform has still to deliver.
        ASSERT_TRUE(WindowDrive::activate(w));
        ASSERT_TRUE(QTest::qWaitFor([this] { return WindowList::front() == w; }, 2000));
        // The profile deletes itself once closed: it is watched, not read.
        const QPointer<winSideview> profile(w);
        winBirdview& plan = openPlanView();
        ASSERT_FALSE(profile && winSideview::isLive(profile)) << "the profile stays open";
        reopen(plan);
        ASSERT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Sideview)) << "the profile did not open";
        w = winSideview::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        WindowDrive::settle(w);

        ASSERT_EQ(line().GetChosenBezIndex(), TutorPointAt1800) << "the point no longer chosen";
        EXPECT_TRUE(panelShown()) << "the panel hidden with the point chosen";
        EXPECT_EQ(w->stLocChosenBez->text().toStdString(), "180.0");
        EXPECT_EQ(w->stHtChosenBez->text().toStdString(), "22.0");

        // The choice arrows go on from the chosen point, to its neighbours.
        press(w->udaChosenPoint->upButton());
        EXPECT_EQ(line().GetChosenBezIndex(), TutorPointAt1800 + 1);
        EXPECT_EQ(w->stLocChosenBez->text().toStdString(), "235.0");
        press(w->udaChosenPoint->downButton());
        press(w->udaChosenPoint->downButton());
        EXPECT_EQ(line().GetChosenBezIndex(), TutorPointAt1800 - 1);
        EXPECT_EQ(w->stLocChosenBez->text().toStdString(), "5.0");
        EXPECT_TRUE(panelShown());
        expectNoFailure();
    }
}

// Tutor, the choice arrow up twice: the point at 50 mm, the second after the
// bow point the opening adds at 5 mm; it stands below the least station of a
// second point (49 + 20 = 69). Its location's down arrow leaves it there.
TEST_F(ChosenDeckPoint, ADownPressLeavesAPointBelowItsLeastWhereItStands)
{
    makeStart({QStringLiteral("tutor"), {}, {}});
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    press(w->udaChosenPoint->upButton());
    press(w->udaChosenPoint->upButton());
    ASSERT_EQ(line().GetChosenBezIndex(), 2);
    ASSERT_EQ(w->stLocChosenBez->text().toStdString(), "5.0");
    log.run(QStringLiteral("the location's down arrow"), [&] { press(w->udaDeckLocation->downButton()); });
    EXPECT_EQ(line().GetBezX(2), 50);
    EXPECT_EQ(heldStation(2), 50);
    EXPECT_EQ(w->stLocChosenBez->text().toStdString(), "5.0");
    EXPECT_TRUE(k.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
        << "the press changed the design";
    // Up it goes as it always has: to its least station at once.
    log.run(QStringLiteral("the location's up arrow"), [&] { press(w->udaDeckLocation->upButton()); });
    EXPECT_EQ(line().GetBezX(2), 69);
    EXPECT_EQ(heldStation(2), 69);
    expectNoFailure();
}

// Designs whose near-end points stand inside or beyond the reach of their
// neighbours: the tutor (its 50 mm point the second), other sides and decks,
// and the tutor with a bow point at 20 mm and a second at 60, a stern point
// at 4995 and the one before it at 4935.
std::vector<DesignVariant> starts()
{
    return {
        {QStringLiteral("tutor"), {}, {}},
        DesignSet::named("short 4000, Bezier side, Bezier deck"),
        DesignSet::named("long 6000, old Bezier side code 4, arch deck, keel and seam widths"),
        {QStringLiteral("tutor, near-end points at 20, 60, 4935 and 4995"),
         {},
         {{20, 390}, {60, 385}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4935, 200}, {4995, 190}}},
    };
}

// The stations a deck point may take: a near-end point 5 to 49 mm from its
// end, the others 20 mm from their neighbours, the second and second-last
// also 20 mm beyond the end zones.
struct Reach {
    int least;
    int greatest;
};

Reach reachOf(const BezierStartEndY0& line, int point, int length)
{
    constexpr int nearMin = 5;
    constexpr int nearMax = 49;
    constexpr int spacing = 20;
    const int n = line.GetNumBez();
    if (point == 1)
        return {nearMin, nearMax};
    if (point == n - 2)
        return {length - nearMax, length - nearMin};
    Reach r{line.GetBezX(point - 1) + spacing, line.GetBezX(point + 1) - spacing};
    if (point == 2)
        r.least = nearMax + spacing;
    if (point == n - 3)
        r.greatest = length - nearMax - spacing;
    return r;
}

// Every inner point of every start, each arrow from where the point opened:
// pressed once, then in 20 mm steps and in 1 mm steps until the point stops
// (where its reach ends within 200 mm; else once each),
// no press moves the point (on the line, in its read-out or in the design)
// against the arrow; a press at or beyond the end of its reach changes
// nothing. The presses come as a user's quick presses do, the window's
// deferred drawing settled at the end.
TEST_F(ChosenDeckPoint, ALocationArrowNeverMovesAPointAgainstIt)
{
    const Qt::KeyboardModifiers twenty = Qt::ShiftModifier | Qt::ControlModifier;
    int endPresses = 0;
    for (const DesignVariant& start : starts()) {
        makeStart(start);
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        const int inner = line().GetNumBez() - 2;
        ASSERT_GE(inner, 3) << start.name.toStdString();
        const int length = k.kayakCore->coreNow_Int.get2(W::iLength);
        for (int point = 1; point <= inner; ++point) {
            for (const bool up : {false, true}) {
                SCOPED_TRACE(start.name.toStdString() + ", deck point " + std::to_string(point)
                             + (up ? ", up" : ", down"));
                makeStart(start);
                openProfile();
                ASSERT_FALSE(HasFatalFailure());
                choosePoint(point);
                ASSERT_FALSE(HasFatalFailure());
                QToolButton* arrow = up ? w->udaDeckLocation->upButton() : w->udaDeckLocation->downButton();
                // Pressed to the end of its reach where that is near; a
                // point between far neighbours only a press of each size.
                const Reach opened = reachOf(line(), point, length);
                const int way = up ? opened.greatest - line().GetBezX(point) : line().GetBezX(point) - opened.least;
                const int most = way <= 200 ? 200 : 1;
                log.run(QStringLiteral("the location's arrow pressed until the point stops"), [&] {
                    for (const Qt::KeyboardModifiers keys :
                         {Qt::KeyboardModifiers(), twenty, Qt::KeyboardModifiers()}) {
                        for (int presses = 0; presses < most; ++presses) {
                            const int before = line().GetBezX(point);
                            const Reach reach = reachOf(line(), point, length);
                            const bool atEnd = up ? before >= reach.greatest : before <= reach.least;
                            const TwoIntArray held = k.kayakCore->coreNowDeck;
                            QTest::mouseClick(arrow, Qt::LeftButton, keys);
                            ASSERT_EQ(line().GetChosenBezIndex(), point)
                                << "the choice lost by a press at " << before << " mm:"
                                << DesignRoundTrip::deckText(held) << " ->"
                                << DesignRoundTrip::deckText(k.kayakCore->coreNowDeck)
                                << log.all().join(QLatin1Char('\n')).toStdString();
                            const int after = line().GetBezX(point);
                            if (up)
                                ASSERT_GE(after, before) << "an up press lowered the station";
                            else
                                ASSERT_LE(after, before) << "a down press raised the station";
                            ASSERT_EQ(heldStation(point), after);
                            ASSERT_EQ(w->stLocChosenBez->text().toStdString(), centimetres(after).toStdString());
                            if (atEnd) {
                                ++endPresses;
                                EXPECT_TRUE(k.kayakCore->coreNowDeck.samePoints(held))
                                    << "a press at " << before << " mm, beyond the reach " << reach.least << " to "
                                    << reach.greatest << ", changed the deck:" << DesignRoundTrip::deckText(held)
                                    << " ->" << DesignRoundTrip::deckText(k.kayakCore->coreNowDeck);
                            }
                            if (after == before)
                                break;
                        }
                    }
                    WindowDrive::settle(w);
                });
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_EQ(heldStation(point), line().GetBezX(point));
                expectNoFailure();
            }
        }
    }
    // The near-end points reach the ends of their zones; so do some others.
    EXPECT_GT(endPresses, 20);
}

}  // namespace
