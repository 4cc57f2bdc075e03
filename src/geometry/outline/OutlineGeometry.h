#pragma once

class CrossSection;

// Small constructions the side and deck outlines share.
namespace OutlineGeometry {

// Where a side starts: the keel's outer corner where the keel lies above the
// water, otherwise the waterline point.
void sideStart(const CrossSection& s, double& x0, double& y0);

// The other leg of a right triangle, sqrt(hyp² - leg²). At an arc's end
// rounding can take the difference a hair below zero, which reads as zero,
// never as NaN.
double otherLeg(double hyp, double leg);

// A list form asked for at a bow or stern tip, where a section has no
// outline: says so in a box naming the method.
void reportCallAtTip(const char* method);

}  // namespace OutlineGeometry
