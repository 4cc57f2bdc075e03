#include "RightingArmRange.h"
#include "StableFixture.h"

#include "controls/cnGraph.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/st_Real.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QTreeWidget>

#include <cmath>

TEST_F(StableFixture, TheTestWeightStartsAtTheWholeDesignWeight)
{
    app.Prefer->Imperial = 0;
    openFromMenu();
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->laTestWt->isVisible(); }, 10000));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A design weight of 120.6 kg, with the sections already solved.
    app.Vorn->CA->rDisplacement = 120600;
    w = winStable::instance();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->laTestWt->value(), 120);
    EXPECT_EQ(w->laTestWt->minAllow(), 30);
    EXPECT_EQ(w->stDesignWtImp->text(), QStringLiteral("265 lbs"));
    EXPECT_EQ(w->stTestWtImp->text(), QStringLiteral("265 lbs"));
    EXPECT_EQ(w->stTestWt_->text(), QStringLiteral("121"));
    EXPECT_EQ(w->stDesignWt_->text(), QStringLiteral("121"));
}

TEST_F(StableFixture, AHeavyDesignKeepsItsTestWeightAboveTheHullsCap)
{
    openReady();
    const double hullKg = app.Vorn->PolyVorn->totalDisplacementKG;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A design weight of 95 % of what the whole hull displaces, above the cap
    // of 90 % rounded down to tens of kilograms.
    const int designKg = int(0.95 * hullKg);
    app.Vorn->CA->rDisplacement = designKg * 1000.0;
    openReady();
    const int cap = int(0.9 * hullKg) / 10 * 10;
    ASSERT_GT(designKg, cap);
    EXPECT_EQ(w->laTestWt->maxAllow(), cap);
    EXPECT_EQ(w->laTestWt->value(), designKg);
    EXPECT_EQ(w->stTestWt_->text(), QString::number(designKg));

    // Up keeps a weight above the cap; Down steps from it.
    press(w->laTestWt, true);
    EXPECT_EQ(w->laTestWt->value(), designKg);
    press(w->laTestWt, false);
    EXPECT_EQ(w->laTestWt->value(), designKg - 1);
}

TEST_F(StableFixture, AxisLimitsInEachUnitUseTheTestWeight)
{
    openReady();
    struct Case {
        int unit;
        const char* high;
        const char* low;
        const char* caption;
    };
    EXPECT_EQ(w->stHighGZ->text(), QStringLiteral("3"));
    EXPECT_EQ(w->stLowGZ->text(), QStringLiteral("-2"));
    setTestWeight(150);
    for (const Case c : {Case{1, "1.2", "-0.8", "Righting Arm (inches)"},
                         Case{2, "4.5", "-3.0", "Righting Moment (meter kilograms)"},
                         Case{3, "33", "-22", "Righting Moment (foot pounds)"},
                         Case{0, "3", "-2", "Righting Arm (centimeters)"}}) {
        w->puUnit->setCurrentIndex(c.unit);
        EXPECT_EQ(w->stHighGZ->text(), QLatin1String(c.high)) << c.unit;
        EXPECT_EQ(w->stLowGZ->text(), QLatin1String(c.low)) << c.unit;
        EXPECT_EQ(w->stY_AxisUnit->text(), QLatin1String(c.caption)) << c.unit;
    }
}

TEST_F(StableFixture, TheRangePushesStartAndEnd)
{
    openReady();
    const auto typeAndLeave = [this](EditField_PosInteger* field, const char* typed) {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(typed));
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000));
    };
    typeAndLeave(w->efStart, "60");
    EXPECT_EQ(w->laStart->value(), 60);
    typeAndLeave(w->efStop, "45");
    EXPECT_EQ(w->efStart->value, 44);
    EXPECT_EQ(w->laStart->value(), 44);
    EXPECT_EQ(w->laStop->value(), 45);
    EXPECT_EQ(w->efStart->text(), QStringLiteral("44"));
}

TEST_F(StableFixture, AHeightBelowTheSeatIsShownWithItsSign)
{
    openReady();
    ASSERT_GT(w->seatOverDraft, 20);
    setHeight(w->seatOverDraft - 20);
    EXPECT_EQ(w->stHeightFromSeat_->text(), QStringLiteral("-2.0"));
    EXPECT_DOUBLE_EQ(w->htFromSeat, -20.0);
    EXPECT_FALSE(w->StabilityGraphInfoKnown);
    EXPECT_TRUE(w->pbGraph->isEnabled());
}

