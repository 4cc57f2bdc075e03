#pragma once

#include "core/widgets/WindowLayout.h"
#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QPointer>

#include <memory>

class ArrowLimited;
class CanvasHost;
class EditField_PosIntegerMemory;
class Ef_PosIntSquCmMm;
class NoChangeSlider;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class cnIsotropic;
class squColor;

// The cross-section constraint window (window code 10): the maximum water
// and keel angles of the sections, the underwater side-angle constraint with
// its additional angle, and the area below which a section's water angle is
// not determined. It shows the section at a chosen station with the region
// that these limits forbid, and a strip with the whole hull in plan or in
// profile on which the station is picked.
//
// Every edit writes the design store at once and marks the sections stale;
// half a second later the section at the station is redrawn with the new
// limits. Apply solves all sections again and takes the values as the new
// baseline against which later edits enable it.
class winConstraint : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winConstraint* instance();

    // The station shown, cm from the bow, and the stations that can be chosen.
    int locationCM = 0;
    int bowLimitCM = 0;
    int sternLimitCM = 0;
    // The constraints as last applied.
    int oldMaxWatAng = 0;
    int oldMaxKeelAng = 0;
    int oldUnderwaterAngle = 0;
    bool oldUnderwaterAngTrueFalse = false;
    int oldAreaTooSmall = 0;
    // The corner of the forbidden region, on the left half of the section.
    double X_ip = 0.0;
    double Y_ip = 0.0;
    // Set by every constraint edit; while set, the menu asks for all sections.
    bool LocalChange = false;

    // The content area below the menu bar; every control is placed on it.
    QWidget* body = nullptr;

    QGroupBox* gbBirdSide = nullptr;
    QRadioButton* rbBirdLoc = nullptr;
    QRadioButton* rbSideLoc = nullptr;
    QButtonGroup* birdSideGroup = nullptr;
    EditField_PosIntegerMemory* efMaxKeelAng = nullptr;
    EditField_PosIntegerMemory* efMaxWatAng = nullptr;
    QGroupBox* gbUnderwaterAng = nullptr;
    EditField_PosIntegerMemory* efUnderwaterAngle = nullptr;
    QLabel* stUnderwaterAng = nullptr;
    squColor* cnAddAng = nullptr;
    ArrowLimited* laAddAng = nullptr;
    QCheckBox* cbUnderwaterAng = nullptr;
    QLabel* stMaxWatAng = nullptr;
    QLabel* stMaxKeelAng = nullptr;
    QLabel* stAreaTooSmall = nullptr;
    Ef_PosIntSquCmMm* efAreaTooSmall = nullptr;
    // The section view and the station strip: drawing surfaces and the
    // widgets that show them.
    cnIsotropic* cnXS = nullptr;
    CanvasHost* cnXSHost = nullptr;
    cnIsotropic* cnSection = nullptr;
    CanvasHost* cnSectionHost = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    squColor* cnMaxWatAng = nullptr;
    squColor* cnMaxKeelAng = nullptr;
    NoChangeSlider* slLocation = nullptr;
    QLabel* stLocation = nullptr;
    squColor* cnLocation = nullptr;
    QTimer* tiMarkLocation = nullptr;
    ArrowLimited* laWatAng = nullptr;
    ArrowLimited* laKeelAng = nullptr;
    QTimer* tiAngle = nullptr;
    QPushButton* pbApply = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stStern = nullptr;
    QFrame* seMenu = nullptr;

    // The window's menu-enabling event.
    void EnableMenuItems() override;
    void showDesignAgain() override;
    bool typedValueChangesDesign(const EntryLineEdit& field) const override;

    // The strip's world box for plan or profile.
    void RedimLocVw();
    // Redraws the strip: the hull lines of the chosen view and the station.
    void MarkLocation();
    // The stations whose sections are large enough for the angle limits.
    void UpperLowerLocation();
    // Redraws the section view for the station (cm).
    void DrawLocationXS(int station);
    // Apply is enabled exactly when a value differs from its baseline.
    void EnableDisableApply();
    // The flag of a section whose required area cannot be met.
    void DrawLittleRedCornerSquares();
    // The corner of the forbidden region for the section at locationCM.
    void GetIntersectionPoint();
    // Paints the forbidden regions into the section view.
    void DrawUnavailable();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    winConstraint();

    // One angle field with its arrows, store index and change key.
    struct Angle {
        EditField_PosIntegerMemory* field;
        ArrowLimited* arrows;
        int index;
        const char* key;
    };

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindControls();
    void openControls();
    // The design's values in the fields; the arming and the picked colours
    // stay.
    void showDesignValues();


    // Entries (angles, additional angle, area), the switch and Apply.
    void angleOpen(const Angle& a, int least, int most, int shiftControlJump);
    void angleLostFocus(const DesignWrite& write, const Angle& a);
    void angleClick(const DesignWrite& write, const Angle& a);
    void efAreaTooSmall_Open();
    void efAreaTooSmall_TellWindowLostFocus(const DesignWrite& write);
    void cbUnderwaterAng_Open();
    void cbUnderwaterAng_Action(const DesignWrite& write);
    // The additional angle's range: 1..9 while the side is constrained,
    // 0..9 while it is not.
    void additionalAngleRange(bool constrained);
    void showSideControls(bool shown);
    void tiAngle_Action();
    void pbApply_Action();

    // Canvases, squares and the station.
    void squareOpen(squColor* square, const QColor& colour);
    void squareMouseUp(squColor* square);
    void RedimXS();
    void cnXS_Resized();
    void cnSection_MouseDown(int x, int y);
    void slLocation_TellWindowValueChanged();
    // Moves the station line at once and the section; the strip follows.
    void moveStation(int station);

    Angle water() const;
    Angle keel() const;
    Angle additional() const;

    std::unique_ptr<WindowLayout> layout_;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winConstraint")};
    bool opened = false;

    static QPointer<winConstraint> single;
};
