#pragma once

#include "analysis/widgets/SweepComparisonWindow.h"

#include <QPointer>

// The buoyancy-shift comparison window (code 54): stored lateral shifts of
// the centre of buoyancy, per degree of heel, overlaid.
class winCB_Vel : public SweepComparisonWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCB_Vel* instance();

    const CurveSlots& knownCB_VeloCurve() const { return slotTable(); }
    int lowCB_Velo() const { return lowY(); }
    int highCB_Velo() const { return highY(); }
    bool fillCB_Velo(int slot) { return fillSlot(slot); }
    int indexOfMinusInknownCB_VeloCurve() { return indexOfMinus(); }

private:
    winCB_Vel();
    static QPointer<winCB_Vel> single;
};
