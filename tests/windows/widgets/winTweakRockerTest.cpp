#include "TweakRockerFixture.h"
#include "support/PlacedControls.h"
#include "support/RefusalWording.h"
#include "support/TextFit.h"

#include "design/DesignDoor.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "persistence/DesignFileContent.h"

#include "controls/cnIsotropic.h"
#include "core/Dou8Array.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

QRect inWindow(const winTweakRocker* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

}  // namespace

TEST_F(TweakRockerWindow, OpensOnTheTutorAtItsPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Tweak Rocker"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    const int menuBar = w->height() - w->body->height();
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + menuBar));
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + menuBar));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::TweakRocker));
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TweakRockerWindow, HoldsItsFortyTwoControlsNineHidden)
{
    w = winTweakRocker::instance();
    const auto children = w->body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto timers = w->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.size() + timers.size(), 42);
    int hidden = 0;
    for (QWidget* c : children)
        hidden += c->isHidden() ? 1 : 0;
    EXPECT_EQ(hidden, 9);
    EXPECT_FALSE(w->cbTwkRockerOn->isChecked() && store.get2(WriteReadCore::iTwkRockInUse) != 1);
    EXPECT_FALSE(w->cbWater->isChecked());
    EXPECT_TRUE(w->tiShortlyAfterOpen->isActive());
    EXPECT_FALSE(w->tiRefresh->isActive());
}

TEST_F(TweakRockerWindow, ControlsStandAtTheirPixels)
{
    open();
    const struct {
        QWidget* control;
        QRect place;
    } controls[] = {
        {w->cnMainTweakRockerIsoHost, {3, 25, 1016, 485}},
        {w->cnWhereSelectedBezHost, {20, 629, 506, 15}},
        {w->cnSideXSHost, {787, 563, 223, 139}},
        {w->udaChosenPoint, {532, 625, 13, 23}},
        {w->pbRefresh, {941, 520, 69, 20}},
        {w->cbTwkRockerOn, {20, 690, 112, 20}},
        {w->slLocation, {566, 627, 200, 29}},
        {w->tfLocation, {637, 594, 46, 22}},
        {w->stDraftTweak, {566, 680, 85, 20}},
        {w->pbError, {108, 523, 90, 17}},
        {w->stRight, {972, 4, 38, 20}},
        {w->cbWater, {856, 521, 60, 20}},
        {w->cnWater, {836, 523, 15, 15}},
    };
    for (const auto& c : controls)
        EXPECT_EQ(inWindow(w, c.control), c.place) << c.control->metaObject()->className();
    EXPECT_EQ(w->stLeft->text(), QStringLiteral("Bow"));
    EXPECT_EQ(w->pbHair->text(), QStringLiteral("Curve Analysis"));
    // The two buttons at the lower left, in the window's small type.
    expectPlaced(w->body, {{w->pbHair, {6, 523, 90, 17}, "Curve Analysis", 10},
                           {w->pbError, {108, 523, 90, 17}, "Error Check", 10}});
}

TEST_F(TweakRockerWindow, TheSwitchWritesTheFlagAndTellsTheTracker)
{
    open();
    w->cbTwkRockerOn->click();
    EXPECT_EQ(store.get2(WriteReadCore::iTwkRockInUse), w->cbTwkRockerOn->isChecked() ? 1 : 0);
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("twkRock")));
    tracker->keys.clear();
    // Set by code, the switch acts as a click would.
    w->cbTwkRockerOn->setChecked(!w->cbTwkRockerOn->isChecked());
    EXPECT_EQ(store.get2(WriteReadCore::iTwkRockInUse), w->cbTwkRockerOn->isChecked() ? 1 : 0);
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("twkRock")});
}

TEST_F(TweakRockerWindow, StartOverSwitchesOffWithAFreshProposal)
{
    open();
    w->cbTwkRockerOn->setChecked(true);
    tracker->keys.clear();
    w->pbStartOver->click();
    EXPECT_FALSE(w->cbTwkRockerOn->isChecked());
    EXPECT_EQ(store.get2(WriteReadCore::iTwkRockInUse), 0);
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("twkRock")));
    const int points = twk().rockPointCount();
    EXPECT_GE(points, 9);
    w->pbStartOver->click();
    EXPECT_EQ(twk().rockPointCount(), points);
    EXPECT_EQ(twk().getChosenRockIndex(), -1);
    EXPECT_TRUE(w->stLocChosenBez->isHidden());
}

