#pragma once

#include "design/widgets/ShellWindow.h"

#include <QPointer>


class ArrowCustomLimited;
class ArrowLimited;
class EditField_PosIntegerMemory;
class Ef_KayakName;
class Ef_PosIntCmMm;
class Ef_PosIntKgMmCubed;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TaNoHighAsciiNoTilde;
class WindowLayout;

// The start window (window code 101): where every session begins and where
// the user comes back between designs. On the left the designs the memory
// database remembers, with the tutor design, the open dialog and the
// snapshot and design-folder windows; on the right a new design made from a
// name, a note, a length, a width class and a displacement. Every command
// that leaves it shows the next window and closes this one.
class winBegin : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created (and shown) on first use and anew once it
    // has closed.
    static winBegin* instance();

    // The content-area size of the layout.
    static constexpr int ContentWidth = 1073;
    static constexpr int ContentHeight = 619;

    QPushButton* pbTutor = nullptr;
    QPushButton* pbOpenDesign = nullptr;
    QLabel* stProgramName = nullptr;
    QLabel* stKayakDesign = nullptr;
    QLabel* stNote = nullptr;
    QLabel* stLength = nullptr;
    Ef_PosIntCmMm* tfLength = nullptr;
    ArrowLimited* udaLen = nullptr;
    QLabel* lzLengthImp = nullptr;
    QPushButton* pbNew = nullptr;
    QFrame* Line1 = nullptr;
    QGroupBox* gbWidth = nullptr;
    QRadioButton* rbFat = nullptr;
    QRadioButton* rbAve = nullptr;
    QRadioButton* rbThin = nullptr;
    QLabel* cnHV_Icon = nullptr;
    // Name, date last opened, and the memory row's key in a hidden column.
    QTreeWidget* lbOldDesign = nullptr;
    QFrame* Line3 = nullptr;
    QLabel* lzName = nullptr;
    QPushButton* pbOpenOld = nullptr;
    QLabel* stRecent = nullptr;
    QFrame* Line4 = nullptr;
    QLabel* stNew = nullptr;
    QTimer* tiActivateOpenDesign = nullptr;
    QTimer* tiShowNew = nullptr;
    Ef_KayakName* efName = nullptr;
    TaNoHighAsciiNoTilde* taNote = nullptr;
    QGroupBox* gbDisplace = nullptr;
    QPushButton* pbAddWt = nullptr;
    QLabel* stKayakWtImp = nullptr;
    QLabel* stPaddlerWtImp = nullptr;
    QLabel* stGearWtImp = nullptr;
    EditField_PosIntegerMemory* tfPaddlerWt = nullptr;
    EditField_PosIntegerMemory* tfKayakWt = nullptr;
    ArrowCustomLimited* udaPaddlerWt = nullptr;
    ArrowCustomLimited* udaKayakWt = nullptr;
    ArrowCustomLimited* udaGearWt = nullptr;
    EditField_PosIntegerMemory* tfGearWt = nullptr;
    QLabel* stKayakWt = nullptr;
    QLabel* stGearWt = nullptr;
    QLabel* stPaddlerWt = nullptr;
    QFrame* Line5 = nullptr;
    Ef_PosIntKgMmCubed* tfDisplacement = nullptr;
    ArrowLimited* udaDisplace = nullptr;
    QLabel* stDisplacementImp = nullptr;
    QLabel* stDisplacement = nullptr;
    QTimer* tiShowRecentPara = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbSnapshot = nullptr;
    QTimer* tiSnapshotKayakOpen = nullptr;
    QPushButton* pbDesignFolder = nullptr;

    // The design name of the recent row clicked last.
    QString selectedDesign;

    // The texts the recent-parameters pop-up shows, from the last click that
    // read a memory row.
    QString recentDesignNote;
    QString recentLOA;
    QString recentWaterLineLength;
    QString recentSeamWidth;
    QString recentWaterLineWth;
    QString recentName;

    // Rewrites the grey imperial hint of one of the five number fields.
    void imperial(QWidget* field);
    // 0 opens (placed beside the list) or refills the pop-up, 1 closes it;
    // any other mode does nothing.
    void visibleNew(int mode);
    void closeWinRecent();

protected:
    void Event_Open() override;
    void Event_Close() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winBegin();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindHandlers();
    void openControls();

    void pbTutor_Action();
    void pbOpenDesign_Action();
    void tfLength_TellWindowLostFocus();
    void udaLen_click();
    void pbNew_Action();
    void lbOldDesign_CellClick(QTreeWidgetItem* item);
    void lbOldDesign_Change();
    void lbOldDesign_DoubleClick(QTreeWidgetItem* item);
    void pbOpenOld_Action();
    void tiActivateOpenDesign_Action();
    void efName_TextChange();
    void pbAddWt_Action();
    void weight_TellWindowLostFocus(EditField_PosIntegerMemory* field, ArrowCustomLimited* stepper);
    void weight_click(EditField_PosIntegerMemory* field, ArrowCustomLimited* stepper);
    void tfDisplacement_TellWindowLostFocus();
    void udaDisplace_click();
    void pbDelete_Action();
    void pbSnapshot_Action();
    void tiSnapshotKayakOpen_Action();
    void pbDesignFolder_Action();

    // Fills the recent list from the memory database, pruning the designs
    // whose file has gone; false when that failed (shown).
    bool fillRecentList();
    // Reads the recent design of the name from the designs folder and makes
    // it the current design; the start window closes once it is shown. False
    // (told, Open disabled) when the design has left the designs folder.
    bool openRecent(const QString& name);
    // Reads a design file and readies it; a read that fails leaves the open
    // design and this window as they are.
    bool readAndReady(const QString& file, bool fromDesignsFolder);

    QWidget* area = nullptr;

    static QPointer<winBegin> single;
};