TEST_F(StableFixture, AnEmptyArchiveLoadsTheEightNewestStoredRuns)
{
    for (int m = 0; m < 11; ++m)
        StoredCurveSeed::stable(memory(), QStringLiteral("Run%1").arg(m),
                                QStringLiteral("2012-01-01 10:%1:00").arg(m, 2, 10, QLatin1Char('0')),
                                {{QStringLiteral("CG_Bot"), 250}, {QStringLiteral("TestWt"), 95400},
                                 {QStringLiteral("A45"), 123456}});
    StoredCurveSeed::stable(memory(), QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    StoredCurveSeed::stable(memory(), QStringLiteral("Today"), today + QStringLiteral(" 12:00:00"));
    openReady();
    const PriorStability& prior = *app.OldStable;
    EXPECT_EQ(prior.numPrior, 8);
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 8);
    const QTreeWidgetItem* top = w->lbPrior->topLevelItem(0);
    EXPECT_EQ(top->text(1), QStringLiteral("Today"));
    EXPECT_EQ(top->text(2), QStringLiteral("12:00:00"));
    const QTreeWidgetItem* second = w->lbPrior->topLevelItem(1);
    EXPECT_EQ(second->text(1), QStringLiteral("Run10"));
    EXPECT_EQ(second->text(3), QStringLiteral("25.0"));
    EXPECT_EQ(second->text(4), QStringLiteral("95"));
    EXPECT_EQ(second->checkState(0), Qt::Checked);
    EXPECT_DOUBLE_EQ(prior.GZ.get7(45), 12.3456);
    EXPECT_TRUE(w->cbPrior->isVisible());

    // Ticking the box shows the list and one square per entry.
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    EXPECT_TRUE(w->lbPrior->isVisible());
    EXPECT_TRUE(w->cnC[7]->isVisible());
}

// Each prior curve's square starts in its own colour: the open design's
// palette colours and three fixed ones, red, blue, amber, green, lime,
// purple, orange and navy.
TEST_F(StableFixture, ThePriorSquaresStartInTheirOwnColours)
{
    openReady();
    const QColor expected[8] = {QColor(255, 0, 0),   QColor(64, 64, 255),  QColor(244, 188, 0), QColor(64, 128, 0),
                                QColor(128, 255, 0), QColor(255, 0, 255), QColor(255, 96, 0),  QColor(0, 0, 128)};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(w->cnC[k]->myColor, expected[k]) << "square " << k + 1;
        EXPECT_EQ(w->cnC[k]->defaultColor, expected[k]) << "square " << k + 1;
    }
}

// The righting-arm graph's two axes, the line of no tilt and the line of no
// arm, are grey (128, 128, 128) and cross at the world's origin.
TEST_F(StableFixture, TheGraphsAxesAreGrey)
{
    openReady();
    ASSERT_TRUE(sweep());
    const QImage graph = w->cnStableGraph->image().convertToFormat(QImage::Format_RGB32);
    const QColor grey(128, 128, 128);
    // Degree 0 stands 2 of the 92 degrees right of the left edge.
    const int column = int(std::lround((graph.width() - 1) * 2.0 / 92.0));
    int inColumn = 0;
    for (int y = 0; y < graph.height(); ++y)
        inColumn += QColor(graph.pixel(column, y)) == grey ? 1 : 0;
    EXPECT_GT(inColumn, graph.height() / 2) << "column " << column;
    int greyRows = 0;
    for (int y = 0; y < graph.height(); ++y) {
        int inRow = 0;
        for (int x = column; x < graph.width(); ++x)
            inRow += QColor(graph.pixel(x, y)) == grey ? 1 : 0;
        greyRows += inRow > (graph.width() - column) / 2 ? 1 : 0;
    }
    EXPECT_EQ(greyRows, 1);
}

