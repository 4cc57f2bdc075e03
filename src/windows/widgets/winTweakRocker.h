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
class TwkRckBez;
class UpDownArrows;
class cnIsotropic;
class squColor;

// The rocker tweak window (window code 60): the rocker replaced by a Bezier
// curve through points the designer picks, inserts (Shift-click), nudges,
// deletes, proposes afresh and checks against the rocker rules, with a
// curvature comb, a strip showing where the points lie, and a station panel
// with the drafts and the cross section there.
//
// Edits change the curve in memory and redraw what they changed; the switch
// writes the in-use flag (store index 56) and every change of the points or
// of the flag reaches the update tracker ("twkRock"). Closing commits the
// points through the profile. The canvases draw into their backing images;
// a full redraw is deferred through tiRefresh.
class winTweakRocker : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakRocker* instance();

    // The clock of whenOpened in sixtieths of a second; tests replace it.
    using TickClock = std::function<qint64()>;
    static TickClock& ticks();

    // The tick count when the window finished opening.
    qint64 whenOpened = 0;
    // The station at the centre of the magnified main canvas, -1 for the
    // whole hull.
    int magnifyLocation = -1;

    QWidget* body = nullptr;

    UpDownArrows* udaChosenPoint = nullptr;
    UpDownArrows* udaRockLocation = nullptr;
    QLabel* stLocChosenBezImp = nullptr;
    QLabel* stDraft = nullptr;
    QLabel* stLocation = nullptr;
    QLabel* stLocChosenBez = nullptr;
    QLabel* stHtChosenBez = nullptr;
    QLabel* stHtChosenBezImp = nullptr;
    UpDownArrows* udaRockHeight = nullptr;
    cnIsotropic* cnWhereSelectedBez = nullptr;
    CanvasHost* cnWhereSelectedBezHost = nullptr;
    QLabel* stRight = nullptr;
    QLabel* stLeft = nullptr;
    cnIsotropic* cnMainTweakRockerIso = nullptr;
    CanvasHost* cnMainTweakRockerIsoHost = nullptr;
    QPushButton* pbRefresh = nullptr;
    squColor* cnTweak = nullptr;
    squColor* cnNonTwk = nullptr;
    QCheckBox* cbTwkRockerOn = nullptr;
    QTimer* tiRefresh = nullptr;
    QPushButton* pbTest = nullptr;
    QPushButton* pbDeletePoint = nullptr;
    NoChangeSlider* slLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* tfLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QLabel* stLocationImp = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    QLabel* stDraftLocalImp = nullptr;
    QLabel* stDraftLocal_ = nullptr;
    QLabel* stDraftLocal = nullptr;
    QTimer* tiTurnOnLocation = nullptr;
    cnIsotropic* cnSideXS = nullptr;
    CanvasHost* cnSideXSHost = nullptr;
    QLabel* stDraftTweakImp = nullptr;
    QLabel* stDraftTweak_ = nullptr;
    QLabel* stDraftTweak = nullptr;
    QTimer* tiShortlyAfterOpen = nullptr;
    QPushButton* pbStartOver = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;
    QPushButton* pbHair = nullptr;
    squColor* cnConcave = nullptr;
    squColor* cnConvex = nullptr;
    QPushButton* pbError = nullptr;

    // Drawing and read-outs.
    void refreshButtonClick();
    void drawElement(squColor* square);
    void mainCanvasResize();
    void clearMainGraphicIso();
    void drawWhereSelectedBez();
    void whereSelectedBezCanvasResizeRock();
    void chosenChangeRedrawControls();
    void eraseCurrentLocationLine();
    void locationSync();
    void drawCurrentLocationLine();
    void clearAndDrawXS();
    void drawLocationCrossSection();
    void redimensionSideXS();
    void updateOnlyShowingXS_Values();
    // The station for a new point near x, or -1.
    int bestX_ForNewBez(int x);
    void refreshAtYourLeisure();
    void drawHair();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winTweakRocker();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void lockControls();
    void bindControls();
    void bindCanvases();
    void bindStation();
    void openControls();

    // The failure forms of the handlers.
    void guardedControl(const QString& control, const QString& event, const std::function<void()>& handler);
    void guardedMethod(const QString& method, const std::function<void()>& handler);
    void guardedShort(const QString& text, const std::function<void()>& handler);
    void guardedBlock(const QString& control, const QString& event, const std::function<void()>& handler);
    void takeFocus();
    TwkRckBez& curve() const;

    // Arrows.
    void udaChosenPoint_Step(bool up);
    void udaRockLocation_Step(bool up);
    void udaRockHeight_Step(bool up);
    // The main canvas cleared, the point markers and the chosen-point
    // controls.
    void pointRedraw();
    void markPoints();

    // Canvases.
    void cnWhereSelectedBez_TellWindowOpen();
    void cnWhereSelectedBez_MouseUp(QPoint pixel);
    void cnWhereSelectedBez_MouseEnter();
    void cnMainTweakRockerIso_TellWindowOpen();
    bool cnMainTweakRockerIso_MouseDown(QPoint pixel, bool option);
    void cnMainTweakRockerIso_MouseUp(QPoint pixel);
    void cnMainTweakRockerIso_MouseEnter();
    // A pick or, with Shift, an insertion at the world station; the main
    // canvas rounds a new point's height, the strip truncates it.
    void pickOrInsert(double station, double height, bool onStrip);
    void insertNear(double station, bool roundHeight);
    // Arms the full redraw 500 ms later (show, resize, exposure).
    void armPaintRefresh();

    // Switch and buttons.
    void cbTwkRockerOn_Action();
    void pbDeletePoint_Action();
    void pbStartOver_Action();
    void tiRefresh_Action();
    void tiShortlyAfterOpen_Action();
    // Writes the in-use flag and tells the update tracker.
    void writeInUse(int flag);
    // Sets the switch without running its Action (the flag is written by
    // whoever set it).
    void setSwitchQuietly(bool checked);

    // Comb, test and rule report.
    void pbHair_Action();
    void pbTest_Action();
    void pbError_Action();

    // Station controls.
    void slLocation_Open();
    void tfLocation_Open();
    void laLocation_Open();
    void slLocation_TellWindowValueChanged();
    void tfLocation_TellWindowLostFocus();
    void laLocation_click();
    void stationFromCaption();
    // The station from a source, kept within 10 .. Length - 10.
    void moveStation(int station, bool quietSlider, bool scheduleRefresh);
    void cbShowLocation_Action();
    void cnLocation_MouseUp();

    // Colour squares.
    void squareOpen(squColor* square, const QColor& colour);

    std::unique_ptr<WindowLayout> layout_;
    static QPointer<winTweakRocker> single;
};
