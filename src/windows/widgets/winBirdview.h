#pragma once

#include "core/widgets/WindowLayout.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"
#include "windows/widgets/StationPanel.h"

#include <QPointer>

#include <memory>
#include <vector>

class ArrowLimited;
class ArrowLimitedEven;
class CanvasHost;
class Ef_PosIntCmMm;
class EditField_PosIntDotHalf;
class EditField_PosIntegerMemory;
class NoChangeSlider;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class TfPosDotOneCmMm;
class TfPosDotOneEvenCmMm;
class cnIsotropic;
class squColor;

// The plan-view design window (window code 2): the hull seen from above. It
// edits the seam line and the waterline (shape factors, length, the ends of
// the waterline, the stations and values of the maximum widths) under the
// plan's order and width rules, shows the half angles and the centres of
// buoyancy and flotation, superimposes the profile on request and carries a
// station panel with the values and the cross section at the current
// station and a ruler.
//
// Every edit writes the design store, draws its line over the plan canvas,
// announces its change key and arms the section redraw; the plan canvas is
// wiped and redrawn whole by the refresh and clean-up timers. The controls sit
// on the content area below the menu bar, at the pixels of the window's
// layout.
class winBirdview : public ShellWindow, public StationPanel {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winBirdview* instance();

    // The plan parameters as they stood at opening.
    int orig_iPb = 0;
    int orig_iPmb = 0;
    int orig_iPs = 0;
    int orig_iPms = 0;
    int orig_iWb = 0;
    int orig_iWs = 0;
    int orig_iWmb = 0;
    int orig_iWms = 0;
    int orig_iLength = 0;
    int orig_iEnter = 0;
    int orig_iLeave = 0;
    int orig_iLocMaxSeamWth = 0;
    int orig_iLocMaxWL_Wth = 0;
    int orig_iMaxSeamWth = 0;
    int orig_iMaxWL_Wth = 0;
    int orig_iMinSeamHalf = 0;
    int orig_iMinKeelHalf = 0;
    // True once Dirty found a plan parameter changed since the opening.
    bool LocalChange = false;

    // The content area below the menu bar; every control is placed on it.
    QWidget* body = nullptr;

    QGroupBox* gbShapeSeam = nullptr;
    squColor* cnBirdSeam = nullptr;
    ArrowLimited* laPb = nullptr;
    ArrowLimited* laPmb = nullptr;
    ArrowLimited* laPms = nullptr;
    ArrowLimited* laPs = nullptr;
    EditField_PosIntegerMemory* tfPb = nullptr;
    EditField_PosIntegerMemory* tfPmb = nullptr;
    EditField_PosIntegerMemory* tfPms = nullptr;
    EditField_PosIntegerMemory* tfPs = nullptr;
    QLabel* sbBow = nullptr;
    QLabel* stMidBow = nullptr;
    QLabel* stMidStern = nullptr;
    QLabel* stStern = nullptr;
    QGroupBox* gbShapeWater = nullptr;
    squColor* cnBirdWater = nullptr;
    EditField_PosIntegerMemory* tfWb = nullptr;
    EditField_PosIntegerMemory* tfWmb = nullptr;
    EditField_PosIntegerMemory* tfWms = nullptr;
    EditField_PosIntegerMemory* tfWs = nullptr;
    ArrowLimited* laWb = nullptr;
    ArrowLimited* laWmb = nullptr;
    ArrowLimited* laWms = nullptr;
    ArrowLimited* laWs = nullptr;
    QLabel* stBowWL = nullptr;
    QLabel* stMidBowWL = nullptr;
    QLabel* stMidSternWL = nullptr;
    QLabel* stSternWL = nullptr;
    QPushButton* pbRefresh = nullptr;
    Ef_PosIntCmMm* tfLocMaxWL_Wth = nullptr;