// A design that came with the rocker tweak's points set for other heights:
// the window opening over a tweak in use tells once, naming the point that
// no longer fits, that it is switched off for a new proposal; points that
// fit open as they came, and those of a tweak switched off give way to a
// proposal, told in the entry's words.
TEST_F(TweakRockerWindow, OpeningOverPointsThatNoLongerFitTellsOnce)
{
    const QString after = QStringLiteral(" The tweak is switched off, and its points are proposed anew.");
    const struct {
        const char* what;
        int draft;
        int bowHeight;
        bool inUse;
        QString told;
    } cases[] = {
        {"fits", 140, 330, true, {}},
        {"low point above the draft", 150, 330, true,
         "The rocker tweak's points no longer fit the design's rocker: its low point is at height -14 cm, where the "
         "design's rocker puts it at height -15 cm." + after},
        {"bow end below the bow seam", 140, 340, true,
         "The rocker tweak's points no longer fit the design's rocker: its bow end point is at height 33 cm, where "
         "the design's rocker puts it at height 34 cm." + after},
        // Points a file held are not dropped without a word, the tweak off
        // too.
        {"switched off", 150, 330, false,
         "The rocker tweak's points no longer fit the design's rocker: its low point is at height -14 cm, where the "
         "design's rocker puts it at height -15 cm. The tweak is off, and its points are proposed anew."},
    };
    // The points the window proposes on the tutor.
    twk().setNearPointBoundaries();
    twk().initialValuesProposed(fixtureWrite());
    QList<QPoint> proposal;
    for (int i = 0; i <= twk().rockPoints().uBound(); ++i)
        proposal.append(QPoint(twk().rockPoints().get1(i), twk().rockPoints().get2(i)));
    twk().clearPoints(fixtureWrite());
    const DesignFileContent tutor = DesignFileWriter::contentToSave(*k.kayakCore);
    ASSERT_EQ(tutor.values[WriteReadCore::iRockMaxDrft], 140);
    ASSERT_EQ(tutor.values[WriteReadCore::iSeamHtBow], 330);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fits = c.inUse && c.told.isEmpty();
        if (!c.told.isEmpty())
            EXPECT_EQ(RefusalWording::faults(c.told, RefusalWording::Of::Notice), QStringList());
        DesignFileContent content = tutor;
        content.values[WriteReadCore::iRockMaxDrft] = c.draft;
        content.values[WriteReadCore::iSeamHtBow] = c.bowHeight;
        content.rocker = proposal;
        content.values[WriteReadCore::iTotRockPoint] = static_cast<int>(proposal.size());
        content.values[WriteReadCore::iTwkRockInUse] = c.inUse ? 1 : 0;
        DesignFileReader::apply(fixtureWrite(), *k.kayakCore, content, QString());
        ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
        const Int2Array came = twk().rockPoints();
        ASSERT_EQ(came.uBound() + 1, proposal.size());
        const qsizetype from = dialogs.boxes.size();
        open();

        const QStringList opening = dialogs.texts(from);
        EXPECT_EQ(opening, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(w->cbTwkRockerOn->isChecked(), fits);
        EXPECT_EQ(store.get2(WriteReadCore::iTwkRockInUse), fits ? 1 : 0);
        EXPECT_EQ(came.rfSameAsAnother(twk().rockPoints()), fits);
        EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
        closeWindow();
        EXPECT_EQ(dialogs.boxes.size(), from + opening.size()) << "told once";
        EXPECT_EQ(dialogs.failures(), QStringList());
    }
}

TEST_F(TweakRockerWindow, ClosingCommitsThePointsAndKeepsACappedSize)
{
    open();
    w->cbTwkRockerOn->setChecked(true);
    const int points = twk().rockPointCount();
    w->resize(5000, 5000);
    closeWindow();
    EXPECT_EQ(store.get2(WriteReadCore::iTotRockPoint), points);
    EXPECT_EQ(store.get2(WriteReadCore::iTwkRockInUse), 1);
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_EQ(app.WM->twkRockerWth, std::min(3060, screen.width()));
    EXPECT_EQ(app.WM->twkRockerHt, std::min(1444, screen.height()));
}

