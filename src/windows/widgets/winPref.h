#pragma once

#include "design/widgets/WindowHandlers.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Ef_PosIntCmMm;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences window (window code 30): the imperial shadow display, the
// side the bow is drawn on (shown, not changeable here), whether the
// displacement or the largest underwater area is entered, and the distances
// from the waterline's ends at which the half angles of entry and exit are
// measured, or their automatic choice.
//
// The radio buttons store into the application's preferences at once; every
// close writes the preference file and shows again the window the user came
// from, through showWindowOfCode.
class winPref : public QWidget {
    Q_OBJECT
public:
    // The single instance, created (and opened: it announces its code) on
    // first use; closing deletes it, so the next call builds it anew from the
    // current preferences and plan-curve values.
    static winPref* instance();

    // Shows the window with the code (bringing it up through its own
    // accessor). The application shell fills it; empty, nothing is shown.
    static std::function<void(int code)> showWindowOfCode;
    // The window shown again after this one closes, for the code of the
    // window that was current before it: that window itself, or the curve of
    // areas for a code without a window of its own (such as 102, which the
    // snapshot and design-folder windows share).
    static int riWindowToShowAfter(int lastWindow);

    QGroupBox* gbImperial() const { return gbImperial_; }
    QRadioButton* rbNone() const { return rbNone_; }
    QRadioButton* rbFeetInch() const { return rbFeetInch_; }
    QRadioButton* rbDecimalFeet() const { return rbDecimalFeet_; }
    QGroupBox* gbBowSternLtRt() const { return gbBowSternLtRt_; }
    QRadioButton* rbBowLt() const { return rbBowLt_; }
    QRadioButton* rbBowRt() const { return rbBowRt_; }
    QGroupBox* gbDispOrMaxArea() const { return gbDispOrMaxArea_; }
    QRadioButton* rbDisp() const { return rbDisp_; }
    QRadioButton* rbMaxArea() const { return rbMaxArea_; }
    QGroupBox* gbHalfAngle() const { return gbHalfAngle_; }
    QLabel* stDistBowHalfPoint() const { return stDistBowHalfPoint_; }
    QLabel* stDistSternHalfPoint() const { return stDistSternHalfPoint_; }
    Ef_PosIntCmMm* efHalfAngBow() const { return efHalfAngBow_; }
    Ef_PosIntCmMm* efHalfAngStern() const { return efHalfAngStern_; }
    QCheckBox* cbAutoCalcBowSternAng() const { return cbAutoCalcBowSternAng_; }
    QFrame* seMenu() const { return seMenu_; }
    QPushButton* pbOK() const { return pbOK_; }
    QLabel* stAngDist() const { return stAngDist_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    winPref();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    void rbNone_Open();
    void rbNone_Action();
    void rbFeetInch_Open();
    void rbFeetInch_Action();
    void rbDecimalFeet_Action();
    void rbDecimalFeet_Open();
    void rbBowLt_Open();
    void rbBowLt_Action();
    void rbBowRt_Open();
    void rbBowRt_Action();
    void rbDisp_Action();
    void rbDisp_Open();
    void rbMaxArea_Open();
    void rbMaxArea_Action();
    void efHalfAngBow_TellWindowLostFocus();
    void efHalfAngBow_Open();
    void efHalfAngStern_Open();
    void efHalfAngStern_TellWindowLostFocus();
    void cbAutoCalcBowSternAng_Action();
    void pbOK_Action();
    void Event_Close();
    void Event_Open();

    void setDistanceControlsVisible(bool visible);

    QGroupBox* gbImperial_ = nullptr;
    QRadioButton* rbNone_ = nullptr;
    QRadioButton* rbFeetInch_ = nullptr;
    QRadioButton* rbDecimalFeet_ = nullptr;
    QGroupBox* gbBowSternLtRt_ = nullptr;
    QRadioButton* rbBowLt_ = nullptr;
    QRadioButton* rbBowRt_ = nullptr;
    QGroupBox* gbDispOrMaxArea_ = nullptr;
    QRadioButton* rbDisp_ = nullptr;
    QRadioButton* rbMaxArea_ = nullptr;
    QGroupBox* gbHalfAngle_ = nullptr;
    QLabel* stDistBowHalfPoint_ = nullptr;
    QLabel* stDistSternHalfPoint_ = nullptr;
    Ef_PosIntCmMm* efHalfAngBow_ = nullptr;
    Ef_PosIntCmMm* efHalfAngStern_ = nullptr;
    QCheckBox* cbAutoCalcBowSternAng_ = nullptr;
    QFrame* seMenu_ = nullptr;
    QPushButton* pbOK_ = nullptr;
    QLabel* stAngDist_ = nullptr;

    // Set once the close has run, so a second close request does nothing.
    bool closed = false;
    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winPref")};

    static QPointer<winPref> single;
};
