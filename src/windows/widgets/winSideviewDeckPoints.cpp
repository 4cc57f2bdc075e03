/*
 * Lets the user choose, move, insert and delete points of the deck line in a side view, through
 * arrow controls, a button, a strip canvas and the main canvas. Handlers edit the live Bezier line
 * of the design's SV in place, and deckToStore then copies it to the design core under the
 * command's DesignWrite. The chosen index kept in that line is shared by them all: -1 means no
 * point, and the two end points, 0 and n - 1, are not offered. On the main canvas, press, drag and
 * release form one sequence joined by deckPointPressed and closestPointToLastClick: the drag
 * changes only the live line, and the release stores it.
 */
#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <initializer_list>

using enum WriteReadCore::Index;

namespace {

const QColor MarkerGreen(0, 128, 64);

using EditedDesign::design;
using EditedDesign::stored;

// Returns the live line itself, not a copy, so a change made through it is at once what the next
// draw shows, while the store learns of it only through deckToStore.
BezierStartEndY0& deck()
{
    return *design().SV->deckBL;
}

bool held(Qt::KeyboardModifier key)
{
    // Asks for the keys held at this moment rather than those of the last event, so the answer can
    // change between press and release.
    return QGuiApplication::queryKeyboardModifiers() & key;
}

// 1 mm a step, 10 with Shift, 20 with Shift and Control.
int stepSize()
{
    // Control counts only together with Shift; held alone it still gives 1.
    if (held(Qt::ShiftModifier))
        return held(Qt::ControlModifier) ? 20 : 10;
    return 1;
}

QString centimetres(int mm)
{
    // Dividing by 10.0 rather than 10 keeps the millimetre digit: 1234 mm gives 123.4.
    return NumberFormat::format(mm / 10.0, QStringLiteral("##0.0"));
}

}  // namespace

void winSideview::bindDeckPoints()
{
    const auto stepName = [](const char* name, bool up) {
        return QStringLiteral("%1 %2").arg(QLatin1String(name), up ? QStringLiteral("Up") : QStringLiteral("Down"));
    };
    // Choosing a point needs no DesignWrite, so this handler takes none, unlike the arrows below
    // that move the point.
    connect(udaChosenPoint, &UpDownArrows::stepped, this, [this, stepName](bool up) {
        handlers.shown(stepName("udaChosenPoint", up), [this, up] { udaChosenPoint_Step(up); });
    });
    // A step of a deck point is one command.
    const auto deckArrows = [this, stepName](UpDownArrows* control, const char* name,
                                             void (winSideview::*step)(const DesignWrite&, bool)) {
        // Everything is captured by value because the connection outlives this call. The name
        // stays valid as a bare pointer because the callers pass string literals.
        connect(control, &UpDownArrows::stepped, this, [this, stepName, name, step](bool up) {
            handlers.shown(stepName(name, up), [this, step, up](const DesignWrite& write) { (this->*step)(write, up); });
        });
    };
    deckArrows(udaDeckLocation, "udaDeckLocation", &winSideview::udaDeckLocation_Step);
    deckArrows(udaDeckHeight, "udaDeckHeight", &winSideview::udaDeckHeight_Step);
    connect(pbDeletePoint, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbDeletePoint Action"), [this](const DesignWrite& write) { pbDeletePoint_Action(write); });
    });
    // The press only marks the change as local; the choice or insertion waits for the release,
    // which brings the pixel.
    connect(cnWhereSelectedBezHost, &CanvasHost::mouseDown, this,
            [this] { handlers.shown(QStringLiteral("cnWhereSelectedBez MouseDown"), [this] { LocalChange = true; }); });
    connect(cnWhereSelectedBezHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        handlers.shown(QStringLiteral("cnWhereSelectedBez MouseUp"), [this, pixel](const DesignWrite& write) { cnWhereSelectedBez_MouseUp(write, pixel); });
    });
    connect(cnMainSideIsoHost, &CanvasHost::mouseDrag, this, [this](QPoint pixel) {
        handlers.shown(QStringLiteral("cnMainSideIso MouseDrag"), [this, pixel] { cnMainSideIso_MouseDrag(pixel); });
    });
    connect(cnMainSideIsoHost, &CanvasHost::mouseUp, this,
            [this] { handlers.shown(QStringLiteral("cnMainSideIso MouseUp"), [this](const DesignWrite& write) { cnMainSideIso_MouseUp(write); }); });
}

