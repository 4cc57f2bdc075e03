#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/Kayak.h"
#include "core/Palette.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

const QColor Black(0, 0, 0);
const QColor Grey(127, 127, 127);

const QString ColourTag =
    QStringLiteral(
    "Option-Click (Alt-Click or Ctrl-Click) to change color.\nShift-Click to revert to default color.");

// A caption, right-aligned in black; pixels 0 keeps the system size.
QLabel* caption(QWidget* parent, QWidget* group, const char* text, int pixels, int left, int top, int width,
                int height)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(text), pixels, left, top, width, height);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Black);
    return l;
}

// A read-out the window fills in, left-aligned.
QLabel* readOut(QWidget* parent, QWidget* group, const char* placeholder, int pixels, int left, int top, int width,
                const QColor& colour, int height = 20)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(placeholder), pixels, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, colour);
    return l;
}

squColor* square(QWidget* parent, QWidget* group, int left, int top)
{
    auto* s = WindowLayout::make<squColor>(parent, group, 0, left, top, 15, 15);
    s->setToolTip(ColourTag);
    return s;
}

QTimer* timer(QObject* owner, int period, bool running)
{
    auto* t = new QTimer(owner);
    t->setSingleShot(true);
    t->setInterval(period);
    if (running)
        t->start();
    return t;
}

}  // namespace

void winSideview::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    createDraftControls();

    QWidget* w = body;
    cnMainSideIso = new cnIsotropic(this);
    cnMainSideIsoHost = new CanvasHost(cnMainSideIso, w);
    cnMainSideIsoHost->setObjectName(QStringLiteral("cnMainSideIso"));
    WindowLayout::place(cnMainSideIsoHost, nullptr, 2, 25, 1016, 200);
    cnWater = square(w, nullptr, 936, 332);
    cnWater->setObjectName(QStringLiteral("cnWater"));

    tiTitleMessage = timer(this, 30000, false);
    tiCleanUp = timer(this, 6000, false);
    tiTurnOnLocation = timer(this, 500, false);
    tiDrawXS = timer(this, 300, true);
    tiRefresh = timer(this, 500, false);
    tiDrawDeck = timer(this, 100, false);
    tiShortlyAfterOpen = timer(this, 500, true);

    const Palette& palette = *App::instance().Vorn->PAL;
    const std::pair<squColor*, QColor> colours[] = {{cnSideDeck, palette.colorSideDeck},
                                                    {cnSideSeam, palette.colorSideSeam},
                                                    {cnRocker, palette.colorRocker},
                                                    {cnWater, palette.colorWater}};
    for (const auto& [s, colour] : colours) {
        s->myColor = colour;
        s->defaultColor = colour;
    }
    anchorControls();
}

void winSideview::_CreateControls0()
{
    QWidget* w = body;
    gbDeck = WindowLayout::groupBox(w, QStringLiteral("Deck"), 0, 151, 360, 278, 213);
    QGroupBox* g = gbDeck;
    stChosenPoint = readOut(g, g, "Deck Points", 11, 259, 399, 100, Black);
    pbDeletePoint = WindowLayout::button(g, g, QStringLiteral("Delete"), 11, 252, 441, 80, 17);
    stHtChosenBez = readOut(g, g, "gonzo", 0, 252, 511, 45, Black);
    stLocChosenBez = readOut(g, g, "gonzo", 0, 253, 485, 45, Black);
    stLocation = caption(g, g, "Location", 0, 192, 485, 57, 20);
    stHeight = caption(g, g, "Height", 0, 192, 511, 57, 20);
    stHtChosenBezImp = readOut(g, g, "gonzoImp", 0, 301, 511, 81, Grey);
    stLocChosenBezImp = readOut(g, g, "gonzoImp", 0, 301, 485, 81, Grey);
    udaDeckLocation = WindowLayout::make<UpDownArrows>(g, g, 0, 391, 482, 13, 23);
    udaDeckHeight = WindowLayout::make<UpDownArrows>(g, g, 0, 391, 511, 13, 23);
    cnSideDeck = square(g, g, 160, 387);
    cnSideDeck->setObjectName(QStringLiteral("cnSideDeck"));
    udaChosenPoint = WindowLayout::make<UpDownArrows>(g, g, 0, 410, 418, 13, 23);
    cnWhereSelectedBez = new cnIsotropic(this);
    cnWhereSelectedBezHost = new CanvasHost(cnWhereSelectedBez, g);
    cnWhereSelectedBezHost->setObjectName(QStringLiteral("cnWhereSelectedBez"));
    WindowLayout::place(cnWhereSelectedBezHost, g, 160, 421, 244, 15);
    // The chosen point's controls wait until a point is chosen.
    for (QWidget* c : std::initializer_list<QWidget*>{pbDeletePoint, stHtChosenBez, stLocChosenBez, stLocation,
                                                      stHeight, stHtChosenBezImp, stLocChosenBezImp,
                                                      udaDeckLocation, udaDeckHeight})
        c->setVisible(false);

    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 944, 230, 69, 20);
    pbRefresh->setObjectName(QStringLiteral("pbRefresh"));
    pbRefresh->setToolTip(QStringLiteral("Hitting the spacebar will activate this button."));

    gbShapeSeam = WindowLayout::groupBox(w, QStringLiteral("Shape Seam"), 12, 6, 238, 130, 164);
    g = gbShapeSeam;
    stStern = caption(g, g, "Stern", 12, 11, 367, 60, 20);
    tfSb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 264, 33, 22);
    cnSideSeam = square(g, g, 12, 256);
    cnSideSeam->setObjectName(QStringLiteral("cnSideSeam"));
    laSb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 263, 13, 23);
    laSmb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 297, 13, 23);
    tfSmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 298, 33, 22);
    tfSms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 333, 33, 22);
    laSms = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 332, 13, 23);
    tfSs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 368, 33, 22);
    laSs = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 367, 13, 23);
    stBow = caption(g, g, "Bow", 12, 30, 264, 41, 20);
    stMidBow = caption(g, g, "Mid-Bow", 12, 11, 299, 60, 20);
    stMidStern = caption(g, g, "Mid-Stern", 12, 11, 333, 60, 20);

    gbShapeRocker = WindowLayout::groupBox(w, QStringLiteral("Shape Rocker"), 12, 6, 409, 130, 164);
}

