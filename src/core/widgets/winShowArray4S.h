#pragma once

#include "core/widgets/ArrayListWindow.h"

class Sing4Array;

// The list window of a Sing4Array: "Show Array Four Single".
class winShowArray4S : public ArrayListWindow {
    Q_OBJECT
public:
    explicit winShowArray4S(const Sing4Array& rows, QWidget* parent = nullptr);
};
