#pragma once

#include <QStringList>

#include <array>
#include <vector>

// The 3DFACE entities of a written DXF text as another program would take
// them: corners with the same text are one vertex, a repeated corner is
// dropped, and a face left with fewer than three corners (a line) is not a
// face. Tells how the faces' edges pair up and the volume they enclose.
class DxfFaceMesh {
public:
    explicit DxfFaceMesh(const QStringList& lines);

    int faceCount() const { return static_cast<int>(faces.size()); }
    // Edges not run exactly once in each direction: none on a closed mesh
    // whose faces are all wound the same way.
    int edgesNotOnceEachWay() const;
    // Edges run twice in the same direction: none on a surface whose faces
    // are wound alike, closed or not.
    int edgesRunTwiceTheSameWay() const;
    // The volume in mm³ the faces enclose as they are wound (a sum of
    // signed tetrahedra from the origin); its sign tells the winding.
    double signedVolume() const;

private:
    std::vector<std::array<double, 3>> points;
    std::vector<std::vector<int>> faces;
};
