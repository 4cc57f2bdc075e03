#pragma once

#include "core/DesignWrite.h"

#include "windows/widgets/TweakWindow.h"

#include <QPointer>

class CanvasHost;
class QCheckBox;
class QLabel;
class TwkSmWthBez;
class UpDownArrows;
class cnIsotropic;

// The seam-width tweak window (window code 61): the plan's seam line
// replaced by a Bezier curve of half-widths through points the designer
// picks, inserts (Shift-click), nudges, deletes and proposes afresh, with a
// strip showing where the points lie and a station panel with the tweaked and
// untweaked seam widths and the cross section there.
//
// Edits change the curve in memory and redraw what they changed; the switch
// writes the in-use flag (store index 58) and every change of the points or
// of the flag reaches the update tracker ("twkSmWth"). Closing commits the
// points through the plan curves.
class winTweakSmWth : public TweakWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakSmWth* instance();

    // The clock of whenOpened; tests replace it.
    static TickClock& ticks();

    // The shared controls this window names its own way.
    UpDownArrows*& udaSeamLocation = locationArrows_;
    QLabel*& stSeam = valueHeading_;
    QLabel*& stWthChosenBez = chosenValue_;
    QLabel*& stWthChosenBezImp = chosenValueImp_;
    UpDownArrows*& udaSeamWidth = valueArrows_;
    cnIsotropic*& cnMainTweakSeamWthIso = mainCanvas_;
    CanvasHost*& cnMainTweakSeamWthIsoHost = mainHost_;
    QCheckBox*& cbTwkSmWthOn = switch_;
    QLabel*& stSeamLocalImp = localImp_;
    QLabel*& stSeamLocal_ = local_;
    QLabel*& stSeamLocal = localCaption_;
    cnIsotropic*& cnBirdXS = sectionCanvas_;
    CanvasHost*& cnBirdXSHost = sectionHost_;
    QLabel*& stSeamTweakImp = tweakImp_;
    QLabel*& stSeamTweak_ = tweak_;
    QLabel*& stSeamTweak = tweakCaption_;

    void mainCanvasResize() override;
    void clearMainGraphicIso() override;
    void drawWhereSelectedBez() override;
    // The shared redraw of the chosen point's read-outs, by this window's
    // name for it.
    void chosenChangeRedrawControlsTSW() { chosenChangeRedrawControls(); }

private:
    winTweakSmWth();

    void bindControls();
    TwkSmWthBez& curve() const;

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

    void udaSeamLocation_Step(const DesignWrite& write, bool up);
    void udaSeamWidth_Step(const DesignWrite& write, bool up);
    int pointStation(int index) const override;
    int pointValue(int index) const override;
    int addPointAt(const DesignWrite& write, int station, bool onStrip) override;

    void switchAction(const DesignWrite& write) override;
    void pbDeletePoint_Action(const DesignWrite& write) override;
    void startOver(const DesignWrite& write) override;

    static QPointer<winTweakSmWth> single;
};
