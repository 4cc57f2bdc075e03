/*
 * Connects the shape factors of the seam and the rocker, each with a field and a pair of arrows,
 * to the store. One table describes them, and opening, binding and storing work from it, so a new
 * factor needs only a new row. Typing and clicking both end in storeFactor, which writes, redraws
 * and reports the change.
 */
#include "windows/widgets/winSideview.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/squColor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/widgets/ShapeFactorControls.h"

#include <QTimer>

using enum WriteReadCore::Index;

using EditedDesign::design;

// A row holds the field, arrows, store index, change key, field maximum and whether the rocker is
// meant. The table is built anew at each call from the widget pointers, so the widgets must exist
// by then.
std::vector<winSideview::Factor> winSideview::factors() const
{
    // The seam's end factors run 1..200, its middle ones and the rocker's
    // 1..500.
    return {{tfSb, laSb, iSeamHt_B, "iSb", 200, false},   {tfSmb, laSmb, iSeamHt_mB, "iSmb", 500, false},
            {tfSms, laSms, iSeamHt_mS, "iSms", 500, false}, {tfSs, laSs, iSeamHt_S, "iSs", 200, false},
            {tfRb, laRb, iRock_B, "iRb", 500, true},        {tfRmb, laRmb, iRock_mB, "iRmb", 500, true},
            {tfRms, laRms, iRock_mS, "iRms", 500, true},    {tfRs, laRs, iRock_S, "iRs", 500, true}};
}

void winSideview::openFactors()
{
    const Str1Int1Array& s = design().kayakCore->coreNow_Int;
    // The arrows never step past what their field accepts, unless the store
    // holds more.
    for (const Factor& f : factors())
        ShapeFactorControls::open(*f.field, *f.arrows, f.fieldMax, s.get2(f.index));
}

void winSideview::bindFactors()
{
    for (const Factor& f : factors()) {
        // The row is captured by copy because the table is a temporary that is gone once the loop
        // ends.
        connect(f.arrows, &ArrowLimited::click, this,
                [this, f] { handlers.shown(QStringLiteral("click"), [&](const DesignWrite& write) { factorClick(write, f); }); });
        connect(f.field, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
                [this, f] { handlers.shown(QStringLiteral("TellWindowLostFocus"), [&](const DesignWrite& write) { factorLostFocus(write, f); }); });
    }
}

void winSideview::drawFactorLine(const Factor& f)
{
    squColor* square = f.rocker ? cnRocker : cnSideSeam;
    if (f.rocker)
        design().SV->drawRockerIso(*cnMainSideIso, square->myColor);
    else
        design().SV->DrawSideSeamIso(*cnMainSideIso, square->myColor);
    square->showing = true;
}

void winSideview::factorLostFocus(const DesignWrite& write, const Factor& f)
{
    if (f.field->value == f.field->lastValue)
        return;
    // The arrows follow the typed value, so that the next click steps on from it.
    f.arrows->setValue(f.field->value);
    storeFactor(write, f, f.field->value);
}

void winSideview::factorClick(const DesignWrite& write, const Factor& f)
{
    // A click is stored without comparing it with the old value. The read-outs are then renewed at
    // once, ahead of the timer.
    storeFactor(write, f, f.arrows->value());
    CalcAndShowNewLocationValues();
}

void winSideview::storeFactor(const DesignWrite& write, const Factor& f, int value)
{
    // The store is written first, since the line is drawn from the design.
    design().kayakCore->nowInts(write).set2(f.index, value);
    f.field->value = value;
    ShapeFactorControls::promulgate(*f.field);
    drawFactorLine(f);
    design().UM->ItemChanged(QLatin1String(f.key));
    // RefreshAfterChange looks at the up-to-date flags, so it has to follow ItemChanged. A seam
    // factor does not renew the centre read-outs here.
    if (f.rocker)
        RefreshAfterChange();
    tiDrawXS->start();
}
