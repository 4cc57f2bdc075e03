#pragma once

#include "core/DesignWrite.h"

#include "core/widgets/WindowLayout.h"
#include "design/WriteReadCore.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"
#include "windows/widgets/StationPanel.h"

#include <QPoint>
#include <QPointer>

#include <vector>
#include <memory>

class ArrowLimited;
class CanvasHost;
class NoChangeSlider;
class QFrame;
class cnGraph;
class EditField_PosIntegerMemory;
class Ef_PosIntCmMm;
class QCheckBox;
class TfPosDotOneCmMm;
class QGroupBox;
class QLabel;
class UpDownArrows;
class QKeyEvent;
class QPushButton;
class QTimer;
class WriteReadCore;
class cnIsotropic;
class squColor;

// The profile window (window code 3): rocker, seam and deck lines seen from
// the side. It records the profile values it opens with, draws the profile
// into its main canvas, repairs the deck line on its refresh, and hands the
// edited deck over to the design when it closes or before another design
// replaces the open one.
class winSideview : public ShellWindow, public StationPanel {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winSideview* instance();

    // The profile values as they stood at opening.
    int Orig_iEnter = 0;
    int Orig_iLeave = 0;
    int Orig_iLength = 0;
    int Orig_iSb = 0;
    int Orig_iSmb = 0;
    int Orig_iSms = 0;
    int Orig_iSs = 0;
    int Orig_iRb = 0;
    int Orig_iRmb = 0;
    int Orig_iRms = 0;
    int Orig_iRs = 0;
    int Orig_iDft = 0;
    int Orig_iSeamHtLow = 0;
    int Orig_iLocLowRk = 0;
    int Orig_iLocSeamHtLow = 0;
    int Orig_iSeamHtBow = 0;
    int Orig_iSeamHtStern = 0;
    // The profile or its deck changed while the window is open.
    bool LocalChange = false;
    // The station at the centre of the magnified main canvas; -1 for the
    // whole hull.
    int magnifyLocation = -1;

    // The content area below the menu bar.
    QWidget* body = nullptr;
    // The main canvas: its drawing surface and the widget that shows it.
    cnIsotropic* cnMainSideIso = nullptr;
    CanvasHost* cnMainSideIsoHost = nullptr;
    // The where-selected strip: the hull length with a mark per deck point.
    cnIsotropic* cnWhereSelectedBez = nullptr;
    CanvasHost* cnWhereSelectedBezHost = nullptr;
    QPushButton* pbRefresh = nullptr;
    QCheckBox* cbWater = nullptr;

    // The deck group: the chosen deck point's read-outs and arrows, hidden
    // until a point is chosen.
    QGroupBox* gbDeck = nullptr;
    QLabel* stChosenPoint = nullptr;
    QPushButton* pbDeletePoint = nullptr;
    QLabel* stHtChosenBez = nullptr;
    QLabel* stLocChosenBez = nullptr;
    QLabel* stLocation = nullptr;
    QLabel* stHeight = nullptr;
    QLabel* stHtChosenBezImp = nullptr;
    QLabel* stLocChosenBezImp = nullptr;
    UpDownArrows* udaDeckLocation = nullptr;
    UpDownArrows* udaDeckHeight = nullptr;
    UpDownArrows* udaChosenPoint = nullptr;

    // The seam's shape factors, bow to stern.
    QGroupBox* gbShapeSeam = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stMidBow = nullptr;
    QLabel* stMidStern = nullptr;
    QLabel* stStern = nullptr;
    EditField_PosIntegerMemory* tfSb = nullptr;
    EditField_PosIntegerMemory* tfSmb = nullptr;
    EditField_PosIntegerMemory* tfSms = nullptr;
    EditField_PosIntegerMemory* tfSs = nullptr;
    ArrowLimited* laSb = nullptr;
    ArrowLimited* laSmb = nullptr;
    ArrowLimited* laSms = nullptr;
    ArrowLimited* laSs = nullptr;

