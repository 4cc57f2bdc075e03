#pragma once

// The polygon of one station of the polygon hull. Its points and areas come
// with the hull-polygon work; the polygon hull already keeps a list of them.
class PolyXS {
public:
    PolyXS() = default;
    virtual ~PolyXS() = default;
};
