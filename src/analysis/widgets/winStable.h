#pragma once

#include "analysis/HeelSweep.h"
#include "analysis/SweepRecord.h"
#include "core/DialogService.h"
#include "core/Sing3Array.h"
#include "core/Sing4Array.h"
#include "design/widgets/ShellWindow.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class ArrowLimited;
class CanvasHost;
class EditField_PosInteger;
class HeelSection;
class NoChangeSlider;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class StabilityCalc;
class WindowLayout;
class cnGraph;
class cnIsotropic;
class squColor;
class st_Real;

// The stability window (code 51): the test weight and the height of the
// centre of gravity, the hull's sections upright and heeled, the heel sweep
// on its worker thread, the righting-arm curve in four units beside earlier
// curves, and the stored results of every finished sweep.
class winStable : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winStable* instance();
    ~winStable() override;

    void EnableMenuItems() override;

    // ---- controls, in their creation order ----
    QGroupBox* gbTestConditions = nullptr;
    squColor* cnTestWt = nullptr;
    QLabel* stTestWt = nullptr;
    QLabel* stTestWtImp = nullptr;
    st_Real* stTestWt_ = nullptr;
    ArrowLimited* laTestWt = nullptr;
    QLabel* stHeight = nullptr;
    QLabel* stHeight_ = nullptr;
    QLabel* stHeightIMP = nullptr;
    ArrowLimited* laHeight = nullptr;
    QPushButton* pbGraph = nullptr;
    QLabel* stWaterline = nullptr;
    QLabel* stWaterline_ = nullptr;
    QLabel* stSeatHeight_ = nullptr;
    QLabel* stHeightFromSeat = nullptr;
    QLabel* stHeightFromSeat_ = nullptr;
    QLabel* stHeightFromSeatIMP = nullptr;
    QLabel* stSeatHeight = nullptr;
    squColor* cnDesignWt = nullptr;
    QLabel* stDesignWt = nullptr;
    QLabel* stDesignWt_ = nullptr;
    QLabel* stDesignWtImp = nullptr;
    cnIsotropic* cnCG = nullptr;
    CanvasHost* cnCGHost = nullptr;
    cnIsotropic* cnTilt = nullptr;
    CanvasHost* cnTiltHost = nullptr;
    ArrowLimited* laHeel = nullptr;
    QLabel* stHeel = nullptr;
    QLabel* stHeel_ = nullptr;
    squColor* cnVectorGravity = nullptr;
    squColor* cnVectorBuoy = nullptr;
    QLabel* stVectorGravity = nullptr;
    QLabel* stVectorBuoy = nullptr;
    QTimer* tiPoly = nullptr;
    QGroupBox* gbMultiple = nullptr;
    EditField_PosInteger* efStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laStart = nullptr;
    QPushButton* pbDrawRange = nullptr;
    ArrowLimited* laStop = nullptr;
    ArrowLimited* laInterval = nullptr;
    QLabel* stStart = nullptr;
    QLabel* stEnd = nullptr;
    QLabel* stInterval = nullptr;
    QLabel* stTotalVolume = nullptr;
    QLabel* stTotalVolume_ = nullptr;
    QLabel* stTotalVolumeLbs = nullptr;
    QLabel* stTotalVolumeCubeFt = nullptr;
    QLabel* stTotalVolumeCubeM = nullptr;
    QTimer* tiHeavyLight = nullptr;
    QPushButton* pbStableFile = nullptr;
    QComboBox* puUnit = nullptr;
    QLabel* stY_AxisUnit = nullptr;
    cnGraph* cnStableGraph = nullptr;
    CanvasHost* cnStableGraphHost = nullptr;
    ArrowLimited* laHighGZ = nullptr;
    ArrowLimited* laLowGZ = nullptr;
    QLabel* stHighGZ = nullptr;
    QLabel* stLowGZ = nullptr;
    QTimer* tiChangeGraph = nullptr;
    QLabel* st90 = nullptr;
    QLabel* stXaxis = nullptr;
    NoChangeSlider* slAngleChoose = nullptr;
    squColor* cnZeroZero = nullptr;
    QLabel* stZeroZero = nullptr;
    QFrame* seMenu = nullptr;
    QCheckBox* cbPrior = nullptr;
    QTreeWidget* lbPrior = nullptr;
    QList<squColor*> cnC;  // cnC1 .. cnC8
    QPushButton* bbDeletePrior = nullptr;
    QTimer* tiRefresh = nullptr;
    QPushButton* pbStableNote = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* lzCenterGravity = nullptr;

    QWidget* body = nullptr;
    StabilityCalc* StabilityCalcInstance = nullptr;

    // ---- state ----
    double TestWt = 0.0;
    double designWt = 0.0;
    double CG_DistanceFromZeroZero = 0.0;
    int CenterBuoyCM = 0;
    bool StabilityGraphInfoKnown = false;
    // Rows 0 to 90: xCB, yCB, waterline, GZ (mm) of the shown sweep.
    Sing4Array akCentXCentY_WL_GZ{90};
    // The sweep of the curve shown: its test condition, table and friction.
    SweepRecord shownSweep;
    QList<int> RembrWt;
    QList<Sing3Array> RembrCentX_CentY_WL;
    int seatOverDraft = 0;
    double htFromBottomOfBoat = 0.0;
    double htFromSeat = 0.0;
    QString stabilityNote;
    // stID of the Stable row of the shown sweep; 0 for none.
    int lastInsertedRow = 0;
    // The upright geometry: polygons, flat waterline, pictures.
    std::unique_ptr<HeelSection> heel;

    // The upright waterline of the test weight; none when it was not found.
    bool hasWaterline() const;
    double allWaterline() const;
    bool isSweeping() const;
    // The test condition the controls hold now, with the upright centre of
    // buoyancy at its waterline: what a sweep started now would report.
    SweepRecord sweepCondition() const;

    // ---- operations ----
    void VisibleInvisible(bool visible);
    void IfStabilityGraphInfoKnown(bool known);
    void EnableDisableControls(bool enable);
    void GetFlatWaterlineForWeight();
    void DrawAllLevelPolys();
    void DrawCG();
    void DrawAxis();
    void DrawStabilityGraph(int count);
    void RedrawGraph();
    QString ConvertGZ_Unit(int value) const;
    void JustDrawOneTiltPicture(int angle);
    void drawTiltCentroids(double xB, double yB, double xG, double yG, int radius);
    void DrawTiltPoly(const QPolygonF& outline);
    void Refresh_cnTiltDimensions();
    void HeightText();
    void FillRembr(int last, const Sing4Array& table);
    void FillPriorListBox();
    void PriorGraphVisInvis();
    void DrawChosenPriors();
    void DrawPriorGraph(int index, const QColor& colour);
    void rememberStabilityData();
    // The index of the remembered sweep of the weight, -1 for none.
    int rememberedIndex(int weightKg) const;

    // ---- handlers ----
    void tiPoly_Action();
    void tiHeavyLight_Action();
    void tiChangeGraph_Action();
    void tiRefresh_Action();
    void laTestWt_click();
    void laHeight_click();
    void stDesignWt_MouseDown();
    void pbGraph_Action();
    void laHeel_click();
    void slAngleChoose_TellWindowValueChanged();
    void puUnit_Change();
    void laHighGZ_click();
    void laLowGZ_click();
    void cbPrior_Action();
    void lbPrior_CellAction(int row, int column);
    void bbDeletePrior_Action();
    void efStart_TellWindowLostFocus();
    void efStop_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_click();
    void laStop_click();
    void laInterval_click();
    void pbDrawRange_Action();
    void pbStableFile_Action();
    void pbStableNote_Action();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    winStable();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void lockAll();
    void bindControls();
    void openControls();
    void openSquares();
    void openRange();
    void findSeatHeight();
    void squareClicked(squColor* square, QColor& paletteColour, bool redraw);

    // The worker's reports, on the GUI thread.
    void sweepDegree(const HeelSweep::Degree& degree);
    void sweepPicture(const HeelSweep::Picture& picture);
    void sweepEnded(const HeelSweep::Outcome& outcome, const QList<DialogService::Message>& messages);
    void giveWindowBack();
    HeelSweep::Inputs sweepInputs() const;

    static QPointer<winStable> single;
    std::unique_ptr<WindowLayout> layout_;
    // The remembered entry the running sweep reuses; -1 when it computes.
    int sweepReuses = -1;
    // The running sweep's record, its test condition taken as it starts.
    SweepRecord sweeping;
    int lastRememberedBefore = -1;
    bool polygonsBuilt = false;
    bool sweepActive = false;
};