void winSideview::_CreateControls1()
{
    QWidget* w = body;
    QGroupBox* g = gbShapeRocker;
    cnRocker = square(g, g, 12, 427);
    cnRocker->setObjectName(QStringLiteral("cnRocker"));
    tfRb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 435, 33, 22);
    laRb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 434, 13, 23);
    laRmb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 468, 13, 23);
    tfRmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 469, 33, 22);
    tfRms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 504, 33, 22);
    laRms = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 503, 13, 23);
    tfRs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 539, 33, 22);
    laRs = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 538, 13, 23);
    stBowR = caption(g, g, "Bow", 12, 30, 436, 41, 20);
    stMidBowR = caption(g, g, "Mid-Bow", 12, 11, 470, 60, 20);
    stMidSternR = caption(g, g, "Mid-Stern", 12, 11, 504, 60, 20);
    stSternR = caption(g, g, "Stern", 12, 11, 538, 60, 20);
    // The bow and mid-bow factors take three characters at most.
    for (EditField_PosIntegerMemory* f : {tfSb, tfSmb, tfRb, tfRmb})
        f->setMaxLength(3);

    cbExaggerate = WindowLayout::checkBox(w, nullptr, QStringLiteral("Exaggerate"), 12, 832, 330, 97, 20);
    cbExaggerate->setVisible(false);
    cbExaggerate->setEnabled(false);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 956, 330, 60, 20);
    cbWater->setObjectName(QStringLiteral("cbWater"));
    cbWater->setChecked(true);
    tfLocLowRk = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 337, 300, 46, 22);
    stLocLowRk = caption(w, nullptr, "Location Deepest Draft", 12, 193, 302, 139, 20);
    stDraft = caption(w, nullptr, "Draft", 12, 492, 301, 61, 20);
    tfLength = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 585, 46, 22);
    stLength = caption(w, nullptr, "Length", 12, 11, 587, 60, 20);
    lzLengthImp = readOut(w, nullptr, "LengthImp", 12, 130, 587, 50, Grey);
    stEnter = caption(w, nullptr, "Enter", 12, 11, 613, 60, 20);
    st_Leave = caption(w, nullptr, "Leave", 12, 11, 638, 60, 20);
    stLocLowSeam = caption(w, nullptr, "Location Lowest Seam", 12, 201, 269, 134, 21);
    stSeamHtLow = caption(w, nullptr, "Lowest Seam Height", 12, 501, 268, 134, 20);
    stSeamHtBow = caption(w, nullptr, "Bow Seam Height", 12, 151, 237, 161, 20);
    stSternSeamHt = caption(w, nullptr, "Stern Seam Height", 12, 506, 237, 129, 20);
    tfEnter = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 611, 46, 22);
    tfLeave = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 637, 46, 22);
    tfLocSeamLow = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 340, 267, 46, 22);
}

void winSideview::createDraftControls()
{
    QWidget* w = body;
    stDraftImp = readOut(w, nullptr, "DraftImp", 12, 628, 301, 63, Grey, 21);
    tfDraft = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 558, 300, 46, 22);
    laDraft = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 608, 300, 13, 23);
    stSeamHtLowImp = readOut(w, nullptr, "LowSeamHtImp", 12, 696, 268, 83, Grey, 21);
    stSeamHtBowImp = readOut(w, nullptr, "BowSeamHtImp", 12, 369, 237, 100, Grey);
    stSeamHtSternImp = readOut(w, nullptr, "SternSeamHtImp", 12, 692, 237, 87, Grey);
    tfSeamHtLow = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 640, 266, 46, 22);
    tfSeamHtBow = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 317, 233, 46, 22);
    tfSeamHtStern = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 640, 233, 46, 22);
}

void winSideview::anchorControls()
{
    // The lower panel keeps its distances to the left and bottom edges while
    // the main canvas above stretches.
    for (QWidget* c : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        layout_->lock(c, WindowLayout::Left | WindowLayout::Bottom);
    for (QWidget* c : std::initializer_list<QWidget*>{pbRefresh, cbExaggerate, cbWater, cnWater})
        layout_->lock(c, WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(cnMainSideIsoHost,
                  WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);

    // The arrows and colour squares take no keyboard focus.
    for (QWidget* c : body->findChildren<QWidget*>()) {
        if (qobject_cast<UpDownArrows*>(c) || qobject_cast<squColor*>(c))
            c->setFocusPolicy(Qt::NoFocus);
    }
    // The keyboard focus moves among the entry fields in the layout's order.
    QWidget* chain[] = {pbRefresh, tfSb,     tfSmb,      tfSms,    tfSs,    tfRb,       tfRmb,    tfRms,
                        tfRs,      cbWater,  tfLocLowRk, tfLength, tfEnter, tfLeave,    tfLocSeamLow, tfDraft, tfSeamHtLow, tfSeamHtBow, tfSeamHtStern};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
