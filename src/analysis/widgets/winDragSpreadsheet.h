#pragma once

#include "design/widgets/ShellWindow.h"

#include <QPointer>

class DragSpreadsheetValues;
class Ef_OnlyCopy;
class QGroupBox;
class QLabel;

// The drag spreadsheet window: once, when it opens, the open design's values
// for the outside resistance spreadsheet, each in a green field the user can
// copy from, metric twins in dark red beside them, and all of them joined
// into one line for the spreadsheet's cell A9. Nothing in it changes while it
// is open; it is left through the menus.
class winDragSpreadsheet : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winDragSpreadsheet* instance();
    // The address of the page offering the outside spreadsheet, from the
    // program's settings file; empty unless the user has set one there.
    static QString marinerWebAddress();

    Ef_OnlyCopy* efWaterlineLen = nullptr;
    Ef_OnlyCopy* efBeamAtWL = nullptr;
    QGroupBox* gbPaste = nullptr;
    Ef_OnlyCopy* efCopyMe = nullptr;
    QLabel* stWaterlineLen = nullptr;
    QLabel* stWaterlineLen_ = nullptr;
    QLabel* stInstructions = nullptr;
    QLabel* stBeamAtWL = nullptr;
    QLabel* stBeamAtWL_ = nullptr;
    Ef_OnlyCopy* efName = nullptr;
    QLabel* lzName = nullptr;
    QLabel* stFreshSalt = nullptr;
    Ef_OnlyCopy* efDft = nullptr;
    QLabel* stDft = nullptr;
    QLabel* stDft_ = nullptr;
    Ef_OnlyCopy* efTotWetSur = nullptr;
    QLabel* stTotWetSur = nullptr;
    QLabel* stTotWetSur_ = nullptr;
    Ef_OnlyCopy* efPrisC = nullptr;
    QLabel* stPrisC = nullptr;
    QLabel* stPrisC_ = nullptr;
    Ef_OnlyCopy* efDisp = nullptr;
    QLabel* stDisp = nullptr;
    QLabel* stDisp_ = nullptr;
    QLabel* stFresh = nullptr;
    QLabel* stSalt = nullptr;
    QLabel* stMetric = nullptr;
    QLabel* stImperial = nullptr;
    Ef_OnlyCopy* efHalfAngEnt = nullptr;
    QLabel* stHalfAngEnt = nullptr;
    Ef_OnlyCopy* efHalfAngExit = nullptr;
    QLabel* stHalfAngExit = nullptr;
    Ef_OnlyCopy* efCOB_WL_Len = nullptr;
    QLabel* stCOB_WL_Len = nullptr;
    Ef_OnlyCopy* efLen = nullptr;
    QLabel* stLen = nullptr;
    QLabel* stLen_ = nullptr;
    Ef_OnlyCopy* efWth = nullptr;
    QLabel* stWth = nullptr;
    QLabel* stWth_ = nullptr;
    QLabel* labMetric = nullptr;
    QLabel* labImperial = nullptr;
    Ef_OnlyCopy* efMSC = nullptr;
    QLabel* stMSC = nullptr;
    Ef_OnlyCopy* efBC = nullptr;
    QLabel* stBC = nullptr;
    Ef_OnlyCopy* efFlare = nullptr;
    QLabel* stFlare = nullptr;
    Ef_OnlyCopy* efBowOver = nullptr;
    QLabel* stBowOver = nullptr;
    Ef_OnlyCopy* efSternOver = nullptr;
    QLabel* stSternOver = nullptr;
    Ef_OnlyCopy* efBowFine = nullptr;
    QLabel* stBowFine = nullptr;
    Ef_OnlyCopy* efSternFine = nullptr;
    QLabel* stSternFine = nullptr;
    QLabel* stDispMetric = nullptr;
    QLabel* stDispMetric_ = nullptr;
    QLabel* stMarinerWeb = nullptr;

    // The area under the menu bar that holds the controls.
    QWidget* body = nullptr;

    static constexpr int ContentWidth = 1020;
    static constexpr int ContentHeight = 722;

protected:
    void Event_Open() override;
    // Leaving stores no size and asks for no snapshot.
    void Event_Close() override {}

private:
    winDragSpreadsheet();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    Ef_OnlyCopy* valueField(int left, int top, int width);
    QLabel* label(const QString& text, int pixels, int left, int top, int width, int height,
                  Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    QLabel* twin(const QString& placeholder, int left, int top);
    void showValues(const DragSpreadsheetValues& values);

    static QPointer<winDragSpreadsheet> single;
};