// With the prior box ticked, each sweep's end shows the square of every
// curve the archive then holds, the first one's after the second sweep.
TEST_F(StableFixture, EachSweepShowsTheSquaresOfTheCurvesNowPrior)
{
    openReady();
    ASSERT_EQ(app.OldStable->numPrior, 0);
    ASSERT_TRUE(sweep());
    ASSERT_TRUE(w->cbPrior->isVisible());
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    ASSERT_TRUE(w->cbPrior->isChecked());
    for (int run = 2; run <= 4; ++run) {
        SCOPED_TRACE(run);
        // A new test weight makes the next sweep a run of its own.
        setTestWeight(w->laTestWt->value() + 1);
        ASSERT_TRUE(w->pbGraph->isEnabled());
        ASSERT_TRUE(sweep());
        const int prior = app.OldStable->numPrior;
        ASSERT_EQ(prior, run - 1);
        EXPECT_TRUE(w->lbPrior->isVisible());
        EXPECT_EQ(w->lbPrior->topLevelItemCount(), prior);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(w->cnC[k]->isVisible(), k < prior) << "square " << k + 1;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, StoredRunsThatCannotBeReadAreNamedOnceAndLeftOut)
{
    StoredCurveSeed::stable(memory(), QStringLiteral("Good"), QStringLiteral("2012-01-01 10:00:00"),
                            {{QStringLiteral("A45"), 123456}});
    const int huge = StoredCurveSeed::stable(memory(), QStringLiteral("Huge"), QStringLiteral("2012-01-01 10:02:00"),
                                             {{QStringLiteral("A45"), 1e308}});
    const int text = StoredCurveSeed::stable(memory(), QStringLiteral("Text"), QStringLiteral("2012-01-01 10:01:00"),
                                             {{QStringLiteral("TestWt"), QStringLiteral("heavy")}});
    openReady();
    const auto named = [](int key, const char* name) {
        return QStringLiteral("%1 %2").arg(key, 3, 10, QLatin1Char('0')).arg(QLatin1String(name));
    };
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("These stored rows of Stable cannot be read and are left "
                                                           "out:\n")
                                            + named(huge, "Huge") + QLatin1Char('\n') + named(text, "Text")});
    ASSERT_EQ(app.OldStable->numPrior, 1);
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 1);
    EXPECT_EQ(w->lbPrior->topLevelItem(0)->text(1), QStringLiteral("Good"));
    EXPECT_DOUBLE_EQ(app.OldStable->GZ.get1(45), 12.3456);

    // The readable run is drawn without a word.
    dialogs.messages.clear();
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, AnOlderStoredRunShowsItsMonthAndDay)
{
    StoredCurveSeed::stable(memory(), QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"));
    openReady();
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 1);
    EXPECT_EQ(w->lbPrior->topLevelItem(0)->text(2), QStringLiteral("Jy04 09:15"));

    // Deleting needs a chosen row.
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    QTest::mouseClick(w->bbDeletePrior, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("To delete a prior graph, one has to be selected")});
}

TEST_F(StableFixture, HeelArrowsAndSliderStayInStep)
{
    openReady();
    ASSERT_TRUE(sweep());
    press(w->laHeel, true);
    EXPECT_EQ(w->laHeel->value(), 1);
    EXPECT_EQ(w->slAngleChoose->value(), 1);
    EXPECT_EQ(w->stHeel_->text(), QStringLiteral("1"));
    w->slAngleChoose->setValue(37);
    EXPECT_EQ(w->laHeel->value(), 37);
    EXPECT_EQ(w->stHeel_->text(), QStringLiteral("37"));
    // A new test weight hides the heel and returns it to 0.
    setTestWeight(w->laTestWt->value() + 1);
    EXPECT_EQ(w->laHeel->value(), 0);
    EXPECT_FALSE(w->slAngleChoose->isVisible());
    EXPECT_TRUE(w->pbGraph->isEnabled());
}

