#pragma once

#include "analysis/widgets/ComparisonWindow.h"

#include <QPointer>

class ArrowLimited;
class CurveComparison;
class CurveSlots;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The stability comparison window (code 52, "Classic Stability Comparison"):
// the righting-arm curves of up to ten stored stability runs over one graph,
// whose vertical limits (shared with the stability window) are labelled in
// the unit chosen, and the note of the one selected run for reading and
// editing. The lists, slots and graph are the shared comparison's.
class winStableCompare : public ComparisonWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winStableCompare* instance();
    ~winStableCompare() override;

    CurveComparison* comparison = nullptr;
    QLabel* stXaxis = nullptr;
    QLabel* stY_AxisUnit = nullptr;
    QLabel* stHighGZ = nullptr;
    ArrowLimited* laLowGZ = nullptr;
    QLabel* stLowGZ = nullptr;
    ArrowLimited* laHighGZ = nullptr;
    QComboBox* puUnit = nullptr;
    QPlainTextEdit* efStabilityNote = nullptr;
    QPushButton* pbSaveNote = nullptr;
    QTimer* tiShowHideNote = nullptr;
    QLabel* stNote = nullptr;

    // The run whose note the note area shows; 0 for none.
    int chosenID = 0;

    const CurveSlots& knownStabilityCurve() const;
    int numReserveChecked() const;
    // Loads the run named by the slot's entry; false (reported, slot zeroed)
    // when it cannot be read.
    bool FillGZ(int slot);
    int IndexOfMinusInknownStabilityCurve();
    // The limit v (whole centimetres) in the unit chosen.
    QString ConvertGZ_Unit(int v) const;

    void tiShowHideNote_Action();
    void pbSaveNote_Action();

protected:
    void Event_Open() override;
    void Event_Close() override;
    void changeEvent(QEvent* event) override;

private:
    winStableCompare();
    void CreateControls();
    void lockAll();
    void openControls();
    void puUnit_Change();
    void limitClicked(QLabel* label, ArrowLimited* stepper);

    static QPointer<winStableCompare> single;
};
