#pragma once

class Sing3Array;
class Sing4Array;
class TwoSingleArray;

// Opens the modal list windows that show a single-precision container as a
// table, for a developer inspecting it. The program installs the widget
// implementation at start-up; without one, opening a list is a failure
// (CheckedFailure) that the container reports.
class RecordListWindows {
public:
    virtual ~RecordListWindows() = default;

    // Each shows a new window for the container and returns once it closed.
    virtual void showTwoSingle(const TwoSingleArray& rows) = 0;
    virtual void showThreeSingle(const Sing3Array& rows) = 0;
    virtual void showFourSingle(const Sing4Array& rows) = 0;

    // The installed service; a CheckedFailure when there is none.
    static RecordListWindows& instance();
    // Not owned; nullptr removes it.
    static void install(RecordListWindows* service);
};