    // The rocker's shape factors, bow to stern.
    QGroupBox* gbShapeRocker = nullptr;
    QLabel* stBowR = nullptr;
    QLabel* stMidBowR = nullptr;
    QLabel* stMidSternR = nullptr;
    QLabel* stSternR = nullptr;
    EditField_PosIntegerMemory* tfRb = nullptr;
    EditField_PosIntegerMemory* tfRmb = nullptr;
    EditField_PosIntegerMemory* tfRms = nullptr;
    EditField_PosIntegerMemory* tfRs = nullptr;
    ArrowLimited* laRb = nullptr;
    ArrowLimited* laRmb = nullptr;
    ArrowLimited* laRms = nullptr;
    ArrowLimited* laRs = nullptr;

    // Never shown: the profile is always drawn to scale.
    QCheckBox* cbExaggerate = nullptr;

    // The main lengths and stations, in centimetres.
    Ef_PosIntCmMm* tfLength = nullptr;
    Ef_PosIntCmMm* tfEnter = nullptr;
    Ef_PosIntCmMm* tfLeave = nullptr;
    Ef_PosIntCmMm* tfLocLowRk = nullptr;
    Ef_PosIntCmMm* tfLocSeamLow = nullptr;
    QLabel* stLength = nullptr;
    QLabel* lzLengthImp = nullptr;
    QLabel* stEnter = nullptr;
    QLabel* st_Leave = nullptr;
    QLabel* stLocLowRk = nullptr;
    QLabel* stDraft = nullptr;
    QLabel* stLocLowSeam = nullptr;
    QLabel* stSeamHtLow = nullptr;
    QLabel* stSeamHtBow = nullptr;
    QLabel* stSternSeamHt = nullptr;

    // The rocker's deepest draft in millimetres, its arrows and its
    // imperial twin.
    TfPosDotOneCmMm* tfDraft = nullptr;
    ArrowLimited* laDraft = nullptr;
    QLabel* stDraftImp = nullptr;
    // The seam heights at the ends and at its lowest, in millimetres, with
    // their imperial twins.
    TfPosDotOneCmMm* tfSeamHtBow = nullptr;
    TfPosDotOneCmMm* tfSeamHtStern = nullptr;
    TfPosDotOneCmMm* tfSeamHtLow = nullptr;
    QLabel* stSeamHtBowImp = nullptr;
    QLabel* stSeamHtSternImp = nullptr;
    QLabel* stSeamHtLowImp = nullptr;
    // The colour squares of the drawn elements.
    squColor* cnSideDeck = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnWater = nullptr;

    // The stations of the deepest draft and of the lowest seam: their marks'
    // colour squares and imperial twins; the enter and leave twins.
    squColor* cnLocMaxDft = nullptr;
    squColor* cnLocLowSeam = nullptr;
    QLabel* stLocDraftImp = nullptr;
    QLabel* stLocLowSeamImp = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* stLeaveImp = nullptr;
    // The plan view drawn faintly over the profile.
    QGroupBox* gbSuperimpose = nullptr;
    QPushButton* pbDrawBird = nullptr;
    squColor* cnFaintBirdSeam = nullptr;
    squColor* cnFaintBirdWaterline = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    // The centres of buoyancy and of lateral area, with their marks' squares.
    QLabel* stCB = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    QLabel* stCLA = nullptr;
    QLabel* stCLA_ = nullptr;
    QLabel* stCLA_Imp = nullptr;
    squColor* cnCB = nullptr;
    squColor* cnCLA = nullptr;

    // The station panel: the station in three controls, its line's colour,
    // the values there and the section there.
    NoChangeSlider* slLocation = nullptr;
    QLabel* stDraftLocal = nullptr;
    QLabel* stDraftLocal_ = nullptr;
    QLabel* stDraftLocalImp = nullptr;
    cnIsotropic* cnSideXS = nullptr;
    CanvasHost* cnSideXSHost = nullptr;
    // Never seen, never drawn into.
    QFrame* seMenu = nullptr;
    cnGraph* cnSlope = nullptr;
    CanvasHost* cnSlopeHost = nullptr;

    // The ruler: a second line at a distance from the station line.
    squColor* cnRuler = nullptr;
    ArrowLimited* udaRuler = nullptr;
    QLabel* stRulerImp = nullptr;
    QCheckBox* cbRuler = nullptr;
    Ef_PosIntCmMm* tfRuler = nullptr;

    // The deck point nearest the last press on the main canvas.
    int closestPointToLastClick = -1;

