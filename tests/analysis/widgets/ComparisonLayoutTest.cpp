/*
 * Opens the sweep comparison windows and the stability comparison with a content area of 1020 by
 * 722 pixels and compares the place, caption and colour of their controls with fixed values. Each
 * test goes through openAtDesignSize, which stores the size in the window manager, shows the
 * window and leaves its content widget in body; positions are then measured relative to body. The
 * two sweep windows run through one loop driven by a table, while the stability window has a list
 * of its own.
 */
#include "ComparisonFixture.h"

#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winFriction.h"
#include "analysis/widgets/winStableCompare.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/squColor.h"
#include "support/PlacedControls.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct ComparisonLayout : ComparisonFixture {
    // The window at the size its controls are laid out for.
    template <class Window>
    Window* openAtDesignSize(Window* w, int WindowManager::*width, int WindowManager::*height)
    {
        // The window already exists here, since it was created as the argument, so the size has to
        // be in the window manager before show() for the opening window to take it up. Pointers to
        // members let one template set the pair of fields belonging to whichever window is passed.
        app.WM.get()->*width = 1020;
        app.WM.get()->*height = 722;
        show(w);
        // The template keyword is required because the type of w depends on the template
        // parameter; without it the angle bracket would be read as a comparison.
        body = w->template findChild<QWidget*>(QStringLiteral("content"));
        EXPECT_EQ(body->size(), QSize(1020, 722));
        return w;
    }

    // Belongs to the window opened last and is replaced by each opening, so read it before that
    // window is closed.
    QWidget* body = nullptr;
};

// The buoyancy-shift and friction windows share one layout; the second
// radio button's width and the captions differ, and the friction window has
// no arrows for the low end.
struct SweepLayout {
    const char* name;
    SweepComparisonWindow* (*make)();
    int WindowManager::*width;
    int WindowManager::*height;
    const char* fullCaption;
    const char* shortCaption;
    // Width of the second radio button; its corner (35, 526) and height 20 are the same in both
    // windows.
    int shortWidth;
    const char* tilt;
    bool lowArrows;
};

// The casts give both lambdas the return type of the make field. A lambda returning the derived
// pointer would not convert to that function pointer type.
const SweepLayout SweepLayouts[] = {
    {"buoyancy shift", [] { return static_cast<SweepComparisonWindow*>(winCB_Vel::instance()); },
     &WindowManager::CB_VeloWth, &WindowManager::CB_VeloHt, "Entire (90 degrees)", "Most Relevant (20 degrees)",
     194, "Tilt (0 - 90 Degrees)", true},
    {"friction", [] { return static_cast<SweepComparisonWindow*>(winFriction::instance()); },
     &WindowManager::FrictionWth, &WindowManager::FrictionHt, "45 degrees", "Most Relevant (10 degrees)", 212,
     "Tilt (0 - 45 Degrees)", false},
};

}  // namespace

TEST_F(ComparisonLayout, TheSweepComparisonsControlsStandAtTheirPixels)
{
    for (const SweepLayout& k : SweepLayouts) {
        SCOPED_TRACE(k.name);
        SweepComparisonWindow* w = openAtDesignSize(k.make(), k.width, k.height);
        const CurveComparison* c = w->comparison;
        expectPlaced(body, {
            {c->lbReserve, {20, 14, 980, 162}, nullptr, 0},
            {c->pbRemove, {203, 182, 60, 15}, "Remove", 10},
            {c->pbHide, {131, 182, 60, 15}, "Hide", 10},
            {c->pbRestore, {20, 182, 100, 15}, "Restore Hidden", 10},
            {c->lbActive, {38, 244, 302, 167}, nullptr, 12},
            {c->Separator1, {20, 215, 300, 4}, nullptr, 0},
            {c->graphHost, {352, 209, 648, 467}, nullptr, 0},
            {w->gbLimitAngle, {20, 468, 227, 100}, "Angle Range", 10},
            {w->rbFull, {33, 496, 164, 20}, k.fullCaption, 0},
            {w->rbMostRelevant, {35, 526, k.shortWidth, 20}, k.shortCaption, 0},
            {w->stXaxis, {595, 688, 163, 20}, k.tilt, 13},
            {w->udHighY, {333, 199, 13, 23}, nullptr, 0},
        });
        // Squares are 14 pixels high at a pitch of 15, one pixel apart. The last starts at 262 +
        // 15 * 9 = 397 and ends at 411, level with the bottom of the active list at 244 + 167.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(inContent(body, c->squares[size_t(i)]), QRect(20, 262 + 15 * i, 14, 14)) << "square " << i;
        // The pointer is null in the window without low arrows, so its absence is checked as well
        // as its presence. Where the arrows exist they straddle the graph's bottom edge: that edge
        // is at 209 + 467 = 676 and the arrows reach from 665 to 688.
        ASSERT_EQ(w->udLowY != nullptr, k.lowArrows);
        if (w->udLowY)
            EXPECT_EQ(inContent(body, w->udLowY), QRect(333, 665, 13, 23));
        EXPECT_EQ(w->stXaxis->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << "navy";
        closeAllWindows();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ComparisonLayout, TheStabilityComparisonsControlsStandAtTheirPixels)
{
    winStableCompare* w =
        openAtDesignSize(winStableCompare::instance(), &WindowManager::StableCompareWth, &WindowManager::StableCompareHt);
    const CurveComparison* c = w->comparison;
    expectPlaced(body, {
        {w->stXaxis, {641, 682, 163, 20}, "Tilt (0 - 90 Degrees)", 13},
        {w->stHighGZ, {407, 191, 35, 20}, "3", 13},
        {w->laLowGZ, {390, 658, 13, 23}, nullptr, 0},
        {c->graphHost, {444, 188, 556, 488}, nullptr, 0},
        {w->stLowGZ, {407, 656, 35, 20}, "-2", 13},
        {w->laHighGZ, {390, 188, 13, 23}, nullptr, 0},
        {c->lbReserve, {20, 14, 980, 162}, nullptr, 0},
        {c->lbActive, {38, 243, 302, 167}, nullptr, 12},
        {c->pbRemove, {207, 182, 60, 15}, "Remove", 10},
        {c->pbHide, {131, 182, 60, 15}, "Hide", 10},
        {c->pbRestore, {20, 182, 100, 15}, "Restore Hidden", 10},
        {w->puUnit, {312, 435, 120, 20}, nullptr, 13},
        {c->Separator1, {20, 214, 320, 4}, nullptr, 0},
        {w->efStabilityNote, {20, 454, 267, 190}, nullptr, 0},
        {w->pbSaveNote, {207, 649, 80, 15}, "Save", 10},
        {w->stNote, {20, 428, 100, 20}, "Stability Note", 0},
    });
    // The unit's caption keeps its corner; it has room for two lines.
    EXPECT_EQ(inContent(body, w->stY_AxisUnit).topLeft(), QPoint(312, 474));
    EXPECT_EQ(inContent(body, w->stY_AxisUnit).width(), 129);
    // This window's active list starts one pixel higher than in the sweep windows, and the squares
    // move with it: 261 + 15 * 9 + 14 = 410 = 243 + 167.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(inContent(body, c->squares[size_t(i)]), QRect(20, 261 + 15 * i, 14, 14)) << "square " << i;
    // The axis captions and the limits beside the graph are navy.
    for (const QLabel* l : {w->stXaxis, w->stY_AxisUnit, w->stHighGZ, w->stLowGZ})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << l->text().toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}
