/*
 * Draws the rotation control in stages and passes mouse events to the owner's handlers.
 * PrepareBuffer sizes Buffer, RedrawEntireBuffer draws into it, BlitEntireBuffer copies it to
 * shown, and paintEvent draws shown alone. A moved button therefore appears only after a redraw
 * followed by a blit. A press asks onMouseDown, and moves reach onMouseDrag only if the answer was
 * true.
 */
#include "controls/widgets/ThreeAxis.h"

#include "core/FailureReporter.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <exception>

// The picture lives in a static library: its resources must be registered by hand.
static void initThreeAxisResources()
{
    // This macro cannot be used inside a namespace, so the function stands outside the unnamed
    // one.
    Q_INIT_RESOURCE(ThreeAxis);
}

namespace {

QString thrownIn(const char* event)
{
    return FailureReporter::blockText(QStringLiteral("ThreeAxis"), QString::fromLatin1(event));
}

}  // namespace

ThreeAxis::ThreeAxis(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer erases the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A virtual call made during construction runs this class's version, even if a subclass
    // overrides it.
    Constructor();
}

ThreeAxis::~ThreeAxis() = default;

QImage ThreeAxis::bundlePicture()
{
    initThreeAxisResources();
    return QImage(QStringLiteral(":/3Axis.png")).convertToFormat(QImage::Format_ARGB32);
}

void ThreeAxis::Constructor()
{
    AngleRL = 0;
    AngleUD = 0;
    AngleTilt = 0;

    // Calling this again destroys the earlier buttons, so raw pointers taken from them become
    // invalid.
    DragRL = std::make_unique<Bubble>();
    DragUD = std::make_unique<Bubble>();
    DragTilt = std::make_unique<Bubble>();

    MaskHitValue = 220;
    Radius = 20;
    CurrentDrag = -1;

    // With radius 20 the paths span y 13 to 53, 66 to 106 and 120 to 160, so they do not overlap.
    OriginRL_X = 33;
    OriginRL_Y = 33;
    OriginUD_X = OriginRL_X;
    OriginUD_Y = 86;
    OriginTiltX = OriginRL_X;
    OriginTiltY = 140;

    // Each button starts where its angle 0 puts it.
    DragRL->SetCenter(OriginRL_X, OriginRL_Y + Radius);
    // Screen y grows downward: right-left starts at the bottom of its path (33, 53), up-down at
    // the right (53, 86), tilt at the top (33, 120).
    DragUD->SetCenter(OriginUD_X + Radius, OriginUD_Y);
    DragTilt->SetCenter(OriginTiltX, OriginTiltY - Radius);

    DragRL->CreateBlueButton();
    DragUD->CreateBlueButton();
    DragTilt->CreateBlueButton();
}

QImage ThreeAxis::newPicture(int w, int h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    return QImage(w, h, QImage::Format_ARGB32);
}

void ThreeAxis::PrepareBuffer()
{
    // A control with zero width or height also ends up without a buffer, since newPicture returns
    // a null image for it.
    if (Buffer.isNull() || Buffer.width() != width() || Buffer.height() != height())
        Buffer = newPicture(width(), height());
    if (Buffer.isNull()) {
        // Without a buffer the control draws nothing; the program goes on.
        FailureReporter::show(QStringLiteral("Out of memory: ThreeAxis:PrepareBuffer"));
    }
}

void ThreeAxis::PrepareDragItems()
{
}

void ThreeAxis::RedrawEntireBuffer()
{
    if (Buffer.isNull())
        return;
    QPainter p(&Buffer);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!backdrop.isNull())
        p.drawImage(0, 0, backdrop);
    else
        p.fillRect(QRect(0, 0, Buffer.width(), Buffer.height()), Qt::white);

    p.setPen(QPen(foreColor, 1));
    p.drawLine(OriginRL_X, OriginRL_Y, DragRL->GetCenterX(), DragRL->GetCenterY());
    p.drawLine(OriginUD_X, OriginUD_Y, DragUD->GetCenterX(), DragUD->GetCenterY());
    p.drawLine(OriginTiltX, OriginTiltY, DragTilt->GetCenterX(), DragTilt->GetCenterY());

    // Each picture's middle pixel on its button's centre; the buttons cover
    // the outer ends of the spokes.
    for (Bubble* button : {DragRL.get(), DragUD.get(), DragTilt.get()}) {
        p.drawImage(button->GetCenterX() - button->width() / 2, button->GetCenterY() - button->height() / 2,
                    button->masked());
    }
}

