#pragma once

#include <QString>

class QWidget;

// The caption a field of a window stands by, as a user reads the window:
// the text that ends just before the field on its row, or else the text
// just over it (a column's head). The windows place their captions beside
// their fields by their layout tables rather than tie them, so a field's
// caption is found where it is drawn: among the window's shown labels, and
// the check boxes and radio buttons whose text stands before a field they
// switch. A label that reads as a figure is a read-out the window fills in,
// never a caption, though it may stand between a caption and its field (the
// value in another unit). Where two fields of one window stand by the same
// words (a "Bow" in each of two groups), each is told apart by the title of
// its group put before them: "Shape Seam: Bow". A field alone in its group
// with no caption goes by the group's title. Empty when nothing stands by
// the field.
class FieldCaption {
public:
    static QString of(const QWidget& field);
};
