/*
 * Builds controls at window coordinates and moves the locked ones when the window is resized. The
 * control builders go through place(), which takes a group's position off, so callers keep to one
 * coordinate system. Locking works against a fixed base: the constructor records the window's
 * size, lock() records a control's geometry, and resized() computes from both. The object is
 * therefore built, and its controls locked, while the window still has its design size.
 */
#include "core/widgets/WindowLayout.h"

#include "core/PixelFont.h"

#include <algorithm>
#include <cstdlib>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

WindowLayout::WindowLayout(QWidget* window) : window(window), designSize(window->size()) {}

void WindowLayout::place(QWidget* control, QWidget* group, int left, int top, int width, int height)
{
    QRect r(left, top, width, height);
    // The group has to stand at its final position already, as pos() is read only now. With a
    // group at (20, 30), window position (35, 50) becomes (15, 20) inside it.
    if (group)
        r.translate(-group->pos());
    control->setGeometry(r);
}

QGroupBox* WindowLayout::groupBox(QWidget* window, const QString& caption, int pixels, int left, int top, int width,
                                  int height)
{
    auto* g = new QGroupBox(caption, window);
    g->setFont(PixelFont::system(pixels));
    place(g, nullptr, left, top, width, height);
    return g;
}

QRadioButton* WindowLayout::radio(QGroupBox* group, const QString& caption, int pixels, int left, int top, int width,
                                  int height)
{
    // Radio buttons with the same parent exclude each other, so the group box as parent also
    // defines the choice.
    auto* r = new QRadioButton(caption, group);
    r->setFont(PixelFont::system(pixels));
    place(r, group, left, top, width, height);
    return r;
}

QCheckBox* WindowLayout::checkBox(QWidget* parent, QWidget* group, const QString& caption, int pixels, int left,
                                  int top, int width, int height)
{
    auto* c = new QCheckBox(caption, parent);
    c->setFont(PixelFont::system(pixels));
    place(c, group, left, top, width, height);
    return c;
}

QLabel* WindowLayout::label(QWidget* parent, QWidget* group, const QString& text, int pixels, int left, int top,
                            int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setFont(PixelFont::system(pixels));
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setWordWrap(false);
    place(l, group, left, top, width, height);
    return l;
}

QPushButton* WindowLayout::button(QWidget* parent, QWidget* group, const QString& caption, int pixels, int left,
                                  int top, int width, int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(PixelFont::system(pixels));
    // In a dialog, Enter would otherwise press an auto-default button that has the focus.
    b->setAutoDefault(false);
    place(b, group, left, top, width, height);
    return b;
}

QFont WindowLayout::fontOfPixels(int pixels)
{
    return PixelFont::system(pixels);
}

void WindowLayout::setTextColor(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    // Both roles are set because labels draw their text with WindowText and edit fields with Text.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    control->setPalette(p);
}

QFrame* WindowLayout::line(QWidget* parent, QWidget* group, int x1, int y1, int x2, int y2, const QColor& color)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    // A frame without a shape draws nothing, so the filled background is the visible line.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, color);
    f->setPalette(p);
    // A tie counts as horizontal. From (10, 20) to (110, 24) the spans are 100 and 4, which gives
    // a horizontal line at x 10, y 22, 100 wide.
    const bool horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if (horizontal)
        place(f, group, std::min(x1, x2), (y1 + y2) / 2, std::abs(x2 - x1), 1);
    else
        place(f, group, (x1 + x2) / 2, std::min(y1, y2), 1, std::abs(y2 - y1));
    return f;
}

QWidget* WindowLayout::contentArea(QWidget* window)
{
    auto* area = new QWidget(window);
    // In a box layout the area takes the free space and follows resizes; otherwise it gets the
    // window's present rectangle once.
    if (auto* box = qobject_cast<QBoxLayout*>(window->layout()))
        box->insertWidget(0, area, 1);
    else
        area->setGeometry(window->rect());
    return area;
}

QWidget* WindowLayout::designBody(QWidget* window, const QSize& designSize)
{
    QWidget* body = contentArea(window);
    body->setObjectName(QStringLiteral("body"));
    body->resize(designSize);
    body->setMinimumSize(64, 64);
    return body;
}

QTimer* WindowLayout::singleShotTimer(QObject* owner, int periodMs, bool running)
{
    auto* t = new QTimer(owner);
    t->setSingleShot(true);
    t->setInterval(periodMs);
    if (running)
        t->start();
    return t;
}

int WindowLayout::menuBarHeight(const QWidget* window)
{
    const QLayout* layout = window->layout();
    const QWidget* bar = layout ? layout->menuBar() : nullptr;
    // The size hint is usable before the window has been laid out, when the bar's actual height is
    // not.
    return bar ? bar->sizeHint().height() : 0;
}

void WindowLayout::lock(QWidget* control, int edges)
{
    // Only the pointer is kept, so the control has to outlive later calls of resized().
    locked.append({control, edges, control->geometry()});
}

void WindowLayout::resized(const QSize& windowSize)
{
    // Measured from the design size and not from the last size, so repeated resizes do not add up.
    const int dx = windowSize.width() - designSize.width();
    const int dy = windowSize.height() - designSize.height();
    for (const Locked& item : locked) {
        QRect r = item.atDesign;
        // For a window grown from 400 to 450, a control locked right moves by 50 and one locked
        // left and right widens by 50. Without Right it stays as designed.
        if (item.edges & Right) {
            if (item.edges & Left)
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        }
        if (item.edges & Bottom) {
            if (item.edges & Top)
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        }
        item.control->setGeometry(r);
    }
}
