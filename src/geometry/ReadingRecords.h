#pragma once

#include <memory>
#include <vector>

// Records of curves' readings held for a design beside those its own curves
// hold: what the judgement of the design's last command or entry worked out
// on its scratch design, which the design reads next with the same inputs.
// Held by the design, they go with it; each judgement's replace the last's.
class ReadingRecords {
public:
    // Holds the record, of any kind, until the next replace or clear.
    void add(std::shared_ptr<const void> record);
    // Holds what `other` holds in place of what this held.
    void replaceWith(ReadingRecords&& other);
    void clear();
    int count() const { return static_cast<int>(held.size()); }

private:
    std::vector<std::shared_ptr<const void>> held;
};
