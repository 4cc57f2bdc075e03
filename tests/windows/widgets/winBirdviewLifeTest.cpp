/*
 * Drives the plan window through its life: opening by the menu command, noticing a changed design,
 * closing, and drawing on and wiping its canvas. Apart from the menu test, the tests call open(),
 * act through w, and read the outcome from widgets, the design store, the flags in k.UM or canvas
 * pixels. The design and the window manager outlive a window, so a state it must find when it
 * opens, such as missing sections or a remembered size, is set before open(). Where a result hangs
 * on a timer, the test lets time pass or fires the timer by hand first.
 */
#include "BirdviewFixture.h"
#include "app/widgets/WindowDrive.h"
#include "support/DesignWriteFixture.h"

#include "app/widgets/AppShell.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "geometry/Birdview.h"
#include "geometry/XsecGroup.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Counts exact matches over the whole canvas, a true comparison adding one, so a pixel blended
// with its background is not counted.
int colourPixels(const cnIsotropic& canvas, const QColor& colour)
{
    int count = 0;
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.pixel(x, y) == colour;
    return count;
}

}  // namespace

TEST_F(BirdviewWindow, TheMenuCommandOpensTheWindowOverTheCurrentOne)
{
    AppShell shell(app);
    app.WM->NewWindowIs(WindowManager::CurveArea);
    shell._DesignBirdview_Action();
    // The command made the window without open(), so w has to be fetched here before the checks
    // use it.
    w = winBirdview::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Birdview"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Birdview));
}

TEST_F(BirdviewWindow, AChangeMarksTheDesignAndKeepsTheWaterlineInside)
{
    open();
    w->EnableMenuItems();
    EXPECT_FALSE(w->LocalChange);
    EXPECT_FALSE(k.fDirty);

    // Changed and changed back before the check: nothing found.
    store.set2(13, store.get2(13) + 1);
    // The check goes by the values it finds, not by the writes made, so an edit undone in between
    // leaves no mark.
    store.set2(13, store.get2(13) - 1);
    w->EnableMenuItems();
    EXPECT_FALSE(w->LocalChange);

    // A waterline wider than the seam is narrowed, and its controls follow.
    store.set2(17, 600);
    k.UM->ItemChanged(QStringLiteral("iMaxWL_Wth"));
    w->EnableMenuItems();
    EXPECT_TRUE(w->LocalChange);
    EXPECT_TRUE(k.fDirty);
    EXPECT_FALSE(k.UM->totalVolumeUp2D);
    // The check rewrites the store: 600 went in and less than 580 comes back, so the field and the
    // arrows are compared with the stored value.
    const int narrowed = store.get2(17);
    EXPECT_LT(narrowed, 580);
    EXPECT_EQ(w->tfMaxWL_Wth->value, narrowed);
    EXPECT_EQ(w->laMaxWL_Wth->value(), narrowed);

    // Once marked, the window stays marked.
    store.set2(17, w->orig_iMaxWL_Wth);
    w->EnableMenuItems();
    EXPECT_TRUE(w->LocalChange);
}

TEST_F(BirdviewWindow, ClosingStopsTheTimersAndRemembersTheSize)
{
    open();
    // The body opens at 1020 by 722, so 60 and 40 more give the 1080 by 762 expected below.
    w->resize(w->width() + 60, w->height() + 40);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->body->width() == 1080; }, 1000));
    w->TitleMessage(QStringLiteral("note"), 5);
    // All four are started by hand, so finding them stopped shows that closing did it.
    QTimer* timers[] = {w->tiCleanUp, w->tiDrawXS, w->tiRefresh, w->tiTitleMessage};
    for (QTimer* t : timers)
        t->start();
    w->close();
    for (QTimer* t : timers)
        EXPECT_FALSE(t->isActive());
    // The size kept is limited to the screen's available area.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_EQ(app.WM->BirdWth, std::min(1080, available.width()));
    EXPECT_EQ(app.WM->BirdHt, std::min(762, available.height()));
    delete w.data();

    // The next opening is a new window at the remembered size, at least the
    // window's minimum.
    app.WM->BirdWth = 1080;
    // Set afresh, since the size kept at closing may have been cut down to a smaller screen.
    app.WM->BirdHt = 762;
    open();
    EXPECT_EQ(w->body->size(), QSize(1080, 762));
    EXPECT_FALSE(w->LocalChange);
}

