#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

// Places a window's controls as its layout tables give them: every position
// is in window coordinates, also for a control inside a group box, and fonts
// are sized in pixels. Controls may be locked to window edges; on a resize
// the window calls resized() and each locked control keeps its distances to
// the edges it is locked to (locked to both left and right it stretches).
class WindowLayout {
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit WindowLayout(QWidget* window);

    // Puts the control at its window position (content-area pixels).
    static void place(QWidget* control, QWidget* group, int left, int top, int width, int height);

    static QGroupBox* groupBox(QWidget* window, const QString& caption, int pixels, int left, int top, int width,
                               int height);
    static QRadioButton* radio(QGroupBox* group, const QString& caption, int pixels, int left, int top, int width,
                               int height);
    static QCheckBox* checkBox(QWidget* parent, QWidget* group, const QString& caption, int pixels, int left, int top,
                               int width, int height);
    static QLabel* label(QWidget* parent, QWidget* group, const QString& text, int pixels, int left, int top,
                         int width, int height);
    static QPushButton* button(QWidget* parent, QWidget* group, const QString& caption, int pixels, int left,
                               int top, int width, int height);
    static void setTextColor(QWidget* control, const QColor& color);
    // A line one pixel wide between two window points, drawn as the
    // horizontal or vertical line nearest to it.
    static QFrame* line(QWidget* parent, QWidget* group, int x1, int y1, int x2, int y2, const QColor& color);
    // The area under the window's menu bar that holds the controls: window
    // coordinates of the layout tables are coordinates in this area. A window
    // without a menu bar gets an area covering it.
    static QWidget* contentArea(QWidget* window);
    // A design window's content area, named "body", at the size its layout
    // tables were drawn for; it never shrinks below 64 x 64.
    static QWidget* designBody(QWidget* window, const QSize& designSize);
    // A window's one-shot timer: it fires once per start, after periodMs;
    // started at once when running.
    static QTimer* singleShotTimer(QObject* owner, int periodMs, bool running = false);
    // The height the window's menu bar takes from the window (0 without one).
    static int menuBarHeight(const QWidget* window);
    // Any other control: made on the parent, its text font (when pixels is
    // above 0) sized in pixels, and put at its window position.
    template <class Control>
    static Control* make(QWidget* parent, QWidget* group, int pixels, int left, int top, int width, int height)
    {
        auto* c = new Control(parent);
        if (pixels > 0)
            c->setFont(fontOfPixels(pixels));
        place(c, group, left, top, width, height);
        return c;
    }

    // Locks the control, as it stands now, to the edges (an or of Edge).
    void lock(QWidget* control, int edges);
    // Moves the locked controls for the window's new size.
    void resized(const QSize& windowSize);

private:
    static QFont fontOfPixels(int pixels);

    struct Locked {
        QWidget* control;
        int edges;
        QRect atDesign;
    };
    QWidget* window;
    QSize designSize;
    QVector<Locked> locked;
};