    QLabel* stLocMaxWLWth = nullptr;
    QLabel* stMaxWLWth = nullptr;
    Ef_PosIntCmMm* tfLength = nullptr;
    QLabel* stLength = nullptr;
    QLabel* lzLengthImp = nullptr;
    QLabel* stEnter = nullptr;
    QLabel* st_Leave = nullptr;
    QLabel* stLocMaxSeamWth = nullptr;
    QLabel* stMaxSeamWth = nullptr;
    Ef_PosIntCmMm* tfLocMaxSeamWth = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* stLeaveImp = nullptr;
    QLabel* lzLocMaxWL_WthImp = nullptr;
    QLabel* stMaxSeamWthImp = nullptr;
    QLabel* lzLocMaxSeamWthImp = nullptr;
    QLabel* lzMaxWL_WthImp = nullptr;
    EditField_PosIntDotHalf* tfMinSeamWth = nullptr;
    EditField_PosIntDotHalf* tfMinKeelWth = nullptr;
    QLabel* stMinSeamWth = nullptr;
    QLabel* stMinKeelWth = nullptr;
    squColor* cnMinSeam = nullptr;
    squColor* cnMinKeel = nullptr;
    squColor* cnLocMaxSeamWth = nullptr;
    squColor* cnLocMaxWatWth = nullptr;
    QLabel* stHalfAngEntry = nullptr;
    QLabel* stHalfAngEntry_ = nullptr;
    QLabel* stHalfAngExit = nullptr;
    QLabel* stHalfAngExit_ = nullptr;
    squColor* cnHalfAngBow = nullptr;
    squColor* cnHalfAngStern = nullptr;

    // The plan canvas: its drawing surface and the widget that shows it.
    cnIsotropic* cnMainBirdIso = nullptr;
    CanvasHost* cnMainBirdIsoHost = nullptr;
    QTimer* tiRefresh = nullptr;
    QLabel* stCB = nullptr;
    squColor* cnCB = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    QTimer* tiTitleMessage = nullptr;
    TfPosDotOneCmMm* tfMaxWL_Wth = nullptr;
    TfPosDotOneEvenCmMm* tfMaxSeamWth = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    ArrowLimitedEven* laMaxSeamWth = nullptr;
    QGroupBox* gbSuperimpose = nullptr;
    QPushButton* pbSideview = nullptr;
    squColor* cnFaintRocker = nullptr;
    squColor* cnFaintSideSeam = nullptr;
    squColor* cnFaintDeck = nullptr;
    Ef_PosIntCmMm* tfEnter = nullptr;
    Ef_PosIntCmMm* tfLeave = nullptr;
    QLabel* stCF = nullptr;
    squColor* cnCF = nullptr;
    QLabel* stCF_ = nullptr;
    QLabel* stCF_Imp = nullptr;
    ArrowLimited* laMaxWL_Wth = nullptr;
    NoChangeSlider* slLocation = nullptr;

    QLabel* stDraft = nullptr;
    QLabel* stDraft_ = nullptr;
    QLabel* stDraftImp = nullptr;
    // The section canvas: its drawing surface and the widget that shows it.
    cnIsotropic* cnBirdXS = nullptr;
    CanvasHost* cnBirdXSHost = nullptr;
    QTimer* tiCleanUp = nullptr;
    QTimer* tiTurnOnLocation = nullptr;
    QTimer* tiDrawXS = nullptr;
    QFrame* seMenu = nullptr;
    squColor* cnRuler = nullptr;
    ArrowLimited* udaRuler = nullptr;
    QLabel* stRulerImp = nullptr;
    QCheckBox* cbRuler = nullptr;
    Ef_PosIntCmMm* tfRuler = nullptr;

    // The window's menu-enabling event.
    void EnableMenuItems() override;
    void showDesignAgain() override;
    bool typedValueChangesDesign(const EntryLineEdit& field) const override;

    // Drawing on the plan canvas.
    void DrawElement(squColor* square);
    void ClearIsoGraphic();
    void RedimensionMainBird();
    // Shows the text as the title for that many seconds.
    void TitleMessage(const QString& text, int seconds);
    // Imperial twins.
    void Imperial(QWidget* field);
    void ImperialParticular(const QString& which);
    void ImperialLocation();
    void imperialRuler();
    // Brings the stale ones of the centres and half angles up to date and
    // shows them.
    void RefreshAfterChange();
    // Station panel.
    void EraseCurrentLocationLine();
    void LocationSync();
    void UpdateOnlyShowingXS_Values();
    void DrawCurrentLocationLine();
    void CalcAndShowNewLocationValues();
    // Section canvas.
    void DrawLocationCrossSection();
    void RedimensionBirdXS();
    void ClearAndDrawXS();
    // Redraws both canvases from scratch.
    void RefreshButtonClick();
    // The change check of the plan parameters.
    void Dirty();
    // Ruler line.
    void eraseCurrentRulerLine();
    void drawCurrentRulerLine();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    winBirdview();


    // One shape factor: its field, its arrows, its store index and change key;
    // waterline factors also refresh the read-outs.
    struct Factor {
        EditField_PosIntegerMemory* field;
        ArrowLimited* arrows;
        int index;
        const char* key;
        bool waterline;
    };

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void bindControls();
    void openControls();
    // The design's values in the controls; the picked colours stay.
    void showDesignValues();

