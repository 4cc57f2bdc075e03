#pragma once

#include <QColor>

// The named colours of the design's drawings and the two display modes of the
// cross-section window. One palette belongs to the open design; windows read
// and write the fields directly, and a colour written by one window stays in
// force for the windows opened later until the defaults are restored.
class Palette {
public:
    Palette();

    // Restores every default colour and both display modes; contourColor,
    // colorIce and colorCayenne keep their values. Restore Default Colors runs
    // it again on the existing palette, so holders keep a valid reference.
    void Constructor();

    // Marks and reference lines of the design windows.
    QColor colorCB{Qt::black};
    QColor colorLocMaxArea{Qt::black};
    QColor colorOrig{Qt::black};
    QColor colorLocation{Qt::black};
    QColor colorHalfAngBow{Qt::black};
    QColor colorHalfAngStern{Qt::black};
    QColor colorStraightLine{Qt::black};

    // Faint lines of the other views, and the area limit.
    QColor colorFaintBirdSeam{Qt::black};
    QColor colorFaintBirdWaterline{Qt::black};
    QColor colorFaintSideSeam{Qt::black};
    QColor colorFaintRocker{Qt::black};
    QColor colorFaintDeck{Qt::black};
    QColor colorLimit{Qt::black};

    // Hull lines and water.
    QColor colorSideDeck{Qt::black};
    QColor colorSideSeam{Qt::black};
    QColor colorRocker{Qt::black};
    QColor colorWater{Qt::black};
    QColor colorBirdSeam{Qt::black};
    QColor colorBirdWater{Qt::black};
    QColor colorMinSeam{Qt::black};
    QColor colorMinKeel{Qt::black};

    // Parts of a cross section.
    QColor colorSternDeckXS{Qt::black};
    QColor colorHullXS{Qt::black};
    QColor colorBowDeckXS{Qt::black};
    QColor colorSternHullXS{Qt::black};
    QColor colorBowHullXS{Qt::black};
    QColor colorHex{Qt::black};

    // Station marks.
    QColor colorLocMaxSeamWth{Qt::black};
    QColor colorLocMaxWatWth{Qt::black};
    QColor colorLocMaxDft{Qt::black};
    QColor colorLocLowSeam{Qt::black};

    // Display modes of the cross-section window, the row of its pop-up menu:
    // 0 "Bilateral", 1 "Bow Lt, Stern Rt", 2 "Unilateral";
    int XS_UniBi = 0;
    // 0 "Deck & Hull", 1 "Deck Only", 2 "Underwater Only".
    int XS_DeckHull = 0;

    // More section parts, centres and the background.
    QColor colorBowSideXS{Qt::black};
    QColor colorSternSideXS{Qt::black};
    QColor colorCF{Qt::black};
    QColor colorCLA{Qt::black};
    QColor colorGhostWhite{Qt::black};

    // The contour scale, levels 1 to 12.
    QColor cs01{Qt::black}, cs02{Qt::black}, cs03{Qt::black}, cs04{Qt::black}, cs05{Qt::black},
        cs06{Qt::black}, cs07{Qt::black}, cs08{Qt::black}, cs09{Qt::black}, cs10{Qt::black},
        cs11{Qt::black}, cs12{Qt::black};
    // The working contour colour: black until a contour level is chosen, and
    // untouched when the defaults are restored.
    QColor contourColor = QColor(0, 0, 0);

    // Single colours of the slice window.
    QColor colorMonoDeck{Qt::black};
    QColor colorMonoHull{Qt::black};
    QColor colorMonoSag{Qt::black};
    QColor colorPaleWater{Qt::black};

    // Constraint marks.
    QColor colorAreaTooBig{Qt::black};
    QColor colorWatAng{Qt::black};
    QColor colorKeelAng{Qt::black};
    QColor colorAddAng{Qt::black};
    QColor colorGhostGray{Qt::black};

    // Output and seam.
    QColor colorSkin{Qt::black};
    QColor colorSeam{Qt::black};
    QColor colorProfile{Qt::black};

    // Stability and analysis graphs.
    QColor colorDesignWt{Qt::black};
    QColor colorTestWt{Qt::black};
    QColor colorVectorGravity{Qt::black};
    QColor colorVectorBuoy{Qt::black};
    QColor colorPaleYellow{Qt::black};
    QColor colorPaleRed{Qt::black};
    QColor colorZeroZero{Qt::black};
    QColor colorPurple{Qt::black};

    // Edges of the 3-D view.
    QColor colorStarSide{Qt::black};
    QColor colorStarHull{Qt::black};
    QColor colorStarDeck{Qt::black};
    QColor colorPortSide{Qt::black};
    QColor colorPortDeck{Qt::black};
    QColor colorPortHull{Qt::black};
    QColor colorSeam3D{Qt::black};
    QColor colorSeamJunction{Qt::black};
    QColor colorGradStart{Qt::black};
    QColor colorGradStop{Qt::black};

    // Fills of the 3-D view.
    QColor colorMonocolorFill{Qt::black};
    QColor colorStarHullFill{Qt::black};
    QColor colorStarSideFill{Qt::black};
    QColor colorStarDeckFill{Qt::black};
    QColor colorPortHullFill{Qt::black};
    QColor colorPortSideFill{Qt::black};
    QColor colorPortDeckFill{Qt::black};
    QColor colorGradStartFill{Qt::black};
    QColor colorGradStopFill{Qt::black};

    // Gradient ends of the slice window.
    QColor colorGradStartDeck{Qt::black};
    QColor colorGradStartHull{Qt::black};
    QColor colorGradStartSag{Qt::black};
    QColor colorGradStopDeck{Qt::black};
    QColor colorGradStopHull{Qt::black};
    QColor colorGradStopSag{Qt::black};

    // Two more curve colours of the comparison and resistance windows. They
    // are set once, when the palette is created, and never restored.
    QColor colorIce = QColor(102, 255, 255);
    QColor colorCayenne = QColor(128, 0, 0);

    // Tweak windows and rulers.
    QColor colorNonTwk{Qt::black};
    QColor colorRuler{Qt::black};
    QColor colorConcave{Qt::black};
    QColor colorConvex{Qt::black};

    // Water of the 3-D view.
    QColor colorWater3D{Qt::black};

private:
    void assignDefaultColors();
};
