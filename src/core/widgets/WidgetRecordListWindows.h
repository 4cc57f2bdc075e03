#pragma once

#include "core/RecordListWindows.h"

// Opens each container's list window as a new modal window.
class WidgetRecordListWindows : public RecordListWindows {
public:
    void showTwoSingle(const TwoSingleArray& rows) override;
    void showThreeSingle(const Sing3Array& rows) override;
    void showFourSingle(const Sing4Array& rows) override;
};
