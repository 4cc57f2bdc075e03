#pragma once

#include "core/widgets/WindowLayout.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"
#include "windows/widgets/StationPanel.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class ArrowLimited;
class CanvasHost;
class CrossXPainter;
class EditField_PosInteger;
class Ef_PosIntCmMm;
class NoChangePopUp;
class NoChangeSlider;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class cnIsotropic;
class squColor;

// The cross-section design window (window code 4): the section at the current
// station large on the section canvas, a miniature of the hull below it in
// which a click picks the station, the station's read-outs in centimetres with
// imperial twins, the side and deck families with the sliders that tune them,
// colour squares and display switches, and a range of stations drawn together
// in one of six presentations.
//
// A shape edit writes the design store, announces itself to the update
// tracker and draws the changed outline at the station over the picture. The
// section canvas is drawn afresh by the refresh, which showing and resizing
// the window defer by half a second. The controls sit on the content area
// below the menu bar, at the pixels of the window's layout.
class winCrossX : public ShellWindow, public StationPanel {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCrossX* instance();
    ~winCrossX() override;

    // The first activation's work (solving the stale sections) is done.
    bool haveActivated = false;
    // A section shape was edited in this window.
    bool LocalChange = false;

    // The content area below the menu bar; every control is placed on it.
    QWidget* body = nullptr;

    // Side shape, section canvas and colour squares.
    QGroupBox* gbSideOptions = nullptr;
    QSlider* sbSideCp = nullptr;
    QLabel* stSideShallow = nullptr;
    QLabel* stSideFull = nullptr;
    QLabel* stSideCp = nullptr;
    QSlider* sbFairRadius = nullptr;
    QLabel* stFairAngular = nullptr;
    QLabel* stFairSmooth = nullptr;
    QLabel* stFairRadius = nullptr;
    NoChangePopUp* puSide = nullptr;
    // The section canvas: its drawing surface and the widget that shows it.
    cnIsotropic* cnMainXS = nullptr;
    CanvasHost* cnMainXSHost = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;
    QCheckBox* cbSameColor = nullptr;
    squColor* cnHullXS = nullptr;
    QGroupBox* gbHull = nullptr;
    QLabel* stBowHull = nullptr;
    QLabel* stSternHull = nullptr;
    squColor* cnSternHullXS = nullptr;
    squColor* cnBowHullXS = nullptr;
    QGroupBox* gbDeck = nullptr;
    QLabel* stBowDeck = nullptr;
    QLabel* stSternDeck = nullptr;
    squColor* cnBowDeckXS = nullptr;
    squColor* cnSternDeckXS = nullptr;
    QPushButton* pbRefresh = nullptr;
    squColor* cnHex = nullptr;
    QPushButton* PushButton6 = nullptr;
    QComboBox* puDeckHull = nullptr;
    QComboBox* puBiUniLat = nullptr;

    // Station panel, miniature and read-out captions.
    QGroupBox* gbSide = nullptr;
    squColor* cnBowSideXS = nullptr;
    squColor* cnSternSideXS = nullptr;
    QLabel* stBowSide = nullptr;
    QLabel* stSternSide = nullptr;
    NoChangeSlider* slLocation = nullptr;
    QPushButton* pbHexagon = nullptr;
    QLabel* stSpeed = nullptr;
    // The miniature: its drawing surface and the widget that shows it.
    cnIsotropic* cnLocateXS = nullptr;
    CanvasHost* cnLocateXSHost = nullptr;
    QRadioButton* ArbBirdLoc = nullptr;
    QRadioButton* ArbSideLoc = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    QLabel* stDraft = nullptr;
    QLabel* stDraft_ = nullptr;

    // Read-out values, area legend and deck shape.
    QLabel* stDraftImp = nullptr;
    squColor* cnAreaTooBig = nullptr;
    QLabel* stAreaTooBig = nullptr;
    QTimer* tiLocatorGraphic = nullptr;
    QGroupBox* gbDeckOptions = nullptr;
    NoChangePopUp* puDeck = nullptr;
    QSlider* sbPeak = nullptr;
    QLabel* stPeak = nullptr;
    QLabel* stArch = nullptr;
    QLabel* stFlat = nullptr;
    QSlider* sbDeckCp = nullptr;
    QLabel* stDeckCp = nullptr;
    QLabel* stDeckShallow = nullptr;
    QLabel* stDeckFull = nullptr;
    NoChangeSlider* slArchFairCircle = nullptr;
    QLabel* stArchFairCircle = nullptr;
    QLabel* stArchSharp = nullptr;
    QLabel* stArchRound = nullptr;
    QLabel* stBow = nullptr;

