#pragma once

#include "design/widgets/ShellWindow.h"

#include <memory>

class WindowLayout;

// The frame the 3-D and slice windows share: a body of the design size,
// 1020 by 722, without a close button, whose controls a WindowLayout keeps
// in place as the body resizes. The window opens at the size its kind
// remembers, from the design size up to three times as wide and twice as
// high, and on closing keeps the body's size, held within the screen.
class VisualWindow : public ShellWindow {
    Q_OBJECT
public:
    ~VisualWindow() override;

    QWidget* body = nullptr;

protected:
    static constexpr int DesignWidth = 1020;
    static constexpr int DesignHeight = 722;

    // The window code and title suffix as for every shell window; the
    // caption is the window's title until it opens.
    VisualWindow(int code, const QString& suffix, const QString& caption);

    // Sizes the window to its remembered size and places it below the menu.
    void openFrame();
    // What the window stops and stores on closing, before its size is kept.
    virtual void closeWindow() = 0;
    // After the layout has followed a resize of the body.
    virtual void bodyResized() = 0;
    // When the window has become the active one.
    virtual void activated() = 0;

    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    std::unique_ptr<WindowLayout> layout_;
};
