#pragma once

#include <memory>
#include <vector>

// Records of curves' readings held for a design beside those its own curves
// hold: what the judgements of the design's last two commands or entries
// worked out on their scratch designs. The design reads the last one's next
// with the same inputs, and an edit taken back or typed back and forth (a
// length typed, then the one before) finds the one's before. Held by the
// design, they go with it; each judgement's push out the oldest.
class ReadingRecords {
public:
    // Holds the record, of any kind, until the next replace or clear.
    void add(std::shared_ptr<const void> record);
    // Holds what `other` holds, and what this held last, in place of what
    // it held from before.
    void replaceWith(ReadingRecords&& other);
    void clear();
    int count() const { return static_cast<int>(held.size() + before.size()); }

private:
    std::vector<std::shared_ptr<const void>> held;
    std::vector<std::shared_ptr<const void>> before;
};
