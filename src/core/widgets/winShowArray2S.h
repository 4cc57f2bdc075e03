#pragma once

#include "core/widgets/ArrayListWindow.h"

class TwoSingleArray;

// The list window of a TwoSingleArray: "Show Array Two Single".
class winShowArray2S : public ArrayListWindow {
    Q_OBJECT
public:
    explicit winShowArray2S(const TwoSingleArray& rows, QWidget* parent = nullptr);
};
