#pragma once

#include "core/TwoSingleArray.h"
#include "visual/ColourSettings.h"
#include "visual/widgets/VisualWindow.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ArrowLimited;
class CanvasHost;
class EditField_PosInteger;
class NoChangePopUp;
class PolarKayak;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class ThreeAxis;
class cnIsotropic;
class squColor;

// The 3-D window: the hull drawn in three dimensions, turned and heeled by
// steppers, the rotation control or a drag on the canvas, over a chosen
// range of 1 cm stations, with edge and fill colours from one of five modes.
// Handlers never draw: they arm tiDraw, whose firing draws once.
class win3D : public VisualWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static win3D* instance();
    ~win3D() override;

    // The controls of one colour set, the Edge page or the Fill page.
    struct ColourPage {
        QWidget* page = nullptr;
        QCheckBox* cbDeck = nullptr;
        QCheckBox* cbSide = nullptr;
        QCheckBox* cbHull = nullptr;
        // Port hull, side, deck, then starboard hull, side, deck.
        std::array<squColor*, 6> parts{};
        QLabel* stPort = nullptr;
        QLabel* stStarboard = nullptr;
        std::array<QLabel*, 3> partLabels{};  // hull, side, deck
        squColor* cnMonocolor = nullptr;
        QCheckBox* cbFadeFarSide = nullptr;
        QCheckBox* cbFog = nullptr;
        NoChangePopUp* puColors = nullptr;
        QCheckBox* cbSideFade = nullptr;
        QCheckBox* cbHullFade = nullptr;
        QCheckBox* cbDeckFade = nullptr;
        squColor* cnGradStart = nullptr;
        squColor* cnGradStop = nullptr;
    };

    // The window's redraw: angles and switches to the model, then it draws.
    void CalcAndDraw();
    void AssignStartEndInterval_InPolar();
    int TranslatePositionToPolarPosition(int position) const { return lengthCM - position; }
    // Recolours both sets with the painter each one's controls choose.
    void ColorAssignHullSideDeck();
    bool FarSideChange();
    bool BowSternChange();
    void SetJunctionColor();
    void EdgeNothingToSee();
    void FillNothingToSee();
    void RefreshRL(int angle);
    void RefreshUD(int angle);
    // The settings the colour engine reads for one set.
    ColourSettings colourSettings(ColourSettings::Set set) const;

    QTabWidget* tpEdgeFill = nullptr;
    ColourPage edge;
    ColourPage fill;
    cnIsotropic* cn3D = nullptr;
    CanvasHost* cn3DHost = nullptr;
    ArrowLimited* laTilt = nullptr;
    ArrowLimited* laLongitude_X = nullptr;
    ArrowLimited* laLatitude_Y = nullptr;
    QLabel* stTilt_ = nullptr;
    QLabel* stLongitude_ = nullptr;
    QLabel* stLatitude_ = nullptr;
    QCheckBox* cbSizeConstant = nullptr;
    QTimer* tiDraw = nullptr;
    QLabel* stTilt = nullptr;
    QLabel* stLongitude = nullptr;
    QLabel* stLatitude = nullptr;
    EditField_PosInteger* efStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laStart = nullptr;
    QPushButton* pbBowOnly = nullptr;
    QPushButton* pbSternOnly = nullptr;
    ArrowLimited* laStop = nullptr;
    ArrowLimited* laInterval = nullptr;
    QLabel* stStart = nullptr;
    QLabel* stEnd = nullptr;
    QLabel* stInterval = nullptr;
    QPushButton* pbEntire = nullptr;
    QTimer* tiWaitUntilWindow = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;
    QCheckBox* cbSeamLevel = nullptr;
    squColor* cnSeam = nullptr;
    QCheckBox* cbSeamJunction = nullptr;
    squColor* cnSeamJunction = nullptr;
    QTimer* tiTemporaryNote = nullptr;
    QLabel* stDegree = nullptr;
    QFrame* seMenu = nullptr;
    ThreeAxis* cnAxis = nullptr;

    PolarKayak* model() const { return polarVorn.get(); }
    int lengthInCM() const { return lengthCM; }
    int farLeft() const { return FarLeft; }
    int bowStern() const { return BowStern; }

protected:
    void Event_Open() override;
    void closeWindow() override;
    void bodyResized() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    win3D();
    static QPointer<win3D> single;

    void createColourPage(ColourPage& p, bool isFill);
    void createViewControls();
    void createRangeControls();
    void createLineControls();
    void bindColourPage(ColourPage& p, bool isFill);
    void bindViewControls();
    void bindRangeControls();
    void bindLineControls();
    void openControls();

    // Handlers.
    void tiDraw_Action();
    void tiWaitUntilWindow_Action();
    void armDraw(int periodMs = 0);
    // A picked line colour: hands the squares' colours to the model and
    // redraws 2000 ms later.
    void linePicked(const char* control, const std::function<void()>& recolour);
    void note(const QString& text);
    void viewChanged();
    void angleClicked(ArrowLimited* stepper);
    void resetAngle(QLabel* label, Qt::KeyboardModifiers modifiers);
    void canvasDown(QPoint pixel);
    void canvasDrag(QPoint pixel);
    void canvasUp(QPoint pixel);
    void holdUpDown(int angle);
    void axisDragged();
    void rangeApplied(int periodMs);
    void startTyped();
    void stopTyped();
    void startStepped();
    void stopStepped();
    void preset(int start, int stop);
    void modeChanged(ColourPage& p, bool isFill);
    void copySide(ColourPage& p, bool portToStarboard, bool isFill);
    void setTilt(int t);

    std::unique_ptr<PolarKayak> polarVorn;
    int lastPointCM = 0;
    int lengthCM = 0;
    TwoSingleArray FillHerUpXY;
    int FarLeft = 0;
    int BowStern = 0;
    int DownX = 0;
    int DownY = 0;
    bool drawing = false;
};
