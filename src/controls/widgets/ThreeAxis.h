#pragma once

#include "controls/Bubble.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

// The rotation control of the 3-D view: three round drag buttons, each on a
// circular path of its own (right-left on top, up-down in the middle, tilt
// below), with a spoke from each path's centre to its button. The owner turns
// mouse positions into angles, moves the buttons with their SetCenter and asks
// the control to redraw its off-screen buffer and copy it to the screen; the
// control itself only draws and hit-tests.
//
// Button indices: 1 right-left (DragRL), 2 up-down (DragUD), 3 tilt
// (DragTilt); -1 is no button.
class ThreeAxis : public QWidget {
    Q_OBJECT
public:
    explicit ThreeAxis(QWidget* parent = nullptr);
    ~ThreeAxis() override;

    // (Re)sets angles, buttons, radius, hit threshold, drag index and path
    // centres. The buffer and the last mouse position are left alone.
    virtual void Constructor();
    // Copies the buffer to the screen, whole, at (0, 0).
    virtual void BlitEntireBuffer();
    virtual bool ClickedDragRL_(int x, int y);
    // Hit test: the first button whose mask has a button pixel under the point
    // wins; CurrentDrag becomes its index, or -1.
    virtual bool ClickedDragBubble(int x, int y);
    // Makes the buffer the control's size when it is not. When no picture can
    // be had, says so and leaves the control without a buffer: redraws and
    // copies are then skipped.
    virtual void PrepareBuffer();
    virtual void PrepareDragItems();
    // Backdrop (or a cleared buffer), spokes, then the buttons.
    virtual void RedrawEntireBuffer();
    virtual void SetLastMouse(int x, int y);
    virtual void SetCurrentDrag(int value);
    virtual int GetCurrentDrag() const;
    virtual int GetOriginX(int index);
    virtual int GetOriginY(int index);
    virtual int GetRadius() const;
    virtual int GetLastMouseX() const;
    virtual int GetLastMouseY() const;
    virtual void SetAngle(int index, int angle);

    // The application's picture of the three paths, "3Axis.png".
    static QImage bundlePicture();

    std::unique_ptr<Bubble> DragUD;
    std::unique_ptr<Bubble> DragRL;
    std::unique_ptr<Bubble> DragTilt;

    // The picture behind the spokes and buttons; none clears the buffer instead.
    QImage backdrop;
    // The colour the spokes are drawn in (the drawing context's current colour).
    QColor foreColor = QColor(0, 0, 0);

    // The owner's handlers for this instance: the first show, a press (whose
    // answer says whether drags follow) and a drag.
    std::function<void()> onOpen;
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseDrag;

    const QImage& buffer() const { return Buffer; }
    // What the control shows on screen.
    const QImage& screen() const { return shown; }

protected:
    // A new 32-bit picture, or a null image when none can be had.
    virtual QImage newPicture(int w, int h);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QImage Buffer;
    int Radius = 20;
    int AngleTilt = 0;
    int AngleRL = 0;
    int AngleUD = 0;
    int MaskHitValue = 220;
    int OriginTiltX = 33;
    int OriginTiltY = 140;
    int OriginRL_X = 33;
    int OriginRL_Y = 33;
    int OriginUD_X = 33;
    int OriginUD_Y = 86;
    int LastMouseX = 0;
    int LastMouseY = 0;
    int CurrentDrag = -1;

private:
    QImage shown;
    bool opened = false;
    bool dragging = false;
};
