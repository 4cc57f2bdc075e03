#pragma once

#include "windows/widgets/ShellWindow.h"
#include "core/widgets/WindowLayout.h"

#include <QPointer>

#include <functional>
#include <memory>

class ArrowLimited;
class CanvasHost;
class Ef_PosIntCmMm;
class NoChangeSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class TwkSmWthBez;
class UpDownArrows;
class cnIsotropic;
class squColor;

// The seam-width tweak window (window code 61): the plan's seam line
// replaced by a Bezier curve of half-widths through points the designer
// picks, inserts (Shift-click), nudges, deletes and proposes afresh, with a
// strip showing where the points lie and a station panel with the tweaked and
// untweaked seam widths and the cross section there.
//
// Edits change the curve in memory and redraw what they changed; the switch
// writes the in-use flag (store index 58) and every change of the points or
// of the flag reaches the update tracker ("twkSmWth"). Closing commits the
// points through the plan curves. The canvases draw into their backing
// images; a full redraw is deferred through tiRefresh.
class winTweakSmWth : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakSmWth* instance();

    // The clock of whenOpened in sixtieths of a second; tests replace it.
    using TickClock = std::function<qint64()>;
    static TickClock& ticks();

    qint64 whenOpened = 0;

    QWidget* body = nullptr;

    UpDownArrows* udaChosenPoint = nullptr;
    UpDownArrows* udaSeamLocation = nullptr;
    QLabel* stLocChosenBezImp = nullptr;
    QLabel* stSeam = nullptr;
    QLabel* stLocation = nullptr;
    QLabel* stLocChosenBez = nullptr;
    QLabel* stWthChosenBez = nullptr;
    QLabel* stWthChosenBezImp = nullptr;
    UpDownArrows* udaSeamWidth = nullptr;
    cnIsotropic* cnWhereSelectedBez = nullptr;
    CanvasHost* cnWhereSelectedBezHost = nullptr;
    QLabel* stRight = nullptr;
    QLabel* stLeft = nullptr;
    cnIsotropic* cnMainTweakSeamWthIso = nullptr;
    CanvasHost* cnMainTweakSeamWthIsoHost = nullptr;
    QPushButton* pbRefresh = nullptr;
    squColor* cnTweak = nullptr;
    squColor* cnNonTwk = nullptr;
    QCheckBox* cbTwkSmWthOn = nullptr;
    QTimer* tiRefresh = nullptr;
    QPushButton* pbDeletePoint = nullptr;
    NoChangeSlider* slLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* tfLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QLabel* stLocationImp = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    QLabel* stSeamLocalImp = nullptr;
    QLabel* stSeamLocal_ = nullptr;
    QLabel* stSeamLocal = nullptr;
    QTimer* tiTurnOnLocation = nullptr;
    cnIsotropic* cnBirdXS = nullptr;
    CanvasHost* cnBirdXSHost = nullptr;
    QLabel* stSeamTweakImp = nullptr;
    QLabel* stSeamTweak_ = nullptr;
    QLabel* stSeamTweak = nullptr;
    QTimer* tiShortlyAfterOpen = nullptr;
    QPushButton* pbStartOver = nullptr;

    void chosenChangeRedrawControlsTSW();
    void clearAndDrawXS();
    void clearMainGraphicIso();
    void drawCurrentLocationLine();
    void drawElement(squColor* square);
    void drawLocationCrossSection();
    void drawWhereSelectedBez();
    void eraseCurrentLocationLine();
    void locationSync();
    void mainCanvasResize();
    void redimensionBirdXS();
    void refreshButtonClick();
    void updateOnlyShowingXS_Values();
    void whereSelectedBezCanvasResizeSmWth();
    void refreshAtYourLeisure();
    // The station for a new point near x, or -1.
    int bestX_ForNewBez(int x);

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winTweakSmWth();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void lockControls();
    void bindControls();
    void bindStation();
    void openControls();

    void guardedControl(const QString& control, const QString& event, const std::function<void()>& handler);
    void guardedMethod(const QString& method, const std::function<void()>& handler);
    void takeFocus();
    TwkSmWthBez& curve() const;

    void udaChosenPoint_Step(bool up);
    void udaSeamLocation_Step(bool up);
    void udaSeamWidth_Step(bool up);
    void pointRedraw();
    void markPoints();

    void pickOrInsert(double station, double halfWidth, bool onStrip);
    void mouseEnter(bool mainCanvas);
    void armPaintRefresh();

    void cbTwkSmWthOn_Action();
    void setSwitchQuietly(bool checked);
    void pbDeletePoint_Action();
    void pbStartOver_Action();
    void tiRefresh_Action();
    void tiShortlyAfterOpen_Action();

    void slLocation_Open();
    void tfLocation_Open();
    void laLocation_Open();
    // The station from a source, kept within 10 .. Length - 10.
    void moveStation(int station, bool quietSlider, bool scheduleRefresh);
    void stationFromCaption();
    void cbShowLocation_Action();
    void cnLocation_MouseUp();
    void squareOpen(squColor* square, const QColor& colour);

    std::unique_ptr<WindowLayout> layout_;
    static QPointer<winTweakSmWth> single;
};
