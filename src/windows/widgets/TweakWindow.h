#pragma once

#include "core/widgets/WindowLayout.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ArrowLimited;
class CanvasHost;
class Ef_PosIntCmMm;
class Kayak;
class NoChangeSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class WriteReadCore;
class UpDownArrows;
class cnIsotropic;
class squColor;

// What the two tweak windows share: a Bezier curve drawn on a main canvas
// over the hull, a strip showing where its points lie, the chosen point's
// read-outs and arrows, the switch that puts the tweak in use, and a station
// panel with the tweaked and untweaked value and the cross section there.
//
// Each window gives its curve, its texts and the names its controls and
// failure reports carry; the shared controls are built here in the order
// and at the pixels both windows have. A full redraw is deferred through
// tiRefresh: 500 ms after a show or resize, 10 s after an edit.
class TweakWindow : public ShellWindow {
    Q_OBJECT
public:
    // The clock of whenOpened in sixtieths of a second.
    using TickClock = std::function<qint64()>;

    // The tick count when the window finished opening.
    qint64 whenOpened = 0;

    QWidget* body = nullptr;

    UpDownArrows* udaChosenPoint = nullptr;
    QLabel* stLocChosenBezImp = nullptr;
    QLabel* stLocation = nullptr;
    QLabel* stLocChosenBez = nullptr;
    cnIsotropic* cnWhereSelectedBez = nullptr;
    CanvasHost* cnWhereSelectedBezHost = nullptr;
    QLabel* stRight = nullptr;
    QLabel* stLeft = nullptr;
    QPushButton* pbRefresh = nullptr;
    squColor* cnTweak = nullptr;
    squColor* cnNonTwk = nullptr;
    QTimer* tiRefresh = nullptr;
    QPushButton* pbDeletePoint = nullptr;
    NoChangeSlider* slLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* tfLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QLabel* stLocationImp = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    QTimer* tiTurnOnLocation = nullptr;
    QTimer* tiShortlyAfterOpen = nullptr;
    QPushButton* pbStartOver = nullptr;

    // Drawing and read-outs.
    void refreshButtonClick();
    void drawElement(squColor* square);
    void whereSelectedBezCanvasResize();
    void chosenChangeRedrawControls();
    void eraseCurrentLocationLine();
    void locationSync();
    void drawCurrentLocationLine();
    void clearAndDrawXS();
    void drawLocationCrossSection();
    void redimensionStationXS();
    void updateOnlyShowingXS_Values();
    // The station for a new point near x, or -1.
    int bestX_ForNewBez(int x);
    void refreshAtYourLeisure();

    // The window's points handed over as its leaving hands them over, with
    // the write of the command that runs it, for a route that writes the
    // design's file or replaces the design while the window may stay open:
    // a save holds what the window shows. The window then counts the points
    // handed over as those it opened with, so that its leaving settles only
    // what moves after.
    void handOver(const DesignWrite& write);

    virtual void mainCanvasResize() = 0;
    virtual void clearMainGraphicIso() = 0;
    virtual void drawWhereSelectedBez() = 0;

    // The names a window's controls and failure reports carry, and the few
    // ways its station panel answers differently.
    struct Names {
        QString window;
        QString mainCanvas;
        QString switchBox;
        QString localCaption;
        QString tweakCaption;
        QString chosenRedraw;
        // The control a slider failure is reported under.
        QString sliderFailure;
        int inUseIndex = 0;
        // Whether a station typed into the field arms the 10 s redraw.
        bool fieldRefreshes = false;
        // Whether a failure of the station arrows is reported as a method's.
        bool arrowsFailAsMethod = false;
    };

    // The texts and the few pixels in which the shared layouts differ.
    struct Texts {
        QString reading;
        QString readingTweaked;
        QString tweakColour;
        QString originalColour;
        QString switchText;
        QString switchTip;
        int cornerTop = 0;
        QRect tweakCaption;
    };

protected:
    TweakWindow(int code, const QString& titleSuffix, const Names& names, TickClock& clock);

    // The controls each window holds under its own names.
    UpDownArrows* locationArrows_ = nullptr;
    QLabel* valueHeading_ = nullptr;
    QLabel* chosenValue_ = nullptr;
    QLabel* chosenValueImp_ = nullptr;
    UpDownArrows* valueArrows_ = nullptr;
    cnIsotropic* mainCanvas_ = nullptr;
    CanvasHost* mainHost_ = nullptr;
    QCheckBox* switch_ = nullptr;
    QLabel* localImp_ = nullptr;
    QLabel* local_ = nullptr;
    QLabel* localCaption_ = nullptr;
    cnIsotropic* sectionCanvas_ = nullptr;
    CanvasHost* sectionHost_ = nullptr;
    QLabel* tweakImp_ = nullptr;
    QLabel* tweak_ = nullptr;
    QLabel* tweakCaption_ = nullptr;

