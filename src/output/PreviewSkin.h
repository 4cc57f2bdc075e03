#pragma once

#include <QPointF>
#include <QVector>

class OutputSection;

// The skin line drawn over the section preview: the hull outline (keel to
// seam) and the deck outline (centreline to seam) moved inward by the skin
// thickness, sampled every 8 mm; each skin point lies the thickness inside
// the middle of the outline segment that ends at its sample. Both lines end
// at the seam moved the thickness inward, so with their mirror images they
// close into one loop.
class PreviewSkin {
public:
    static QVector<QPointF> hull(const OutputSection& section, double skin);
    static QVector<QPointF> deck(const OutputSection& section, double skin);
};