void winSideview::armCleanUpAfterChoice()
{
    armCleanUp(10000);
}

void winSideview::showNewChoice()
{
    // Choosing a point is no edit: the deck is shown as the store holds it.
    redrawProfile();
    // The markers follow the redraw so that they lie on top of the fresh profile.
    design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
    ChosenChangeRedrawControls();
    armCleanUpAfterChoice();
}

// Walks a ring made of "none" and the inner points 1 to n - 2. With n = 6, up goes -1, 1, 2, 3, 4
// and back to -1, and down runs the same ring backwards, so index 0 and index 5 are passed over.
void winSideview::udaChosenPoint_Step(bool up)
{
    BezierStartEndY0& line = deck();
    const int n = line.GetNumBez();
    const int c = line.GetChosenBezIndex();
    int next;
    if (up)
        next = c == n - 2 ? -1 : (c == -1 ? 1 : c + 1);
    else
        next = c == -1 ? n - 2 : (c == 1 ? -1 : c - 1);
    line.SetChosenBezIndex(next);
    showNewChoice();
}

// Moves the chosen point along the hull in stages: take the full step, apply the limits, cancel a
// move that went against the arrow, then walk back towards the start until the place is
// acceptable. For example, a press from 300 to 310 where only stations up to 307 keep the spacing
// ends at 307. With no point chosen nothing is stored.
void winSideview::udaDeckLocation_Step(const DesignWrite& write, bool up)
{
    LocalChange = true;
    design().UM->ItemChanged(QStringLiteral("deck"));
    BezierStartEndY0& line = deck();
    const int c = line.GetChosenBezIndex();
    if (c == -1)
        return;
    Sideview& sv = *design().SV;
    const int from = line.GetChosenBezX();
    // Must be read before the move. If the spacing was already broken, the walk back below ignores
    // it, so the point can still be moved.
    const bool spacedBefore = sv.rfDeckSpacingKept();
    line.ChosenBezLocationChange(up ? stepSize() : -stepSize());
    sv.LimitBezX_Rules(c);
    // A point standing beyond its limits (one that became the second when the
    // opening added a bow point before it, say) is brought within them by a
    // press towards them only: a press never moves it against its arrow.
    if (up ? line.GetChosenBezX() < from : line.GetChosenBezX() > from)
        line.SetChosenBezX(from);
    // No station where the point would stand below its floor (reading would
    // raise it there), nor one so near a neighbour that reading would drop a
    // point the line kept until now (the last deck point coming down on a
    // second-last that stands beyond its own limits).
    while (line.GetChosenBezX() != from
           && (line.GetChosenBezY() < sv.rDeckPointFloor(c) || (spacedBefore && !sv.rfDeckSpacingKept())))
        line.SetChosenBezX(line.GetChosenBezX() + (from > line.GetChosenBezX() ? 1 : -1));
    // Stored only after the walk back, which ends at the starting station at the latest, so no
    // trial position reaches the store.
    deckToStore(write);
    showChosenPointReadOuts();
    drawDeckWithMarkers(cnSideDeck->myColor);
    DrawWhereSelectedBez();
    tiDrawXS->start();
    armCleanUp(5000);
}

void winSideview::udaDeckHeight_Step(const DesignWrite& write, bool up)
{
    LocalChange = true;
    Kayak& k = design();
    k.UM->ItemChanged(QStringLiteral("deck"));
    BezierStartEndY0& line = deck();
    const int c = line.GetChosenBezIndex();
    if (c == -1)
        return;
    // The heights the point may take are those reading keeps and the deck
    // repair leaves; a step up never lowers a point that stands above them.
    const int floor = k.SV->rDeckPointLeastKept(c);
    // The old height is needed for the ceiling as well as the step. With a ceiling of 400, a step
    // of 10 up from 395 stops at 400, while a point already at 410 stays at 410. Steps down ignore
    // the ceiling.
    const int from = line.GetChosenBezY();
    int to = from + (up ? stepSize() : -stepSize());
    if (up)
        to = std::min(to, std::max(k.SV->rDeckPointCeiling(c), from));
    // The floor is applied last, so it wins should it ever lie above the ceiling.
    line.SetChosenBezY(std::max(to, floor));
    deckToStore(write);
    showChosenPointReadOuts();
    drawDeckWithMarkers(cnSideDeck->myColor);
    tiDrawXS->start();
    armCleanUp(5000);
}