TEST_F(TweakRockerWindow, TheChosenPointArrowsWalkAndTheNudgesMove)
{
    open();
    // No choice: the arrows change nothing.
    w->udaChosenPoint->upButton()->click();
    EXPECT_EQ(twk().getChosenRockIndex(), -1);
    twk().setChosenRockIndex(1);
    w->udaChosenPoint->upButton()->click();
    const int chosen = twk().getChosenRockIndex();
    EXPECT_FALSE(twk().isIndexFixed(chosen));
    EXPECT_GT(chosen, 1);
    EXPECT_FALSE(w->stLocChosenBez->isHidden());
    EXPECT_FALSE(w->udaRockLocation->isHidden());
    const int x = twk().getChosenRockX();
    tracker->keys.clear();
    w->udaRockLocation->upButton()->click();
    EXPECT_EQ(twk().getChosenRockX(), x + 1);
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("twkRock")));
    EXPECT_EQ(w->tiRefresh->interval(), 10000);
    EXPECT_TRUE(w->tiRefresh->isActive());
    EXPECT_EQ(w->stLocChosenBez->text(), QString::number((x + 1) / 10.0, 'f', 1));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TweakRockerWindow, TheStripPicksTheFreePointNearestInStation)
{
    open();
    const int first = twk().getRockX(1);
    // The strip spans -10 .. Length + 10 over its width: the left pixel is
    // ahead of the bow, nearest to point 1.
    QTest::mouseClick(w->cnWhereSelectedBezHost, Qt::LeftButton, Qt::NoModifier, QPoint(0, 7));
    EXPECT_EQ(twk().getChosenRockIndex(), 1);
    EXPECT_EQ(twk().getChosenRockX(), first);
    EXPECT_TRUE(w->pbDeletePoint->isHidden());
}

// On the main canvas a click takes the free point nearest in station only
// when it lies less than 150 mm from the point in station and in height; a
// click farther above or below it beeps and chooses nothing.
TEST_F(TweakRockerWindow, TheCanvasPicksAPointOnlyWithin150MillimetresOfIt)
{
    open();
    // A free point with no other point within 400 mm along the hull.
    int point = -1;
    for (int i = 1; i + 1 < twk().rockPointCount() && point == -1; ++i) {
        if (!twk().isIndexFixed(i) && twk().getRockX(i) - twk().getRockX(i - 1) > 400 &&
            twk().getRockX(i + 1) - twk().getRockX(i) > 400)
            point = i;
    }
    ASSERT_NE(point, -1);
    const int x = twk().getRockX(point);
    const int y = twk().getRockY(point);
    cnIsotropic& canvas = *w->cnMainTweakRockerIso;
    // The pixel whose world point, as a click reads it, lies nearest the one
    // asked for.
    const auto pixelAt = [&](double wx, double wy) {
        QPoint best;
        double bestDistance = 1e300;
        const QPoint guess(canvas.xPixelFromX(int(wx)), canvas.yPixelFromY(int(wy)));
        for (int c = guess.x() - 40; c <= guess.x() + 40; ++c)
            for (int r = guess.y() - 40; r <= guess.y() + 40; ++r) {
                canvas.PixelToXY(c, r);
                const double d = std::hypot(canvas.PixelToX - wx, canvas.PixelToY - wy);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = QPoint(c, r);
                }
            }
        return best;
    };
    const struct {
        int across, up;
        bool picks;
    } clicks[] = {
        {0, 0, true},    {0, 120, true},    {0, -120, true},  {100, 100, true},
        {0, 200, false}, {0, -200, false},  {0, 400, false},  {40, 180, false}, {200, 0, false},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.across << " along, " << c.up << " up");
        twk().setChosenRockIndex(-1);
        const QPoint pixel = pixelAt(x + c.across, y + c.up);
        ASSERT_TRUE(QRect(QPoint(0, 0), w->cnMainTweakRockerIsoHost->size()).contains(pixel));
        canvas.PixelToXY(pixel.x(), pixel.y());
        ASSERT_NEAR(canvas.PixelToY, y + c.up, 10);
        dialogs.beeps = 0;
        QTest::mouseClick(w->cnMainTweakRockerIsoHost, Qt::LeftButton, Qt::NoModifier, pixel);
        EXPECT_EQ(twk().getChosenRockIndex(), c.picks ? point : -1);
        EXPECT_EQ(dialogs.beeps, c.picks ? 0 : 1);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TweakRockerWindow, TheStationControlsKeepTheStationInsideTheHull)
{
    k.iLocation = 2715;
    open();
    EXPECT_EQ(w->slLocation->minimum(), 1);
    EXPECT_EQ(w->slLocation->maximum(), 499);
    EXPECT_EQ(w->tfLocation->minAllow, 10);
    EXPECT_EQ(w->tfLocation->maxAllow, 4990);
    EXPECT_EQ(w->slLocation->value(), 271);
    EXPECT_EQ(w->laLocation->value(), 2715);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("271"));
    const struct {
        const char* typed;
        int station;
    // Emptied, the field keeps the station.
    } cases[] = {{"", 2715}, {"9999", 4990}, {"234", 2340}};
    for (const auto& c : cases) {
        w->tfLocation->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->tfLocation->hasFocus(); }, 1000));
        w->tfLocation->setText(QLatin1String(c.typed));
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->tfLocation->hasFocus(); }, 1000));
        EXPECT_EQ(k.iLocation, c.station) << c.typed;
    }
    // The slider is quiet after a field change until its timer fires.
    EXPECT_FALSE(w->slLocation->respondToChange);
    w->slLocation->setValue(100);
    EXPECT_EQ(k.iLocation, 2340);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->slLocation->respondToChange; }, 60000));
    w->slLocation->setValue(499);
    EXPECT_EQ(k.iLocation, 4990);
}

