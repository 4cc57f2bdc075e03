#pragma once

#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QColor>
#include <QPointer>

class ArrowLimited;
class CanvasHost;
class NoChangeSlider;
class QFrame;
class QLabel;
class QRadioButton;
class QTimer;
class cnGraph;
class cnIsotropic;
class squColor;

// The wetted-surface window: for every 1-cm station the wetted girth of the
// solved section against the girth of the half circle of the same underwater
// area (the least any section of that area can have), their difference, the
// hull's totals and their ratio; a station panel (slider, arrows, read-outs),
// a plan or profile locator that picks a station, the section at the station
// over its half circle, and colour squares that write the palette. The
// graphs and locator are drawn 200 ms after opening and 3 s after each
// station change, the section 500 ms after opening and at once on a change.
// It stands at a fixed size and is left through the menus.
class winWettedSurface : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winWettedSurface* instance();

    static constexpr int ContentWidth = 1020;
    static constexpr int ContentHeight = 722;

    // The drawing surfaces and the widgets that show them.
    cnGraph* cnWettedSurface = nullptr;
    cnGraph* cnDeltaFromPerfect = nullptr;
    cnIsotropic* cnWetXS = nullptr;
    cnIsotropic* cnLocate = nullptr;
    CanvasHost* cnWettedSurfaceHost = nullptr;
    CanvasHost* cnDeltaFromPerfectHost = nullptr;
    CanvasHost* cnWetXSHost = nullptr;
    CanvasHost* cnLocateHost = nullptr;

    QLabel *stLeft = nullptr, *stRight = nullptr, *stWetSurfaceGraph = nullptr, *stHemisphereWetSurface = nullptr;
    NoChangeSlider* slLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QLabel *stLocationImp = nullptr, *stLocation = nullptr, *stLocationLabel = nullptr;
    QRadioButton *ArbBirdLoc = nullptr, *ArbSideLoc = nullptr;
    QTimer* tiLocatorGraphic = nullptr;
    QTimer* tiInitiallyDrawXS = nullptr;
    squColor *cnLocation = nullptr, *cnBirdSeam = nullptr, *cnBirdWater = nullptr;
    squColor *cnSideSeam = nullptr, *cnRocker = nullptr, *cnSideDeck = nullptr;
    QLabel *stUnderwaterArea = nullptr, *stUnderwaterArea_ = nullptr, *stUnderwaterAreaImp = nullptr;
    QLabel *stWetSur = nullptr, *stWetSur_ = nullptr, *stWetSurImp = nullptr;
    QLabel* stDifference = nullptr;
    QLabel *stTotWetSur = nullptr, *stTotWetSurMet = nullptr, *stTotWetSurImp = nullptr;
    QLabel *stTotWetSurHemi = nullptr, *stTotWetSurMetHemi = nullptr, *stTotWetSurImpHemi = nullptr;
    QLabel *stPercMin = nullptr, *stPercMinValue = nullptr;
    QLabel *stPercent1Hemi_ = nullptr, *stPercent1Hemi = nullptr;
    QLabel *stWetSurf1Hemi_ = nullptr, *stWetSurf1Hemi = nullptr, *stWetSurf1HemiImp = nullptr;
    QLabel *stMaxDifference_ = nullptr, *stMaxDifference = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;

    // The area under the menu bar that holds the controls.
    QWidget* body = nullptr;

    // Both graphs from the design's sections, and the largest difference.
    void DrawWettedSurfaceGraphs();
    // The slider, arrows, station record and metric read-outs to the
    // design's current station.
    void LocationSync();
    // The imperial twins of the station, its area and its girth.
    void ImperialLocation();
    // A vertical line at the station (cm) across both graphs.
    void DrawLocationLineWSG(int stationCM, const QColor& colour);
    // The section at the current station over its half circle.
    void DrawXS();
    // The locator's view with the station line.
    void DrawGraphicThatShowsLocation();

protected:
    void Event_Open() override;
    // Leaving stores no size and asks for no snapshot.
    void Event_Close() override;

private:
    winWettedSurface();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindControls();
    void openControls();

    void cnWettedSurface_TellWindowOpen();
    void DimensionWetXS();
    void DrawLocationCrossSection();
    void RefreshBirdDimension();
    void RefreshSideDimension();
    void New_slLocationValue(int value);
    void slLocation_TellWindowValueChanged();
    void laLocation_click();
    // Moves the station lines to the station and refreshes the panel and
    // the section; the full redraw follows on the timer.
    void moveStation(int station);
    void cnLocate_MouseDown(QPoint pixel, bool shift);
    void tiLocatorGraphic_Action();
    void squareMouseUp(squColor* square, QColor* entry, bool birdview);

    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winWettedSurface")};

    static QPointer<winWettedSurface> single;
};
