#include "windows/widgets/CurveAreaWindowFixture.h"
#include "controls/widgets/FieldCommit.h"
#include "windows/widgets/DrawnSideOutline.h"
#include "windows/widgets/ShapeFactorSteps.h"
#include "support/ImperialReadBack.h"

#include "support/HeldTimers.h"
#include "support/TextFit.h"
#include "windows/CurveAreaGraph.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/cnIsotropic.h"
#include "design/StationLimits.h"
#include "controls/widgets/squColor.h"
#include "core/AppFolders.h"
#include "core/DesignStoreIndex.h"
#include "core/Location.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "geometry/CrossSection.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The area below the menu bar that holds the controls.
const QWidget* contentOf(const winCurveArea* w)
{
    return w->findChild<QWidget*>(QStringLiteral("content"));
}

// The content area's origin in window coordinates: the menu bar is above it.
QRect inContent(const winCurveArea* w, const QWidget* control)
{
    return QRect(control->mapTo(contentOf(w), QPoint(0, 0)), control->size());
}

TEST_F(CurveAreaWindow, OpensOnTheTutorWithItsTitleSizeAndPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Curve of Areas"));
    const int bar = w->height() - contentOf(w)->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(contentOf(w)->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + bar));
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + bar));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(app.WM->getCurrentWindow(), 1);
    EXPECT_EQ(winCurveArea::instance(), w.data());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CurveAreaWindow, ControlsStandAtTheirPlacesWithTheirTextsAndHelp)
{
    open();
    // At the design size of the content area every control stands where the
    // layout puts it.
    const int menuBar = w->height() - w->findChild<QWidget*>(QStringLiteral("content"))->height();
    w->setMinimumSize(0, 0);
    w->resize(1020, 722 + menuBar);
    QApplication::processEvents();
    const struct {
        QWidget* control;
        QRect place;
        const char* text;
        int pixels;
        bool bold;
    } controls[] = {
        {w->cnMainCurveArea, {2, 24, 1016, 275}, "", 0, false},
        {w->pbRefresh, {946, 309, 69, 20}, "Refresh", 13, false},
        {w->stLeft, {5, 3, 36, 20}, "Bow", 13, false},
        {w->stRight, {977, 3, 38, 20}, "Stern", 13, false},
        {w->stLength, {237, 319, 100, 20}, "Length", 11, true},
        {w->tfLength, {341, 319, 46, 22}, nullptr, 12, false},
        {w->stLocMaxArea, {194, 380, 141, 18}, "Location of Max Area", 11, true},
        {w->cnLocMaxArea, {188, 382, 15, 15}, "", 0, false},
        {w->tfDisplacement, {340, 442, 47, 22}, nullptr, 12, false},
        {w->laDisplacement, {391, 437, 15, 32}, "", 0, false},
        {w->stMaxArea, {190, 472, 147, 20}, "Maximum Area (cm^2)", 11, true},
        {w->pbOldCurve, {632, 342, 115, 20}, "Original Curve", 13, false},
        {w->cbLimit, {632, 408, 125, 20}, "Show Max Limit", 13, false},
        {w->stDispLenRatio, {12, 586, 166, 20}, "Displacement : Length Ratio", 11, true},
        {w->gbPrisCo, {100, 630, 165, 81}, "Prismatic Coefficient", 13, false},
        {w->stPrisCoStern_, {187, 686, 46, 20}, nullptr, 12, false},
        {w->cbShowLocation, {464, 456, 150, 25}, "Show Location Line", 13, false},
        {w->slLocation, {435, 520, 200, 29}, "", 0, false},
        {w->stUnderwaterArea, {425, 646, 115, 20}, "Underwater Area", 11, true},
        {w->stWetSurImp, {600, 666, 55, 20}, nullptr, 13, false},
        {w->cnCA_XS, {670, 450, 340, 250}, "", 0, false},
        {w->gbSuperimpose, {806, 338, 190, 95}, "Superimpose", 13, false},
        {w->pbDrawBird, {885, 368, 100, 20}, "Birdview", 13, false},
        {w->cnFaintRocker, {813, 403, 15, 15}, "", 0, false},
        {w->gbAdjustCA, {12, 311, 135, 164}, "Shape Curve", 13, false},
        {w->stMidStern, {12, 406, 67, 22}, "Mid-Stern", 11, true},
        {w->efAms, {84, 406, 33, 22}, nullptr, 12, false},
        {w->laAb, {120, 332, 15, 32}, "", 0, false},
        {w->laAmb, {120, 366, 15, 32}, "", 0, false},
        {w->laAms, {120, 401, 15, 32}, "", 0, false},
        {w->laAs, {120, 436, 15, 32}, "", 0, false},
        {w->lzOrigPara, {511, 314, 317, 20}, nullptr, 10, false},
    };
    for (const auto& c : controls) {
        const QString name = c.control->metaObject()->className();
        EXPECT_EQ(inContent(w, c.control), c.place) << name.toStdString() << " " << (c.text ? c.text : "");
        if (c.pixels) {
            EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << (c.text ? c.text : "");
        }
        if (c.bold) {
            EXPECT_TRUE(c.control->font().bold()) << c.text;
        }
        if (c.text && *c.text) {
            QString shown;
            if (auto* l = qobject_cast<QLabel*>(c.control))
                shown = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c.control))
                shown = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c.control))
                shown = g->title();
            EXPECT_EQ(shown, QString::fromLatin1(c.text));
        }
    }
    EXPECT_EQ(w->efAb->maxLength(), 3);
    EXPECT_EQ(w->efAmb->maxLength(), 3);
    EXPECT_GT(w->efAs->maxLength(), 3);
    EXPECT_EQ(w->stCx->palette().color(QPalette::WindowText), QColor(127, 0, 0));
    EXPECT_EQ(w->stLeaveImp->palette().color(QPalette::WindowText), QColor(127, 127, 127));
    EXPECT_EQ(w->pbRefresh->toolTip(), QStringLiteral("Hitting the spacebar will activate this button."));
    EXPECT_EQ(w->stEnter->toolTip(), QStringLiteral("Cm from the bow that the kayak enters the waer"));
    EXPECT_EQ(w->stWetSur->toolTip(), QStringLiteral("Length of the wetted surface of this particular section"));
    for (squColor* s : {w->cnCB, w->cnLocMaxArea, w->cnFaintBirdSeam, w->cnFaintBirdWaterline})
        EXPECT_TRUE(s->toolTip().contains(QStringLiteral("(Alt-Click or Ctrl-Click)"))) << s->toolTip().toStdString();
    EXPECT_TRUE(w->tiXS->isSingleShot());
    EXPECT_EQ(w->tiXS->interval(), 4000);
    EXPECT_EQ(w->tiTitleMessage->interval(), 30000);
}

