// The output window's sections: the range fields and steppers, the locator
// with its station list, the colour squares, the preview and its skin line.
#include "output/widgets/winOutput.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/CheckedFailure.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/RealToInt.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/XsecGroup.h"
#include "output/DesignOutputHull.h"
#include "output/OutputSection.h"
#include "output/PreviewSkin.h"
#include "output/SectionRange.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <string>

namespace {

const QColor RangeBand(240, 235, 235);
const QColor Black(0, 0, 0);

Kayak& design()
{
    return *App::instance().Vorn;
}

int stored(int index)
{
    return design().storedNow(index);
}

// The list is indexed in steps of 10 mm, so station 1230 is entry 123. The sign is tested on the
// station itself, because -5 / 10 gives 0 and would pass as the bow.
const CrossSection& sectionAt(int stationMM)
{
    const auto& sections = design().XG->axXS;
    const int k = stationMM / 10;
    if (stationMM < 0 || k >= static_cast<int>(sections.size()))
        throw CheckedFailure("No section at station " + std::to_string(stationMM));
    return sections[static_cast<size_t>(k)];
}

// Setting value and lastValue together marks the change as settled: when the field later loses
// focus, the range handlers compare the two and find no reason to refresh again.
void showValue(EditField_PosIntegerMemory* field, int v)
{
    field->value = v;
    field->lastValue = v;
    field->value2Text();
}

}  // namespace

// Rebuilds the station list, in mm, from the three fields, which are in cm. numLoc must match the
// size of aiLoc, since ClearLocateSections tests numLoc before it takes the first and last
// station.
void winOutput::HowManyXS()
{
    aiLoc = SectionRange::stations(efStart->value, efEnd->value, efInterval->value, stored(WriteReadCore::iLength));
    numLoc = static_cast<int>(aiLoc.size());
    stNumXS_->setText(QString::number(numLoc));
}

void winOutput::startSkinTimerIfTicked()
{
    if (cbPaperSkin->isChecked())
        tiSkinDraw->start();
}

// The order matters: the list is rebuilt first because both drawing steps read it, and
// DrawLocationCrossSection then moves locationXS onto a station of the new list.
void winOutput::rangeRefresh()
{
    HowManyXS();
    ClearLocateSections();
    DrawLocationCrossSection();
    startSkinTimerIfTicked();
}

void winOutput::efStart_TellWindowLostFocus()
{
    const int start = efStart->value;
    laStart->setValue(start);
    // The start pushes the end ahead of it so that the range does not run backwards: with the end
    // at 150, a start of 200 sets both to 200.
    if (efEnd->value < start) {
        showValue(efEnd, start);
        laEnd->setValue(start);
    }
    if (start != efStart->lastValue) {
        efStart->lastValue = start;
        rangeRefresh();
    }
}

void winOutput::efEnd_TellWindowLostFocus()
{
    const int end = efEnd->value;
    if (end == efEnd->lastValue)
        return;
    laEnd->setValue(end);
    efEnd->lastValue = end;
    if (end < efStart->value) {
        showValue(efStart, end);
        laStart->setValue(end);
    }
    rangeRefresh();
}

void winOutput::efInterval_TellWindowLostFocus()
{
    laInterval->setValue(efInterval->value);
    rangeRefresh();
}

void winOutput::laStart_click()
{
    const int start = laStart->Value();
    if (efEnd->value < start) {
        showValue(efEnd, start);
        laEnd->setValue(start);
    }
    showValue(efStart, start);
    rangeRefresh();
}

void winOutput::laEnd_click()
{
    const int end = laEnd->Value();
    if (end < efStart->value) {
        showValue(efStart, end);
        laStart->setValue(end);
    }
    showValue(efEnd, end);
    rangeRefresh();
}

void winOutput::laInterval_click()
{
    efInterval->value = laInterval->Value();
    efInterval->value2Text();
    rangeRefresh();
}

void winOutput::pbEntire_Action()
{
    // Whole centimetres: a length of 5235 mm gives an end of 523, and the last 5 mm fall outside
    // the range.
    const int C = stored(WriteReadCore::iLength) / 10;
    showValue(efStart, 0);
    showValue(efEnd, C);
    laStart->setValue(0);
    laEnd->setValue(C);
    rangeRefresh();
}

