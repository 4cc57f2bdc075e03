#pragma once

#include "visual/widgets/VisualWindow.h"

#include <QPointer>

#include <array>

class CanvasHost;
class CanvasSurface;
class NoChangePopUp;
class NoChangeSlider;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class cnIsotropic;
class squColor;

// The slice window: the hull drawn as stacks of coloured cutting planes,
// horizontal through the deck and through the hull (seen from above) and
// vertical fore and aft (seen from the side). Each plane's slider, colour
// scheme and swatches arm its draw timer; the timer's firing paints the
// stack once.
class winSlice : public VisualWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winSlice* instance();
    ~winSlice() override;

    // The controls of one plane: 0 deck, 1 hull, 2 side.
    struct Plane {
        cnIsotropic* canvas = nullptr;
        CanvasHost* host = nullptr;
        NoChangeSlider* slider = nullptr;
        QLabel* thickness = nullptr;
        QLabel* unit = nullptr;
        squColor* mono = nullptr;
        squColor* gradStart = nullptr;
        squColor* gradStop = nullptr;
        CanvasSurface* legend = nullptr;
        CanvasHost* legendHost = nullptr;
        NoChangePopUp* colours = nullptr;
        QTimer* draw = nullptr;
        QLabel* name = nullptr;
        int scheme = 0;
    };

    void RefreshDimensionDeck();
    void RefreshDimensionHull();
    void RefreshDimensionSag();
    void RefreshClick();
    void DrawDeckSlabs();
    void DrawHullSlabs();
    void DrawSagittalSlabs();
    // Paints plane 1, 2 or 3's legend of the twelve contour colours, or
    // clears it when the plane is not in Contour.
    void DrawContourBar(int plane);

    std::array<Plane, 3> planes;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnPaleWater = nullptr;
    QPushButton* pbSaveHull = nullptr;
    QCheckBox* cbWaterSide = nullptr;
    squColor* cnPaleWaterSide = nullptr;
    QFrame* seMenu = nullptr;
    QPushButton* pbRefresh = nullptr;
    QTimer* tiRefresh = nullptr;

protected:
    void Event_Open() override;
    void closeWindow() override;
    void bodyResized() override;
    void activated() override;

private:
    winSlice();
    static QPointer<winSlice> single;

    void createPlane(Plane& p, int index);
    void bindPlane(Plane& p, int index);
    void schemeChanged(Plane& p, int index);
    void drawPlane(int index);
};
