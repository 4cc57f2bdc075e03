#pragma once

#include "analysis/StoredCurveTable.h"
#include "analysis/widgets/ComparisonWindow.h"

#include <QString>

class ArrowLimited;
class CurveComparison;
class CurveSlots;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSqlError;
class WindowManager;

// The comparison of stored sweep curves of one degree of tilt each, buoyancy
// shift or friction: the shared comparison over its table, a tilt range of
// the whole sweep or its most relevant start, and arrows that move the ends
// of the value range. The two windows differ only by the values of their
// Kind, which follow the table of the friction window's substitutions.
class SweepComparisonWindow : public ComparisonWindow {
    Q_OBJECT
public:
    struct Kind {
        int code = 0;
        QString title;
        QString className;
        StoredCurveTable::Layout table;
        // Names in the window's messages.
        QString slotTableName;
        QString fillName;
        QString slotSearchName;
        // Tilt ranges and their captions.
        int fullDegrees = 90;
        int shortDegrees = 20;
        QString fullCaption;
        QString shortCaption;
        int shortCaptionWidth = 194;
        // The value range the graph opens with; the low end has arrows or
        // stays where it opened.
        int openingLow = -1;
        int openingHigh = 3;
        bool lowArrows = true;
        // A reserve list that cannot be filled explains the out-of-date file.
        bool fillAdvice = false;
        // The remembered size.
        int WindowManager::*width = nullptr;
        int WindowManager::*height = nullptr;
    };

    ~SweepComparisonWindow() override;

    CurveComparison* comparison = nullptr;
    QGroupBox* gbLimitAngle = nullptr;
    QRadioButton* rbFull = nullptr;
    QRadioButton* rbMostRelevant = nullptr;
    QLabel* stXaxis = nullptr;
    ArrowLimited* udLowY = nullptr;
    ArrowLimited* udHighY = nullptr;

    // The ends of the value range.
    int lowY() const { return low; }
    int highY() const { return high; }
    const CurveSlots& slotTable() const;
    int numReserveChecked() const;

    void rbFull_Action();
    void rbMostRelevant_Action();

protected:
    explicit SweepComparisonWindow(Kind kind);

    // Loads the record named by the slot's entry; false when it cannot.
    bool fillSlot(int slot);
    int indexOfMinus();

    void Event_Open() override;
    void Event_Close() override;

private:
    void CreateControls();
    void graphOpened();
    void tiltRange(int degrees);
    void valueArrowClicked();
    void reportFillFailure(const QSqlError& error) const;

    Kind kind;
    int low = 0;
    int high = 0;
};