void winOutput::RedimensionCanvas()
{
    const int L = stored(WriteReadCore::iLength);
    cnSection->xMin = -10;
    cnSection->xMax = L + 10;
    if (rbSideLoc->isChecked()) {
        cnSection->yMin = -(stored(WriteReadCore::iRockMaxDrft) + 10);
        cnSection->yMax = design().SV->iHighestDeck + 10;
    } else {
        // The plan is symmetric about y = 0 and both sides share the 10 mm margin: a width of 600
        // gives -305 to 305. The side view instead adds 10 mm at each edge.
        const int half = (stored(WriteReadCore::iSeamMaxWth) + 10) / 2;
        cnSection->yMin = -half;
        cnSection->yMax = half;
    }
    cnSection->InitialDimension();
}

void winOutput::DrawProfileGraphicBlock()
{
    // The profile length is in cm and the canvas in mm: 30 on a 5200 mm hull marks 0 to 300 at the
    // bow and 4900 to 5200 at the stern.
    const int p = laProfileLength->value();
    const int L = stored(WriteReadCore::iLength);
    if (cbBow->isChecked())
        cnSection->DrawStartStopVerticalBlock(0, 10 * p, cnProfile->myColor);
    if (cbStern->isChecked())
        cnSection->DrawStartStopVerticalBlock(L - 10 * p, L, cnProfile->myColor);
}

// Paints from back to front: background, range band, profile blocks, station lines, then the
// outlines, which would otherwise be covered by the band. aiLoc and numLoc must be up to date from
// HowManyXS.
void winOutput::ClearLocateSections()
{
    Kayak& k = design();
    const QColor mark = k.PAL->colorLocation;
    CanvasSurface::Batch batch(*cnSection);
    cnSection->WhiteBackground();
    const int s = efStart->value;
    const int e = efEnd->value;
    // A range from the bow that ends nearer it than one interval holds one
    // section alone, at 1 cm: like a single station, it has no band.
    const bool loneBowSection = s == 0 && e < efInterval->value;
    if (s < e && !loneBowSection)
        cnSection->DrawStartStopVerticalBlock(10 * s, 10 * e, RangeBand);
    DrawProfileGraphicBlock();
    for (int station : aiLoc)
        cnSection->DrawVerticalLine(station, mark);
    if (rbBirdLoc->isChecked()) {
        k.BV->DrawBirdSeamIso(*cnSection, cnBirdSeam->myColor, cnBirdSeam->myColor);
        k.BV->DrawBirdWaterIso(*cnSection, cnBirdWater->myColor, cnBirdWater->myColor);
    } else {
        k.SV->drawRockerIso(*cnSection, cnRocker->myColor);
        k.SV->DrawSideSeamIso(*cnSection, cnSideSeam->myColor);
        k.SV->BezDrawDeckIso(*cnSection, cnSideDeck->myColor);
    }
    // With fewer than two stations there is nothing to scroll through. Returning here also keeps
    // first() and last() from being called on an empty list.
    if (numLoc < 2) {
        slLocXS->setVisible(false);
        return;
    }
    TurnOffScrollXS();
    slLocXS->setRange(aiLoc.first() / 10, aiLoc.last() / 10);
    slLocXS->setSingleStep(efInterval->value);
    slLocXS->setVisible(true);
}

void winOutput::squareMouseUp(squColor* square)
{
    Palette& pal = *design().PAL;
    const std::pair<squColor*, QColor*> entries[] = {
        {cnBirdSeam, &pal.colorBirdSeam}, {cnBirdWater, &pal.colorBirdWater}, {cnSideSeam, &pal.colorSideSeam},
        {cnRocker, &pal.colorRocker},     {cnSideDeck, &pal.colorSideDeck},   {cnSkin, &pal.colorSkin},
        {cnProfile, &pal.colorProfile}};
    for (const auto& [s, colour] : entries)
        if (s == square)
            *colour = s->myColor;
    if (square == cnSkin)
        tiSkinDraw->start();
    else if (square != cnProfile)
        ClearLocateSections();
}

void winOutput::DrawPerPresentation()
{
    cnOutXS->setForeColor(Black);
    cnOutXS->DrawD2A_AndMirror();
}

