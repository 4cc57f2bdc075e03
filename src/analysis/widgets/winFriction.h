#pragma once

#include "analysis/widgets/SweepComparisonWindow.h"

#include <QPointer>

// The friction comparison window (code 55): stored frictional resistance to
// rotation, per degree of tilt, overlaid; the value range starts at 0.
class winFriction : public SweepComparisonWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winFriction* instance();

    const CurveSlots& knownFrictionCurve() const { return slotTable(); }
    int lowFriction() const { return lowY(); }
    int highFriction() const { return highY(); }
    bool fillFriction(int slot) { return fillSlot(slot); }
    int indexOfMinusInknownFrictionCurve() { return indexOfMinus(); }

private:
    winFriction();
    static QPointer<winFriction> single;
};
