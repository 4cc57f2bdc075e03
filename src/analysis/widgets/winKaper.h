#pragma once

#include "analysis/widgets/ComparisonWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QPointer>

#include <array>
#include <memory>

class EditField_PosReal;
class Ef_KayakName;
class KaperBoat;
class KaperComparison;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class squColor;

// The resistance window (code 53, "KAPER Resistance"): resistance in pounds
// over speed in knots by the KAPER method, for the open design and for up to
// ten stored designs of the memory table Kaper. The open design can be
// stored there after a check for designs with the same inputs, a design can
// be entered by hand, stored designs are ticked into the comparison, hidden,
// restored and removed, and the note of the one selected design is shown for
// editing. Everything is computed once, when the window opens.
class winKaper : public ComparisonWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winKaper* instance();
    ~winKaper() override;

    std::unique_ptr<KaperBoat> currentKaper;
    std::unique_ptr<KaperBoat> genericKaper;
    // The open design's fourteen values for table Kaper, times 1000.
    std::array<int, 14> basicTamsk{};
    // The stored design whose note is shown; 0 for none.
    int chosenID = 0;

    QGroupBox* gbManual = nullptr;
    Ef_KayakName* efName = nullptr;
    EditField_PosReal* efLWL = nullptr;
    EditField_PosReal* efEWL = nullptr;
    EditField_PosReal* efWetSur = nullptr;
    EditField_PosReal* efDisp = nullptr;
    EditField_PosReal* efBWL = nullptr;
    EditField_PosReal* efCp = nullptr;
    EditField_PosReal* efLCB = nullptr;
    EditField_PosReal* efLe = nullptr;
    QPushButton* pbSaveManual = nullptr;
    QGroupBox* gbCurrent = nullptr;
    squColor* cnC10 = nullptr;
    QCheckBox* cbCurrent = nullptr;
    QPushButton* pbSaveCurrent = nullptr;
    QLabel* stXaxis = nullptr;
    QLabel* stY_AxisUnit = nullptr;
    QLabel* stNote = nullptr;
    QPlainTextEdit* efKaperNote = nullptr;
    QPushButton* pbSaveNote = nullptr;
    QTimer* tiShowHideNote = nullptr;
    // The lists, their buttons, the squares cnC00 to cnC09, the graph and
    // the curve slots.
    KaperComparison* comparison = nullptr;

    void cbCurrent_Action();
    void pbSaveCurrent_Action();
    void pbSaveManual_Action();
    void EnableSaveManualEnoughInfo();
    void tiShowHideNote_Action();
    void pbSaveNote_Action();
    // Stores the open design as a new row and lists it first; false (with
    // its message) when nothing was stored.
    bool CurrentDesignPlacedInFirstRowOfReserveListbox();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    winKaper();
    void CreateControls();
    void createManualGroup();
    void createCurrentGroup();
    void setTabOrder();
    void lockAll();
    void openControls();
    // The open design's values, model and curves.
    void openCurrentDesign();

    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winKaper")};

    static QPointer<winKaper> single;
};