// Each stepper of the window steps by its own three steps: plain, with Shift,
// with Shift and Control; near an end a larger step gives way to the next
// smaller one that stays inside (the heel's worked cases: 84, 85 and 80 up,
// 10 and 5 down with Shift and Control).
TEST_F(StableFixture, EachStepperStepsByItsOwnThreeSteps)
{
    openReady();
    ASSERT_TRUE(sweep());
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    const struct {
        const char* name;
        ArrowLimited* arrows;
        int from;
        bool up;
        Qt::KeyboardModifiers held;
        int to;
    } cases[] = {
        {"test weight", w->laTestWt, 100, true, Qt::NoModifier, 101},
        {"test weight", w->laTestWt, 100, true, shift, 110},
        {"test weight", w->laTestWt, 100, true, both, 150},
        {"test weight", w->laTestWt, 100, false, shift, 90},
        {"height", w->laHeight, 250, true, Qt::NoModifier, 251},
        {"height", w->laHeight, 250, true, shift, 260},
        {"height", w->laHeight, 250, true, both, 350},
        {"height", w->laHeight, 250, false, both, 150},
        {"height", w->laHeight, 700, true, both, 710},
        {"heel", w->laHeel, 0, true, Qt::NoModifier, 1},
        {"heel", w->laHeel, 0, true, shift, 5},
        {"heel", w->laHeel, 0, true, both, 10},
        {"heel", w->laHeel, 84, true, both, 89},
        {"heel", w->laHeel, 85, true, both, 86},
        {"heel", w->laHeel, 80, true, both, 85},
        {"heel", w->laHeel, 10, false, both, 5},
        {"heel", w->laHeel, 5, false, both, 4},
        {"heel", w->laHeel, 30, false, shift, 25},
    };
    for (const auto& c : cases) {
        c.arrows->setValue(c.from);
        QTest::mouseClick(c.up ? c.arrows->upButton() : c.arrows->downButton(), Qt::LeftButton, c.held);
        EXPECT_EQ(c.arrows->value(), c.to) << c.name << " from " << c.from << (c.up ? " up" : " down")
                                           << " with modifiers " << int(c.held);
    }
}

