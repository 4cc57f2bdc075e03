// The 3-D window's colouring: the dispatch to the colour engine, the view
// state that fades the far half and turns the fog, the pop-ups, swatches and
// fog and fade boxes of the Edge and Fill pages, and the water, seam and
// seam-junction boxes with their squares.
#include "visual/widgets/win3D.h"

#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "visual/ColourPainter.h"
#include "visual/PolarKayak.h"
#include "visual/ViewSides.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <exception>

// Colours reach the model by one main route: a handler reacts to a swatch, box or pop-up,
// ColorAssignHullSideDeck reads both pages afresh through colourSettings, and ColourPainter paints
// the model. The canvas changes only at the draw that armDraw arms. FarLeft and BowStern are
// remembered from the longitude stepper by FarSideChange and BowSternChange, so these must run
// before a recolouring that depends on a new view. Water, seam and junction colours bypass the
// painter and go straight to the model.
ColourSettings win3D::colourSettings(ColourSettings::Set set) const
{
    const ColourPage& p = set == ColourSettings::Set::Edge ? edge : fill;
    ColourSettings s;
    s.set = set;
    s.mode = p.puColors->currentIndex();
    s.fog = p.cbFog->isChecked();
    s.fadeFarHalf = p.cbFadeFarSide->isChecked();
    s.fadeDeck = p.cbDeckFade->isChecked();
    s.fadeSide = p.cbSideFade->isChecked();
    s.fadeHull = p.cbHullFade->isChecked();
    s.farLeft = FarLeft;
    s.bowStern = BowStern;
    // The model counts stations from the opposite end, so the order turns round: with lengthCM
    // 500, arrows at 10 and 100 give startStation 490 and stopStation 400.
    s.startStation = TranslatePositionToPolarPosition(laStart->value());
    s.stopStation = TranslatePositionToPolarPosition(laStop->value());
    s.lastStation = lastPointCM;
    s.mono = p.cnMonocolor->myColor;
    // The order of parts is kept: 0 to 2 are port hull, side and deck, 3 to 5 the starboard ones.
    for (std::size_t k = 0; k < 6; ++k)
        s.custom[k] = p.parts[k]->myColor;
    s.gradientStart = p.cnGradStart->myColor;
    s.gradientStop = p.cnGradStop->myColor;
    return s;
}

void win3D::ColorAssignHullSideDeck()
{
    // Without a model there is nothing to paint, and the painter takes it by reference.
    if (!polarVorn)
        return;
    // Both passes share one try block, so an exception in the Edge pass also skips the Fill pass.
    try {
        ColourPainter::paint(colourSettings(ColourSettings::Set::Edge), *polarVorn);
        ColourPainter::paint(colourSettings(ColourSettings::Set::Fill), *polarVorn);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception:win3D:ColorAssignHullSideDeck"));
    }
}

// Stores the far half for the present longitude and tells whether it differs from the stored one.
// A second call at the same angle returns false, so a caller that gets true has to recolour then.
bool win3D::FarSideChange()
{
    const int now = ViewSides::farLeft(laLongitude_X->value());
    if (now == FarLeft)
        return false;
    FarLeft = now;
    return true;
}

// Works like FarSideChange, but for the value that colourSettings hands on as bowStern.
bool win3D::BowSternChange()
{
    const int now = ViewSides::bowStern(laLongitude_X->value());
    if (now == BowStern)
        return false;
    BowStern = now;
    return true;
}

void win3D::SetJunctionColor()
{
    // Only the Edge page's fade box counts here, even when the Fill page's handler makes the call.
    const auto [left, right] = ViewSides::junctionColours(cnSeamJunction->myColor, edge.cbFadeFarSide->isChecked(),
                                                          laLongitude_X->value());
    polarVorn->SetSeamJunctionLeftRightColor(left, right);
}

void win3D::EdgeNothingToSee()
{
    if (!edge.cbDeck->isChecked() && !edge.cbSide->isChecked() && !edge.cbHull->isChecked())
        note(QStringLiteral("One of the Deck, Side or Hull checkboxes has to be checked to have any effect."));
}

