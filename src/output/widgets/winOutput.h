#pragma once

#include "design/widgets/ShellWindow.h"
#include "design/widgets/WindowHandlers.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class ArrowLimited;
class DXF;
class ArrowLimitedMod;
class CanvasHost;
class EditField_PosIntegerMemory;
class NoChangeSlider;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class cnIsotropic;
class squColor;
struct GridSettings;
struct PrintSettings;

// The output window (window code 16), where a finished design leaves the
// system: grid text files, print files for the printing program and DXF
// files. A section range (start, end, interval in whole centimetres) selects
// the sections that a small plan or profile marks and a preview shows one at
// a time, with an optional skin line inside; a paper scale and the bow and
// stern lengths set up the print files. Nothing of it is stored: every
// opening starts from the current station and the opening values.
//
// The canvases draw into backing images when something changes (opening,
// range, view, colours, timers); painting only shows the images.
class winOutput : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winOutput* instance();
    ~winOutput() override;

    // The delimiter of the grid files: a tab or ",".
    QString DL;
    // The selected stations in mm from the bow, increasing; numLoc of them.
    QVector<int> aiLoc;
    int numLoc = 0;
    // The station the preview shows (mm), and the one it drew last (-1 makes
    // the next call draw again).
    int locationXS = 0;
    int oldLocationXS = 0;
    // The DXF mesh and its settings while the window lives.
    std::unique_ptr<DXF> TheDXF;

    QWidget* body = nullptr;

    // Section range and locator.
    QGroupBox* gbSections = nullptr;
    EditField_PosIntegerMemory* efStart = nullptr;
    EditField_PosIntegerMemory* efEnd = nullptr;
    EditField_PosIntegerMemory* efInterval = nullptr;
    ArrowLimitedMod* laStart = nullptr;
    ArrowLimitedMod* laEnd = nullptr;
    ArrowLimitedMod* laInterval = nullptr;
    QLabel* lzStartCrossSec = nullptr;
    QLabel* lzEndCrossSec = nullptr;
    QLabel* lzIntervalCrossSec = nullptr;
    QLabel* stNumXS = nullptr;
    QLabel* stNumXS_ = nullptr;
    cnIsotropic* cnSection = nullptr;
    CanvasHost* cnSectionHost = nullptr;
    QRadioButton* rbBirdLoc = nullptr;
    QRadioButton* rbSideLoc = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    QPushButton* pbEntire = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stStern = nullptr;

    // Grid text files.
    QGroupBox* gbGridFile = nullptr;
    QRadioButton* rbXY_Pair = nullptr;
    QPushButton* pbGridFile = nullptr;
    QLabel* stGridX = nullptr;
    QLabel* stGridX_ = nullptr;
    QRadioButton* rbY_XColumn = nullptr;
    QRadioButton* rbXYZ = nullptr;
    QGroupBox* gbDelimit = nullptr;
    QRadioButton* rbTab = nullptr;
    QRadioButton* rbComma = nullptr;
    ArrowLimited* laGridX = nullptr;
    QCheckBox* cbGridSkin = nullptr;
    QLabel* stGridSkin = nullptr;
    ArrowLimited* laGridSkin = nullptr;
    QLabel* stGridSkin_ = nullptr;
    QLabel* stGridX_Imp = nullptr;
    QLabel* stGridSkinImp = nullptr;
    QTimer* tiTitleMessage = nullptr;

    // Print cross sections and scale.
    QGroupBox* gbPrintXS = nullptr;
    QCheckBox* cbPaperSkin = nullptr;
    QLabel* stPaperSkin = nullptr;
    ArrowLimited* laPaperSkin = nullptr;
    QLabel* stPaperSkin_ = nullptr;
    QPushButton* pbPrintFile = nullptr;
    QLabel* stPaperSkinImp = nullptr;
    squColor* cnSkin = nullptr;
    QGroupBox* gbScale = nullptr;
    ArrowLimited* laScale = nullptr;
    QLabel* stScale = nullptr;
    QPushButton* pbLifesize = nullptr;
    QLabel* stScaleLength = nullptr;
    QTimer* tiImpVisible = nullptr;

    // Section preview.
    cnIsotropic* cnOutXS = nullptr;
    CanvasHost* cnOutXSHost = nullptr;
    QLabel* stLocXS = nullptr;
    NoChangeSlider* slLocXS = nullptr;
    QTimer* tiPositionScrollXS = nullptr;
    QTimer* tiSkinDraw = nullptr;
    QTimer* tiTurnOnScrollXS = nullptr;
    QFrame* seMenu = nullptr;

    // Print bow/stern profile.
    QGroupBox* gbProfile = nullptr;
    QPushButton* pbPrintProfile = nullptr;
    QCheckBox* cbBow = nullptr;
    QCheckBox* cbStern = nullptr;
    QLabel* stProfileLength = nullptr;
    ArrowLimited* laProfileLength = nullptr;
    QLabel* stProfileLength_ = nullptr;
    QLabel* stProfileLengthImp = nullptr;
    squColor* cnProfile = nullptr;
    QTimer* tiRedrawSection = nullptr;

    // DXF.
    QGroupBox* gbDXF = nullptr;
    QPushButton* pbDXF_File = nullptr;
    NoChangeSlider* slDXF_Accurate = nullptr;
    QLabel* stDXF_Small = nullptr;
    QLabel* stDXF_Larger = nullptr;
    QCheckBox* cbBothSide = nullptr;
    QProgressBar* prbDXF = nullptr;
    QCheckBox* cbToLine = nullptr;
    QTimer* tiShortlyAfterOpen = nullptr;

    // Counts the sections of the range and rebuilds the station list.
    void HowManyXS();
    // Redraws the locator with its marks, bands and hull lines and sets the
    // preview slider's range.
    void ClearLocateSections();
    void RedimensionCanvas();
    // Snaps locationXS to a selected station and draws it when it changed.
    void DrawLocationCrossSection();
    void TurnOffScrollXS();
    // The preview again, with the skin line while the print skin is ticked.
    void DrawSkin();
    void TitleMessage(const QString& text, int seconds);

    // The timers' work, reached by tests without waiting.
    void tiShortlyAfterOpen_Action();
    void tiPositionScrollXS_Action();
    void tiTurnOnScrollXS_Action();
    void tiSkinDraw_Action();
    void tiImpVisible_Action();
    void tiRedrawSection_Action();
    void tiTitleMessage_Action();

    // The file writers: each asks where through the save dialog and writes
    // the whole file or nothing.
    void FileXY_Pair();
    void FileY_XColumn();
    void FileXYZ();
    void FilePrintXS();
    void FilePrintProfile();
    // The cross-section print file with skin points, into the print folder
    // of the application-data folder without asking; it never replaces a
    // file. No control runs it.
    void FilePrintXS_Skin_();

    // The grid and print writers and "Create DXF" run straight through; the
    // window's controls are disabled meanwhile.
    void pbGridFile_Action();
    void pbPrintFile_Action();
    void pbPrintProfile_Action();
    void pbDXF_File_Action();