void ThreeAxis::BlitEntireBuffer()
{
    if (Buffer.isNull())
        return;
    if (shown.size() != size() || shown.isNull()) {
        // After a size change the old picture is carried over and new area is white. The size is
        // at least 1 by 1, so the image can be painted on.
        QImage next(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        next.fill(Qt::white);
        if (!shown.isNull()) {
            QPainter keep(&next);
            keep.drawImage(0, 0, shown);
        }
        shown = next;
    }
    {
        QPainter p(&shown);
        // Source mode replaces pixels, alpha included, instead of blending the buffer over the
        // previous picture.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, Buffer);
    }
    update();
}

bool ThreeAxis::ClickedDragBubble(int x, int y)
{
    // DragRL's half sizes serve all three buttons, which relies on their being the same size.
    const int hw = DragRL->width() / 2;
    const int hh = DragRL->height() / 2;
    Bubble* const buttons[] = {DragRL.get(), DragUD.get(), DragTilt.get()};
    for (int index = 1; index <= 3; ++index) {
        Bubble& button = *buttons[index - 1];
        const int cx = button.GetCenterX();
        const int cy = button.GetCenterY();
        // The strict comparison keeps the mask lookup inside the picture: a 16-pixel button has hw
        // 8, so the column runs from 1 to 15.
        if (!(std::abs(x - cx) < hw && std::abs(y - cy) < hh))
            continue;
        const QRgb maskPixel = button.mask().pixel(x - cx + hw, y - cy + hh);
        // Dark mask pixels belong to the button: red 220 is a hit, 221 a miss.
        if (qRed(maskPixel) <= MaskHitValue) {
            CurrentDrag = index;
            return true;
        }
    }
    CurrentDrag = -1;
    return false;
}

bool ThreeAxis::ClickedDragRL_(int x, int y)
{
    // Tests all three buttons, not just right-left, so CurrentDrag may become 1, 2 or 3.
    return ClickedDragBubble(x, y);
}

void ThreeAxis::SetLastMouse(int x, int y)
{
    LastMouseX = x;
    LastMouseY = y;
}

void ThreeAxis::SetCurrentDrag(int value)
{
    CurrentDrag = value;
}

int ThreeAxis::GetCurrentDrag() const
{
    return CurrentDrag;
}

int ThreeAxis::GetOriginX(int index)
{
    switch (index) {
    case 1:
        return OriginRL_X;
    case 2:
        return OriginUD_X;
    case 3:
        return OriginTiltX;
    default:
        // An index outside 1 to 3, including the -1 of no button, shows a message and yields 0.
        FailureReporter::show(QStringLiteral("Error: GetOriginX"));
        return 0;
    }
}

int ThreeAxis::GetOriginY(int index)
{
    switch (index) {
    case 1:
        return OriginRL_Y;
    case 2:
        return OriginUD_Y;
    case 3:
        return OriginTiltY;
    default:
        FailureReporter::show(QStringLiteral("Error: GetOriginY"));
        return 0;
    }
}

int ThreeAxis::GetRadius() const
{
    return Radius;
}

int ThreeAxis::GetLastMouseX() const
{
    return LastMouseX;
}

int ThreeAxis::GetLastMouseY() const
{
    return LastMouseY;
}

void ThreeAxis::SetAngle(int index, int angle)
{
    // Only stores the angle; the button stays put until its SetCenter is called. Other indices are
    // ignored silently.
    switch (index) {
    case 1:
        AngleRL = angle;
        break;
    case 2:
        AngleUD = angle;
        break;
    case 3:
        AngleTilt = angle;
        break;
    default:
        break;
    }
}

void ThreeAxis::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!shown.isNull())
        painter.drawImage(0, 0, shown);
}

void ThreeAxis::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only repaints; Buffer keeps its old size until PrepareBuffer is called.
    update();
}

void ThreeAxis::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened)
        return;
    // Set before the handler runs, so a handler that throws, or a later hide and show, does not
    // open the control twice.
    opened = true;
    try {
        if (onOpen)
            onOpen();
    } catch (const std::exception&) {
        FailureReporter::report(thrownIn("Open"));
    }
}

void ThreeAxis::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Cleared first, so a missing or throwing handler leaves no drag running.
    dragging = false;
    try {
        if (onMouseDown)
            dragging = onMouseDown(at.x(), at.y());
    } catch (const std::exception&) {
        FailureReporter::report(thrownIn("MouseDown"));
    }
}

void ThreeAxis::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || event->buttons() == Qt::NoButton)
        return;
    // While a button is held Qt keeps sending moves from outside the widget, so these coordinates
    // can be negative or beyond its size.
    const QPoint at = event->position().toPoint();
    try {
        if (onMouseDrag)
            onMouseDrag(at.x(), at.y());
    } catch (const std::exception&) {
        FailureReporter::report(thrownIn("MouseDrag"));
    }
}

void ThreeAxis::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // CurrentDrag keeps its index here; the next hit test or SetCurrentDrag changes it.
    dragging = false;
}