    void armDrawXS();
    void drawSeam();
    void drawWater();

    // Shape factors.
    void factorOpen(const Factor& f);
    void factorClick(const DesignWrite& write, const Factor& f);
    void factorLostFocus(const DesignWrite& write, const Factor& f);
    // Length, entry and leave.
    void tfLength_Open();
    void tfLength_TellWindowLostFocus(const DesignWrite& write);
    void tfEnter_Open();
    void tfEnter_TellWindowLostFocus(const DesignWrite& write);
    void tfLeave_Open();
    void tfLeave_TellWindowLostFocus(const DesignWrite& write);
    // Gives the field its range and value, shown with its imperial twin.
    void openStationField(Ef_PosIntCmMm* field, int minAllow, int maxAllow, int value);
    // A new entry or leave station: stored, made consistent, shown, the ranges
    // that depend on it set anew, the waterline drawn and the change announced.
    void applyWaterlineEnd(const DesignWrite& write, Ef_PosIntCmMm* field, int index, int station, const char* key);
    // The ranges of the two location fields from the stored ends.
    void locationRangesFromStore();
    void tfLocMaxSeamWth_Open();
    void tfLocMaxWL_Wth_Open();
    void locMaxLostFocus(const DesignWrite& write, Ef_PosIntCmMm* field, int index, const char* key, bool seam);
    // Maximum widths.
    void tfMaxSeamWth_Open();
    void tfMaxSeamWth_TellWindowLostFocus(const DesignWrite& write);
    void laMaxSeamWth_Open();
    void laMaxSeamWth_click(const DesignWrite& write);
    void tfMaxWL_Wth_Open();
    void tfMaxWL_Wth_TellWindowLostFocus(const DesignWrite& write);
    void laMaxWL_Wth_Open();
    void laMaxWL_Wth_click(const DesignWrite& write);
    // The seam width becomes the value, even, with the waterline lowered under
    // it when the width rule asks.
    void applySeamWidth(const DesignWrite& write, int width);
    // The waterline width becomes the value, with the seam raised over it
    // when the width rule asks.
    void applyWaterlineWidth(const DesignWrite& write, int width);
    // The width rule moved the other width (store index 11 or 17): a beep, a
    // five-second notice, and the width into the store, its controls and its
    // line.
    void widthMovedByRule(const DesignWrite& write, int index, int width);
    // The waterline width's field, arrows and twin from the store.
    void waterlineWidthFromStore();
    // Minimum widths.
    void minWidthOpen(EditField_PosIntDotHalf* field, int index);
    void minWidthLostFocus(const DesignWrite& write, bool seamEdited);
    // Colour squares.
    void squareOpen(squColor* square, const QColor& colour);
    void squareMouseUp(squColor* square);
    // Plan canvas.
    void cnMainBirdIso_TellWindowOpen();
    void cnMainBirdIso_MouseDown(int x);
    void tiRefresh_Action();
    void tiTitleMessage_Action();
    // Read-outs.
    void showCentre(QLabel* readOut, int mm, const QString& which);
    void showHalfAngles();
    // Station panel.
    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    void tfLocation_Open();
    void tfLocation_TellWindowLostFocus();
    void laLocation_Open();
    void laLocation_click();
    void cbShowLocation_Action();
    void cnLocation_MouseUp();
    void tiCleanUp_Action();
    void tiDrawXS_Action();
    // Ruler.
    // The ruler's distance from the station, mm: at the opening, and the
    // least; the greatest is four fifths of the length.
    static constexpr int OpeningRulerDistance = 100;
    static constexpr int LeastRulerDistance = 30;
    int rulerReach() const;
    // The ruler's field and arrows at the distance, within their limits.
    void rulerOpen(int distance);
    void udaRuler_Open(int distance);
    void udaRuler_click();
    void tfRuler_Open(int distance);
    void tfRuler_TellWindowLostFocus();
    void cbRuler_Action();
    // A vertical line across the plan canvas in the colour.
    void verticalLine(double station, const QColor& colour);
    // Every field of the plan dimensions and the station controls anew from
    // the store, after a length commit moved what the consistency rule moved.
    void reloadAfterLength();

    std::vector<Factor> factors() const;

    std::unique_ptr<WindowLayout> layout_;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winBirdview")};

    static QPointer<winBirdview> single;
};
