/*
 * Rebuilds a face mesh from DXF text so that its edges and volume can be checked. The constructor
 * turns the lines into shared vertices and lists of vertex indices, and the edge counts and the
 * volume are worked out from those two lists on each call. Both edge checks start from the same
 * table of directed edges.
 */
#include "DxfFaceMesh.h"

#include <QHash>

#include <map>
#include <utility>

namespace {

using Edge = std::pair<int, int>;

// Counts how often each ordered vertex pair is run, the last corner closing back to the first:
// face {0, 1, 2} adds (0,1), (1,2) and (2,0).
std::map<Edge, int> directedEdges(const std::vector<std::vector<int>>& faces)
{
    std::map<Edge, int> edges;
    for (const std::vector<int>& face : faces) {
        for (size_t k = 0; k < face.size(); ++k)
            ++edges[{face[k], face[(k + 1) % face.size()]}];
    }
    return edges;
}

}  // namespace

DxfFaceMesh::DxfFaceMesh(const QStringList& lines)
{
    QHash<QString, int> ids;
    const auto vertex = [&](const QString& x, const QString& y, const QString& z) {
        // Corners match by text, not by value, so "1" and "1.0" would become two vertices.
        const QString key = x + u' ' + y + u' ' + z;
        const auto found = ids.constFind(key);
        if (found != ids.constEnd())
            return found.value();
        points.push_back({x.toDouble(), y.toDouble(), z.toDouble()});
        const int id = static_cast<int>(points.size()) - 1;
        ids.insert(key, id);
        return id;
    };
    // Group codes are numbers, so the line after a face's code 0 is the
    // only line that reads "3DFACE".
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) != QStringLiteral("0") || lines.at(i + 1) != QStringLiteral("3DFACE"))
            continue;
        QHash<int, QString> values;
        // Stepping by pairs tests only group codes against "0"; a coordinate whose value is "0"
        // does not end the face.
        for (qsizetype j = i + 2; j + 1 < lines.size() && lines.at(j) != QStringLiteral("0"); j += 2)
            values.insert(lines.at(j).toInt(), lines.at(j + 1));
        std::vector<int> face;
        for (int c = 0; c < 4; ++c) {
            const int id = vertex(values.value(10 + c), values.value(20 + c), values.value(30 + c));
            if (face.empty() || face.back() != id)
                face.push_back(id);
        }
        // The last corner may repeat the first: 3, 5, 7, 3 becomes 3, 5, 7. Left in, it would add
        // an edge from a vertex to itself.
        while (face.size() > 1 && face.front() == face.back())
            face.pop_back();
        if (face.size() >= 3)
            faces.push_back(face);
    }
}

int DxfFaceMesh::edgesNotOnceEachWay() const
{
    const std::map<Edge, int> edges = directedEdges(faces);
    int wrong = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Counts directions, not lines: with (a,b) run twice and (b,a) once, both entries are
        // wrong and add two.
        if (count != 1 || back == edges.end() || back->second != 1)
            ++wrong;
    }
    return wrong;
}

int DxfFaceMesh::edgesRunTwiceTheSameWay() const
{
    int wrong = 0;
    for (const auto& [edge, count] : directedEdges(faces)) {
        if (count > 1)
            ++wrong;
    }
    return wrong;
}

double DxfFaceMesh::signedVolume() const
{
    double volume = 0.0;
    for (const std::vector<int>& face : faces) {
        const std::array<double, 3>& a = points[face[0]];
        // Fans the face out from its first corner, so 0, 1, 2, 3 gives (0,1,2) and (0,2,3). Each
        // term is six times a tetrahedron's volume, hence the final division.
        for (size_t k = 1; k + 1 < face.size(); ++k) {
            const std::array<double, 3>& b = points[face[k]];
            const std::array<double, 3>& c = points[face[k + 1]];
            volume += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                      a[2] * (b[0] * c[1] - b[1] * c[0]);
        }
    }
    return volume / 6.0;
}