TEST_F(TweakRockerWindow, TheDraftsAtTheStationReadInCentimetres)
{
    open();
    twk().setChosenRockIndex(-1);
    w->laLocation->setValue(2000);
    w->laLocation->upButton()->click();
    EXPECT_EQ(k.iLocation, 2010);
    const double tweaked = -twk().rY_AtPointX(2010);
    EXPECT_EQ(w->stDraftTweak_->text(), QString::number(tweaked * 0.1, 'f', 2));
    EXPECT_FALSE(w->stDraftLocal_->text().isEmpty());
    // At 2700 mm the tutor's rocker reaches its greatest draft, 140 mm, where
    // both of its arcs end.
    w->laLocation->setValue(2690);
    w->laLocation->upButton()->click();
    ASSERT_EQ(k.iLocation, 2700);
    EXPECT_EQ(w->stDraftLocal_->text(), QStringLiteral("14.00"));
}

TEST_F(TweakRockerWindow, ACaptionClickWithoutAChoiceBeeps)
{
    open();
    twk().setChosenRockIndex(-1);
    const int before = k.iLocation;
    QTest::mouseClick(w->stDraftLocal, Qt::LeftButton);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(k.iLocation, before);
    twk().setChosenRockIndex(1);
    QTest::mouseClick(w->stDraftTweak, Qt::LeftButton);
    // The chosen point lies in the bow box, under 10 mm from the bow: the
    // station stays inside the hull.
    EXPECT_EQ(k.iLocation, std::max(10, twk().getRockX(1)));
}

TEST_F(TweakRockerWindow, TheRuleReportShowsOnlyOK)
{
    open();
    w->pbError->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith(QStringLiteral("No errors are found. ")))
        << dialogs.messages.at(0).toStdString();
    EXPECT_FALSE(dialogs.messages.at(0).contains(QStringLiteral("Auto-correct")));
}

TEST_F(TweakRockerWindow, TheCombArmsALongRefresh)
{
    open();
    w->pbHair->click();
    // One hair fewer than the smaller of a fifth of the canvas's pixels and
    // an eighth of the samples (60 a segment): 481 samples of 9 points on
    // 1016 pixels give 59.
    const int samples = (twk().rockPointCount() - 1) * 60 + 1;
    const int count = std::min(w->cnMainTweakRockerIso->width() / 5, samples / 8);
    EXPECT_EQ(twk().curveHair.uBound() + 1, count - 1);
    EXPECT_EQ(w->tiRefresh->interval(), 15000);
    EXPECT_TRUE(w->tiRefresh->isActive());
}