protected:
    void Event_Open() override;
    void Event_Close() override;
    // A press on a skin thickness read-out shows its imperial label again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winOutput();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void bindControls();
    void openControls();

    // The range refresh: count, locator, preview, and the skin timer while
    // the print skin is ticked.
    void rangeRefresh();
    void startSkinTimerIfTicked();

    // Section range.
    void efStart_TellWindowLostFocus();
    void efEnd_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_click();
    void laEnd_click();
    void laInterval_click();
    void pbEntire_Action();
    // Locator and preview.
    void DrawProfileGraphicBlock();
    void DrawPerPresentation();
    void slLocXS_TellWindowValueChanged();
    void squareMouseUp(squColor* square);
    // Imperial labels.
    QString imperialOf(double mm) const;
    void showImperial(QLabel* label, double mm);
    // Grid, print and DXF groups.
    void laGridX_click();
    void cbGridSkin_Action();
    void laGridSkin_click();
    void cbPaperSkin_Action();
    void laPaperSkin_click();
    void laScale_click();
    void pbLifesize_Action();
    void endBoxAction(QCheckBox* box);
    void laProfileLength_click();
    void slDXF_Accurate_TellWindowValueChanged();
    // Runs a writer with the window's controls disabled.
    void whileBusy(const std::function<void()>& work);

    GridSettings gridSettings(const QString& fileName) const;
    PrintSettings printSettings(const QString& fileName) const;
    // The save dialog of a writer; the chosen path or empty text.
    QString chooseSavePath(const QString& prompt, const QString& suggested, const QString& title) const;
    // Writes the text through a save file; a failure is reported and false.
    bool writeWhole(const QString& path, const QString& text, const QString& method) const;

    // Every handler of the window runs through here, where a failure stops.
    WindowHandlers handlers{QStringLiteral("winOutput")};

    static QPointer<winOutput> single;
};