TEST_F(StableFixture, ColourSquaresKeepTheirColourInThePalette)
{
    openReady();
    const QColor opening = app.Vorn->PAL->colorTestWt;
    squColor::Picker kept = squColor::colorPicker();
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    QTest::mouseClick(w->cnTestWt, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(app.Vorn->PAL->colorTestWt, QColor(1, 2, 3));
    QTest::mouseClick(w->cnTestWt, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(app.Vorn->PAL->colorTestWt, opening);
    squColor::colorPicker() = kept;
}

TEST_F(StableFixture, ActivationArchivesTheLastCurve)
{
    openReady();
    ASSERT_TRUE(sweep());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(app.OldStable->hasCurrent());
    openReady();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The stored row of that sweep, loaded into the empty archive, and the
    // pending curve itself.
    EXPECT_EQ(app.OldStable->numPrior, 2);
    EXPECT_FALSE(app.OldStable->hasCurrent());
    EXPECT_TRUE(w->cbPrior->isVisible());
}

// A stored run's curve is drawn while its row is ticked and goes with the
// tick: its righting arm of 1.5 cm at every heel lies inside the graph.
TEST_F(StableFixture, TickingAPriorRowDrawsOrHidesItsCurve)
{
    QMap<QString, QVariant> arms;
    for (int d = 0; d <= 90; ++d)
        arms.insert(QStringLiteral("A%1").arg(d, 2, 10, QLatin1Char('0')), 15000);
    StoredCurveSeed::stable(memory(), QStringLiteral("Run"), QStringLiteral("2012-01-01 10:00:00"), arms);
    openReady();
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 1);
    const QColor colour = w->cnC[0]->myColor;
    const auto drawn = [&] {
        const QImage& graph = w->cnStableGraph->image();
        int n = 0;
        for (int y = 0; y < graph.height(); ++y)
            for (int x = 0; x < graph.width(); ++x)
                n += graph.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        return n;
    };
    const int without = drawn();
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    ASSERT_EQ(w->lbPrior->topLevelItem(0)->checkState(0), Qt::Checked);
    const int ticked = drawn();
    EXPECT_GT(ticked, without + 100) << "the curve runs across the graph";
    w->lbPrior->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(drawn(), without);
    w->lbPrior->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(drawn(), ticked);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, PriorRowsAreRenamedAndDeleted)
{
    for (int m = 0; m < 3; ++m)
        StoredCurveSeed::stable(memory(), QStringLiteral("Run%1").arg(m),
                                QStringLiteral("2012-01-01 10:0%1:00").arg(m));
    openReady();
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    EXPECT_TRUE(w->cnC[2]->isVisible());
    EXPECT_FALSE(w->cnC[3]->isVisible());

    // The bottom row shows the oldest entry.
    w->lbPrior->topLevelItem(2)->setText(1, QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(w->lbPrior->topLevelItem(2)->text(1), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(app.OldStable->GetNm(0), QStringLiteral("ABCDEFGHIJKL"));

    // Deleting the top row removes the newest entry.
    w->lbPrior->setCurrentItem(w->lbPrior->topLevelItem(0));
    QTest::mouseClick(w->bbDeletePrior, Qt::LeftButton);
    EXPECT_EQ(app.OldStable->numPrior, 2);
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 2);
    EXPECT_EQ(w->lbPrior->topLevelItem(0)->text(1), QStringLiteral("Run1"));
    EXPECT_EQ(w->lbPrior->topLevelItem(1)->text(1), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_FALSE(w->cnC[2]->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The righting-arm range: the upper limit runs from 1 to 20 cm, the lower
// from -30 to -1, each from the remembered 3 and -2; the quickest step
// (Shift and Control, 5) stops at each end, the label with it, and the
// window manager keeps the limits left.
TEST_F(StableFixture, TheRightingArmRangeStopsAtItsLimits)
{
    openReady();
    ASSERT_EQ(w->puUnit->currentIndex(), 0);
    expectRightingArmRangeStops(w->laHighGZ, w->stHighGZ, w->laLowGZ, w->stLowGZ);
    closeAllWindows();
    expectRightingArmLimitsKept(*app.WM, dialogs);
}

// Each way a range value can come pushes the other end by its own rule: a
// typed start drags the end to it, a stepped start one beyond it; a typed end
// drags the start one below it, a stepped end to it. The limits are those of
// a 5000 mm hull: start 5 to 499 (the last station polygon), end 40 to 500,
// interval 10 in the field but 20 in its stepper, up to 100.
TEST_F(StableFixture, EachRangePushAndLimitFollowsItsOwnRule)
{
    ASSERT_EQ(app.Vorn->storedNow(WriteReadCore::iLength), 5000);
    openReady();
    // Sets both ends as typed, start first from a wide range so neither pushes.
    const auto range = [&](int start, int end) {
        typeAndLeave(w->efStop, 500);
        typeAndLeave(w->efStart, start);
        typeAndLeave(w->efStop, end);
        ASSERT_EQ(w->laStart->value(), start);
        ASSERT_EQ(w->laStop->value(), end);
    };
    const auto expectRange = [this](int start, int end, const char* how) {
        EXPECT_EQ(w->efStart->value, start) << how;
        EXPECT_EQ(w->laStart->value(), start) << how;
        EXPECT_EQ(w->efStart->text(), QString::number(start)) << how;
        EXPECT_EQ(w->efStop->value, end) << how;
        EXPECT_EQ(w->laStop->value(), end) << how;
        EXPECT_EQ(w->efStop->text(), QString::number(end)) << how;
    };

    range(100, 120);
    typeAndLeave(w->efStart, 150);
    expectRange(150, 150, "start typed past the end");

    range(120, 120);
    press(w->laStart, true);
    expectRange(121, 122, "start stepped past the end");

    range(100, 120);
    typeAndLeave(w->efStop, 90);
    expectRange(89, 90, "end typed below the start");

    range(100, 100);
    press(w->laStop, false);
    expectRange(99, 99, "end stepped below the start");

    // The start's greatest is the last station polygon, the end's the length.
    range(100, 500);
    typeAndLeave(w->efStart, 999);
    EXPECT_EQ(w->efStart->value, 499);
    EXPECT_EQ(w->laStart->value(), 499);
    press(w->laStart, true);
    EXPECT_EQ(w->laStart->value(), 499) << "the up arrow stops at the last station polygon";
    EXPECT_EQ(w->laStop->value(), 500);
    typeAndLeave(w->efStop, 999);
    EXPECT_EQ(w->laStop->value(), 500);
    typeAndLeave(w->efStart, 1);
    EXPECT_EQ(w->laStart->value(), 5);

    // The interval's field takes 10, its stepper steps down to 20 at least.
    typeAndLeave(w->efInterval, 10);
    EXPECT_EQ(w->laInterval->value(), 10);
    press(w->laInterval, false);
    EXPECT_EQ(w->laInterval->value(), 10) << "the down arrow leaves a value of 20 or less";
    press(w->laInterval, true);
    EXPECT_EQ(w->laInterval->value(), 11);
    EXPECT_EQ(w->efInterval->value, 11);
    typeAndLeave(w->efInterval, 21);
    press(w->laInterval, false);
    EXPECT_EQ(w->laInterval->value(), 20);
    press(w->laInterval, false);
    EXPECT_EQ(w->laInterval->value(), 20);
    EXPECT_EQ(w->efInterval->text(), QStringLiteral("20"));
    typeAndLeave(w->efInterval, 500);
    EXPECT_EQ(w->laInterval->value(), 100);
    typeAndLeave(w->efInterval, 3);
    EXPECT_EQ(w->laInterval->value(), 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