TEST_F(TweakRockerWindow, TheCombShowsHairsPointingUpConcaveAndTheOthersConvex)
{
    open();
    cnIsotropic& canvas = *w->cnMainTweakRockerIso;
    // Hairs of 200 mm from feet 100 mm below the waterline: up, down, level,
    // and a slanting one whose tip lies a millimetre above its foot.
    const struct {
        int x1, y1, x2, y2;
        bool concave;
    } hairs[] = {
        {1500, -100, 1500, 100, true},
        {2500, -100, 2500, -300, false},
        {3300, -100, 3500, -100, false},
        {3900, -100, 4100, -99, true},
    };
    // The colours the squares open with, then colours set before a press.
    const std::pair<QColor, QColor> colours[] = {{QColor(255, 0, 0), QColor(0, 127, 0)},
                                                 {QColor(0, 0, 255), QColor(255, 128, 0)}};
    for (const auto& [concave, convex] : colours) {
        w->cnConcave->myColor = concave;
        w->cnConvex->myColor = convex;
        w->pbRefresh->click();
        twk().curveHair = Dou8Array();
        for (const auto& h : hairs)
            twk().curveHair.append(h.x1, h.y1, 0, 0, h.x2, h.y2, 0, 0);
        w->drawHair();
        const QImage& shown = canvas.image();
        for (const auto& h : hairs) {
            // The pixel halfway along the hair.
            const QPoint middle(canvas.xPixelFromX((h.x1 + h.x2) / 2), canvas.yPixelFromY((h.y1 + h.y2) / 2));
            EXPECT_EQ(shown.pixelColor(middle), h.concave ? concave : convex)
                << h.x1 << " " << h.y1 << " to " << h.x2 << " " << h.y2;
        }
    }
    EXPECT_EQ(w->tiRefresh->interval(), 15000);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// "Test Code" draws the circle of curvature of the comb's row 27, then of
// row 87: each circle's centre is its row's third and fourth columns, its
// radius the seventh. A comb of 88 rows whose row 27 holds a circle of
// 200 mm round (2500, 100) and row 87 one of 100 mm round (4000, 50), each
// hair's foot at its circle's bottom and tip below it: the first drawing
// draws the first circle through its four compass points and nowhere else,
// the second the second, before the window is drawn afresh. The profile's
// canvas draws a circle at the scale of its widths, its box hung from its
// top left corner.
TEST_F(TweakRockerWindow, TestCodeDrawsTheCirclesOfTheCombsRows27And87)
{
    open();
    cnIsotropic& canvas = *w->cnMainTweakRockerIso;
    struct Circle {
        double cx, cy, r;
    };
    const Circle circles[] = {{2500, 100, 200}, {4000, 50, 100}};
    twk().curveHair = Dou8Array();
    for (int row = 0; row < 88; ++row) {
        const Circle* c = row == 27 ? &circles[0] : row == 87 ? &circles[1] : nullptr;
        if (c)
            twk().curveHair.append(c->cx, c->cy - c->r, c->cx, c->cy, c->cx, c->cy - c->r - 40, c->r, 0);
        else
            twk().curveHair.append(0, 0, 0, 0, 0, 0, 0, 0);
    }
    // Where each circle shows on the canvas as the window stands.
    QPointF centres[2];
    double radii[2];
    for (int i = 0; i < 2; ++i) {
        const Circle& c = circles[i];
        centres[i] = QPointF(canvas.xPixelFromX(static_cast<int>(c.cx)), canvas.yPixelFromY(static_cast<int>(c.cy)));
        radii[i] = canvas.xPixelFromX(static_cast<int>(c.cx + c.r)) - centres[i].x();
    }
    // The canvas as it stands, then after each of its first two drawings.
    QList<QImage> drawn{canvas.image().copy()};
    const auto keep = QObject::connect(&canvas, &CanvasSurface::imageChanged, [&] {
        if (drawn.size() < 3)
            drawn.append(canvas.image().copy());
    });
    w->pbTest->click();
    QObject::disconnect(keep);
    ASSERT_GE(drawn.size(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "row 27" : "row 87");
        const QImage& before = drawn[i];
        const QImage& after = drawn[i + 1];
        ASSERT_EQ(before.size(), after.size());
        const Circle& c = circles[i];
        const QPointF centre = centres[i];
        const double radius = radii[i];
        ASSERT_GT(radius, 5) << "the circle shows a few pixels round";
        // Every pixel the drawing changed lies on the circle, within three
        // pixels.
        int changed = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++changed;
                EXPECT_NEAR(std::hypot(x - centre.x(), y - centre.y()), radius, 3.0) << "pixel " << x << ", " << y;
            }
        }
        EXPECT_GT(changed, 0);
        // Its compass points are drawn, to two pixels.
        const auto changedNear = [&](QPoint p) {
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (before.valid(q) && before.pixel(q) != after.pixel(q))
                        return true;
                }
            }
            return false;
        };
        for (const QPointF& p : {centre + QPointF(radius, 0), centre - QPointF(radius, 0), centre + QPointF(0, radius),
                                 centre - QPointF(0, radius)})
            EXPECT_TRUE(changedNear(p.toPoint())) << "compass point " << p.x() << ", " << p.y();
    }
    EXPECT_TRUE(dialogs.messages.join('|').contains(QStringLiteral("Circle: 87"))) << dialogs.messages.join('|').toStdString();
}

