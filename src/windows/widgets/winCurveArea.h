#pragma once

#include "controls/widgets/CanvasHost.h"
#include "core/widgets/WindowLayout.h"
#include "design/StationLimits.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"
#include "windows/widgets/StationPanel.h"

#include <QColor>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

class ArrowLimited;
class CanvasSurface;
class CrossSection;
class EditField_PosIntegerMemory;
class Ef_PosIntCmMm;
class Ef_PosIntKgMmCubed;
class Ef_PosIntSquCmMm;
class Kayak;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TfPosDotOneCmMm;
class cnIsotropic;
class squColor;

// The curve-of-areas window (window code 1): the open design's curve of
// sectional areas across the window, the hull length, the waterline's ends,
// the station and size of the largest section (or the displacement in its
// place) and the curve's four shape factors; the coefficients that follow
// from them; a station panel with the section there; and overlays on the
// graph, each drawn in the colour of its square.
//
// Both canvases draw into backing images; painting only shows them. The full
// redraw of the graph runs on opening, on a resize and on the commands that
// ask for it, so an overlay stays until the next one. An edit of the curve
// re-solves the section on show at once and every section 4 s after the last
// edit. Code writes the slider with its signals blocked; every station
// control draws the new line and section itself.
class winCurveArea : public ShellWindow, public StationPanel {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCurveArea* instance();
    // The room the screen leaves to windows, which a closing window's
    // remembered size keeps within. Tests replace it.
    static std::function<QSize()>& availableScreenSize();

    // Working copies of the displacement (cm³) and the largest section area
    // (mm²) while the window is open.
    double windowDisplacementCM = 0.0;
    double windowMaxAreaMM = 0.0;
    // Design store values 1 to 9 as they were when the window opened.
    int orig_iAb = 0;
    int orig_iAmb = 0;
    int orig_iAms = 0;
    int orig_iAs = 0;
    int orig_iEnter = 0;
    int orig_iLeave = 0;
    int orig_iLocMaxArea = 0;
    int orig_iMaxArea = 0;
    int orig_iLength = 0;
    // Set once the change test has found a difference from the opening values.
    bool LocalChange = false;

    // The controls, by the names the layout gives them.
    CanvasHost* cnMainCurveArea = nullptr;
    QPushButton* pbRefresh = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    QLabel* stEnter = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* stLeaveImp = nullptr;
    QLabel* stLocMaxArea = nullptr;
    QLabel* stLeave = nullptr;
    QLabel* stLength = nullptr;
    QLabel* stMaxArea = nullptr;
    QLabel* stMaxAreaImp = nullptr;
    QLabel* stLocMaxAreaImp = nullptr;
    QLabel* lzLengthImp = nullptr;
    QLabel* stDisplacement = nullptr;
    QLabel* stLbsDisplacement = nullptr;
    QLabel* stWatLen = nullptr;
    QLabel* stSecCoef = nullptr;
    QGroupBox* gbPrisCo = nullptr;
    QLabel* stPrisCoBow = nullptr;
    QLabel* stPrisCoStern = nullptr;
    QLabel* stPrisCo = nullptr;
    QLabel* stPrisCoBow_ = nullptr;
    QLabel* stPrisCoStern_ = nullptr;
    QLabel* stCB = nullptr;
    QLabel* stDispLenRatio = nullptr;
    QLabel* stWatLen_ = nullptr;
    QLabel* stWatLenImp = nullptr;
    QLabel* stCx = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_PercentWatLen_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    QLabel* stDispLenRatio_ = nullptr;
    QLabel* stShowMaxArea = nullptr;
    QLabel* stShowDisp = nullptr;
    ArrowLimited* laDisplacement = nullptr;
    QPushButton* pbOldCurve = nullptr;
    squColor* cnCB = nullptr;
    QPushButton* pbStraightLine = nullptr;
    squColor* cnStraightLine = nullptr;
    TfPosDotOneCmMm* tfEnter = nullptr;
    squColor* cnOrig = nullptr;
    squColor* cnLocMaxArea = nullptr;
    squColor* cnLimit = nullptr;
    QCheckBox* cbLimit = nullptr;
    QSlider* slLocation = nullptr;
    QLabel* stDraft = nullptr;
    QLabel* stDraft_ = nullptr;
    QLabel* stDraftImp = nullptr;
    Ef_PosIntSquCmMm* efMaxArea = nullptr;
    Ef_PosIntKgMmCubed* tfDisplacement = nullptr;
    CanvasHost* cnCA_XS = nullptr;
    TfPosDotOneCmMm* tfLeave = nullptr;
    Ef_PosIntCmMm* tfLength = nullptr;
    TfPosDotOneCmMm* efLocMaxArea = nullptr;
    QTimer* tiTitleMessage = nullptr;
    QTimer* tiXS = nullptr;
    QGroupBox* gbSuperimpose = nullptr;
    QPushButton* pbDrawBird = nullptr;
    squColor* cnFaintBirdSeam = nullptr;
    squColor* cnFaintBirdWaterline = nullptr;
    QPushButton* pbSideview = nullptr;
    squColor* cnFaintSideSeam = nullptr;
    squColor* cnFaintRocker = nullptr;
    squColor* cnFaintDeck = nullptr;
    QFrame* seMenu = nullptr;
    QGroupBox* gbAdjustCA = nullptr;
    EditField_PosIntegerMemory* efAb = nullptr;
    ArrowLimited* laAmb = nullptr;
    EditField_PosIntegerMemory* efAmb = nullptr;
    EditField_PosIntegerMemory* efAms = nullptr;
    ArrowLimited* laAms = nullptr;
    EditField_PosIntegerMemory* efAs = nullptr;
    ArrowLimited* laAs = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stMidBow = nullptr;
    QLabel* stMidStern = nullptr;
    QLabel* stStern = nullptr;
    ArrowLimited* laAb = nullptr;
    QLabel* lzOrigPara = nullptr;