// A preference file from an earlier edition, or one edited by hand, may
// hold the bow side 1. The curve of areas draws the bow on the left whatever
// the preference holds, so its end labels name the end drawn under each:
// "Bow" on the left, "Stern" on the right, over the same drawing.
TEST_F(CurveAreaWindow, TheEndLabelsNameTheEndDrawnUnderEachWhateverTheBowSidePreference)
{
    open();
    const QImage drawnByDefault = w->graph().image().copy();
    EXPECT_EQ(w->stLeft->text(), QStringLiteral("Bow"));
    EXPECT_EQ(w->stRight->text(), QStringLiteral("Stern"));
    close();

    const QString path = QDir(AppFolders::dataFolder()).filePath(QLatin1String(Pref::fileName));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("0\n0\n1\n");
    }
    app.Prefer = std::make_unique<Pref>();
    Pref::install(app.Prefer.get());
    // Later tests start from the defaults again.
    QFile::remove(path);
    ASSERT_EQ(app.Prefer->BowSternLeftRight, 1);

    open();
    EXPECT_EQ(w->graph().image(), drawnByDefault);
    EXPECT_EQ(w->stLeft->text(), QStringLiteral("Bow"));
    EXPECT_EQ(w->stRight->text(), QStringLiteral("Stern"));
}

TEST_F(CurveAreaWindow, EveryTextFitsInEachImperialModeAndBothEditedValues)
{
    for (const int mode : {0, 1, 2}) {
        for (const int edited : {0, 1}) {
            SCOPED_TRACE(mode * 10 + edited);
            app.Prefer->Imperial = mode;
            app.Prefer->Disp_MaxArea = edited;
            open();
            QTest::mouseClick(w->pbOldCurve, Qt::LeftButton);
            EXPECT_EQ(textsWiderThanControls(w), QStringList());
            close();
        }
    }
}

// The station read-outs change with every station: each must fit its label
// wherever the station stands, in every unit mode.
TEST_F(CurveAreaWindow, EveryStationReadOutFitsAtEveryStationInEachUnitMode)
{
    for (const int mode : {0, 1, 2}) {
        app.Prefer->Imperial = mode;
        open();
        ASSERT_TRUE(type(w->tfLocation, QStringLiteral("0")));
        QStringList misfits;
        for (;;) {
            for (const QString& misfit : textsWiderThanControls(w)) {
                if (!misfits.contains(misfit))
                    misfits << misfit;
            }
            const int station = app.Vorn->iLocation;
            if (station >= 4990)
                break;
            press(w->laLocation, true);
            ASSERT_GT(app.Vorn->iLocation, station);
        }
        EXPECT_TRUE(misfits.isEmpty()) << mode << '\n' << misfits.join('\n').toStdString();
        close();
    }
}

TEST_F(CurveAreaWindow, TabFollowsTheFocusOrder)
{
    open();
    const QList<QWidget*> order = {w->tfEnter, w->tfLocation, w->cbShowLocation, w->pbDrawBird,
                                   w->pbSideview, w->efAb, w->efAmb, w->efAms, w->efAs,
                                   w->tfDisplacement, w->tfLeave, w->tfLength, w->efLocMaxArea};
    ASSERT_TRUE(focus(order.first()));
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return order[i]->hasFocus(); }, 500)) << i;
    }
}

TEST_F(CurveAreaWindow, ControlsFollowTheirEdgesWhenTheWindowGrows)
{
    open();
    const QRect refresh = inContent(w, w->pbRefresh);
    const QRect group = inContent(w, w->gbSuperimpose);
    const QRect shape = inContent(w, w->gbAdjustCA);
    const QRect graph = inContent(w, w->cnMainCurveArea);
    const QRect panel = inContent(w, w->cnCA_XS);
    w->resize(w->width() + 100, w->height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(inContent(w, w->pbRefresh), refresh.translated(100, 100));
    EXPECT_EQ(inContent(w, w->gbSuperimpose), group.translated(100, 100));
    EXPECT_EQ(inContent(w, w->gbAdjustCA), shape.translated(0, 100));
    EXPECT_EQ(inContent(w, w->cnMainCurveArea), graph.adjusted(0, 0, 100, 100));
    EXPECT_EQ(inContent(w, w->cnCA_XS), panel.translated(100, 100));
    EXPECT_EQ(w->graph().width(), graph.width() + 100);
}

TEST_F(CurveAreaWindow, ClosingRemembersTheSizeWithinTheScreenAndTheLimitBox)
{
    winCurveArea::availableScreenSize() = [] { return QSize(1280, 778); };
    open();
    EXPECT_FALSE(w->cbLimit->isChecked());
    w->cbLimit->setChecked(true);
    w->resize(1400, 900);
    QApplication::processEvents();
    close();
    EXPECT_EQ(app.WM->CurveWth, 1280);
    EXPECT_EQ(app.WM->CurveHt, 778);
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("ca_cbLimit_State")), 1);
    open();
    EXPECT_EQ(contentOf(w)->size(), QSize(1280, 778));
    EXPECT_TRUE(w->cbLimit->isChecked());
    winCurveArea::availableScreenSize() = [] { return QGuiApplication::primaryScreen()->availableSize(); };
}

TEST_F(CurveAreaWindow, ReadOutsShowTheTutorsCoefficientsAndImperialTwins)
{
    for (const int mode : {0, 1, 2}) {
        app.Prefer->Imperial = mode;
        open();
        EXPECT_EQ(w->stWatLen_->text(), QStringLiteral("475"));
        EXPECT_TRUE(w->stPrisCo->text().startsWith(QLatin1Char('.')));
        const QString feet = mode == 0 ? QString() : mode == 1 ? QStringLiteral("15' 7\"") : QStringLiteral("15.6'");
        EXPECT_EQ(w->stWatLenImp->text(), feet) << mode;
        EXPECT_EQ(w->lzLengthImp->text(), mode == 0 ? QString() : mode == 1 ? QStringLiteral("16' 5\"") : QStringLiteral("16.4'"));
        EXPECT_EQ(w->stLbsDisplacement->text().endsWith(QStringLiteral(" lbs")), mode != 0);
        EXPECT_EQ(w->stUnderwaterAreaImp->text().isEmpty(), mode == 0);
        EXPECT_EQ(w->stMaxAreaImp->text().endsWith(mode == 1 ? QStringLiteral("in^2") : QStringLiteral("ft^2")), mode != 0);
        close();
    }
}

TEST_F(CurveAreaWindow, TheDisplacementOrTheLargestAreaIsTheFieldShown)
{
    for (const int edited : {0, 1}) {
        app.Prefer->Disp_MaxArea = edited;
        open();
        EXPECT_EQ(w->tfDisplacement->isVisible(), edited == 0);
        EXPECT_EQ(w->laDisplacement->isVisible(), edited == 0);
        EXPECT_EQ(w->stShowMaxArea->isVisible(), edited == 0);
        EXPECT_EQ(w->efMaxArea->isVisible(), edited == 1);
        EXPECT_EQ(w->stShowDisp->isVisible(), edited == 1);
        EXPECT_EQ(w->stShowMaxArea->text(), w->efMaxArea->text());
        close();
    }
}