// The message's second passes on the test's clock: the window's timers are
// held, so the title is read before it, however slow the machine.
TEST_F(BirdviewWindow, ATitleMessageGivesWayToTheTitle)
{
    const HeldTimers held;
    open();
    w->TitleMessage(QStringLiteral("note"), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("note"));
    EXPECT_EQ(w->tiTitleMessage->interval(), 1000);
    // The name changes while the message stands, so the title that returns must be built from the
    // current name, not from one kept at opening.
    k.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Tern"));
    ASSERT_TRUE(w->tiTitleMessage->isActive());
    HeldTimers::fire(w->tiTitleMessage);
    EXPECT_FALSE(w->tiTitleMessage->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tern: Birdview"));
}

TEST_F(BirdviewWindow, SquaresDrawTheirElementsUntilTheNextWipe)
{
    open();
    WindowDrive::passTime(600);
    const cnIsotropic& c = *w->cnMainBirdIso;
    for (squColor* s : {w->cnCB, w->cnCF, w->cnHalfAngBow, w->cnHalfAngStern, w->cnLocMaxWatWth}) {
        // The count must be zero before the click, or the pixels found after it could come from an
        // earlier drawing.
        EXPECT_EQ(colourPixels(c, s->myColor), 0);
        QTest::mouseClick(s, Qt::LeftButton);
        EXPECT_GT(colourPixels(c, s->myColor), 50);
    }
    QTest::mouseClick(w->pbSideview, Qt::LeftButton);
    EXPECT_GT(colourPixels(c, w->cnFaintDeck->myColor), 50);
    w->ClearIsoGraphic();
    EXPECT_EQ(colourPixels(c, w->cnCB->myColor), 0);
    EXPECT_EQ(colourPixels(c, w->cnFaintDeck->myColor), 0);

    // Without a measured distance the bow mark keeps only its reference line.
    k.BV->iBowDistHalfAng = 0;
    w->DrawElement(w->cnHalfAngBow);
    // Pixels off the zero row would belong to the mark itself; with none there, the count over the
    // whole canvas below can only come from the reference line.
    const int row = c.yZeroPix;
    int off = 0;
    for (int x = 0; x < c.width(); ++x)
        for (int y = 0; y < c.height(); ++y)
            off += (y != row) && c.pixel(x, y) == w->cnHalfAngBow->myColor;
    EXPECT_EQ(off, 0);
    EXPECT_GT(colourPixels(c, w->cnHalfAngBow->myColor), 50);
}

TEST_F(BirdviewWindow, OpensOnADesignWhoseSectionsAreNotYetMade)
{
    k.XG->axXS.clear();
    k.UM->dimXG_Up2D = false;
    open();
    WindowDrive::passTime(400);
    // A 5000 mm hull with a section every 10 mm has 5000 / 10 + 1 = 501, both ends included.
    EXPECT_EQ(k.XG->axXS.size(), 501u);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so counting does not stop the widget from painting.
        return false;
    }
};

}  // namespace

TEST_F(BirdviewWindow, TakingTheFocusBackFromAnUnchangedFieldRepaintsNoOtherControl)
{
    open();
    ASSERT_TRUE(focus(w->tfLength));
    // Paints still due from giving the field the focus are let through before the counter is
    // installed.
    WindowDrive::passTime(50);
    PaintCounter caption;
    w->stMidBow->installEventFilter(&caption);
    ASSERT_TRUE(focus(w));
    WindowDrive::passTime(50);
    EXPECT_EQ(caption.paints, 0);
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}