    // Multiple sections, presentation and refresh timer.
    QLabel* stStern = nullptr;
    QCheckBox* cbSeam = nullptr;
    QCheckBox* cbHex = nullptr;
    squColor* cnSeam = nullptr;
    QGroupBox* gbMultiple = nullptr;
    EditField_PosInteger* efStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laStart = nullptr;
    QCheckBox* cbDeck = nullptr;
    QCheckBox* cbSide = nullptr;
    QCheckBox* cbHull = nullptr;
    QPushButton* pbDrawRange = nullptr;
    QPushButton* pbBowOnly = nullptr;
    QPushButton* pbSternOnly = nullptr;
    ArrowLimited* laStop = nullptr;
    ArrowLimited* laInterval = nullptr;
    QLabel* stStart = nullptr;
    QLabel* stEnd = nullptr;
    QLabel* stInterval = nullptr;
    QPushButton* pbEntire = nullptr;
    QPushButton* pbClearDraw = nullptr;
    NoChangePopUp* puTransparent = nullptr;
    QFrame* seMenu = nullptr;
    QTimer* tiRefresh = nullptr;

    // The window's menu-enabling event.
    void EnableMenuItems() override;
    void showDesignAgain() override;

    // Section canvas: ranges, clearing, water, the full refresh.
    void RedimensionCanvas();
    void ClearMainGraphic();
    void DrawWater();
    void DrawLittleRedCornerSquares();
    void RefreshClick();
    // The station's section, its parts and local details.
    void RefreshLocationDraw();
    void DrawLocationX(cnIsotropic* canvas, int station);
    void WhatColor(int station, int part);
    void DrawDeckAtLocation();
    void DrawSideAtLocation();
    void DrawLocalHex();
    void DrawSeam();
    void HexSeam();
    // The station controls and read-outs follow Kayak.iLocation.
    void LocationSync();
    void New_slLocationValue(int station);
    void ImperialLocation();
    // Shape sliders of the chosen side and deck families only.
    void ShowHideSliders();
    // The bow and stern colour groups.
    void MultiColorVisible(bool show);
    // Range drawing by presentation.
    void DrawSpecifiedSection();
    void DrawOpaqueSection();
    void DrawFogSection();
    void DrawContourSection();
    // The miniature.
    void RefreshDimensionLocation();
    void DrawGraphicThatShowsLocation();
    void DrawElement(squColor* square);

    // Handlers reached by tests as the user reaches them.
    void pbHexagon_Action();
    void PushButton6_Action();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    winCrossX();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void lockToEdges();
    void bindControls();
    void bindShapeControls();
    void bindStationControls();
    void bindColourControls();
    void bindRangeControls();
    // The once-only set-up of the controls, then the design's values and the
    // window's own settings as the application remembers them.
    void openControls();
    // The design's values in the controls; the rows, the arming, the picked
    // colours and the window's own settings stay.
    void showDesignValues();
    // Where the range of sections takes its values: the settings the
    // application remembers (at the opening), or those the window shows
    // (the design shown again).
    enum class RangeFrom { Remembered, Shown };
    // The range's fields and steppers, their limits from the hull's length.
    void showRange(RangeFrom from);

    void Event_Activate();

    // The section index of the current station, within the section group.
    int stationIndex() const;
    // A painter on the canvas (the section canvas unless given) with the
    // design, the display modes and the squares' colours of this moment.
    CrossXPainter painter() const;
    CrossXPainter painterOn(cnIsotropic& canvas) const;

    // Shape controls.
    void sideSliderChanged(const DesignWrite& write, QSlider* slider, QLabel* readOut, int index, int scale);
    void deckSliderChanged(const DesignWrite& write, QSlider* slider, QLabel* readOut, int index);
    void puSide_TellWindowChange(const DesignWrite& write);
    void puDeck_TellWindowChange(const DesignWrite& write);
    void slArchFairCircle_TellWindowValueChanged(const DesignWrite& write);
    // A shape entry changed: the design and the window are marked, and the
    // update tracker hears of it.
    void shapeEdited();

    // Station controls. What a station control does with the section when
    // "Show Location Cross-Section" is unticked.
    enum class WhenHidden { TickBox, KeepPicture, ClearCanvas };
    void changeStation(int station, const QColor& erase, WhenHidden whenHidden);
    void tfLocation_TellWindowLostFocus();
    void laLocation_click();
    void slLocation_TellWindowValueChanged();
    bool cnLocateXS_MouseDown(QPoint pixel);
    void ArbBirdLoc_Action();
    void ArbSideLoc_Action();
    // The profile ranges of the miniature.
    void profileRangesOfLocator();
    void cbShowLocation_Action();
    void cnLocation_MouseUp();

    // Colour squares and switches.
    void squareOpen(squColor* square, const QColor& colour);
    void squareMouseUp(squColor* square);
    void cbSeam_Action();
    void cbHex_Action();
    void displayModeChanged(QComboBox* popUp, int& mode);
    void puTransparent_TellWindowChange();

    // Range fields and commands.
    void rangeOpen(EditField_PosInteger* field, ArrowLimited* stepper, const char* control, RangeFrom from);
    void efStart_TellWindowLostFocus();
    void efStop_TellWindowLostFocus();
    void laStart_click();
    void laStop_click();
    void outlineBoxAction();
    // Sets the range's start and end in the fields and their steppers.
    void setRange(int start, int end);
    void drawRangeByPresentation();

    std::unique_ptr<WindowLayout> layout_;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winCrossX")};

    static QPointer<winCrossX> single;
};