// ---- dimension fields ---------------------------------------------------------

TEST_F(CurveAreaWindow, DimensionFieldsOpenWithTheTutorsRanges)
{
    open();
    // The least length a design keeps.
    EXPECT_EQ(w->tfLength->minAllow, 400);
    EXPECT_EQ(w->tfLength->maxAllow, 9999);
    // The waterline's ends take the ranges every window's fields of them
    // take; the commit holds them clear of the stations inside the
    // waterline (the entry 1 cm before the greatest draft, the leave 2 cm
    // past the greatest section area), told.
    EXPECT_EQ(w->tfEnter->minAllow, 10);
    EXPECT_EQ(w->tfEnter->maxAllow, 4750);
    EXPECT_EQ(StationLimits::range(StationLimits::Station::Enter, StationLimits::of(*app.Vorn)).most.value, 2690);
    EXPECT_EQ(w->efLocMaxArea->minAllow, 220);
    EXPECT_EQ(w->efLocMaxArea->maxAllow, 4930);
    EXPECT_EQ(w->tfLeave->minAllow, 400);
    EXPECT_EQ(StationLimits::range(StationLimits::Station::Leave, StationLimits::of(*app.Vorn)).least.value, 3220);
    EXPECT_EQ(w->tfLeave->maxAllow, 4990);
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("495"));
}

TEST_F(CurveAreaWindow, AShorterHullPullsTheLeaveAndTheStationLimits)
{
    open();
    ASSERT_TRUE(type(w->tfLength, QStringLiteral("400")));
    EXPECT_EQ(stored(1), 4000);
    EXPECT_EQ(stored(3), 3990);
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("399"));
    EXPECT_EQ(w->efLocMaxArea->maxAllow, 3970);
    EXPECT_EQ(w->tfLeave->maxAllow, 3990);
    EXPECT_EQ(stored(4), 3200);
    // The station controls keep 10 mm inside the new hull, as they open.
    EXPECT_EQ(w->tfLocation->maxAllow, 3990);
    EXPECT_EQ(w->laLocation->maxAllow(), 3990);
    EXPECT_EQ(w->slLocation->maximum(), 3990);
    EXPECT_EQ(static_cast<int>(app.Vorn->XG->axXS.size()), 401);
    EXPECT_TRUE(app.Vorn->UM->allXS_Up2D);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CurveAreaWindow, LengthsOutsideTheRangeAreToldAndClamped)
{
    open();
    // Held to 3240 mm, 40 mm past the greatest area's station, the hull
    // keeps its displacement only with a greatest section larger than its
    // box: refused by it, and the length stays. The one box is the refusal,
    // which names the length the field's rule gave.
    ASSERT_TRUE(type(w->tfLength, QStringLiteral("100")));
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("a midship section coefficient of")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("the length at 324 cm (it was 500 cm)")));
    EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral("The change was undone.")));
    EXPECT_EQ(stored(1), 5000);
    // Either side of the limit: 323 cm is held there and told so, as a
    // limit the design refused too; 324 cm is the least the field takes as
    // typed, judged with no word of a hold.
    for (const auto& [typed, held] : {std::pair{"323", true}, std::pair{"324", false}}) {
        SCOPED_TRACE(typed);
        dialogs.messages.clear();
        ASSERT_TRUE(type(w->tfLength, QString::fromLatin1(typed)));
        ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
        EXPECT_EQ(dialogs.messages[0].contains(QStringLiteral("The 323 cm typed is below 324 cm, the least the field "
                                                              "takes here, and the design does not take 324 cm "
                                                              "either.")),
                  held)
            << qPrintable(dialogs.messages[0]);
        EXPECT_EQ(dialogs.messages[0].contains(QStringLiteral(" typed is below ")), held)
            << qPrintable(dialogs.messages[0]);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("the length at 324 cm (it was 500 cm)")));
        EXPECT_EQ(stored(1), 5000);
    }
    // The clamped length stretches the tutor's waterline so far that the
    // sections may report their own trouble, in the same box.
    dialogs.messages.clear();
    ASSERT_TRUE(type(w->tfLength, QStringLiteral("1000")));
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Program does not accept kayaks that are that long")));
    EXPECT_EQ(stored(1), 9999);
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("999"));
}

TEST_F(CurveAreaWindow, TheLargestAreasStationMovesTheWaterlineLimitsAndTheLengthItAsksFor)
{
    open();
    ASSERT_TRUE(type(w->efLocMaxArea, QStringLiteral("300")));
    EXPECT_EQ(stored(4), 3000);
    // The leave is held 2 cm past the new station; the entry stays held
    // before the greatest draft, which comes first.
    EXPECT_EQ(StationLimits::range(StationLimits::Station::Leave, StationLimits::of(*app.Vorn)).least.value, 3020);
    EXPECT_EQ(StationLimits::range(StationLimits::Station::Enter, StationLimits::of(*app.Vorn)).most.value, 2690);
    EXPECT_EQ(w->tfEnter->maxAllow, 4750);
    EXPECT_EQ(w->tfLeave->minAllow, 400);
    // The length field keeps the least a design keeps; a length short of
    // 40 mm past the station is held there, 304 cm, and further, 2 cm past
    // the seam's widest at 320 cm, which the leave following the hull would
    // otherwise send to the hull's middle: 322 cm, whose hull the design
    // refuses, with its one box naming the length it was given.
    EXPECT_EQ(w->tfLength->minAllow, 400);
    EXPECT_FALSE(app.Vorn->UM->allXS_Up2D);
    EXPECT_TRUE(w->tiXS->isActive());
    dialogs.messages.clear();
    ASSERT_TRUE(type(w->tfLength, QStringLiteral("303")));
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("The 303 cm typed is below 322 cm, the least the field takes here, and the design does not "
                       "take 322 cm either. The length has to reach 2 cm past the station of the seam's greatest "
                       "width, at 320 cm.")))
        << qPrintable(dialogs.messages[0]);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("the length at 322 cm (it was 500 cm)")))
        << qPrintable(dialogs.messages[0]);
    EXPECT_EQ(w->tfLength->text(), QString::number(stored(1) / 10));
}