// Removes the chosen point if it lies between 2 and n - 3, a test that also turns away -1. With
// five points only point 2 can go, leaving four; with four points the range is empty.
void winSideview::pbDeletePoint_Action(const DesignWrite& write)
{
    BezierStartEndY0& line = deck();
    const int c = line.GetChosenBezIndex();
    // The near-end points stay: a deck line keeps at least four points.
    if (c < 2 || c > line.GetNumBez() - 3)
        return;
    LocalChange = true;
    line.RemoveBezPoint(c);
    deckToStore(write);
    showNewChoice();
}

void winSideview::cnWhereSelectedBez_MouseUp(const DesignWrite& write, QPoint pixel)
{
    cnWhereSelectedBez->PixelToXY(pixel.x(), pixel.y());
    const double x = cnWhereSelectedBez->PixelToX;
    BezierStartEndY0& line = deck();
    // Counted before any insertion, so that a different count further down tells an inserted point
    // from a mere choice.
    const int n = line.GetNumBez();
    bool refused = false;
    if (held(Qt::ShiftModifier)) {
        // The cast drops the fraction of a millimetre. A result of -1 means nothing was inserted,
        // and then the drawing, the chosen point and the store are left as they are.
        const int r = design().SV->AddBezPointIfPossibleAtPositionX(static_cast<int>(x));
        refused = r == -1;
        if (!refused) {
            line.SetChosenBezIndex(r);
            // The control points are recalculated before the copy, so the store receives the curve
            // with its new point already smoothed in.
            line.CalcAllControlPointsSmooth();
            deckToStore(write);
        }
    } else if (n >= 3) {
        // The nearest inner point; of equals, the bow-side one.
        int best = 1;
        double distance = std::abs(line.GetBezX(1) - x);
        for (int i = 2; i <= n - 2; ++i) {
            if (std::abs(line.GetBezX(i) - x) < distance) {
                distance = std::abs(line.GetBezX(i) - x);
                best = i;
            }
        }
        line.SetChosenBezIndex(best);
    }
    if (!refused) {
        // An inserted point is an edit, repaired with it; a choice is not.
        if (line.GetNumBez() != n)
            RefreshButtonClick();
        else
            redrawProfile();
        design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
        ChosenChangeRedrawControls();
    }
    armCleanUpAfterChoice();
}

// After a refused command, chooses again the point that was chosen before it. The index is checked
// against the present line, since the number of points may differ from when it was noted; an end
// point or -1 is not restored.
void winSideview::keepChosenPointAfterRefusal(const DesignDoor::Outcome& outcome)
{
    BezierStartEndY0& line = deck();
    const int chosen = chosenBeforeCommand;
    if (!outcome.refused() || chosen < 1 || chosen > line.GetNumBez() - 2)
        return;
    line.SetChosenBezIndex(chosen);
    design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
    ChosenChangeRedrawControls();
}

void winSideview::deckToStore(const DesignWrite& write)
{
    // The store holds the deck the window shows, so the edit is judged and
    // undone as any other.
    design().kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write);
}

void winSideview::ChosenChangeRedrawControls()
{
    // A standard exception is reported here and goes no further, so callers carry on even if the
    // panel was only partly updated.
    try {
        const int c = deck().GetChosenBezIndex();
        // The panel shows with the point the strip marks chosen.
        const bool chosen = 1 <= c && c <= deck().GetNumBez() - 2;
        for (QWidget* control : std::initializer_list<QWidget*>{stLocChosenBez, stLocChosenBezImp, stHtChosenBez,
                                                                stHtChosenBezImp, pbDeletePoint, stLocation,
                                                                stHeight, udaDeckLocation, udaDeckHeight})
            control->setVisible(chosen);
        if (chosen)
            showChosenPointReadOuts();
        // Drawn even when no point is chosen, so that the strip follows a cleared choice too.
        DrawWhereSelectedBez();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview ChosenPtChangeRedrawControls"));
    }
}

