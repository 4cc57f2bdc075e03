#pragma once

#include "core/DesignWrite.h"

#include "windows/widgets/TweakWindow.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class TwkRckBez;
class UpDownArrows;
class cnIsotropic;
class CanvasHost;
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
// points through the profile.
class winTweakRocker : public TweakWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakRocker* instance();

    // The clock of whenOpened; tests replace it.
    static TickClock& ticks();

    // The station at the centre of the magnified main canvas, -1 for the
    // whole hull.
    int magnifyLocation = -1;

    // The shared controls this window names its own way.
    UpDownArrows*& udaRockLocation = locationArrows_;
    QLabel*& stDraft = valueHeading_;
    QLabel*& stHtChosenBez = chosenValue_;
    QLabel*& stHtChosenBezImp = chosenValueImp_;
    UpDownArrows*& udaRockHeight = valueArrows_;
    cnIsotropic*& cnMainTweakRockerIso = mainCanvas_;
    CanvasHost*& cnMainTweakRockerIsoHost = mainHost_;
    QCheckBox*& cbTwkRockerOn = switch_;
    QLabel*& stDraftLocalImp = localImp_;
    QLabel*& stDraftLocal_ = local_;
    QLabel*& stDraftLocal = localCaption_;
    cnIsotropic*& cnSideXS = sectionCanvas_;
    CanvasHost*& cnSideXSHost = sectionHost_;
    QLabel*& stDraftTweakImp = tweakImp_;
    QLabel*& stDraftTweak_ = tweak_;
    QLabel*& stDraftTweak = tweakCaption_;

    QPushButton* pbTest = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;
    QPushButton* pbHair = nullptr;
    squColor* cnConcave = nullptr;
    squColor* cnConvex = nullptr;
    QPushButton* pbError = nullptr;

    void mainCanvasResize() override;
    void clearMainGraphicIso() override;
    void drawWhereSelectedBez() override;
    void drawHair();

private:
    winTweakRocker();

    void CreateControls();
    void bindControls();
    void bindCanvases();
    void openControls();

    TwkRckBez& curve() const;

    int chosenIndex() const override;
    int pointCount() const override;
    void choosePoint(int index) override;
    bool isPointFixed(int index) const override;
    int chosenX() const override;
    int chosenY() const override;
    QSize savedSize() const override;
    void keepSize(const QSize& size) override;
    void openCurve(const DesignWrite& write) override;
    void showCurve() override;
    void commitCurve(const DesignWrite& write) override;
    void showChosenValue(int y) override;
    void showStationValues(int station) override;
    int searchNewPointStation(int x) override;
    void markPoints() override;

    // Arrows.
    void udaRockLocation_Step(const DesignWrite& write, bool up);
    void udaRockHeight_Step(const DesignWrite& write, bool up);

    // Canvases.
    void cnMainTweakRockerIso_TellWindowOpen();
    bool cnMainTweakRockerIso_MouseDown(QPoint pixel, bool option);
    void cnMainTweakRockerIso_MouseUp(const DesignWrite& write, QPoint pixel);
    // A pick or, with Shift, an insertion at the world station; the main
    // canvas rounds a new point's height, the strip truncates it.
    int pointStation(int index) const override;
    int pointValue(int index) const override;
    int addPointAt(const DesignWrite& write, int station, bool onStrip) override;

    // Switch and buttons.
    void switchAction(const DesignWrite& write) override;
    void pbDeletePoint_Action(const DesignWrite& write) override;
    void startOver(const DesignWrite& write) override;
    // Writes the in-use flag and tells the update tracker.
    void writeInUse(const DesignWrite& write, int flag);

    // Comb, test and rule report.
    void pbHair_Action();
    void pbTest_Action(const DesignWrite& write);
    void pbError_Action();

    static QPointer<winTweakRocker> single;
};
