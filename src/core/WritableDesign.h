#pragma once

// A design that writes are made for. A write changes only the design it was
// made for, so every writer of a design's store and tweak points names the
// design it belongs to; a design is known by its place and is neither copied
// nor moved.
class WritableDesign {
public:
    WritableDesign(const WritableDesign&) = delete;
    WritableDesign& operator=(const WritableDesign&) = delete;

protected:
    WritableDesign() = default;
    ~WritableDesign() = default;
};
