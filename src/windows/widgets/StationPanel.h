#pragma once

#include "windows/widgets/StationReadouts.h"

class ArrowLimited;
class Ef_PosIntCmMm;
class QCheckBox;
class QLabel;
class squColor;

// The station panel the plan, profile, cross-section and curve-of-areas
// windows share: the station field and arrows, the station colour and its
// switch, and the read-outs with their captions and imperial twins. The
// draft read-out is each window's own, as is the slider.
struct StationPanel {
    ArrowLimited* laLocation = nullptr;
    Ef_PosIntCmMm* tfLocation = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    squColor* cnLocation = nullptr;

    QLabel* stDeckHt = nullptr;
    QLabel* stSeamHt = nullptr;
    QLabel* stSeamWth = nullptr;
    QLabel* stWatWth = nullptr;
    QLabel* stUnderwaterArea = nullptr;
    QLabel* stWetSur = nullptr;

    QLabel* stDeckHt_ = nullptr;
    QLabel* stSeamHt_ = nullptr;
    QLabel* stSeamWth_ = nullptr;
    QLabel* stWatWth_ = nullptr;
    QLabel* stUnderwaterArea_ = nullptr;
    QLabel* stWetSur_ = nullptr;

    QLabel* stLocationImp = nullptr;
    QLabel* stDeckHtImp = nullptr;
    QLabel* stSeamHtImp = nullptr;
    QLabel* stSeamWthImp = nullptr;
    QLabel* stWatWthImp = nullptr;
    QLabel* stUnderwaterAreaImp = nullptr;
    QLabel* stWetSurImp = nullptr;

    // The seven value read-outs, with the window's draft read-out.
    StationReadouts readouts(QLabel* draft) const;
};