// The consistency rules may move a station the fields showed: the fields
// show the design store's values afterwards.
TEST_F(CurveAreaWindow, FieldsShowWhatTheConsistencyRulesLeft)
{
    open();
    // An Enter 150 mm short of the Leave is pulled back to Leave - 200.
    store().set2(4, 4900);
    w->tfEnter->maxAllow = 4880;
    // The waterline 200 mm long that leaves is refused by the seam it
    // outgrows; the fields show the design put back.
    ASSERT_TRUE(type(w->tfEnter, QStringLiteral("480")));
    EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("The change was undone.")).size() == 1)
        << qPrintable(dialogs.messages.join('\n'));
    EXPECT_EQ(stored(2), 200);
    EXPECT_EQ(w->tfEnter->value, 200);
    EXPECT_EQ(w->tfEnter->lastValue, 200);
    EXPECT_EQ(w->tfEnter->text(), QStringLiteral("20"));
    EXPECT_EQ(w->efLocMaxArea->value, stored(4));
    EXPECT_EQ(w->efLocMaxArea->minAllow, 220);
}

// ---- displacement and largest area ------------------------------------------------

// A typed displacement sets the least whole largest area that holds it; the
// window then shows the displacement that area holds, which the design opens
// with again: at least the kilograms typed, within the 2.6 cm³ one mm² of the
// tutor's largest area holds.
TEST_F(CurveAreaWindow, ADisplacementScalesTheLargestArea)
{
    open();
    const double before = w->windowDisplacementCM;
    ASSERT_NEAR(before, 130080, 10) << "the tutor's 51000 mm² by 1 mm slices";
    const double perArea = before / 51000;
    ASSERT_TRUE(type(w->tfDisplacement, QStringLiteral("150")));
    EXPECT_NEAR(stored(5), 150000 / perArea, 1.0);
    EXPECT_GE(app.Vorn->CA->rDisplacement, 150000.0);
    EXPECT_LT(app.Vorn->CA->rDisplacement, 150000 + perArea * 1.001);
    EXPECT_EQ(w->tfDisplacement->text(), QStringLiteral("150"));
    EXPECT_NEAR(w->tfDisplacement->lastValue, 150000, 3);
    EXPECT_EQ(w->stShowMaxArea->text(), QString::number(std::lround(stored(5) / 100.0)));
    EXPECT_DOUBLE_EQ(app.Vorn->CA->rDisplacement, w->windowDisplacementCM);
    const double held = app.Vorn->CA->rDisplacement;
    app.Vorn->CA->DisplacementFromMaxArea();
    EXPECT_DOUBLE_EQ(app.Vorn->CA->rDisplacement, held) << "the displacement a reader sums from the stored area";
    EXPECT_FALSE(app.Vorn->UM->allXS_Up2D);
    EXPECT_TRUE(w->tiXS->isActive());
}

TEST_F(CurveAreaWindow, TheDisplacementArrowsStepWholeKilograms)
{
    open();
    // The design made to hold about the displacement, as the window shows a
    // design it opens over.
    const auto holding = [this](double cm3) {
        store().set2(5, static_cast<int>(std::lround(51000 * cm3 / 130080.0)));
        app.Vorn->CA->DisplacementFromMaxArea();
        w->RefreshAfterCalc();
    };
    holding(123456);
    EXPECT_EQ(w->laDisplacement->value(), 123);
    const int area = stored(5);
    const double held = w->windowDisplacementCM;
    press(w->laDisplacement, true);
    EXPECT_NEAR(w->tfDisplacement->lastValue, 124000, 3);
    EXPECT_EQ(w->laDisplacement->value(), 124);
    EXPECT_NEAR(stored(5), area * 124000.0 / held, 1.0);
    EXPECT_GE(app.Vorn->CA->rDisplacement, 124000.0);
    holding(123456);
    press(w->laDisplacement, false);
    EXPECT_NEAR(w->tfDisplacement->lastValue, 122000, 3);

    holding(160000);
    press(w->laDisplacement, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->laDisplacement->value(), 170);
    press(w->laDisplacement, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->laDisplacement->value(), 180);

    // At the top the press does not step but commits the whole kilograms:
    // more water than the program computes a hull for, refused by it.
    holding(2500400);
    dialogs.messages.clear();
    press(w->laDisplacement, true);
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("more than 2,147 kg of water")))
        << qPrintable(dialogs.messages.first());
    EXPECT_EQ(w->laDisplacement->value(), 2500);
}

TEST_F(CurveAreaWindow, AnEmptiedLargestAreaKeepsTheArea)
{
    app.Prefer->Disp_MaxArea = 1;
    open();
    const int area = stored(5);
    const QString shown = w->efMaxArea->text();
    ASSERT_TRUE(type(w->efMaxArea, QString()));
    EXPECT_EQ(stored(5), area);
    EXPECT_EQ(w->efMaxArea->text(), shown);
}

