#pragma once

#include "core/widgets/ArrayListWindow.h"

class Sing3Array;

// The list window of a Sing3Array: "Show Array Three Single".
class winShowArray3S : public ArrayListWindow {
    Q_OBJECT
public:
    explicit winShowArray3S(const Sing3Array& rows, QWidget* parent = nullptr);
};
