// The output window's construction: its content area and its controls in
// six areas, placed at the pixels of its layout, and its seven timers.
#include "output/widgets/winOutput.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/PixelFont.h"
#include "core/WindowManager.h"
#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"
#include "output/DXF.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <initializer_list>

// A QPointer turns null by itself when its window is destroyed, so no dangling pointer is left
// here for instance() to return.
QPointer<winOutput> winOutput::single;

namespace {

// The pixel positions in the _CreateControls methods count from the top left of an area of this
// size. The group boxes reach 850 across and 670 down, so a strip at the right and one at the
// bottom stay free of them.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

// Puts a control, made on any parent inside the content area, at its window
// position.
void put(QWidget* body, QWidget* control, int left, int top, int width, int height)
{
    // setGeometry counts from the control's own parent, so a window position is mapped into that
    // parent first: efStart at (236, 53) in a box at (5, 4) lands at (231, 49). mapFrom needs body
    // to be an ancestor of the parent, and the parent must already stand in its place, or the
    // child is offset wrongly.
    const QPoint at = control->parentWidget() == body ? QPoint(left, top)
                                                      : control->parentWidget()->mapFrom(body, QPoint(left, top));
    control->setGeometry(at.x(), at.y(), width, height);
}

// Works for a control whose constructor can take the parent alone. A pixels of 0 leaves the font
// as it is, which the squares, arrows and sliders use.
template <class Control>
Control* make(QWidget* body, QWidget* parent, int pixels, int left, int top, int width, int height)
{
    auto* c = new Control(parent);
    if (pixels > 0)
        c->setFont(PixelFont::system(pixels));
    put(body, c, left, top, width, height);
    return c;
}

// align carries the horizontal side only, as the vertical centring is added here. With wrapping
// off, a text wider than the given width is cut, so a longer caption needs a wider label.
QLabel* label(QWidget* body, QWidget* parent, const char* text, int pixels, int left, int top, int width, int height,
              Qt::Alignment align)
{
    auto* l = make<QLabel>(body, parent, pixels, left, top, width, height);
    l->setText(QString::fromUtf8(text));
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setWordWrap(false);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QGroupBox* group(QWidget* body, QWidget* parent, const char* caption, int left, int top, int width, int height)
{
    auto* g = make<QGroupBox>(body, parent, 12, left, top, width, height);
    g->setTitle(QString::fromUtf8(caption));
    return g;
}

QPushButton* button(QWidget* body, QWidget* parent, const char* caption, int pixels, int left, int top, int width,
                    int height)
{
    auto* b = make<QPushButton>(body, parent, pixels, left, top, width, height);
    b->setText(QString::fromUtf8(caption));
    // In a dialog Qt would let an auto-default button answer the Enter key, so a number confirmed
    // in a field could start a file.
    b->setAutoDefault(false);
    return b;
}

template <class Box>
Box* box(QWidget* body, QWidget* parent, const char* caption, int pixels, int left, int top, int width, int height)
{
    auto* b = make<Box>(body, parent, pixels, left, top, width, height);
    b->setText(QString::fromUtf8(caption));
    return b;
}

// The size is fixed at 15 by 15, and without a focus policy neither Tab nor a click gives the
// square the keyboard focus.
squColor* square(QWidget* body, QWidget* parent, int left, int top)
{
    auto* s = make<squColor>(body, parent, 0, left, top, 15, 15);
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

// The template argument picks the kind of arrows; size and focus policy are the same for both
// kinds, so the field being edited is not left through them.
template <class Arrows>
Arrows* arrows(QWidget* body, QWidget* parent, int left, int top)
{
    auto* a = make<Arrows>(body, parent, 0, left, top, 15, 32);
    a->setFocusPolicy(Qt::NoFocus);
    return a;
}

EditField_PosIntegerMemory* field(QWidget* body, QWidget* parent, int left, int top, int width)
{
    return make<EditField_PosIntegerMemory>(body, parent, 12, left, top, width, 22);
}

// The range is 0 to 100 whatever the slider stands for, so its value is a percentage of the way
// along, and a page step of 20 crosses it in five. With tracking off, valueChanged comes once when
// the handle is released instead of all through the drag.
NoChangeSlider* quietSlider(QWidget* body, int left, int top, int width, int height, bool tracking)
{
    auto* s = make<NoChangeSlider>(body, body, 0, left, top, width, height);
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, 100);
    s->setValue(0);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setTracking(tracking);
    return s;
}

// Choices of which exactly one stays chosen: a click on the chosen one keeps
// it, and choices elsewhere in the same box are left alone.
void oneOf(QObject* owner, std::initializer_list<QRadioButton*> choices)
{
    // A QButtonGroup is exclusive unless told otherwise. It does not own the buttons; it is itself
    // deleted with owner.
    auto* set = new QButtonGroup(owner);
    for (QRadioButton* c : choices)
        set->addButton(c);
}


}  // namespace

winOutput* winOutput::instance()
{
    // single is assigned only after the constructor has returned, so code run from the constructor
    // must not call instance(): it would start building a second window.
    if (!isLive(single))
        single = new winOutput;
    return single;
}

// The order is fixed: Layout makes the body that the controls are placed in, the controls must
// exist before bindControls and openControls run, and the timer started last is itself made in
// _CreateControls2.
winOutput::winOutput()
    : ShellWindow(WindowManager::Output, QStringLiteral(": Output"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
    tiShortlyAfterOpen->start();
}

// The widgets need no deleting by hand, as Qt destroys children with their parent.
winOutput::~winOutput() = default;

void winOutput::Layout()
{
    setWindowTitle(QStringLiteral("Output"));
    // Changing window flags hides a window that is already on screen, so they are set during
    // construction, before it is shown.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    PanelClickFocus::watch(body);
}

// The three steps cannot be swapped: the first makes the grid box and two of its radio buttons,
// which the second goes on to fill and group, and the third hides controls made in the second.
void winOutput::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void winOutput::_CreateControls0()
{
    // w stays the content area that positions are measured from, while g is the box that becomes
    // the parent and is pointed at the next box as each area begins.
    QWidget* w = body;
    gbSections = group(w, w, "Specified Cross-Section(s)", 5, 4, 618, 234);
    QWidget* g = gbSections;
    // Unless told otherwise, Qt moves through fields with Tab in the order they were made, so
    // start, end and interval are made one after another.
    efStart = field(w, g, 236, 53, 46);
    efEnd = field(w, g, 306, 53, 46);
    efInterval = field(w, g, 385, 53, 30);
    laStart = arrows<ArrowLimitedMod>(w, g, 286, 49);
    laEnd = arrows<ArrowLimitedMod>(w, g, 356, 48);
    laInterval = arrows<ArrowLimitedMod>(w, g, 426, 48);
    lzStartCrossSec = label(w, g, "Start", 13, 233, 29, 49, 20, Qt::AlignHCenter);
    lzEndCrossSec = label(w, g, "End", 13, 303, 29, 49, 20, Qt::AlignHCenter);
    lzIntervalCrossSec = label(w, g, "Interval", 13, 376, 29, 49, 20, Qt::AlignHCenter);
    stNumXS = label(w, g, "Number  of Cross-sections", 12, 225, 87, 189, 20, Qt::AlignRight);
    stNumXS_ = label(w, g, "1", 13, 420, 87, 60, 20, Qt::AlignLeft);
    // The canvas comes first because its host takes it as a constructor argument. That extra
    // argument is also why the host is made directly and placed with put instead of through make.
    cnSection = new cnIsotropic(this);
    cnSectionHost = new CanvasHost(cnSection, g);
    put(w, cnSectionHost, 19, 119, 590, 101);
    cnSectionHost->setFocusPolicy(Qt::NoFocus);
    // These two are the only radio buttons directly in this box, so Qt's rule that sibling radio
    // buttons exclude each other is enough and no button group is made.
    rbBirdLoc = box<QRadioButton>(w, g, "Birdview", 13, 85, 54, 74, 20);
    rbBirdLoc->setChecked(true);
    rbSideLoc = box<QRadioButton>(w, g, "Sideview", 13, 85, 79, 74, 20);
    cnBirdSeam = square(w, g, 65, 56);
    cnBirdSeam->setToolTip(QStringLiteral(
        "Click to display the birdview of the seamline. Shift-Click to change the color of the line."));
    cnBirdWater = square(w, g, 43, 56);
    cnBirdWater->setToolTip(QStringLiteral(
        "Click to display the birdview of the waterline. Shift-Click to change the color of the line."));
    cnSideSeam = square(w, g, 43, 81);
    cnRocker = square(w, g, 20, 81);
    cnSideDeck = square(w, g, 65, 81);
    pbEntire = button(w, g, "Entire", 11, 465, 53, 50, 17);
    // The two captions line up with the ends of the canvas above: the left edge is 19 for both,
    // and the right edge is 549 + 60 = 609, the same as 19 + 590.
    stBow = label(w, g, "Bow", 12, 19, 218, 30, 20, Qt::AlignLeft);
    stStern = label(w, g, "Stern", 12, 549, 218, 60, 20, Qt::AlignRight);

    gbGridFile = group(w, w, "Grid Text Files", 14, 271, 446, 239);
    g = gbGridFile;
    rbXY_Pair = box<QRadioButton>(w, g, "XY Pairs", 12, 71, 381, 80, 20);
    // Ticked before it joins its button group in _CreateControls1, which takes over the ticked
    // button as its current choice.
    rbXY_Pair->setChecked(true);
    pbGridFile = button(w, g, "Create File", 12, 307, 471, 100, 20);
    stGridX = label(w, g, "Grid Size X-interval", 12, 28, 297, 123, 20, Qt::AlignRight);
    stGridX_ = label(w, g, "10 mm", 13, 158, 298, 45, 20, Qt::AlignHCenter);
    rbY_XColumn = box<QRadioButton>(w, g, "Y in X Columns", 12, 71, 413, 111, 20);
}

void winOutput::_CreateControls1()
{
    QWidget* w = body;
    QWidget* g = gbGridFile;
    rbXYZ = box<QRadioButton>(w, g, "XYZ", 12, 71, 445, 80, 20);
    gbDelimit = group(w, g, "Delimiter", 287, 358, 100, 84);
    // Positions stay window positions even two boxes deep: (296, 381) in the delimiter box at
    // (287, 358) becomes (9, 23).
    rbTab = box<QRadioButton>(w, gbDelimit, "Tab", 12, 296, 381, 80, 20);
    rbTab->setChecked(true);
    rbComma = box<QRadioButton>(w, gbDelimit, "Comma", 12, 296, 413, 80, 20);
    // The delimiters' box lies inside the grid types' box: left to the boxes,
    // the two sets would be taken for one.
    oneOf(this, {rbXY_Pair, rbY_XColumn, rbXYZ});
    oneOf(this, {rbTab, rbComma});
    laGridX = arrows<ArrowLimited>(w, g, 208, 292);
    cbGridSkin = box<QCheckBox>(w, g, "Skin", 13, 290, 291, 80, 20);
    cbGridSkin->setToolTip(QStringLiteral(
        "The output files normally provide coordinates that refer to the surface of the boat. If you check this, the "
        "output provides coordinates that are deep to the surface of the boat by the thickness indicated."));
    stGridSkin = label(w, g, "Skin Thickness", 12, 290, 317, 92, 20, Qt::AlignRight);
    laGridSkin = arrows<ArrowLimited>(w, g, 438, 313);
    stGridSkin_ = label(w, g, "1 mm", 13, 387, 317, 45, 20, Qt::AlignRight);
    stGridX_Imp = label(w, g, "Imp", 13, 171, 318, 34, 21, Qt::AlignRight);
    stGridSkinImp = label(w, g, "Imp", 13, 400, 336, 34, 20, Qt::AlignRight);
    // Made here but not started; the constructor itself starts tiShortlyAfterOpen alone.
    tiTitleMessage = WindowLayout::singleShotTimer(this, 30000);

    gbPrintXS = group(w, w, "Print Cross Sections", 472, 271, 378, 239);
    g = gbPrintXS;
    cbPaperSkin = box<QCheckBox>(w, g, "Skin", 13, 514, 296, 55, 20);
    cbPaperSkin->setToolTip(QStringLiteral(
        "Will draw an additional line on the cross-section images positioned the specified number of mm deep to the "
        "surface. This will allow the appropriate space to accommodate the thickness of the strips used to span the "
        "distance between the cross-sections."));
    stPaperSkin = label(w, g, "Skin Thickness", 12, 607, 299, 92, 20, Qt::AlignRight);
    laPaperSkin = arrows<ArrowLimited>(w, g, 755, 294);
    // The text is a literal of its own that agrees with the default skin of 1 in PrintSettings; a
    // change to one needs the other.
    stPaperSkin_ = label(w, g, "1 mm", 13, 702, 298, 45, 20, Qt::AlignRight);
    pbPrintFile = button(w, g, "Create File for Printing", 12, 582, 471, 155, 20);
    pbPrintFile->setToolTip(QStringLiteral(
        "Creates a file that the dedicated PC program, HalvorenPrint, or a newer program, HalvorenPrintMacPC, can use "
        "to provide the paper output. These are xsHVPF files."));
    stPaperSkinImp = label(w, g, "Imp", 13, 709, 317, 38, 20, Qt::AlignRight);
    cnSkin = square(w, g, 487, 298);
    gbScale = group(w, g, "Scale", 497, 341, 250, 87);
    laScale = arrows<ArrowLimited>(w, gbScale, 516, 366);
    stScale = label(w, gbScale, "Lifesize", 13, 539, 367, 130, 20, Qt::AlignLeft);
    pbLifesize = button(w, gbScale, "Lifesize", 11, 677, 368, 60, 17);
    // Starts disabled, in step with the scale caption beside it, which already reads Lifesize, and
    // with the default scale step of 10.
    pbLifesize->setEnabled(false);
    stScaleLength = label(w, gbScale, "Length", 11, 516, 401, 221, 20, Qt::AlignLeft);
    tiImpVisible = WindowLayout::singleShotTimer(this, 4000);

    cnOutXS = new cnIsotropic(this);
    cnOutXSHost = new CanvasHost(cnOutXS, w);
    put(w, cnOutXSHost, 627, 4, 222, 205);
    cnOutXSHost->setFocusPolicy(Qt::NoFocus);
    stLocXS = label(w, w, "LocXS", 13, 688, 215, 100, 20, Qt::AlignHCenter);
}

void winOutput::_CreateControls2()
{
    QWidget* w = body;
    // Tracking is on here, so the position is reported all through a drag, unlike the DXF slider
    // below, which reports on release.
    slLocXS = quietSlider(w, 628, 242, 222, 30, true);
    tiPositionScrollXS = WindowLayout::singleShotTimer(this, 4000);
    tiSkinDraw = WindowLayout::singleShotTimer(this, 5000);
    tiTurnOnScrollXS = WindowLayout::singleShotTimer(this, 400);
    seMenu = make<QFrame>(w, w, 0, -1, 0, 1020, 1);
    seMenu->setFrameShape(QFrame::HLine);

    gbProfile = group(w, w, "Print Bow/Stern Profile", 472, 527, 378, 143);
    QWidget* g = gbProfile;
    pbPrintProfile = button(w, g, "Create File for Printing", 12, 576, 633, 155, 20);
    // Starts disabled, as the Bow and Stern boxes made just below start unticked and no end of the
    // profile is chosen yet.
    pbPrintProfile->setEnabled(false);
    pbPrintProfile->setToolTip(QStringLiteral(
        "Create a file, pfHVPF, that can be opened by a separate program, either HalvorenPrint or HalvorenPrintMacPC, "
        "to create on paper the profile of the bow or the stern of the design."));
    cbBow = box<QCheckBox>(w, g, "Bow", 12, 482, 577, 54, 20);
    cbStern = box<QCheckBox>(w, g, "Stern", 12, 482, 613, 54, 20);
    stProfileLength = label(w, g, "Profile Length", 12, 548, 579, 83, 20, Qt::AlignLeft);
    laProfileLength = arrows<ArrowLimited>(w, g, 684, 573);
    // Agrees with the default profileLengthCM of 30 in PrintSettings, but is written out
    // separately.
    stProfileLength_ = label(w, g, "30 cm", 13, 635, 578, 40, 20, Qt::AlignRight);
    stProfileLengthImp = label(w, g, "Imp", 13, 635, 598, 40, 20, Qt::AlignRight);
    cnProfile = square(w, g, 482, 549);
    tiRedrawSection = WindowLayout::singleShotTimer(this, 750);

    gbDXF = group(w, w, "DXF", 14, 527, 446, 143);
    g = gbDXF;
    pbDXF_File = button(w, g, "Create DXF", 12, 307, 633, 100, 20);
    pbDXF_File->setToolTip(
        QStringLiteral("DXF files are an exchange format that can move your design to many other CAD programs."));
    slDXF_Accurate = quietSlider(w, 92, 549, 260, 29, false);
    // quietSlider puts its slider on the content area, so this one is moved into the DXF box
    // afterwards. setParent leaves a widget at (0, 0) of its new parent, which is why it is placed
    // a second time; the same window position now comes out as (78, 22) inside the box.
    slDXF_Accurate->setParent(g);
    put(w, slDXF_Accurate, 92, 549, 260, 29);
    slDXF_Accurate->setToolTip(QStringLiteral(
        "The DXF file can be small or larger depending on how many points on the surface of the kayak are specified. "
        "Smaller files may be easier to import and manipulate in the destination CAD program. Larger files more "
        "closely specify the Halvoren design."));
    stDXF_Small = label(w, g, "Smaller, Less Detailed", 12, 28, 581, 150, 20, Qt::AlignLeft);
    stDXF_Larger = label(w, g, "Larger, More Detailed", 12, 296, 581, 129, 20, Qt::AlignLeft);
    cbBothSide = box<QCheckBox>(w, g, "Both Sides", 12, 117, 625, 100, 20);
    // Its range is a percentage too, and it stays out of sight until something shows it.
    prbDXF = make<QProgressBar>(w, g, 0, 296, 606, 120, 20);
    prbDXF->setRange(0, 100);
    prbDXF->setValue(0);
    cbToLine = box<QCheckBox>(w, g, "To Line", 12, 25, 625, 80, 20);
    tiShortlyAfterOpen = WindowLayout::singleShotTimer(this, 2000);

    // An explicit setVisible(false) keeps a child hidden when the window itself is shown. The
    // thickness labels and arrows belong to Skin boxes that start unticked. The loop stands last
    // because each control in it must already exist, and the casts give the braced list the single
    // element type it needs.
    for (QWidget* hidden : {static_cast<QWidget*>(stGridSkin), static_cast<QWidget*>(stGridSkin_),
                            static_cast<QWidget*>(laGridSkin), static_cast<QWidget*>(stGridX_Imp),
                            static_cast<QWidget*>(stGridSkinImp), static_cast<QWidget*>(stPaperSkin),
                            static_cast<QWidget*>(stPaperSkin_), static_cast<QWidget*>(laPaperSkin),
                            static_cast<QWidget*>(stPaperSkinImp), static_cast<QWidget*>(stProfileLengthImp),
                            static_cast<QWidget*>(prbDXF), static_cast<QWidget*>(cbToLine)})
        hidden->setVisible(false);
}