// With no accepted value to scale from, the other value keeps what it had and
// no read-out shows a number made from a zero divisor.
TEST_F(CurveAreaWindow, AZeroToScaleFromKeepsTheStoredValue)
{
    open();
    w->tfDisplacement->lastValue = 0;
    const int area = stored(5);
    const double held = app.Vorn->CA->rDisplacement;
    ASSERT_TRUE(type(w->tfDisplacement, QStringLiteral("140")));
    EXPECT_EQ(stored(5), area);
    // The displacement shown is the one the kept area holds.
    EXPECT_DOUBLE_EQ(w->windowDisplacementCM, held);

    store().set2(31, 0);
    w->RefreshAfterCalc();
    EXPECT_EQ(w->stCx->text(), QString());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The window opened over a displacement the design no longer holds (its
// waterline's entry moved elsewhere) shows the design as it stands: no store
// row changes, and the displacement shown is the one the stored area gives.
TEST_F(CurveAreaWindow, OpeningShowsTheDesignAndWritesNoStoreRow)
{
    store().set2(2, 2000);
    app.Vorn->CA->rDisplacement = 130080;
    const QList<int> rows = app.Vorn->kayakCore->keepNow().values;
    open();
    EXPECT_EQ(app.Vorn->kayakCore->keepNow().values, rows);
    app.Vorn->CA->DisplacementFromMaxArea();
    EXPECT_NEAR(w->windowDisplacementCM, app.Vorn->CA->rDisplacement, 0.5);
    EXPECT_LT(w->windowDisplacementCM, 110000) << "a waterline entering 180 cm later holds less";
}

TEST_F(CurveAreaWindow, OpeningWithoutAKnownDisplacementKeepsTheLargestArea)
{
    app.Vorn->CA->rDisplacement = 0;
    const int area = stored(5);
    open();
    EXPECT_EQ(stored(5), area);
    EXPECT_TRUE(app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
}

// ---- shape factors ------------------------------------------------------------

TEST_F(CurveAreaWindow, ShapeFactorsStepAndClamp)
{
    // The largest area held, so the steps reshape the curve without the area
    // growing past the box of the waterline beam and draft.
    app.Prefer->Disp_MaxArea = 1;
    open();
    const struct {
        int from;
        bool up;
        int to;
    } steps[] = {{7, false, 2}, {6, false, 5}, {489, true, 499}, {490, true, 495}};
    for (const auto& s : steps) {
        w->laAmb->setValue(s.from);
        press(w->laAmb, s.up, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(stored(7), s.to) << s.from;
        EXPECT_EQ(w->efAmb->value, s.to);
        EXPECT_EQ(w->efAmb->text(), QString::number(s.to));
    }
    // An emptied factor keeps the one it showed.
    const int bow = stored(6);
    const struct {
        EditField_PosIntegerMemory* field;
        int index;
        const char* typed;
        int stored;
    } typed[] = {{w->efAb, 6, "", bow}, {w->efAb, 6, "0", 1}, {w->efAms, 8, "750", 500}, {w->efAs, 9, "44", 44}};
    for (const auto& t : typed) {
        ASSERT_TRUE(type(t.field, QLatin1String(t.typed)));
        EXPECT_EQ(stored(t.index), t.stored) << t.typed;
    }
}

// A stored factor above the arrows' range opens as it is and steps from
// where it stands: Down takes one step, Up keeps it.
TEST_F(CurveAreaWindow, AFactorStoredAboveTheArrowsRangeStepsFromItsOwnValue)
{
    const int indices[] = {6, 7, 8, 9};
    for (const int index : indices)
        store().set2(index, 600);
    open();
    const struct {
        EditField_PosIntegerMemory* field;
        ArrowLimited* arrows;
        int index;
    } factors[] = {{w->efAb, w->laAb, 6}, {w->efAmb, w->laAmb, 7}, {w->efAms, w->laAms, 8}, {w->efAs, w->laAs, 9}};
    for (const auto& f : factors) {
        EXPECT_EQ(f.field->text(), QStringLiteral("600")) << f.index;
        press(f.arrows, false);
        EXPECT_EQ(stored(f.index), 599) << f.index;
        EXPECT_EQ(f.field->text(), QStringLiteral("599")) << f.index;
        store().set2(f.index, 600);
        f.arrows->setValue(600);
        press(f.arrows, true);
        EXPECT_EQ(stored(f.index), 600) << f.index;
        EXPECT_EQ(f.field->text(), QStringLiteral("600")) << f.index;
    }
}

// As the plan view opens them: a factor stored above the arrows' range steps
// down from it and back up to it, never past it; inside the range the arrows
// stop at their limits.
TEST_F(CurveAreaWindow, ShapeFactorArrowsStepFromTheStoredFactor)
{
    const FactorWindow window{[this] { open(); }, {}, [this] { close(); },
                              [this](int index) {
                                  const QMap<int, FactorControls> controls{{6, {w->efAb, w->laAb}},
                                                                           {8, {w->efAms, w->laAms}}};
                                  return controls.value(index);
                              }};
    expectFactorSteps(*app.Vorn->kayakCore, window,
                      {
                          {"bow", 6, 600, "U", 600},
                          {"bow", 6, 600, "D", 599},
                          // The stored 600 gives a skin no hull has: stepped
                          // down the design keeps the smaller skin, and no
                          // step back up makes it larger again.
                          {"bow", 6, 600, "DU", 599},
                          {"bow", 6, 600, "DDU", 598},
                          {"mid-stern", 8, 499, "UU", 500},
                          {"mid-stern", 8, 2, "DD", 1},
                      });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// A design file may hold a factor of more characters than the bow and
// mid-bow fields let a user type: each shows whole, as the file holds it.
TEST_F(CurveAreaWindow, LongFactorsFromAFileShowWhole)
{
    const FactorWindow window{[this] { open(); }, {}, [this] { close(); },
                              [this](int index) {
                                  const QMap<int, FactorControls> controls{{6, {w->efAb, w->laAb}},
                                                                           {7, {w->efAmb, w->laAmb}},
                                                                           {8, {w->efAms, w->laAms}}};
                                  return controls.value(index);
                              },
                              [this] { return static_cast<QWidget*>(w.data()); }};
    expectLongFactorsShowWhole(app, window,
                               {
                                   {"bow", 6, 1200, 500, true},
                                   {"mid-bow", 7, 10000, 500, true},
                                   {"mid-stern", 8, 2750, 500, false},
                               });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The section solve waits 4 s from the last edit of a burst. The window's
// timer is held from the clock, so it fires only when the test lets its time
// pass, however slow the machine: the wait for the first edit's time to run
// down reads the timer, never races it.
TEST_F(CurveAreaWindow, ABurstOfEditsSolvesEverySectionOnceAfterTheLast)
{
    const HeldTimers held;
    open();
    ASSERT_TRUE(type(w->efAmb, QStringLiteral("80")));
    EXPECT_FALSE(app.Vorn->UM->allXS_Up2D);
    ASSERT_TRUE(w->tiXS->isActive());
    EXPECT_EQ(w->tiXS->interval(), 4000);
    // Half the first edit's wait gone by, the next edit comes.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->tiXS->remainingTime() < 2000; }, 20000));
    EXPECT_FALSE(app.Vorn->UM->allXS_Up2D);
    ASSERT_TRUE(type(w->efAmb, QStringLiteral("85")));
    EXPECT_GT(w->tiXS->remainingTime(), 2000) << "the wait did not start again at the last edit";
    EXPECT_FALSE(app.Vorn->UM->allXS_Up2D) << "solved before 4 s had passed since the last edit";
    HeldTimers::fire(w->tiXS);
    EXPECT_TRUE(app.Vorn->UM->allXS_Up2D);
    EXPECT_FALSE(w->tiXS->isActive());
}

TEST_F(CurveAreaWindow, AnEditFoundAtTheMenuMarksTheDesignChanged)
{
    open();
    Menu::EnableMenuItems();
    EXPECT_FALSE(w->LocalChange);
    EXPECT_FALSE(app.Vorn->fDirty);
    ASSERT_TRUE(focus(w->efAmb));
    const int before = stored(7);
    ASSERT_NE(before, 90);
    w->efAmb->selectAll();
    QTest::keyClicks(w->efAmb, QStringLiteral("90"));
    // A menu opening commits nothing: the field is as typed.
    Menu::EnableMenuItems();
    EXPECT_EQ(stored(7), before);
    EXPECT_TRUE(w->efAmb->hasFocus());
    EXPECT_EQ(w->efAmb->text(), QStringLiteral("90"));
    // An item chosen commits the field before its command and the pass.
    FieldCommit::commitTyped();
    Menu::EnableMenuItems();
    EXPECT_EQ(stored(7), 90);
    EXPECT_TRUE(w->efAmb->hasFocus());
    EXPECT_TRUE(w->LocalChange);
    EXPECT_TRUE(app.Vorn->fDirty);
    EXPECT_FALSE(app.Vorn->UM->totalVolumeUp2D);
}

// ---- stations ---------------------------------------------------------------------

// The station panel's imperial twins at stations along the hull, in both
// imperial forms: each shows its own station value, the widths doubled (the
// full seam and waterline widths, as the metric read-outs show them), a
// value of 0 as an empty text; the twin read back lies within half its last
// figure (and a millimetre of truncation) of the value.
TEST_F(CurveAreaWindow, EachStationTwinShowsItsOwnValueInBothImperialForms)
{
    for (int mode : {1, 2}) {
        app.Prefer->Imperial = mode;
        open();
        for (const char* cm : {"3", "20", "60", "150", "250", "320", "420", "480", "497"}) {
            SCOPED_TRACE(testing::Message() << "station " << cm << " cm");
            ASSERT_TRUE(type(w->tfLocation, QLatin1String(cm)));
            const Location& loc = *app.Vorn->LOC;
            expectTwins(stationPanelTwins(*w, double(w->tfLocation->Value), loc, w->stDraftImp), mode);
        }
        close();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// The twins of the curve's own fields, of the waterline length and of the
// displacement, in each form the preference offers, for hulls of each side
// and deck family and one whose stations and largest area lie off the round
// figures: each twin read back is its own design value within half its last
// figure (and a millimetre of truncation), so a twin showing another field's
// value, a unit turned over or a rounding too coarse shows.
TEST_F(CurveAreaWindow, EachFieldTwinShowsItsOwnDesignValueForEveryFamily)
{
    using namespace DesignStore;
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> rows;  // design store row, value
    } designs[] = {
        {"the tutor", {}},
        {"side 0", {{iSideType, 0}}},
        {"side 2", {{iSideType, 2}}},
        {"side 4", {{iSideType, 4}}},
        {"deck 0", {{iDeckType, 0}}},
        {"deck 2", {{iDeckType, 2}}},
        {"off the round figures",
         {{iEnter, 203}, {iLeave, 4957}, {iCA_LocMaxArea, 2613}, {iCA_MaxArea, 61237}}},
    };
    // Each design is the tutor's families with its own rows on top.
    const int tutorSide = stored(iSideType), tutorDeck = stored(iDeckType);
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        store().set2(iSideType, tutorSide);
        store().set2(iDeckType, tutorDeck);
        for (const auto& [row, value] : design.rows)
            store().set2(row, value);
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
        for (const int mode : {0, 1, 2}) {
            app.Prefer->Imperial = mode;
            open();
            const int enter = stored(iEnter), leave = stored(iLeave);
            const struct {
                const char* name;
                QLabel* twin;
                double value;
            } twins[] = {
                {"length", w->lzLengthImp, double(stored(iLength))},
                {"enter", w->stEnterImp, double(enter)},
                {"leave", w->stLeaveImp, double(leave)},
                {"waterline length", w->stWatLenImp, double(leave - enter)},
                {"largest area's station", w->stLocMaxAreaImp, double(stored(iCA_LocMaxArea))},
                {"largest area", w->stMaxAreaImp, double(stored(iCA_MaxArea))},
                // Cubic centimetres of water, as many grams.
                {"displacement", w->stLbsDisplacement, app.Vorn->CA->rDisplacement},
            };
            for (const auto& t : twins) {
                SCOPED_TRACE(testing::Message() << "form " << mode << ", " << t.name << " " << t.value << ", shown "
                                                << t.twin->text().toStdString());
                if (mode == 0) {
                    EXPECT_EQ(t.twin->text(), QString());
                    continue;
                }
                const std::optional<ReadBack> shown = readBack(t.twin->text());
                ASSERT_TRUE(shown.has_value());
                EXPECT_NEAR(shown->value, t.value, shown->within + 1.0);
            }
            close();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CurveAreaWindow, StationControlsMoveTheStation)
{
    app.Vorn->fLocationLine = true;
    open();
    // The first move of the slider after opening is taken.
    w->slLocation->setValue(1237);
    EXPECT_EQ(app.Vorn->iLocation, 1230);
    EXPECT_EQ(w->slLocation->value(), 1230);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("123"));

    ASSERT_TRUE(type(w->tfLocation, QStringLiteral("250")));
    EXPECT_EQ(app.Vorn->iLocation, 2500);
    EXPECT_EQ(w->slLocation->value(), 2500);
    ASSERT_TRUE(type(w->tfLocation, QStringLiteral("0")));
    EXPECT_EQ(app.Vorn->iLocation, 10);

    press(w->laLocation, true, Qt::ShiftModifier);
    EXPECT_EQ(app.Vorn->iLocation, 110);

    // A click picks the nearest 10 mm, inside the hull.
    QTest::mouseClick(w->cnMainCurveArea, Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));
    EXPECT_EQ(app.Vorn->iLocation, 2460);
    QTest::mouseClick(w->cnMainCurveArea, Qt::LeftButton, Qt::NoModifier, QPoint(0, 100));
    EXPECT_EQ(app.Vorn->iLocation, 10);
    QTest::mouseClick(w->cnMainCurveArea, Qt::LeftButton, Qt::NoModifier, QPoint(w->graph().width() - 1, 100));
    EXPECT_EQ(app.Vorn->iLocation, 4990);
    // With Shift held the station stays.
    QTest::mouseClick(w->cnMainCurveArea, Qt::LeftButton, Qt::ShiftModifier, QPoint(500, 100));
    EXPECT_EQ(app.Vorn->iLocation, 4990);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CurveAreaWindow, AStationLeftAsItWasStillShowsItsLine)
{
    app.Vorn->fLocationLine = true;
    open();
    const int x = *CurveAreaGraph::column(app.Vorn->iLocation, w->graph().width(), 5000);
    const QColor line = w->cnLocation->myColor;
    ASSERT_EQ(graphPixel(x, 10), line);
    ASSERT_TRUE(type(w->tfLocation, w->tfLocation->text()));
    EXPECT_EQ(graphPixel(x, 10), line);
    w->laLocation->setValue(w->laLocation->maxAllow());
    w->DrawVerticalLine(app.Vorn->iLocation, Qt::white);
    app.Vorn->iLocation = w->laLocation->maxAllow();
    press(w->laLocation, true);
    const int end = *CurveAreaGraph::column(app.Vorn->iLocation, w->graph().width(), 5000);
    EXPECT_EQ(graphPixel(end, 10), line);
}

TEST_F(CurveAreaWindow, TheStationPanelDrawsTheSectionBelowTheStation)
{
    open();
    const cnIsotropic& xs = w->section();
    EXPECT_EQ(xs.xMin, -291);
    EXPECT_EQ(xs.xMax, 291);
    EXPECT_EQ(xs.yMin, -140);
    EXPECT_EQ(xs.yMax, app.Vorn->SV->iHighestDeck);

    app.Vorn->iLocation = 1236;
    w->LocationSync();
    const CrossSection& s = app.Vorn->XG->axXS[123];
    EXPECT_EQ(app.Vorn->LOC->rDraft, s.rDraft);
    EXPECT_EQ(w->stDraft_->text(), Location::rsCentimetres(s.rDraft));
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("123"));
}

TEST_F(CurveAreaWindow, TheStationPanelShowsTheHullAfterEveryFieldAndArrowEdit)
{
    Kayak& k = *app.Vorn;
    // The enter and leave stations carry no draft; the largest area's station
    // carries the largest area; a displacement step solves the section anew.
    const struct {
        const char* edit;
        int station;
        std::function<bool()> act;
        QLabel* winCurveArea::*readOut;
        std::function<QString()> shown;
    } cases[] = {
        {"enter", 300, [this] { return type(w->tfEnter, QStringLiteral("30")); }, &winCurveArea::stDraft_,
         [] { return QStringLiteral("0.0"); }},
        {"leave", 4800, [this] { return type(w->tfLeave, QStringLiteral("480")); }, &winCurveArea::stDraft_,
         [] { return QStringLiteral("0.0"); }},
        {"largest area's station", 2000, [this] { return type(w->efLocMaxArea, QStringLiteral("200")); },
         &winCurveArea::stUnderwaterArea_, [this] { return Location::rsSquareCentimetres(stored(WriteReadCore::iCA_MaxArea)); }},
        {"displacement arrows",
         2000,
         [this] {
             press(w->laDisplacement, true, Qt::ShiftModifier);
             return true;
         },
         &winCurveArea::stWetSur_, [&k] { return Location::rsCentimetres(k.XG->axXS[200].rWetSurOneSec); }},
    };
    for (const auto& c : cases) {
        k.iLocation = c.station;
        open();
        const QString before = (w->*c.readOut)->text();
        ASSERT_TRUE(c.act()) << c.edit;
        EXPECT_NE(before, c.shown()) << c.edit;
        EXPECT_EQ((w->*c.readOut)->text(), c.shown()) << c.edit;
        EXPECT_EQ(w->stUnderwaterArea_->text(), Location::rsSquareCentimetres(k.CA->rAreaAtPoint(c.station)))
            << c.edit;
        close();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// ---- drawing ----------------------------------------------------------------------

TEST_F(CurveAreaWindow, SquaresTakeThePaletteColoursAndTheOriginalCurveListsItsParameters)
{
    open();
    const Palette& pal = *app.Vorn->PAL;
    EXPECT_EQ(w->cnOrig->myColor, pal.colorOrig);
    EXPECT_EQ(w->cnLimit->myColor, pal.colorLimit);
    EXPECT_EQ(w->cnFaintDeck->defaultColor, pal.colorFaintDeck);
    EXPECT_EQ(w->cnLocation->myColor, pal.colorLocation);
    EXPECT_FALSE(w->lzOrigPara->isVisible());
    store().set2(6, 5);
    QTest::mouseClick(w->pbOldCurve, Qt::LeftButton);
    EXPECT_TRUE(w->lzOrigPara->isVisible());
    EXPECT_EQ(w->lzOrigPara->text(), QStringLiteral("bow 26; mid-bow 91; mid-stern 86; stern 38; LMA 320"));
    EXPECT_TRUE(w->cnOrig->showing);
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton);
    EXPECT_FALSE(w->lzOrigPara->isVisible());
    EXPECT_TRUE(w->lzOrigPara->text().isEmpty());
    EXPECT_FALSE(w->cnOrig->showing);
}

TEST_F(CurveAreaWindow, CurveAndOverlaysLandOnTheirPixels)
{
    open();
    const int width = w->graph().width();
    const int height = w->graph().height();
    // The curve's peak touches the top row at the largest area's station.
    const int peak = *CurveAreaGraph::column(3200, width, 5000);
    bool top = false;
    for (int x = peak - 2; x <= peak + 2; ++x)
        top = top || graphPixel(x, 0) == QColor(Qt::black);
    EXPECT_TRUE(top);

    store().set2(3, 4951);
    QTest::mouseClick(w->pbStraightLine, Qt::LeftButton);
    const QColor straight = w->cnStraightLine->myColor;
    EXPECT_EQ(graphPixel(*CurveAreaGraph::column(2575, width, 5000), height / 2), straight);
    EXPECT_TRUE(w->cnStraightLine->showing);

    QTest::mouseClick(w->cnLocMaxArea, Qt::LeftButton);
    EXPECT_EQ(graphPixel(peak, height / 2), w->cnLocMaxArea->myColor);
    // A repaint keeps the overlays; a full redraw removes them.
    w->repaint();
    EXPECT_EQ(graphPixel(peak, height / 2), w->cnLocMaxArea->myColor);
    w->ClearMainGraphic();
    EXPECT_NE(graphPixel(peak, height / 2), w->cnLocMaxArea->myColor);
    EXPECT_FALSE(w->cnLocMaxArea->showing);
}

TEST_F(CurveAreaWindow, TheLimitShadingFillsFromTheTopAheadOfTheWaterline)
{
    open();
    const QColor shade = w->cnLimit->myColor;
    QTest::mouseClick(w->cbLimit, Qt::LeftButton);
    ASSERT_TRUE(w->cbLimit->isChecked());
    // Ahead of Enter (200 mm) the whole height is shaded.
    EXPECT_EQ(graphPixel(10, 5), shade);
    EXPECT_EQ(graphPixel(10, w->graph().height() - 2), shade);
    QTest::mouseClick(w->cbLimit, Qt::LeftButton);
    EXPECT_EQ(graphPixel(10, 5), QColor(Qt::white));
}

// ---- keys and commands ----------------------------------------------------------

TEST_F(CurveAreaWindow, SpaceRefreshesAndShiftControlRefreshAsksToQuit)
{
    open();
    QTest::mouseClick(w->pbOldCurve, Qt::LeftButton);
    ASSERT_TRUE(w->lzOrigPara->isVisible());
    ASSERT_TRUE(focus(w));
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_FALSE(w->lzOrigPara->isVisible());

    int quits = 0;
    QObject::connect(app.menuItem(QStringLiteral("FileQuit")), &QAction::triggered, [&] { ++quits; });
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(quits, 0);
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

// The message's second passes on the test's clock: the window's timers are
// held, so the title is read before it, however slow the machine.
TEST_F(CurveAreaWindow, TheTitleMessageGivesWayToTheTitle)
{
    const HeldTimers held;
    open();
    w->TitleMessage(QStringLiteral("Saved"), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Saved"));
    EXPECT_EQ(w->tiTitleMessage->interval(), 1000);
    ASSERT_TRUE(w->tiTitleMessage->isActive());
    HeldTimers::fire(w->tiTitleMessage);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Curve of Areas"));
}

// The first row, in window coordinates, of a label's drawn text: the label
// drawn alone, a pixel unlike its bare top-left corner is ink. -1 without ink.
int inkTopInWindow(QLabel* label)
{
    const QImage image = label->grab().toImage();
    const QRgb bare = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != bare)
                return label->mapTo(label->window(), QPoint(0, y)).y();
    return -1;
}

// The row, in window coordinates, of a group box's top frame line: the box
// drawn without its controls, the first row unlike the bare top row in a
// column right of the caption.
int frameTopInWindow(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    QImage image(box->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = std::min(caption.right() + 4, box->width() - 4);
    for (int y = 1; y < image.height(); ++y)
        if (image.pixel(x, y) != image.pixel(x, 0))
            return box->mapTo(box->window(), QPoint(0, y)).y();
    return -1;
}

// A text touching the frame line runs into it: the ink keeps one clear row.
TEST_F(CurveAreaWindow, TextsInsideAGroupBoxStartBelowItsFrameLine)
{
    open();
    QStringList cut;
    for (QGroupBox* box : w->findChildren<QGroupBox*>()) {
        const int line = frameTopInWindow(box);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            const int ink = inkTopInWindow(label);
            if (ink >= 0 && ink <= line + 1)
                cut << QStringLiteral("%1: ink from %2, frame line at %3").arg(label->text()).arg(ink).arg(line);
        }
    }
    EXPECT_EQ(cut, QStringList());
}

}  // namespace

// Side type 4 is the old code of the Bezier side: the station panel draws it
// as one.
TEST_F(CurveAreaWindow, AnOldCodeBezierSideDrawsItsSideInTheStationPanel)
{
    Kayak& k = *app.Vorn;
    store().set2(WriteReadCore::iSideType, 4);
    k.iLocation = 2500;
    open();
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    EXPECT_EQ(sideHeightsMissed(w->section(), section, w->cnLocation->myColor), QStringList());
}

// A refused edit puts the whole design back, the largest area the edit
// scaled included: the window's own drawing of the put-back design writes no
// store row.
// The largest area typed at and past each end of its range, 10 to 9999
// cm², each into the tutor as it opens: a value past an end is taken as
// that end, told in one box, a value inside as typed. The tutor keeps the
// small areas; the
// large ones it refuses, in one box that ends saying so (and, past the
// top, first names the most the field takes), its area as it was.
TEST_F(CurveAreaWindow, TheLargestAreaFieldTakesEachEndOfItsRangeForWhatLiesBeyond)
{
    app.Prefer->Disp_MaxArea = 1;
    const int tutor = stored(5);
    const struct {
        const char* typed;
        int taken;  // mm²; 0: refused
        bool pastTheTop = false;
    } cases[] = {{"1", 1000},  {"5", 1000},     {"9", 1000},           {"10", 1000},         {"11", 1100},
                 {"250", 25000}, {"9998", 0},   {"9999", 0},           {"10000", 0, true},   {"99999", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        store().set2(5, tutor);
        app.Vorn->CA->DisplacementFromMaxArea();
        open();
        ASSERT_TRUE(w->efMaxArea->isVisible());
        dialogs.messages.clear();
        ASSERT_TRUE(type(w->efMaxArea, QLatin1String(c.typed)));
        if (c.taken != 0) {
            EXPECT_EQ(stored(5), c.taken);
            EXPECT_EQ(w->efMaxArea->text(), QString::number(c.taken / 100));
            const int typed = QString::fromLatin1(c.typed).toInt();
            if (typed * 100 == c.taken) {
                EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
            } else {
                EXPECT_EQ(dialogs.messages,
                          QStringList{QStringLiteral("The field held the %1 cm² typed to 10 cm², the least it takes here.")
                                          .arg(typed)});
            }
        } else {
            EXPECT_EQ(stored(5), tutor);
            ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
            EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral("The change was undone.")));
            EXPECT_EQ(dialogs.messages[0].contains(QStringLiteral("typed is above 9,999 cm², the most the field takes "
                                                                  "here, and the design does not take 9,999 cm² "
                                                                  "either.")),
                      c.pastTheTop);
        }
        close();
    }
}

TEST_F(CurveAreaWindow, ARefusedEditPutsTheLargestAreaBack)
{
    open();
    const WriteReadCore::CopyParts before = app.Vorn->kayakCore->keepNow();
    ASSERT_TRUE(type(w->efAb, QStringLiteral("1")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.isEmpty(); }, 60000));
    EXPECT_TRUE(dialogs.messages.value(0).endsWith(QStringLiteral("The change was undone.")))
        << qPrintable(dialogs.messages.join('\n'));
    EXPECT_EQ(app.Vorn->kayakCore->keepNow().values, before.values);
    // The redraws and the deferred section solve, their time let pass at once.
    HeldTimers::fire(w->tiXS);
    EXPECT_EQ(app.Vorn->kayakCore->keepNow().values, before.values) << "after the window drew the design again";
    EXPECT_EQ(w->efAb->text(), QStringLiteral("26"));
}

namespace {

// What the read-outs of the curve of areas show, label by label.
QStringList curveReadouts(const winCurveArea& w)
{
    QStringList shown;
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&w))
            shown.append(label->text());
    }
    for (const QLineEdit* field : w.findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(&w))
            shown.append(field->text());
    }
    return shown;
}

struct RefusedEdit {
    const char* name;
    // Edited through the largest area (else the displacement) field.
    bool maxAreaEdited;
    QLineEdit* (*field)(winCurveArea&);
    const char* typed;
};

void PrintTo(const RefusedEdit& edit, std::ostream* os)
{
    *os << edit.name;
}

class CurveAreaRefusedEdit : public CurveAreaWindow, public ::testing::WithParamInterface<RefusedEdit> {};

}  // namespace