// Moves locationXS onto a listed station, then draws that section only if it differs from the one
// last drawn. A position before the first station goes to the first, one past the last to the
// last.
void winOutput::DrawLocationCrossSection()
{
    if (aiLoc.isEmpty())
        return;
    const int I = efInterval->value;
    int x = locationXS;
    for (int i = 0;; ++i) {
        if (i >= aiLoc.size()) {
            x = aiLoc.last();
            break;
        }
        if (aiLoc[i] == x)
            break;
        // The distance to this station is weighed against half the interval, a tie going forward.
        // With an interval of 10 cm and stations 100 and 200, x = 140 gives 2 * 60 = 120, more
        // than 100, so 100 is taken; x = 150 gives exactly 100, so 200 is taken.
        if (x < aiLoc[i]) {
            if (i == 0)
                x = aiLoc[0];
            else
                x = 10 * I < 2 * (aiLoc[i] - x) ? aiLoc[i - 1] : aiLoc[i];
            break;
        }
    }
    locationXS = x;
    if (locationXS == oldLocationXS)
        return;
    // Looked up before the canvas is cleared: if sectionAt throws, the old picture stays, and
    // because oldLocationXS is set only after the drawing, the next call tries again.
    const CrossSection& section = sectionAt(locationXS);
    CanvasSurface::Batch batch(*cnOutXS);
    cnOutXS->WhiteBackground();
    section.ProvideHullDrawArray(*cnOutXS);
    DrawPerPresentation();
    StationSection::buildSide(*cnOutXS, section, stored(WriteReadCore::iSideType));
    DrawPerPresentation();
    StationSection::buildDeck(*cnOutXS, section, stored(WriteReadCore::iDeckType));
    DrawPerPresentation();
    oldLocationXS = locationXS;
    stLocXS->setText(QString::number(locationXS / 10));
    tiPositionScrollXS->start();
}

void winOutput::slLocXS_TellWindowValueChanged()
{
    const int v = slLocXS->value();
    const int I = efInterval->value;
    if (aiLoc.size() > 1) {
        int w = aiLoc.last() / 10;
        for (int station : aiLoc)
            if (station / 10 >= v) {
                w = station / 10;
                break;
            }
        // The station found is given up for one an interval earlier when it lies more than half an
        // interval ahead: with stations at 10 and 20 cm and an interval of 10, slider value 14
        // goes to 10 and 15 goes to 20.
        if (w - v > I / 2)
            w -= I;
        stLocXS->setText(QString::number(w));
        locationXS = w * 10;
    }
    DrawLocationCrossSection();
    startSkinTimerIfTicked();
}

void winOutput::DrawSkin()
{
    // Forces a redraw even at an unchanged station, which wipes the previous skin line. The call
    // also leaves locationXS on a listed station for the lookup below.
    oldLocationXS = -1;
    DrawLocationCrossSection();
    if (!cbPaperSkin->isChecked() || aiLoc.isEmpty())
        return;
    const double t = laPaperSkin->value();
    const DesignOutputHull hull(design());
    const OutputSection& section = hull.section(locationXS);
    CanvasSurface::Batch batch(*cnOutXS);
    cnOutXS->setForeColor(cnSkin->myColor);
    for (const QVector<QPointF>& line : {PreviewSkin::hull(section, t), PreviewSkin::deck(section, t)}) {
        // The size is given as the highest index, not the count: 12 points need 11.
        cnOutXS->D2A.myRedim(static_cast<int>(line.size()) - 1);
        for (int i = 0; i < line.size(); ++i)
            cnOutXS->D2A.set(i, line[i].x(), line[i].y());
        cnOutXS->DrawD2A_AndMirror();
    }
    cnOutXS->setForeColor(Black);
}

QString winOutput::imperialOf(double mm) const
{
    // Any setting other than 1 or 2 yields the empty text, and showImperial then shows an empty
    // label.
    switch (App::instance().Prefer->Imperial) {
    case 1:
        return GeneralMethods::sFeetInch(mm);
    case 2:
        return GeneralMethods::sDecimalFeet(RealToInt::truncateWide(mm, QStringLiteral("length for decimal feet")));
    default:
        return QString();
    }
}

void winOutput::showImperial(QLabel* label, double mm)
{
    label->setText(imperialOf(mm));
    label->setVisible(true);
    tiImpVisible->start();
}
