// The output window's layout: every control at its pixels in the content
// area with its text size and text, the seven timers' periods and the help
// tags.
#include "OutputFixture.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "support/PlacedControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

// Read-outs that the window fills as it opens are placed by their rows but
// their texts are not the layout's (nullptr).
TEST_F(OutputWindow, EveryControlStandsAtItsPixelsWithItsTextSizeAndText)
{
    // The window has to be opened first: w is null until then, and the controls are compared as
    // they stand after the opening steps.
    open();
    // Each row gives the control, its left, top, width and height, its text and its text size. The
    // coordinates count from the corner of the content area even for a control inside a box: the
    // Tab button at 296, 381 lies in the Delimiter box, which starts at 287, 358, so within that
    // box it stands at 9, 23. A size of 0 goes with controls that carry no text to measure, such
    // as colour squares, arrows and sliders. A control that moves with its box needs its own row
    // changed as well as the box's.
    expectPlaced(w->body, {
        // Section range and locator.
        {w->gbSections, {5, 4, 618, 234}, "Specified Cross-Section(s)", 12},
        {w->cnBirdWater, {43, 56, 15, 15}, nullptr, 0},
        {w->cnBirdSeam, {65, 56, 15, 15}, nullptr, 0},
        {w->rbBirdLoc, {85, 54, 74, 20}, "Birdview", 13},
        {w->cnRocker, {20, 81, 15, 15}, nullptr, 0},
        {w->cnSideSeam, {43, 81, 15, 15}, nullptr, 0},
        {w->cnSideDeck, {65, 81, 15, 15}, nullptr, 0},
        {w->rbSideLoc, {85, 79, 74, 20}, "Sideview", 13},
        {w->lzStartCrossSec, {233, 29, 49, 20}, "Start", 13},
        {w->lzEndCrossSec, {303, 29, 49, 20}, "End", 13},
        {w->lzIntervalCrossSec, {376, 29, 49, 20}, "Interval", 13},
        {w->efStart, {236, 53, 46, 22}, nullptr, 12},
        {w->laStart, {286, 49, 15, 32}, nullptr, 0},
        {w->efEnd, {306, 53, 46, 22}, nullptr, 12},
        {w->laEnd, {356, 48, 15, 32}, nullptr, 0},
        {w->efInterval, {385, 53, 30, 22}, nullptr, 12},
        {w->laInterval, {426, 48, 15, 32}, nullptr, 0},
        {w->pbEntire, {465, 53, 50, 17}, "Entire", 11},
        {w->stNumXS, {225, 87, 189, 20}, "Number  of Cross-sections", 12},
        {w->stNumXS_, {420, 87, 60, 20}, nullptr, 13},
        {w->cnSectionHost, {19, 119, 590, 101}, nullptr, 0},
        {w->stBow, {19, 218, 30, 20}, "Bow", 12},
        {w->stStern, {549, 218, 60, 20}, "Stern", 12},
        // Cross-section preview.
        {w->cnOutXSHost, {627, 4, 222, 205}, nullptr, 0},
        {w->stLocXS, {688, 215, 100, 20}, nullptr, 13},
        {w->slLocXS, {628, 242, 222, 30}, nullptr, 0},
        // Grid text files.
        {w->gbGridFile, {14, 271, 446, 239}, "Grid Text Files", 12},
        {w->gbDelimit, {287, 358, 100, 84}, "Delimiter", 12},
        {w->stGridX, {28, 297, 123, 20}, "Grid Size X-interval", 12},
        {w->stGridX_, {158, 298, 45, 20}, nullptr, 13},
        {w->laGridX, {208, 292, 15, 32}, nullptr, 0},
        {w->stGridX_Imp, {171, 318, 34, 21}, nullptr, 13},
        {w->cbGridSkin, {290, 291, 80, 20}, "Skin", 13},
        {w->stGridSkin, {290, 317, 92, 20}, "Skin Thickness", 12},
        {w->stGridSkin_, {387, 317, 45, 20}, nullptr, 13},
        {w->laGridSkin, {438, 313, 15, 32}, nullptr, 0},
        {w->stGridSkinImp, {400, 336, 34, 20}, nullptr, 13},
        {w->rbXY_Pair, {71, 381, 80, 20}, "XY Pairs", 12},
        {w->rbY_XColumn, {71, 413, 111, 20}, "Y in X Columns", 12},
        {w->rbXYZ, {71, 445, 80, 20}, "XYZ", 12},
        {w->rbTab, {296, 381, 80, 20}, "Tab", 12},
        {w->rbComma, {296, 413, 80, 20}, "Comma", 12},
        {w->pbGridFile, {307, 471, 100, 20}, "Create File", 12},
        // Print cross sections.
        {w->gbPrintXS, {472, 271, 378, 239}, "Print Cross Sections", 12},
        {w->gbScale, {497, 341, 250, 87}, "Scale", 12},
        {w->cnSkin, {487, 298, 15, 15}, nullptr, 0},
        {w->cbPaperSkin, {514, 296, 55, 20}, "Skin", 13},
        {w->stPaperSkin, {607, 299, 92, 20}, "Skin Thickness", 12},
        {w->stPaperSkin_, {702, 298, 45, 20}, nullptr, 13},
        {w->laPaperSkin, {755, 294, 15, 32}, nullptr, 0},
        {w->stPaperSkinImp, {709, 317, 38, 20}, nullptr, 13},
        {w->laScale, {516, 366, 15, 32}, nullptr, 0},
        {w->stScale, {539, 367, 130, 20}, nullptr, 13},
        {w->pbLifesize, {677, 368, 60, 17}, "Lifesize", 11},
        {w->stScaleLength, {516, 401, 221, 20}, nullptr, 11},
        {w->pbPrintFile, {582, 471, 155, 20}, "Create File for Printing", 12},
        // Print bow/stern profile.
        {w->gbProfile, {472, 527, 378, 143}, "Print Bow/Stern Profile", 12},
        {w->cnProfile, {482, 549, 15, 15}, nullptr, 0},
        {w->cbBow, {482, 577, 54, 20}, "Bow", 12},
        {w->cbStern, {482, 613, 54, 20}, "Stern", 12},
        {w->stProfileLength, {548, 579, 83, 20}, "Profile Length", 12},
        {w->stProfileLength_, {635, 578, 40, 20}, nullptr, 13},
        {w->laProfileLength, {684, 573, 15, 32}, nullptr, 0},
        {w->stProfileLengthImp, {635, 598, 40, 20}, nullptr, 13},
        {w->pbPrintProfile, {576, 633, 155, 20}, "Create File for Printing", 12},
        // DXF.
        {w->gbDXF, {14, 527, 446, 143}, "DXF", 12},
        {w->slDXF_Accurate, {92, 549, 260, 29}, nullptr, 0},
        {w->stDXF_Small, {28, 581, 150, 20}, "Smaller, Less Detailed", 12},
        {w->stDXF_Larger, {296, 581, 129, 20}, "Larger, More Detailed", 12},
        {w->prbDXF, {296, 606, 120, 20}, nullptr, 0},
        {w->cbToLine, {25, 625, 80, 20}, "To Line", 12},
        {w->cbBothSide, {117, 625, 100, 20}, "Both Sides", 12},
        {w->pbDXF_File, {307, 633, 100, 20}, "Create DXF", 12},
        // Directly on the window.
        {w->seMenu, {-1, 0, 1020, 1}, nullptr, 0},
    });
}