    // The drawing surfaces of the graph and of the station panel's section.
    CanvasSurface& graph() const { return *graphSurface; }
    cnIsotropic& section() const { return *sectionSurface; }

    // The window's menu-enabling event: a field being edited commits, the
    // change test runs, and once a change was seen the design's stations are
    // made consistent and the total volume marked stale.
    void EnableMenuItems() override;
    void showDesignAgain() override;
    bool typedValueChangesDesign(const EntryLineEdit& field) const override;
    // Sets LocalChange and the design's dirty mark at the first difference
    // between design store values 1 to 9 and their values at opening.
    void Dirty();

    // After an edit of the window: the largest area follows the displacement
    // while that is the edited value, then the curve is drawn and computed.
    void DrawCalc_Refresh(const DesignWrite& write);
    // Draws and computes the curve and refreshes the read-outs; writes no
    // store row.
    void drawCalc();
    // While the displacement is the edited value, the largest area follows
    // it.
    void areaFollowsDisplacement(const DesignWrite& write);
    // The displacement, held and shown, that the stored largest area gives.
    void displacementFromStoredArea();
    void RefreshAfterCalc();
    // Shows the working displacement and largest area in their fields and
    // plain labels, with their imperial twins and the displacement : length
    // ratio.
    void DisplacementChanged();
    // Shows the field of the value the preference makes editable.
    void MaxAreaVersusDisplacement();

    // The full redraw of the graph: white, the limit shading when asked for,
    // the curve, the station line when asked for. Overlays are marked gone.
    void ClearMainGraphic();
    // Given a colour square, draws its overlay on the graph; given the graph,
    // draws the limit shading (when on) and every overlay showing again.
    void DrawElement(QWidget* canvas);
    void DrawOldCurve();
    void DrawVerticalLine(int station, const QColor& colour);
    void DrawAnyLine(int x1, int y1, int x2, int y2, const QColor& colour);
    void DrawLimitArea();

    // The imperial twin of one dimension field.
    void Imperial(QWidget* field);
    void ImperialLocation();

    // The station panel.
    void RedimensionCanvas();
    void DrawWater();
    void UpdateOnlyShowingXS_Values();
    void DrawLocationCrossSection();
    void CrossSectionGraphicRecalc();
    void ShowNewLocationValues();
    void LocationSync();

    // Shows the text in the title for the seconds, then the title again.
    void TitleMessage(const QString& text, int seconds);

protected:
    void Event_Open() override;
    void Event_Close() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winCurveArea();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void setFocusOrder();
    void bindHandlers();
    void openControls();
    // The design's values in the fields and arrows; the picked colours and
    // the limit's check stay.
    void showDesignValues();