    QTimer* tiTitleMessage = nullptr;
    QTimer* tiCleanUp = nullptr;
    QTimer* tiTurnOnLocation = nullptr;
    QTimer* tiDrawXS = nullptr;
    QTimer* tiRefresh = nullptr;
    QTimer* tiDrawDeck = nullptr;
    QTimer* tiShortlyAfterOpen = nullptr;

    // Given a colour square, draws that square's element in its colour; given
    // the main canvas, redraws every element that is switched on.
    void DrawElement(QObject* element);
    // The whole main canvas anew: white, the water, then every element
    // switched on.
    void ClearMainGraphicIso();
    // The water below the waterline in its square's colour.
    void DrawWater();
    // The window's full refresh: the highest deck point brought up to date,
    // the deck line repaired and, where the repair moved it, handed to the
    // store as a command (part of the one running, if any), the canvas
    // fitted to the hull and redrawn.
    void RefreshButtonClick();
    // The deck line repaired by the profile's deck rules, and the store
    // given what the window then shows. Every kept edit leaves the deck
    // repaired: then nothing moves and nothing is written.
    void repairDeckLine(const DesignWrite& write);
    // The profile, its station panel and the strip drawn again as the deck
    // line stands, without repairing it.
    void redrawProfile();
    // The main canvas's world ranges: the whole hull or the magnified
    // stretch, from below the deepest draft to above the highest deck.
    void MainCanvasResize();
    // Sets LocalChange, and the design's dirty mark, when a recorded profile
    // value differs from the store.
    void Dirty();
    // When LocalChange is set, hands the edited deck over to the design.
    // False when the hand-over failed (reported).
    bool deckProfileTransferToNowCoreDeck(const DesignWrite& write);
    // Repaints the strip: grey, a dark mark at every deck point and, for a
    // chosen deck point, the stations it may take and a red mark on it.
    void DrawWhereSelectedBez();
    // The title shows the text for the seconds, then the design's title
    // again.
    void TitleMessage(const QString& text, int seconds);
    // Speaks the window's title (a developer's aid).
    void NameSay();
    // Shows or hides the chosen deck point's controls and fills them.
    void ChosenChangeRedrawControls();
    // Hands the deck line's points to the store.
    void deckToStore(const DesignWrite& write);
    // The station panel brought to Kayak::iLocation: field, arrows, slider,
    // read-outs, lines.
    void LocationSync();
    void CalcAndShowNewLocationValues();
    void UpdateOnlyShowingXS_Values();
    // After the design changed under the station: its section solved where
    // stale and drawn anew, and every value there shown again.
    void RenewStationPanel();
    void DrawLocationCrossSection();
    void ClearAndDrawXS();
    void RedimensionSideXS();
    void DrawCurrentLocationLine();
    void EraseCurrentLocationLine();
    void drawCurrentRulerLine();
    void eraseCurrentRulerLine();
    // The imperial twins of the station and of the values there.
    void ImperialLocation();
    // The centres, where the edits made them stale.
    void RefreshAfterChange();

protected:
    void Event_Open() override;
    void showDesignAgain() override;
    bool typedValueChangesDesign(const EntryLineEdit& field) const override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    winSideview();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    // Locks every control to the edges it keeps its distances to and sets
    // the keyboard's order through the entry fields.
    void anchorControls();
    // Loads the dimension fields, their ranges and the length's imperial
    // read-out from the store.
    void tfLength_Open();
    void tfEnter_Open();
    void tfLeave_Open();
    void tfLocLowRk_Open();
    void tfLocSeamLow_Open();
    void openDimensionFields();
    void showDimensionTwins();
    void bindDimensionFields();
    void tfLength_TellWindowLostFocus(const DesignWrite& write);
    void tfEnter_TellWindowLostFocus(const DesignWrite& write);
    void tfLeave_TellWindowLostFocus(const DesignWrite& write);
    // A station field's commit: the store entry, the line it shapes, the
    // announcement and the deferred section.
    void stationLostFocus(const DesignWrite& write, Ef_PosIntCmMm* field, int index, const char* key, bool rocker);
    void drawRocker();
    void drawSeam();
    void tfDraft_Open();
    void tfDraft_TellWindowLostFocus(const DesignWrite& write);
    void laDraft_click(const DesignWrite& write);
    // Stores a changed draft and draws the rocker it gives.
    void commitDraft(const DesignWrite& write);
    void openSeamHeights();
    void bindSeamHeights();
    // An end seam height's commit: the end deck point follows the seam and
    // its neighbour moves by as much, the lowest seam stays below the ends
    // and the deck above the seam.
    void endSeamLostFocus(const DesignWrite& write, TfPosDotOneCmMm* field, QLabel* twin, WriteReadCore::Index index, bool bow);
    void tfSeamHtLow_TellWindowLostFocus(const DesignWrite& write);

