#pragma once

#include "analysis/ParticularsText.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class TaNoHighAsciiNoTilde;

// The particulars window: when it opens it brings the design's derived
// results up to date and shows every hydrostatic particular with its
// imperial twin; half a second later its timer builds the hull polygons and
// adds the total volume, the entire surface, its centre of gravity and the
// displacement at every 5 mm waterline, then offers the report file. It
// shows the design note and, when the user changed it there, writes it back
// when it closes, or before then when another design is to come in, a new
// one to start, the design to be saved under another name or the program to
// quit. It stands at a fixed place and size and is left through the menus.
class winParticular : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winParticular* instance();

    static constexpr int ContentWidth = 1020;
    static constexpr int ContentHeight = 722;

    // Dimensional block: captions, metric and imperial read-outs.
    QLabel *stLen = nullptr, *stLenMet = nullptr, *stLenImp = nullptr;
    QLabel *stWth = nullptr, *stWthMet = nullptr, *stWthImp = nullptr;
    QLabel *stWaterlineLen = nullptr, *stWaterlineLenMet = nullptr, *stWaterlineLenImp = nullptr;
    QLabel *stBeamAtWL = nullptr, *stBeamAtWL_Met = nullptr, *stBeamAtWL_Imp = nullptr;
    QLabel *stDft = nullptr, *stDftMet = nullptr, *stDftImp = nullptr;
    QLabel *stCenterBuoy = nullptr, *stCenterBuoyMet = nullptr, *stCenterBuoyImp = nullptr;
    QLabel *stLongCenterFloat = nullptr, *stLongCenterFloatMet = nullptr, *stLongCenterFloatImp = nullptr;
    QLabel *stCenterLateral = nullptr, *stCenterLateralMet = nullptr, *stCenterLateralImp = nullptr;
    QLabel *stWaterplane = nullptr, *stWaterplaneMet = nullptr, *stWaterplaneImp = nullptr;
    QLabel *stLateralPlane = nullptr, *stLateralPlaneMet = nullptr, *stLateralPlaneImp = nullptr;
    QLabel *stTotWetSur = nullptr, *stTotWetSurMet = nullptr, *stTotWetSurImp = nullptr;
    QLabel *stEntireSurface = nullptr, *stEntireSurfaceMet = nullptr, *stEntireSurfaceImp = nullptr;
    QLabel *lzCenterGravity = nullptr, *lzCenterGravityMet = nullptr, *lzCenterGravityImp = nullptr;
    QLabel *stDispMetric = nullptr, *stDispMet = nullptr, *stDispImp = nullptr;
    QLabel *stTotalVolume = nullptr, *stTotalVolumeCubeM = nullptr, *stTotalVolumeCubeFt = nullptr;
    QLabel *stTotalVolume_ = nullptr, *stTotalVolumeLbs = nullptr;
    QLabel *stMetric = nullptr, *stImperial = nullptr;
    // Coefficient block: captions and read-outs.
    QLabel *stCOB_WL_Len = nullptr, *stCOB_WL_Len_ = nullptr;
    QLabel *stLCF_WL_Len = nullptr, *stLCF_WL_Len_ = nullptr;
    QLabel *stMSC = nullptr, *stMSC_ = nullptr;
    QLabel *stBC = nullptr, *stBC_ = nullptr;
    QLabel *stWaterPlaneCo = nullptr, *stWaterPlaneCo_ = nullptr;
    QLabel *stLateralPlaneCo = nullptr, *stLateralPlaneCo_ = nullptr;
    QLabel *stPrisC = nullptr, *stPrisC_ = nullptr;
    QLabel *stBowPrisC = nullptr, *stBowPrisC_ = nullptr;
    QLabel *stSternPrisC = nullptr, *stSternPrisC_ = nullptr;
    QLabel *stHalfAngEnt = nullptr, *stHalfAngEnt_ = nullptr;
    QLabel *stHalfAngExit = nullptr, *stHalfAngExit_ = nullptr;
    QLabel *stDispLenRatio = nullptr, *stDispLenRatio_ = nullptr;
    QLabel *stFatnessRatio = nullptr, *stFatnessRatio_ = nullptr;
    // The rest.
    QFrame* seMenu = nullptr;
    QLabel* stNote = nullptr;
    TaNoHighAsciiNoTilde* taNote = nullptr;
    QTableWidget* lbDispDiffWaterline = nullptr;
    QPushButton* pbSaveToFile = nullptr;
    QTimer* tiVolume = nullptr;

    // The area under the menu bar that holds the controls.
    QWidget* body = nullptr;

    // Fills the total-volume read-outs from the texts of the hull polygons.
    void SupplyDisplacementText();
    // The note changed behind the window (Save As writes one): the note
    // area shows the design's note.
    void showDesignAgain() override;
    // A note the user changed goes into the design; the window's close
    // writes it no second time, into whatever design is held by then.
    void handTypedOver(const DesignWrite& write) override;

protected:
    void Event_Open() override;
    // Switches the timer off, releases the hull polygons and writes the note
    // back; stores no size and asks for no snapshot.
    void Event_Close() override;

private:
    winParticular();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void taNote_Open();
    void taNote_Close();
    // Shows the note in the note area, which stays hidden while there is none.
    void showNote(const QString& note);
    void lbDispDiffWaterline_Open();
    void tiVolume_Action();
    void pbSaveToFile_Action();
    void showOpeningTexts();
    // The total-volume rows, shown or hidden together.
    QList<QLabel*> totalVolumeRows() const;

    ParticularsText texts;
    // The note area's text as it last showed the design's note: a close
    // writes back only what the user changed from it.
    QString shownNote;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winParticular")};
    static QPointer<winParticular> single;
};