    // Control creators for this window's kinds.
    QLabel* caption(const QString& text, int left, int top, int width, int height, QWidget* group = nullptr);
    QLabel* readout(const QString& text, int pixels, bool centred, int left, int top, int width, int height,
                    QWidget* group = nullptr);
    QLabel* imperialLabel(const QString& text, int pixels, int left, int top, int width, int height);
    squColor* square(int left, int top, QWidget* group = nullptr);
    ArrowLimited* arrows(int left, int top, QWidget* group = nullptr);
    template <class Field>
    Field* field(int left, int top, int width, QWidget* group = nullptr);
    // Locks every control to its edges (a control in a group box moves with
    // its group box).
    void lockAll();


    // Handlers.
    void cnMainCurveArea_MouseDown(int x);
    void pbRefresh_Action();
    void stLeft_Open();
    void stRight_Open();
    void laDisplacement_click(const DesignWrite& write);
    void laDisplacement_Open();
    void pbOldCurve_Action();
    void showOriginalParameters();
    void tfEnter_TellWindowLostFocus(const DesignWrite& write);
    void tfEnter_Open();
    void cnLimit_MouseUp();
    void cbLimit_Action();
    void cbLimit_Open();
    void slLocation_Open();
    void slLocation_ValueChanged(int value);
    void cnLocation_MouseUp();
    void tfLocation_TellWindowLostFocus();
    void tfLocation_Open();
    void laLocation_click();
    void laLocation_Open();
    void efMaxArea_Open();
    void efMaxArea_TellWindowLostFocus(const DesignWrite& write);
    void tfDisplacement_Open();
    void tfDisplacement_TellWindowLostFocus(const DesignWrite& write);
    void tfLeave_TellWindowLostFocus(const DesignWrite& write);
    void tfLeave_Open();
    void tfLength_Open();
    void tfLength_TellWindowLostFocus(const DesignWrite& write);
    void efLocMaxArea_Open();
    void efLocMaxArea_TellWindowLostFocus(const DesignWrite& write);
    void tiXS_Action();
    void cbShowLocation_Open();
    void cbShowLocation_Action();
    void pbRefreshQuit();

    // The shared steps of the edits.
    void waterlineEndCommitted(const DesignWrite& write, TfPosDotOneCmMm* field, int index,
                               StationLimits::Station station);
    void openStationField(TfPosDotOneCmMm* field, StationLimits::Station station, int value);
    void reloadDimensionFields();
    void curveEdited(const DesignWrite& write);
    // The sections went stale: all of them are solved again shortly, the
    // shown one now, and the station panel shows it.
    void sectionsChanged();
    void shapeFactorOpen(EditField_PosIntegerMemory* field, ArrowLimited* steps, int index);
    void shapeFactorCommitted(const DesignWrite& write, EditField_PosIntegerMemory* field, ArrowLimited* steps, int index);
    void shapeFactorStepped(const DesignWrite& write, EditField_PosIntegerMemory* field, ArrowLimited* steps, int index);
    void rescaleByDisplacement(const DesignWrite& write, int displacement, int previous);
    void rescaleUnderwaterArea(double ratio);
    void areaCommitTail();
    void moveStation(int station);
    // The station controls and the station panel show the station the design
    // holds, the curve's line redrawn when it is no longer the one shown.
    void showHeldStation(int shownStation);
    void clearStationPanel();
    void paintOverStationLine();
    // Draws the base picture of the graph without touching the overlays'
    // marks.
    void drawBase();
    void drawOverlay(squColor* square);

    Kayak& design() const;
    int stored(int index) const;
    int imperialMode() const;
    CrossSection* shownSection() const;

    QWidget* content = nullptr;
    std::unique_ptr<WindowLayout> layout_;
    CanvasSurface* graphSurface = nullptr;
    cnIsotropic* sectionSurface = nullptr;
    // Every handler of the window runs through here, where a failure stops;
    // a field's lost-focus commit runs as a commit.
    WindowHandlers handlers{QStringLiteral("winCurveArea")};

    static QPointer<winCurveArea> single;
};