// Each group box holds the controls its table names, also the boxes inside
// boxes.
TEST_F(OutputWindow, EachControlSitsInTheGroupBoxOfItsTable)
{
    // Positions on the content area don't tell which widget holds a control, so the parents are
    // compared separately here. They matter for behaviour too: a child is hidden and disabled
    // together with its box, and Qt by default makes radio buttons with the same parent exclude
    // one another.
    open();
    // The control comes first, the parent it must have second. The rows cover nested boxes from
    // both sides: the Delimiter box has to lie in the grid box while Tab and Comma lie in the
    // Delimiter box, which keeps them a set apart from XYZ in the grid box. The controls beside
    // the boxes, such as the preview and its slider, belong to the content area.
    const std::pair<const QWidget*, const QWidget*> parents[] = {
        {w->efStart, w->gbSections},       {w->cnSectionHost, w->gbSections}, {w->rbSideLoc, w->gbSections},
        {w->cnOutXSHost, w->body},         {w->stLocXS, w->body},             {w->slLocXS, w->body},
        {w->gbDelimit, w->gbGridFile},     {w->rbTab, w->gbDelimit},          {w->rbComma, w->gbDelimit},
        {w->rbXYZ, w->gbGridFile},         {w->laGridX, w->gbGridFile},       {w->gbScale, w->gbPrintXS},
        {w->laScale, w->gbScale},          {w->stScaleLength, w->gbScale},    {w->cnSkin, w->gbPrintXS},
        {w->pbPrintFile, w->gbPrintXS},    {w->cnProfile, w->gbProfile},      {w->laProfileLength, w->gbProfile},
        {w->slDXF_Accurate, w->gbDXF},     {w->prbDXF, w->gbDXF},             {w->cbToLine, w->gbDXF},
        {w->seMenu, w->body}};
    // The parent is compared as a pointer, which says little when it fails, so the position is
    // printed to identify the control. x() and y() count from the parent, so for a control inside
    // a box they differ from the numbers of the placement table.
    for (const auto& [control, parent] : parents)
        EXPECT_EQ(control->parentWidget(), parent) << control->x() << "," << control->y();
}