TEST_F(TweakRockerWindow, TheColourSquaresOpenWithThePalettesColours)
{
    // The picker answers with one colour; the test's end puts it back.
    struct PickerBack {
        squColor::Picker saved = squColor::colorPicker();
        ~PickerBack() { squColor::colorPicker() = saved; }
    } back;
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    open();
    const struct {
        squColor* square;
        QColor colour;
    } squares[] = {
        {w->cnTweak, QColor(255, 128, 192)}, {w->cnNonTwk, QColor(128, 128, 128)},
        {w->cnWater, QColor(232, 239, 255)}, {w->cnConcave, QColor(255, 0, 0)},
        {w->cnConvex, QColor(0, 127, 0)},
    };
    for (const auto& s : squares) {
        SCOPED_TRACE(s.colour.name().toStdString());
        const QPoint centre(s.square->width() / 2, s.square->height() / 2);
        EXPECT_EQ(s.square->myColor, s.colour);
        EXPECT_EQ(s.square->grab().toImage().pixelColor(centre), s.colour);
        // A colour picked, then Shift-click: back to the opening colour.
        QTest::mouseClick(s.square, Qt::LeftButton, Qt::AltModifier, centre);
        EXPECT_EQ(s.square->myColor, QColor(1, 2, 3));
        QTest::mouseClick(s.square, Qt::LeftButton, Qt::ShiftModifier, centre);
        EXPECT_EQ(s.square->myColor, s.colour);
        EXPECT_EQ(s.square->grab().toImage().pixelColor(centre), s.colour);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TweakRockerWindow, AnOptionClickMagnifiesAndASecondReturns)
{
    open();
    QTest::mouseClick(w->cnMainTweakRockerIsoHost, Qt::LeftButton, Qt::AltModifier, QPoint(508, 200));
    EXPECT_NE(w->magnifyLocation, -1);
    EXPECT_GT(w->cnMainTweakRockerIso->xMin, -10);
    QTest::mouseClick(w->cnMainTweakRockerIsoHost, Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
    EXPECT_EQ(w->magnifyLocation, -1);
    EXPECT_EQ(w->cnMainTweakRockerIso->xMin, -10);
    EXPECT_EQ(w->cnMainTweakRockerIso->xMax, store.get2(WriteReadCore::iLength) + 10);
}

TEST_F(TweakRockerWindow, EnteringTheMainCanvasStopsTheRedrawOnlyAfterTheGrace)
{
    open();
    w->refreshAtYourLeisure();
    now = w->whenOpened + 120;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w->cnMainTweakRockerIsoHost, &enter);
    EXPECT_TRUE(w->tiRefresh->isActive());
    now = w->whenOpened + 121;
    QCoreApplication::sendEvent(w->cnMainTweakRockerIsoHost, &enter);
    EXPECT_FALSE(w->tiRefresh->isActive());
}

TEST_F(TweakRockerWindow, AShiftClickInsertsOnTheCurveRoundedOnTheCanvasTruncatedOnTheStrip)
{
    open();
    const struct {
        CanvasHost* host;
        cnIsotropic* canvas;
        bool rounds;
    } canvases[] = {{w->cnMainTweakRockerIsoHost, w->cnMainTweakRockerIso, true},
                    {w->cnWhereSelectedBezHost, w->cnWhereSelectedBez, false}};
    int column = 150;
    for (const auto& c : canvases) {
        // A column whose station has room for a new point.
        int station = -1;
        while (station == -1 && column < c.host->width()) {
            column += 23;
            c.canvas->PixelToXY(column, 5);
            station = w->bestX_ForNewBez(static_cast<int>(std::lround(c.canvas->PixelToX)));
        }
        ASSERT_NE(station, -1);
        const double height = twk().rY_AtPointX(station);
        const int points = twk().rockPointCount();
        tracker->keys.clear();
        QTest::mouseClick(c.host, Qt::LeftButton, Qt::ShiftModifier, QPoint(column, 5));
        ASSERT_EQ(twk().rockPointCount(), points + 1);
        EXPECT_EQ(twk().getChosenRockX(), station);
        EXPECT_EQ(twk().getChosenRockY(),
                  c.rounds ? static_cast<int>(std::lround(height)) : static_cast<int>(height));
        EXPECT_TRUE(tracker->keys.contains(QStringLiteral("twkRock")));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TweakRockerWindow, DeletePointRemovesAFreePointAndClearsTheChoice)
{
    open();
    int free = 2;
    while (twk().isIndexFixed(free))
        ++free;
    ASSERT_LE(free, twk().rockPointCount() - 3);
    twk().setChosenRockIndex(free);
    w->udaChosenPoint->downButton()->click();
    w->udaChosenPoint->upButton()->click();
    ASSERT_EQ(twk().getChosenRockIndex(), free);
    ASSERT_FALSE(w->pbDeletePoint->isHidden());
    const int points = twk().rockPointCount();
    tracker->keys.clear();
    w->pbDeletePoint->click();
    EXPECT_EQ(twk().rockPointCount(), points - 1);
    EXPECT_EQ(store.get2(WriteReadCore::iTotRockPoint), points - 1);
    EXPECT_EQ(twk().getChosenRockIndex(), -1);
    EXPECT_TRUE(w->pbDeletePoint->isHidden());
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("twkRock")));
}