void winSideview::showChosenPointReadOuts()
{
    const BezierStartEndY0& line = deck();
    const int x = line.GetChosenBezX();
    const int y = line.GetChosenBezY();
    stLocChosenBez->setText(centimetres(x));
    stLocChosenBezImp->setText(GeneralMethods::imperialTextFromMM(x));
    stHtChosenBez->setText(centimetres(y));
    stHtChosenBezImp->setText(GeneralMethods::imperialTextFromMM(y));
}

void winSideview::drawDeckWithMarkers(const QColor& colour)
{
    Sideview& sv = *design().SV;
    // Line first, squares second, or the curve would be drawn across its own markers.
    sv.BezDrawDeckIso(*cnMainSideIso, colour);
    sv.BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
}

// The main canvas.

void winSideview::cnMainSideIso_MouseDown(const DesignWrite& write, QPoint pixel, bool optionDown)
{
    LocalChange = true;
    // Cleared on each press, so after a magnify toggle or an insertion the drag and release that
    // follow do nothing.
    deckPointPressed = false;
    if (optionDown) {
        if (magnifyLocation == -1) {
            cnMainSideIso->PixelToXY(pixel.x(), pixel.y());
            const int length = stored(iLength);
            // A press beyond either end of the hull is pulled to the nearer end, which also keeps
            // the result from being -1, the value for no magnification.
            magnifyLocation = static_cast<int>(std::clamp(cnMainSideIso->PixelToX, 0.0, double(length)));
        } else {
            magnifyLocation = -1;
        }
        redrawProfile();
        return;
    }
    design().UM->ItemChanged(QStringLiteral("deck"));
    cnMainSideIso->PixelToXY(pixel.x(), pixel.y());
    if (held(Qt::ShiftModifier)) {
        insertDeckPointAt(write, cnMainSideIso->PixelToX);
        return;
    }
    // Relies on the PixelToXY call above, whose results stay in the canvas fields PixelToX and
    // PixelToY.
    deckPointPressed = pickDeckPoint(pixel);
    MainCanvasResize();
    ClearMainGraphicIso();
    moveStationToPress(pixel);
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
    tiDrawDeck->start();
}

void winSideview::insertDeckPointAt(const DesignWrite& write, double station)
{
    const int i = design().SV->AddBezPointIfPossibleAtPositionX(static_cast<int>(station));
    if (i == -1)
        return;
    deck().SetChosenBezIndex(i);
    deck().CalcAllControlPointsSmooth();
    deckToStore(write);
    RefreshButtonClick();
    design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
    ChosenChangeRedrawControls();
}

bool winSideview::pickDeckPoint(QPoint pixel)
{
    BezierStartEndY0& line = deck();
    const int n = line.NearestPoint(cnMainSideIso->PixelToX, cnMainSideIso->PixelToY);
    // Kept even if the press turns out too far away; the drag checks deckPointPressed before using
    // it.
    closestPointToLastClick = n;
    bool picked = false;
    if (n >= 1 && n <= line.GetNumBez() - 2) {
        const int px = cnMainSideIso->xPixelFromX(line.GetBezX(n));
        const int py = cnMainSideIso->yPixelFromY(line.GetBezY(n));
        // The nearest point counts as hit only within 9 pixels each way, measured on screen so
        // that the reach is the same at any scale.
        picked = std::abs(pixel.x() - px) < 10 && std::abs(pixel.y() - py) < 10;
    }
    if (picked) {
        line.SetChosenBezIndex(n);
        ChosenChangeRedrawControls();
        // Prepares the lower limit for this point, which the drag applies through
        // EnforceBezDownLimit.
        design().SV->DetermineBezDownLimit(n);
    } else {
        line.SetChosenBezIndex(-1);
        tiDrawDeck->start();
        ChosenChangeRedrawControls();
    }
    return picked;
}