    // A shape factor: its field, its arrows, its store index and key, and
    // whether it shapes the rocker rather than the seam.
    struct Factor {
        EditField_PosIntegerMemory* field;
        ArrowLimited* arrows;
        int index;
        const char* key;
        int fieldMax;
        bool rocker;
    };
    std::vector<Factor> factors() const;
    void openFactors();
    void bindFactors();
    void factorLostFocus(const DesignWrite& write, const Factor& f);
    void factorClick(const DesignWrite& write, const Factor& f);
    // Stores the factor's value, shows it in its field and redraws what it
    // shapes.
    void storeFactor(const DesignWrite& write, const Factor& f, int value);
    void drawFactorLine(const Factor& f);
    void bindControls();
    void tiShortlyAfterOpen_Action();
    // A press on the main canvas: the window counts the profile as touched;
    // with Alt or Ctrl it magnifies around the pressed station, or shows the
    // whole hull again.
    void cnMainSideIso_MouseDown(const DesignWrite& write, QPoint pixel, bool optionDown);
    void cnMainSideIso_MouseDrag(QPoint pixel);
    void cnMainSideIso_MouseUp(const DesignWrite& write);
    // A Shift-press: a deck point inserted at the pressed station.
    void insertDeckPointAt(const DesignWrite& write, double station);
    // A plain press: picks the deck point under the pointer.
    bool pickDeckPoint(QPoint pixel);
    void moveStationToPress(QPoint pixel);
    void showChosenPointReadOuts();
    void drawDeckWithMarkers(const QColor& colour);
    // Refresh, markers, chosen-point controls, clean-up in 10 s.
    void showNewChoice();
    void armCleanUp(int period);
    void armCleanUpAfterChoice();
    // After a refused command, the deck point chosen before it is chosen
    // again on the deck line built anew.
    void keepChosenPointAfterRefusal(const DesignDoor::Outcome& outcome);
    int chosenBeforeCommand = -1;
    void bindDeckPoints();
    void udaChosenPoint_Step(bool up);
    void udaDeckLocation_Step(const DesignWrite& write, bool up);
    void udaDeckHeight_Step(const DesignWrite& write, bool up);
    void pbDeletePoint_Action(const DesignWrite& write);
    void cnWhereSelectedBez_MouseUp(const DesignWrite& write, QPoint pixel);
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void bindView();
    void openView();
    void lockRocker();
    void slLocation_Open();
    void tfLocation_Open();
    void laLocation_Open();
    void slLocation_TellWindowValueChanged();
    void tfLocation_TellWindowLostFocus();
    void laLocation_click();
    void cbShowLocation_Action();
    void cnLocation_MouseUp();
    void tiCleanUp_Action(const DesignWrite& write);
    void tiDrawXS_Action();
    void tiDrawDeck_Action();
    void udaRuler_Open();
    void tfRuler_Open();
    void udaRuler_click();
    void cbRuler_Action();
    void tfRuler_TellWindowLostFocus();
    void imperialRuler();
    void showCentre(QLabel* readOut, QLabel* twin, int mm);
    // A station kept 10 mm inside the hull, so that it names a section.
    int insideHull(int station) const;

    std::unique_ptr<WindowLayout> layout_;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winSideview")};
    // The last press on the main canvas picked a deck point: its drag and
    // release follow.
    bool deckPointPressed = false;

    // The design core the opening record was taken from, and how many
    // designs chosen in the open dialog it had kept then.
    const WriteReadCore* recordedCore = nullptr;
    int recordedOpenings = 0;

    static QPointer<winSideview> single;
};