void win3D::FillNothingToSee()
{
    if (!fill.cbDeck->isChecked() && !fill.cbSide->isChecked() && !fill.cbHull->isChecked())
        note(QStringLiteral("One of the Deck, Side or Hull checkboxes has to be checked to have any effect."));
}

// Connects one page's controls. The handlers keep a reference to p, so it has to be a page that
// lives as long as the window, as the members edge and fill do.
void win3D::bindColourPage(ColourPage& p, bool isFill)
{
    auto nothingToSee = [this, isFill] { isFill ? FillNothingToSee() : EdgeNothingToSee(); };
    for (QCheckBox* b : {p.cbDeck, p.cbSide, p.cbHull}) {
        // These boxes need no recolouring: CalcAndDraw passes their state to the model at the
        // redraw.
        connect(b, &QCheckBox::clicked, this, [this, isFill] {
            if (isFill)
                FillNothingToSee();
            armDraw();
        });
    }
    connect(p.cbFadeFarSide, &QCheckBox::clicked, this, [this, &p, nothingToSee](bool ticked) {
        if (ticked && laLongitude_X->value() == 0)
            note(QStringLiteral("Boat is facing straight on, so there is no far side."));
        nothingToSee();
        // The result is ignored because the recolouring follows in either case; the call is here
        // to bring FarLeft up to date before colourSettings reads it.
        FarSideChange();
        ColorAssignHullSideDeck();
        if (cbSeamJunction->isChecked())
            SetJunctionColor();
        armDraw();
    });
    connect(p.cbFog, &QCheckBox::clicked, this, [this, nothingToSee] {
        nothingToSee();
        // Brings BowStern up to date before the colours are worked out, as FarSideChange does for
        // the fade.
        BowSternChange();
        ColorAssignHullSideDeck();
        armDraw();
    });
    for (QCheckBox* b : {p.cbDeckFade, p.cbSideFade, p.cbHullFade}) {
        // On the Edge page the side and hull boxes check for a note after the recolouring; the
        // Edge deck box and the three Fill boxes do so before it.
        const bool noteAfter = !isFill && b != p.cbDeckFade;
        connect(b, &QCheckBox::clicked, this, [this, nothingToSee, noteAfter] {
            if (!noteAfter)
                nothingToSee();
            ColorAssignHullSideDeck();
            if (noteAfter)
                nothingToSee();
            armDraw();
        });
    }
    connect(p.puColors, &NoChangePopUp::TellWindowChange, this, [this, &p, isFill] { modeChanged(p, isFill); });
    // The custom and single colours are stored in the palette before the
    // recolouring; the gradient colours stay in their swatches.
    Palette& pal = *App::instance().Vorn->PAL;
    // First index 0 is Edge and 1 is Fill; the second follows the order of ColourPage::parts, so
    // one k picks both a swatch and its palette colour.
    QColor* partColours[2][6] = {
        {&pal.colorPortHull, &pal.colorPortSide, &pal.colorPortDeck, &pal.colorStarHull, &pal.colorStarSide,
         &pal.colorStarDeck},
        {&pal.colorPortHullFill, &pal.colorPortSideFill, &pal.colorPortDeckFill, &pal.colorStarHullFill,
         &pal.colorStarSideFill, &pal.colorStarDeckFill}};
    // The connection keeps the pointer into the palette, not a copy of the colour, so that palette
    // must stay in place as long as the connection. A null pointer marks a swatch with no palette
    // entry.
    auto swatch = [this](squColor* s, QColor* stored, int delay) {
        connect(s, &squColor::mouseUp, this, [this, s, stored, delay] {
            if (stored)
                *stored = s->myColor;
            ColorAssignHullSideDeck();
            armDraw(delay);
        });
    };
    // A custom colour waits 2000 ms for its redraw and the single and gradient colours 1000 ms; a
    // further pick in that time starts the wait again.
    for (std::size_t k = 0; k < 6; ++k)
        swatch(p.parts[k], partColours[isFill ? 1 : 0][k], 2000);
    swatch(p.cnMonocolor, isFill ? &pal.colorMonocolorFill : &pal.colorHullXS, 1000);
    swatch(p.cnGradStart, nullptr, 1000);
    swatch(p.cnGradStop, nullptr, 1000);
    // A plain QLabel has no click signal, so mouse events on these two labels have to be caught in
    // eventFilter.
    p.stPort->installEventFilter(this);
    p.stStarboard->installEventFilter(this);
}