// A fixed point moved (a waterline end) or a rocker shape changed: the window
// proposes points as it opens. What it reads of them must be what it reads
// once closed and opened again over the same design, as a saved design
// opens: the proposal is the design's, not the window's.
class TweakRockerProposalReadout : public TweakRockerWindow,
                                   public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    std::vector<QString> draftsAt(const std::vector<int>& stations)
    {
        std::vector<QString> texts;
        twk().setChosenRockIndex(-1);
        for (const int station : stations) {
            w->laLocation->setValue(station - 10);
            w->laLocation->upButton()->click();
            EXPECT_EQ(k.iLocation, station);
            texts.push_back(w->stDraftTweak_->text());
        }
        return texts;
    }
};

TEST_P(TweakRockerProposalReadout, TheTweakedDraftsReadAgainOnceReopened)
{
    const auto [row, shift] = GetParam();
    const DesignDoor::Outcome moved =
        DesignDoor::run(k, [&](const DesignWrite& write) { store.set2(row, store.get2(row) + shift); });
    ASSERT_FALSE(moved.refused()) << moved.refusal.toStdString();
    const std::vector<int> stations = {store.get2(WriteReadCore::iEnter) + 100, 2500,
                                       store.get2(WriteReadCore::iLeave) - 100};
    open();
    const std::vector<QString> proposed = draftsAt(stations);
    closeWindow();
    open();
    EXPECT_EQ(draftsAt(stations), proposed);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(FixedPointsAndShapes, TweakRockerProposalReadout,
                         ::testing::Values(std::pair{WriteReadCore::iEnter, 240},
                                           std::pair{WriteReadCore::iLeave, -300},
                                           std::pair{WriteReadCore::iRock_B, 40},
                                           std::pair{WriteReadCore::iRock_mB, -30}));

// A click on either draft caption brings the station to the chosen point,
// held inside the hull (10 mm from either end): every inner point in turn,
// then the two beside the ends put near the far edges of their boxes (5 mm
// from the end at the most), as a design file may hold them.
TEST_F(TweakRockerWindow, ACaptionClickBringsTheStationToTheChosenPointInsideTheHull)
{
    open();
    const int length = store.get2(WriteReadCore::iLength);
    const int n = twk().rockPointCount();
    ASSERT_GE(n, 4);
    const auto expectCaptionsBringTheStation = [&](int j) {
        for (QWidget* caption : {static_cast<QWidget*>(w->stDraftLocal), static_cast<QWidget*>(w->stDraftTweak)}) {
            SCOPED_TRACE("point " + std::to_string(j) + " " + caption->objectName().toStdString());
            k.iLocation = 2500;
            twk().setChosenRockIndex(j);
            QTest::mouseClick(caption, Qt::LeftButton);
            const int x = twk().getRockX(j);
            EXPECT_EQ(k.iLocation, std::clamp(x, 10, length - 10)) << "point at " << x;
            EXPECT_EQ(w->tfLocation->Value, k.iLocation);
        }
    };
    for (int j = 1; j <= n - 2; ++j)
        expectCaptionsBringTheStation(j);
    const std::pair<int, int> nearTheEnds[] = {{1, 6}, {1, 9}, {1, 11}, {n - 2, length - 6}, {n - 2, length - 9},
                                               {n - 2, length - 11}};
    for (const auto& [j, x] : nearTheEnds) {
        twk().rockPoints(fixtureWrite()).set1(j, x);
        ASSERT_EQ(twk().getRockX(j), x);
        expectCaptionsBringTheStation(j);
    }
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// The chosen point's height reads as a draft in centimetres, one decimal,
// positive below the water and negative above it: every point in turn.
TEST_F(TweakRockerWindow, TheChosenPointsHeightReadsAsADraftInCentimetres)
{
    open();
    const int n = twk().rockPointCount();
    ASSERT_GE(n, 4);
    bool above = false;
    bool below = false;
    for (int j = 1; j <= n - 2; ++j) {
        twk().setChosenRockIndex(j);
        w->chosenChangeRedrawControls();
        const int y = twk().getRockY(j);
        EXPECT_EQ(w->stHtChosenBez->text(), QString::number(-y / 10.0, 'f', 1)) << "point " << j << " at " << y;
        above = above || y > 0;
        below = below || y < 0;
    }
    EXPECT_TRUE(above && below) << "the tutor's points lie on both sides of the water";
}

TEST_F(TweakRockerWindow, APointWithNoRoomToRiseOrSinkStaysWhereItIsWithoutABox)
{
    // The first point near the bow may stand from 1 mm up to 10 mm under the
    // bow's seam: a seam 10 mm high, as a file may hold it, leaves it no
    // height at all, and its height arrows move it nowhere.
    DesignFileContent content = DesignFileWriter::contentToSave(*k.kayakCore);
    content.values[WriteReadCore::iSeamHtBow] = 10;
    DesignFileReader::apply(fixtureWrite(), *k.kayakCore, content, QString());
    ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
    open();
    twk().setNearPointBoundaries();
    ASSERT_EQ(twk().npBowMaxY, 0);
    twk().setChosenRockIndex(1);
    ASSERT_LT(twk().getChosenRockX(), store.get2(WriteReadCore::iEnter));
    const Int2Array before = twk().rockPoints();
    for (QToolButton* arrow : {w->udaRockHeight->upButton(), w->udaRockHeight->downButton()}) {
        arrow->click();
        EXPECT_TRUE(before.rfSameAsAnother(twk().rockPoints()));
    }
    EXPECT_EQ(dialogs.failures(), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
