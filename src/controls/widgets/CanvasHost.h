#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class CanvasSurface;

// Shows a drawing surface: keeps the surface's image at the widget's size,
// blits it when painted (painting never starts a drawing) and hands the mouse
// to its window as signals. The first show opens the surface once through the
// given opener (its Event_Open), after the image has the widget's size.
class CanvasHost : public QWidget {
    Q_OBJECT
public:
    explicit CanvasHost(CanvasSurface* surface, QWidget* parent = nullptr);

    CanvasSurface* surface() const { return shown; }
    // Called once, at the first show; the window's TellWindowOpen follows.
    void setOpener(std::function<void()> opener) { openSurface = std::move(opener); }

signals:
    // optionDown: Alt or Ctrl held (the option-click of the design windows).
    void mouseDown(QPoint pixel, bool optionDown);
    void mouseDrag(QPoint pixel, bool optionDown);
    void mouseUp(QPoint pixel, bool optionDown);
    // The image now has the widget's new size; the window remaps and redraws.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CanvasSurface* shown;
    std::function<void()> openSurface;
    bool opened = false;
};