// Shows just the swatches the chosen row uses: row 0 the single colour, row 1 the six part colours
// with their labels, row 3 the two gradient ends. Any other row hides them all.
void win3D::modeChanged(ColourPage& p, bool isFill)
{
    isFill ? FillNothingToSee() : EdgeNothingToSee();
    const int row = p.puColors->currentIndex();
    p.cnMonocolor->setVisible(row == 0);
    for (QWidget* c : {static_cast<QWidget*>(p.stStarboard), static_cast<QWidget*>(p.stPort)})
        c->setVisible(row == 1);
    for (QWidget* c : p.partLabels)
        c->setVisible(row == 1);
    for (QWidget* c : p.parts)
        c->setVisible(row == 1);
    p.cnGradStart->setVisible(row == 3);
    p.cnGradStop->setVisible(row == 3);
    ColorAssignHullSideDeck();
    armDraw();
}

// Port to starboard or back, part by part; the palette keeps the copies.
void win3D::copySide(ColourPage& p, bool portToStarboard, bool isFill)
{
    Palette& pal = *App::instance().Vorn->PAL;
    QColor* starboard[2][3] = {{&pal.colorStarHull, &pal.colorStarSide, &pal.colorStarDeck},
                               {&pal.colorStarHullFill, &pal.colorStarSideFill, &pal.colorStarDeckFill}};
    QColor* port[2][3] = {{&pal.colorPortHull, &pal.colorPortSide, &pal.colorPortDeck},
                          {&pal.colorPortHullFill, &pal.colorPortSideFill, &pal.colorPortDeckFill}};
    for (std::size_t k = 0; k < 3; ++k) {
        // Port and starboard squares of the same part lie three apart. For k = 1 from port to
        // starboard, parts[1] is copied to parts[4], and the starboard side colour in the palette
        // is set.
        squColor* from = p.parts[portToStarboard ? k : k + 3];
        squColor* to = p.parts[portToStarboard ? k + 3 : k];
        to->myColor = from->myColor;
        // Assigning myColor does not repaint the square by itself, so a repaint is asked for here.
        to->update();
        *(portToStarboard ? starboard : port)[isFill ? 1 : 0][k] = from->myColor;
    }
    // Recolouring waits until all three parts are copied, so the painter never sees a half-copied
    // side.
    ColorAssignHullSideDeck();
    armDraw();
}

// A box takes effect at the redraw it arms; the junction colours are worked
// out afresh when "Seam" is ticked, as the view may have turned meanwhile.
void win3D::bindLineControls()
{
    for (QCheckBox* b : {cbWater, cbSeamLevel})
        connect(b, &QCheckBox::clicked, this, [this] { armDraw(); });
    connect(cbSeamJunction, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            SetJunctionColor();
        armDraw();
    });
    // The model takes water and seam colours in one call, so a pick in either square sends the
    // other's present colour along with it.
    const auto waterSeam = [this] { polarVorn->ColorWaterSeam(cnWater->myColor, cnSeam->myColor); };
    connect(cnWater, &squColor::mouseUp, this, [this, waterSeam] { linePicked("cnWater", waterSeam); });
    connect(cnSeam, &squColor::mouseUp, this, [this, waterSeam] { linePicked("cnSeam", waterSeam); });
    // The colours go to the model whether or not the junction box is ticked; the box only decides
    // if the junction is drawn.
    connect(cnSeamJunction, &squColor::mouseUp, this,
            [this] { linePicked("cnSeamJunction", [this] { SetJunctionColor(); }); });
}

// The squares' colours last as long as the window: the palette keeps its own.
void win3D::linePicked(const char* control, const std::function<void()>& recolour)
{
    const QString where = QStringLiteral("win3D.%1.MouseUp").arg(QLatin1String(control));
    try {
        // If the recolouring throws, armDraw is skipped and the failure is reported under the
        // square's name.
        recolour();
        armDraw(2000);
    } catch (const std::exception&) {
        FailureReporter::reportControl(QStringLiteral("win3D"), QLatin1String(control), QStringLiteral("MouseUp"),
                                       where);
    }
}