    void Event_Open() override;
    void showDesignAgain() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Building: the body, the shared controls, their anchors and tab chain.
    void layOut(const QString& title);
    void createSharedControls(const Texts& texts);
    void lockSharedControls();
    WindowLayout& windowLayout() { return *layout_; }
    void setTabChain(const std::vector<QWidget*>& chain);
    void bindSharedControls();
    void openSharedControls();
    // The design's values in the shared controls; the arming and the picked
    // colours stay.
    void showSharedValues();
    QLabel* label(const QString& text, int pixels, Qt::Alignment align, const QColor& colour, const QRect& place);
    squColor* square(int left, int top, const QString& tag);
    static const QString& colourTag();

    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers;
    static Kayak& design();
    static bool held(Qt::KeyboardModifier key);

    // The curve as the shared handlers see it.
    virtual int chosenIndex() const = 0;
    virtual int pointCount() const = 0;
    virtual void choosePoint(int index) = 0;
    virtual bool isPointFixed(int index) const = 0;
    virtual int chosenX() const = 0;
    virtual int chosenY() const = 0;

    // What each window does its own way.
    virtual QSize savedSize() const = 0;
    virtual void keepSize(const QSize& size) = 0;
    // Starts from proposed points when the kept ones no longer fit the
    // design, else rebuilds their control points.
    virtual void openCurve(const DesignWrite& write) = 0;
    // The curve as the design holds it, drawn again; nothing proposed.
    virtual void showCurve() = 0;
    virtual void commitCurve(const DesignWrite& write) = 0;
    virtual void showChosenValue(int y) = 0;
    // The tweaked and untweaked read-outs at the station the panel was set
    // to.
    virtual void showStationValues(int station) = 0;
    virtual int searchNewPointStation(int x) = 0;
    // A point's station and value (height or half width), mm.
    virtual int pointStation(int index) const = 0;
    virtual int pointValue(int index) const = 0;
    // Adds a point on the curve at the station, picked on the strip or on
    // the main canvas; its index, or -1.
    virtual int addPointAt(const DesignWrite& write, int station, bool onStrip) = 0;
    virtual void markPoints() = 0;
    virtual void switchAction(const DesignWrite& write) = 0;
    virtual void pbDeletePoint_Action(const DesignWrite& write) = 0;
    virtual void startOver(const DesignWrite& write) = 0;

    void pointRedraw();
    // Moves the chosen point by the arrows' step when move finds limits for
    // it, else reports the arrow.
    void nudgeChosen(bool up, const QString& arrow, const std::function<bool(int step)>& move);
    void udaChosenPoint_Step(bool up);
    // Arms the full redraw 500 ms later (show, resize, exposure).
    void armPaintRefresh();
    void tiRefresh_Action();
    // Sets the switch without running its Action (the flag is written by
    // whoever set it).
    void setSwitchQuietly(bool checked);
    void squareOpen(squColor* square, const QColor& colour);

    void bindArrows(UpDownArrows* control, const QString& name, const std::function<void(bool)>& step);
    // Arrows that move the chosen point: each step is one command.
    using PointStep = std::function<void(const DesignWrite&, bool)>;
    void bindArrows(UpDownArrows* control, const QString& name, const PointStep& step);
    // A pick or insertion at the pixel's world station and value.
    void pickAt(const DesignWrite& write, cnIsotropic& canvas, QPoint pixel, bool onStrip);
    // The colour of the squares marking the curve's points.
    static const QColor& markerColour();
    // The clock a window starts with: sixtieths of a second since the epoch.
    static qint64 systemTicks();

private:
    // With Shift held a new point near the station; else the free point
    // within reach is chosen, or the pick beeps.
    void pickOrInsert(const DesignWrite& write, double station, double value, bool onStrip);
    void bindStation();
    void pbStartOver_Action(const DesignWrite& write);
    void tiShortlyAfterOpen_Action();
    void mouseEnter(bool mainCanvas);

    // Station panel.
    void slLocation_Open();
    void tfLocation_Open();
    void laLocation_Open();
    // The station from a source, kept within 10 .. Length - 10.
    void moveStation(int station, bool quietSlider, bool scheduleRefresh);
    void stationFromCaption();
    void cbShowLocation_Action();
    void cnLocation_MouseUp();
    // Whether the design open is the one the window opened with: a design
    // read from a file since then is not the one its points belong to.
    bool showsTheDesignItOpenedWith() const;

    // The design the window opened with: its core and how many designs that
    // core had read then.
    const WriteReadCore* openedCore_ = nullptr;
    int openedAfter_ = 0;

    // The point whose read-outs and arrows the window shows, -1 for none.
    int shownChosen_ = -1;
    // The point chosen when the window's running command began.
    std::optional<int> chosenBefore_;

    const Names names_;
    TickClock& clock_;
    std::unique_ptr<WindowLayout> layout_;
};