void winSideview::moveStationToPress(QPoint pixel)
{
    const cnIsotropic& c = *cnMainSideIso;
    // These are pixels per unit of drawing in each direction; the smaller one governs the scale.
    // The casts avoid integer division.
    const double heightFit = double(cnMainSideIsoHost->height()) / (c.yMax - c.yMin);
    const double widthFit = double(cnMainSideIsoHost->width()) / (c.xMax - c.xMin);
    // Only while the width governs the scale does a column name one station.
    if (heightFit < widthFit || !cbShowLocation->isChecked())
        return;
    cnMainSideIso->PixelToXY(pixel.x(), pixel.y());
    const int station = RealToInt::round(cnMainSideIso->PixelToX, QStringLiteral("pressed station"));
    // Rounds to the nearest 10 mm before the hull limit is applied: 1234 becomes 1230 and 1235
    // becomes 1240.
    design().iLocation = insideHull((station + 5) / 10 * 10);
    // Cleared before LocationSync so that bringing the slider into line is not taken for a move by
    // the user.
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

// Moves the pressed point with the mouse, on the live line only. The permitted window is worked
// out in pixels, and a position outside it is ignored rather than clamped, so the point waits at
// its last accepted place until the mouse returns.
void winSideview::cnMainSideIso_MouseDrag(QPoint pixel)
{
    if (!deckPointPressed)
        return;
    BezierStartEndY0& line = deck();
    const int i = closestPointToLastClick;
    const int n = line.GetNumBez();
    if (i < 1 || i > n - 2)
        return;
    cnIsotropic& c = *cnMainSideIso;
    const int nc = line.GetNoCrowd();
    const int length = stored(iLength);
    c.PixelToXY(pixel.x(), pixel.y());
    // Neighbours set the basic range: with them at 1000 and 1500 and a NoCrowd of 50, the point
    // may move between 1050 and 1450.
    int left = c.xPixelFromX(line.GetBezX(i - 1) + nc);
    int right = c.xPixelFromX(line.GetBezX(i + 1) - nc);
    const int top = c.yPixelFromY(design().SV->rDeckPointCeiling(i));
    int bottom = c.yPixelFromY(1);
    // These cases are not exclusive. With four points, point 1 is also n - 3 and point 2 is also n
    // - 2, so limits from both ends combine, and the order of the assignments matters.
    if (i == 1) {
        left = c.xPixelFromX(line.min_xFromLt);
        bottom = c.yPixelFromY(design().SV->rDeckPointFloor(i));
        right = std::min(right, c.xPixelFromX(line.max_xFromLt));
    }
    if (i == 2)
        left = std::max(left, c.xPixelFromX(line.max_xFromLt + nc));
    if (i == n - 2) {
        right = c.xPixelFromX(length - line.min_xFromRt);
        bottom = c.yPixelFromY(design().SV->rDeckPointFloor(i));
        left = std::max(left, c.xPixelFromX(length - line.max_xFromRt));
    }
    if (i == n - 3)
        right = std::min(right, c.xPixelFromX(length - line.max_xFromRt));
    // Pixel rows grow downwards, so top is the smaller number. The side limits are exclusive,
    // while the top and bottom ones are inclusive.
    if (!(left < pixel.x() && pixel.x() < right && top <= pixel.y() && pixel.y() <= bottom))
        return;
    const int p = RealToInt::round(c.PixelToX, QStringLiteral("dragged station"));
    int q = RealToInt::round(c.PixelToY, QStringLiteral("dragged height"));
    // Inner points have only the loose bottom of height 1 above, so their real lower limit is
    // applied to the height here; the points next to the ends were already held by
    // rDeckPointFloor.
    if (i >= 2 && i <= n - 3)
        q = design().SV->EnforceBezDownLimit(p, q);
    line.SetBez(i, p, q);
    showChosenPointReadOuts();
    drawDeckWithMarkers(cnSideDeck->myColor);
    DrawWhereSelectedBez();
}

void winSideview::cnMainSideIso_MouseUp(const DesignWrite& write)
{
    if (!deckPointPressed)
        return;
    deckPointPressed = false;
    // The whole drag reaches the store here as one edit, before the refresh and the markers that
    // follow.
    deckToStore(write);
    RefreshButtonClick();
    design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, MarkerGreen);
    DrawWhereSelectedBez();
}