// The tests of the file groups call the timers' actions directly and never wait, so a wrong period
// would go unnoticed there; it is pinned here instead.
TEST_F(OutputWindow, TheSevenTimersHaveTheirPeriods)
{
    // open() stops the after-open timer, but a stopped QTimer keeps its interval, so that one can
    // be read like the rest.
    open();
    // In milliseconds: the section redraw waits three quarters of a second and the imperial
    // read-outs stay for four seconds.
    const std::pair<const QTimer*, int> periods[] = {
        {w->tiTitleMessage, 30000},   {w->tiImpVisible, 4000}, {w->tiPositionScrollXS, 4000},
        {w->tiSkinDraw, 5000},        {w->tiTurnOnScrollXS, 400}, {w->tiRedrawSection, 750},
        {w->tiShortlyAfterOpen, 2000}};
    // The message names the expected period, not the timer. Two of them share 4000, so a failure
    // there has to be told apart by the value actually found.
    for (const auto& [timer, ms] : periods)
        EXPECT_EQ(timer->interval(), ms) << ms;
}

// The help tags of the layout, each on its own control and on no other.
TEST_F(OutputWindow, HelpTagsStandOnTheirControlsOnly)
{
    // The tags are read from the opened window, so one set or changed during the opening steps is
    // compared in its final form.
    open();
    // The texts are compared whole, so a change of wording in the window has to be made here too.
    // Adjacent literals are joined without a space, which is why each broken line ends with one.
    const std::pair<const QWidget*, const char*> tags[] = {
        {w->cnBirdSeam,
         "Click to display the birdview of the seamline. Shift-Click to change the color of the line."},
        {w->cnBirdWater,
         "Click to display the birdview of the waterline. Shift-Click to change the color of the line."},
        {w->cbGridSkin,
         "The output files normally provide coordinates that refer to the surface of the boat. If you check this, the "
         "output provides coordinates that are deep to the surface of the boat by the thickness indicated."},
        {w->cbPaperSkin,
         "Will draw an additional line on the cross-section images positioned the specified number of mm deep to the "
         "surface. This will allow the appropriate space to accommodate the thickness of the strips used to span the "
         "distance between the cross-sections."},
        {w->pbPrintFile,
         "Creates a file that the dedicated PC program, HalvorenPrint, or a newer program, HalvorenPrintMacPC, can use "
         "to provide the paper output. These are xsHVPF files."},
        {w->pbPrintProfile,
         "Create a file, pfHVPF, that can be opened by a separate program, either HalvorenPrint or HalvorenPrintMacPC, "
         "to create on paper the profile of the bow or the stern of the design."},
        {w->slDXF_Accurate,
         "The DXF file can be small or larger depending on how many points on the surface of the kayak are specified. "
         "Smaller files may be easier to import and manipulate in the destination CAD program. Larger files more "
         "closely specify the Halvoren design."}};
    // The tag is printed on failure, since the control's pointer would not tell which one it was.
    for (const auto& [control, tag] : tags)
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(tag)) << tag;
    // These are controls that a tag could easily slip onto, several of them neighbours or
    // namesakes of tagged ones: the other seam square, the skin's colour square beside its box,
    // the grid file button and the other slider. A control given a tag later has to move from this
    // list to the table above. The element type is spelled out because the pointers are of
    // different classes, and a plain braced list of them would have no common type to deduce.
    for (const QWidget* bare : std::initializer_list<const QWidget*>{
             w->cnSideSeam, w->cnRocker, w->cnSideDeck, w->cnSkin, w->cnProfile, w->cbBow, w->cbStern,
             w->cbBothSide, w->pbGridFile, w->pbEntire, w->slLocXS, w->efStart})
        EXPECT_TRUE(bare->toolTip().isEmpty()) << bare->x() << "," << bare->y();
}
