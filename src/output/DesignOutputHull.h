#pragma once

#include "output/OutputHull.h"

#include <memory>
#include <optional>
#include <vector>

class CrossSection;
class Kayak;
class OutputSection;

// The open design seen as an output hull: names and lengths from the design
// store, sections from the section group, profile from the profile curves.
// The sections are read as they stand; the caller brings them up to date.
class DesignOutputHull final : public OutputHull {
public:
    explicit DesignOutputHull(Kayak& design);
    ~DesignOutputHull() override;

    QString name() const override;
    int length() const override;
    int seamHeightBow() const override;
    int seamHeightStern() const override;
    int seamMaxWidth() const override;
    const OutputSection& section(int stationMM) const override;
    double deckHeightAt(int stationMM) const override;
    double draftAt(int stationMM) const override;

private:
    std::optional<double> keelFlatOutOfWater(const CrossSection& section) const;

    Kayak& design;
    // Views made on first use, one per section index.
    mutable std::vector<std::unique_ptr<OutputSection>> views;
};
