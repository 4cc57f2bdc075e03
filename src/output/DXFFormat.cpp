/*
 * Turns header data, lines and hull faces into DXF pairs of group code and value, sent to the
 * DxfText passed in. QuadrangleFace and TriangleFace take corners as half-width, position and
 * height; these pass through face to corner, which applies the mirroring and picks the axes. The
 * order of the pair calls matters, because a pair with code 0 opens a section or entity and the
 * following pairs belong to it. BothSides decides whether the mirrored half is written too.
 */
#include "output/DXF.h"

#include "output/DxfText.h"

namespace {

void corner(DxfText& out, int group, DXF::AxisOrder order, const DXF::Corner& c, bool mirrored)
{
    // The sign is set before the axes are assigned, so it follows the half-width to whichever axis
    // that takes. Half-width 3, position 50 and height 7 give x 50, y 7, z 3 in
    // PositionHeightHalfWidth, and z -3 when mirrored.
    const double hw = mirrored ? -c.halfWidth : c.halfWidth;
    double x = hw;
    double y = c.position;
    double z = c.height;
    if (order == DXF::AxisOrder::PositionHeightHalfWidth) {
        x = c.position;
        y = c.height;
        z = hw;
    } else if (order == DXF::AxisOrder::HalfWidthHeightPosition) {
        y = c.height;
        z = c.position;
    }
    // The third corner has group 2 and so uses codes 12, 22 and 32.
    out.pair(10 + group, x);
    out.pair(20 + group, y);
    out.pair(30 + group, z);
}

}  // namespace

void DXF::HeaderSection(DxfText& out) const
{
    out.pair(0, QStringLiteral("SECTION"));
    out.pair(2, QStringLiteral("HEADER"));
    out.pair(9, QStringLiteral("$EXTMIN"));
    out.pair(10, QStringLiteral("0.0"));
    out.pair(20, QStringLiteral("0.0"));
    out.pair(9, QStringLiteral("$EXTMAX"));
    out.pair(10, QStringLiteral("1000.0"));
    out.pair(20, QStringLiteral("1000.0"));
    out.pair(0, QStringLiteral("ENDSEC"));
}

// The line type table comes before the layer table, whose layers 1 and 2 refer to CONTINUOUS by
// name.
void DXF::TablesSection(DxfText& out) const
{
    static const struct {
        int code;
        const char* value;
    } pairs[] = {
        {0, "SECTION"}, {2, "TABLES"},  {0, "TABLE"},      {2, "LTYPE"},    {70, "1"},
        {0, "LTYPE"},   {2, "CONTINUOUS"}, {70, "64"},     {3, "Solid line"}, {72, "65"},
        {73, "0"},      {40, "0.000000"}, {0, "ENDTAB"},   {0, "TABLE"},    {2, "LAYER"},
        {70, "6"},      {0, "LAYER"},   {2, "1"},          {70, "64"},      {62, "7"},
        {6, "CONTINUOUS"}, {0, "LAYER"}, {2, "2"},         {70, "64"},      {62, "7"},
        {6, "CONTINUOUS"}, {0, "ENDTAB"}, {0, "TABLE"},    {2, "STYLE"},    {70, "0"},
        {0, "ENDTAB"},  {0, "ENDSEC"},
    };
    for (const auto& p : pairs)
        out.pair(p.code, QString::fromLatin1(p.value));
}

void DXF::BlockEmptySection(DxfText& out) const
{
    out.pair(0, QStringLiteral("SECTION"));
    out.pair(2, QStringLiteral("BLOCKS"));
    out.pair(0, QStringLiteral("ENDSEC"));
}

void DXF::LayerSpecification(DxfText& out, int layer) const
{
    out.pair(8, layer);
}

void DXF::ColorSpecification(DxfText& out, int color) const
{
    out.pair(62, color);
}

// Takes finished x, y and z values: no axis order is applied, and BothSides adds no mirrored line.
void DXF::Line3D(DxfText& out, int layer, int color, double x1, double y1, double z1, double x2, double y2,
                 double z2) const
{
    out.pair(0, QStringLiteral("LINE"));
    LayerSpecification(out, layer);
    ColorSpecification(out, color);
    out.pair(10, x1);
    out.pair(20, y1);
    out.pair(30, z1);
    out.pair(11, x2);
    out.pair(21, y2);
    out.pair(31, z2);
}

void DXF::face(DxfText& out, AxisOrder order, int layer, int color, const std::array<Corner, 4>& corners,
               bool mirrored) const
{
    out.pair(0, QStringLiteral("3DFACE"));
    LayerSpecification(out, layer);
    ColorSpecification(out, color);
    for (int group = 0; group < 4; ++group)
        corner(out, group, order, corners[group], mirrored);
}

// The face lists its corners last to first; the mirror face, the other half
// of the hull, lists the mirrored corners first to last.
void DXF::QuadrangleFace(DxfText& out, AxisOrder order, int layer, int color, const Corner& c1, const Corner& c2,
                         const Corner& c3, const Corner& c4) const
{
    // Mirroring reverses the turning sense of the corners; listing them in the opposite order as
    // well keeps both halves facing consistently.
    face(out, order, layer, color, {c4, c3, c2, c1}, false);
    if (BothSides)
        face(out, order, layer, color, {c1, c2, c3, c4}, true);
}

// A triangle is a face whose last corner repeats its third.
void DXF::TriangleFace(DxfText& out, AxisOrder order, int layer, int color, const Corner& c1, const Corner& c2,
                       const Corner& c3) const
{
    face(out, order, layer, color, {c3, c2, c1, c1}, false);
    if (BothSides)
        face(out, order, layer, color, {c1, c2, c3, c3}, true);
}