// A refused edit leaves every read-out (largest area,
// centre of buoyancy, coefficients, displacement, their imperial twins and
// the displacement-length ratio) as the design put back shows it on a fresh
// opening.
TEST_P(CurveAreaRefusedEdit, TheReadoutsShowTheDesignPutBack)
{
    app.Prefer->Disp_MaxArea = GetParam().maxAreaEdited ? 1 : 0;
    open();
    const QStringList fresh = curveReadouts(*w);
    ASSERT_TRUE(type(GetParam().field(*w), QLatin1String(GetParam().typed)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.isEmpty(); }, 60000));
    ASSERT_TRUE(dialogs.messages.value(0).endsWith(QStringLiteral("The change was undone.")))
        << qPrintable(dialogs.messages.join('\n'));
    // The redraws and the deferred section solve, their time let pass at once.
    HeldTimers::fire(w->tiXS);
    EXPECT_EQ(curveReadouts(*w), fresh);
}

INSTANTIATE_TEST_SUITE_P(
    BowFactorAndLargestArea, CurveAreaRefusedEdit,
    ::testing::Values(RefusedEdit{"BowFactor1", false, [](winCurveArea& w) -> QLineEdit* { return w.efAb; }, "1"},
                      RefusedEdit{"LargestArea99999", true,
                                  [](winCurveArea& w) -> QLineEdit* { return w.efMaxArea; }, "99999"}),
    [](const auto& info) { return std::string(info.param.name); });
