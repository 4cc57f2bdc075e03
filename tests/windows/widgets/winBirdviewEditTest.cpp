#include "BirdviewFixture.h"
#include "ShapeFactorSteps.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "core/Location.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileContent.h"
#include "support/RefusalWording.h"

#include <QEventLoop>
#include <QMap>
#include <QTimer>
#include <QToolButton>

namespace {

template <class Stepper>
void press(Stepper* stepper, bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(up ? stepper->upButton() : stepper->downButton(), Qt::LeftButton, modifiers);
}

}  // namespace

TEST_F(BirdviewWindow, ShapeFactorStepsStoreAnnounceDrawAndDeferTheSection)
{
    const struct {
        int index;
        const char* key;
        int from;
        bool up;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {12, "iPb", 494, true, Qt::ShiftModifier, 499},
        {12, "iPb", 495, true, Qt::ShiftModifier, 496},
        {15, "iPs", 489, true, Qt::ShiftModifier | Qt::ControlModifier, 499},
        {18, "iWb", 600, false, Qt::NoModifier, 599},
        {21, "iWs", 600, true, Qt::NoModifier, 600},
    };
    for (const auto& c : cases) {
        store.set2(c.index, c.from);
        open();
        const QMap<int, ArrowLimited*> arrows{{12, w->laPb}, {15, w->laPs}, {18, w->laWb}, {21, w->laWs}};
        const QMap<int, EditField_PosIntegerMemory*> fields{{12, w->tfPb}, {15, w->tfPs}, {18, w->tfWb}, {21, w->tfWs}};
        EXPECT_EQ(fields[c.index]->text(), QString::number(c.from));
        w->tiDrawXS->stop();
        const QImage before = w->cnMainBirdIso->image();
        press(arrows[c.index], c.up, c.modifiers);
        EXPECT_EQ(store.get2(c.index), c.to) << c.key << " from " << c.from;
        EXPECT_EQ(fields[c.index]->text(), QString::number(c.to));
        EXPECT_EQ(tracker->keys, QStringList{QLatin1String(c.key)});
        EXPECT_NE(w->cnMainBirdIso->image(), before) << "the line is drawn";
        EXPECT_TRUE(w->tiDrawXS->isActive());
        EXPECT_EQ(w->tiDrawXS->interval(), 300);
        closeWindow();
    }
}

TEST_F(BirdviewWindow, AFieldCommitsOnlyAChange)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfPms, QStringLiteral("501")));
    EXPECT_EQ(store.get2(14), 500);
    EXPECT_EQ(w->laPms->value(), 500);
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("iPms")});
    ASSERT_TRUE(typeAndLeave(w->tfPms, QStringLiteral("500")));
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("iPms")});
    EXPECT_TRUE(w->tiDrawXS->isActive());
}

// A field the user enters and leaves without typing commits nothing: not a
// width below the field's least (which a rule or a file may give the
// design), and not the millimetres a whole-centimetre text would read back
// without.
TEST_F(BirdviewWindow, AFieldLeftWithoutTypingKeepsTheValueItShows)
{
    const struct {
        const char* name;
        QLineEdit* (*field)(winBirdview&);
        int row;
        int value;
    } cases[] = {
        {"waterline 60 mm wide, below the field's least",
         [](winBirdview& v) -> QLineEdit* { return v.tfMaxWL_Wth; }, 17, 60},
        {"length 4965 mm, shown as 496 cm", [](winBirdview& v) -> QLineEdit* { return v.tfLength; }, 1, 4965},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.set2(c.row, c.value);
        k.redundantUpdate();
        open();
        QLineEdit* field = c.field(*w);
        ASSERT_TRUE(focus(field));
        ASSERT_TRUE(focus(w));
        EXPECT_EQ(store.get2(c.row), c.value);
        EXPECT_TRUE(tracker->keys.isEmpty()) << tracker->keys.join(QLatin1Char(' ')).toStdString();
        closeWindow();
    }
}

TEST_F(BirdviewWindow, ABowWaterlineEditRecomputesOnlyWhatItMadeStale)
{
    open();
    press(w->laWb, true);
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("iWb")});
    EXPECT_EQ(tracker->updates, (QStringList{QStringLiteral("CF"), QStringLiteral("halfAngleEntry")}));
}

TEST_F(BirdviewWindow, TheLengthStaysBeyondTheLeaveStation)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfLength, QStringLiteral("300")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Length has to be more than the leave location"));
    EXPECT_EQ(w->tiTitleMessage->interval(), 8000);
    EXPECT_TRUE(w->tiTitleMessage->isActive());
    EXPECT_EQ(store.get2(1), 4960);
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("496"));
    EXPECT_EQ(tracker->keys.count(QStringLiteral("iLen")), 1);
    EXPECT_TRUE(w->tiDrawXS->isActive());

    // The consistency rule moves the leave station, and the field follows.
    ASSERT_TRUE(typeAndLeave(w->tfLength, QStringLiteral("495")));
    EXPECT_EQ(store.get2(1), 4950);
    EXPECT_EQ(store.get2(3), 4940);
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("494"));
    EXPECT_EQ(w->tfLeave->maxAllow, 4940);
    EXPECT_EQ(w->slLocation->maximum(), 494);
    EXPECT_EQ(w->tfLocation->maxAllow, 4940);
    EXPECT_EQ(w->laLocation->maxAllow(), 4940);
    EXPECT_EQ(w->tfLocMaxWL_Wth->maxAllow, 4840);
}

TEST_F(BirdviewWindow, TheWaterlineEndsKeepClearOfTheStations)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfEnter, QStringLiteral("270")));
    EXPECT_EQ(store.get2(2), 2690);
    EXPECT_EQ(w->tfEnter->text(), QStringLiteral("269"));
    EXPECT_EQ(w->tfLeave->minAllow, 2890);
    EXPECT_EQ(w->tfLocMaxWL_Wth->minAllow, 2790);
    EXPECT_TRUE(w->tiDrawXS->isActive());

    ASSERT_TRUE(typeAndLeave(w->tfEnter, QStringLiteral("20")));
    // The leave held clear of the stations, at 3220 mm, makes a hull whose
    // skin no hull has: refused by name, with the waterline it would have,
    // 3020 mm from the entry.
    dialogs.messages.clear();
    ASSERT_TRUE(typeAndLeave(w->tfLeave, QStringLiteral("320")));
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("waterline length (302 cm)")))
        << qPrintable(dialogs.messages.first());
    EXPECT_TRUE(dialogs.messages.first().endsWith(QStringLiteral("The change was undone.")));
    EXPECT_EQ(store.get2(3), 4950);
    EXPECT_EQ(store.get2(4), 3200) << "the area's peak stays";
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("495"));
    EXPECT_EQ(w->tfEnter->maxAllow, 4750);
}

TEST_F(BirdviewWindow, TheLeaveStationFollowsTheWidestWaterline)
{
    store.set2(16, 3300);
    open();
    ASSERT_TRUE(typeAndLeave(w->tfLeave, QStringLiteral("320")));
    EXPECT_EQ(store.get2(3), 3310);
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("331"));
    EXPECT_EQ(w->tfEnter->maxAllow, 3110);
}

TEST_F(BirdviewWindow, LocationsOfTheMaximumWidthsAreClamped)
{
    open();
    EXPECT_EQ(w->tfLocMaxWL_Wth->minAllow, 300);
    EXPECT_EQ(w->tfLocMaxSeamWth->minAllow, 100);
    EXPECT_EQ(w->tfLocMaxSeamWth->maxAllow, 4850);
    // Held to their ranges; a station the hull cannot keep is refused by
    // name and the store stays.
    const struct {
        Ef_PosIntCmMm* field;
        const char* typed;
        int index;
        int stored;
        bool refused;
    } cases[] = {{w->tfLocMaxWL_Wth, "20", 16, 3000, true},
                 {w->tfLocMaxSeamWth, "500", 10, 4850, false},
                 {w->tfLocMaxSeamWth, "5", 10, 4850, true}};
    for (const auto& c : cases) {
        dialogs.messages.clear();
        ASSERT_TRUE(typeAndLeave(c.field, QLatin1String(c.typed)));
        EXPECT_EQ(store.get2(c.index), c.stored) << c.typed;
        EXPECT_EQ(!dialogs.messages.filter(QStringLiteral("The change was undone.")).isEmpty(), c.refused)
            << c.typed << ": " << qPrintable(dialogs.messages.join('\n'));
    }
    EXPECT_EQ(tracker->keys.count(QStringLiteral("iLocMaxWL_Wth")), 1);
    EXPECT_EQ(tracker->keys.count(QStringLiteral("iLocMaxSeamWth")), 2);
}

TEST_F(BirdviewWindow, TheSeamStaysWiderThanTheWaterline)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfMaxSeamWth, QStringLiteral("53")));
    EXPECT_EQ(store.get2(11), 530);
    EXPECT_EQ(store.get2(17), 520);
    EXPECT_EQ(w->tfMaxWL_Wth->text(), QStringLiteral("52"));
    EXPECT_EQ(w->laMaxWL_Wth->value(), 520);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("The waterline width adjusted so as to be less than the seam width"));
    EXPECT_EQ(w->tiTitleMessage->interval(), 5000);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(tracker->keys, (QStringList{QStringLiteral("iMaxWL_Wth"), QStringLiteral("iMaxSeamWth")}));

    ASSERT_TRUE(typeAndLeave(w->tfMaxSeamWth, QStringLiteral("58")));
    ASSERT_TRUE(typeAndLeave(w->tfMaxWL_Wth, QStringLiteral("58")));
    EXPECT_EQ(store.get2(11), 590);
    EXPECT_EQ(store.get2(17), 580);
    EXPECT_EQ(w->tfMaxSeamWth->text(), QStringLiteral("59"));
    EXPECT_EQ(w->laMaxSeamWth->getValue(), 590);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("The seam line width adjusted so as to be greater than the waterline width"));

    // A gap under 10 mm that keeps the rule stands; widths stay even.
    ASSERT_TRUE(typeAndLeave(w->tfMaxWL_Wth, QStringLiteral("53.8")));
    EXPECT_EQ(store.get2(17), 538);
    ASSERT_TRUE(typeAndLeave(w->tfMaxWL_Wth, QStringLiteral("52.9")));
    EXPECT_EQ(store.get2(17), 530);
    EXPECT_EQ(w->tfMaxWL_Wth->text(), QStringLiteral("53"));
}

TEST_F(BirdviewWindow, TheWaterlineArrowsStepEvenWidths)
{
    open();
    const struct {
        Qt::KeyboardModifiers modifiers;
        int width;
        const char* text;
    } steps[] = {{Qt::NoModifier, 532, "53.2"},
                 {Qt::ShiftModifier, 542, "54.2"},
                 {Qt::ShiftModifier | Qt::ControlModifier, 562, "56.2"}};
    for (const auto& s : steps) {
        press(w->laMaxWL_Wth, true, s.modifiers);
        EXPECT_EQ(store.get2(17), s.width);
        EXPECT_EQ(w->tfMaxWL_Wth->text(), QLatin1String(s.text));
    }
    EXPECT_EQ(tracker->keys.count(QStringLiteral("iMaxWL_Wth")), 3);
    // Raised to the seam, the waterline lifts the seam to an even width too.
    store.set2(17, 570);
    w->laMaxWL_Wth->setValue(570);
    press(w->laMaxWL_Wth, true, Qt::ShiftModifier);
    EXPECT_EQ(store.get2(17), 580);
    EXPECT_EQ(store.get2(11), 590);
    // The widths keep inside ranges that leave room for the other width.
    EXPECT_EQ(w->laMaxWL_Wth->maxAllow(), 9890);
    EXPECT_EQ(w->tfMaxWL_Wth->maxAllow, 9890);
    EXPECT_EQ(w->laMaxWL_Wth->minAllow(), 100);
    // The narrowest seam takes the waterline down to 100 mm with it, too
    // narrow for the greatest section: refused by that beam, and nothing
    // stays.
    dialogs.messages.clear();
    ASSERT_TRUE(typeAndLeave(w->tfMaxSeamWth, QStringLiteral("1")));
    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("waterline beam (10 cm)")))
        << qPrintable(dialogs.messages.first());
    EXPECT_EQ(store.get2(11), 590);
    EXPECT_EQ(store.get2(17), 580);
}

TEST_F(BirdviewWindow, HiddenMinimumWidthsShowFullWidths)
{
    const struct {
        int half;
        const char* text;
    } cases[] = {{3, "0.6"}, {5, "1"}, {20, "4"}};
    for (const auto& c : cases) {
        store.set2(38, c.half);
        open();
        EXPECT_EQ(w->tfMinSeamWth->text(), QLatin1String(c.text));
        EXPECT_FALSE(w->tfMinSeamWth->isVisible());
        EXPECT_FALSE(w->tfMinSeamWth->isEnabled());
        closeWindow();
    }
}

// A factor stored outside the arrows' range opens as it stands and steps
// towards the range and back, never past it; inside the range the arrows
// stop at their limits.
TEST_F(BirdviewWindow, ShapeFactorArrowsStepFromTheStoredFactor)
{
    const FactorWindow window{[this] { open(); }, [this] { w->RefreshButtonClick(); }, [this] { closeWindow(); },
                              [this](int index) {
                                  const QMap<int, FactorControls> controls{{12, {w->tfPb, w->laPb}},
                                                                           {15, {w->tfPs, w->laPs}},
                                                                           {19, {w->tfWmb, w->laWmb}}};
                                  return controls.value(index);
                              }};
    expectFactorSteps(*k.kayakCore, window,
                      {
                          {"seam bow", 12, 600, "U", 600},
                          {"seam bow", 12, 600, "D", 599},
                          {"seam bow", 12, 600, "DDU", 599},
                          {"seam stern", 15, 600, "RDU", 600},
                          {"waterline mid-bow", 19, 499, "UU", 500},
                          {"waterline mid-bow", 19, 2, "DD", 1},
                      });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// A design file may hold a factor of more characters than the bow and
// mid-bow fields let a user type: each shows whole, as the file holds it.
// A waterline factor that long comes with a seam factor longer still, which
// keeps the fuller waterline inside the seam.
TEST_F(BirdviewWindow, LongFactorsFromAFileShowWhole)
{
    const FactorWindow window{[this] { open(); }, [this] { w->RefreshButtonClick(); }, [this] { closeWindow(); },
                              [this](int index) {
                                  const QMap<int, FactorControls> controls{{12, {w->tfPb, w->laPb}},
                                                                           {13, {w->tfPmb, w->laPmb}},
                                                                           {14, {w->tfPms, w->laPms}},
                                                                           {15, {w->tfPs, w->laPs}},
                                                                           {18, {w->tfWb, w->laWb}},
                                                                           {19, {w->tfWmb, w->laWmb}}};
                                  return controls.value(index);
                              },
                              [this] { return static_cast<QWidget*>(w.data()); }};
    expectLongFactorsShowWhole(app, window,
                               {
                                   {"seam bow", 12, 1200, 500, true},
                                   {"seam mid-bow", 13, 10000, 500, true},
                                   {"seam mid-stern", 14, 2750, 500, false},
                                   {"seam stern", 15, 1001, 500, false},
                                   {"waterline bow", 18, 1200, 500, true, 12, 3000},
                                   {"waterline mid-bow", 19, 1001, 500, true, 13, 3000},
                               });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The rocker tweak's points are set for the waterline's entry: typed in the
// plan view while the tweak is on, another entry is refused with the point
// and the way out; with the tweak off the entry moves, and the points set
// for the old one are proposed anew, told.
TEST_F(BirdviewWindow, AnEntryTheRockerTweakIsSetForMovesOnceTheTweakIsOff)
{
    for (const int inUse : {1, 0}) {
        SCOPED_TRACE(inUse);
        DesignFileContent c = DesignFileWriter::contentToSave(*k.kayakCore);
        c.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
        c.values[WriteReadCore::iTotRockPoint] = 5;
        c.values[WriteReadCore::iTwkRockInUse] = inUse;
        DesignFileReader::apply(fixtureWrite(), *k.kayakCore, c, QString());
        ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
        dialogs.messages.clear();
        open();
        ASSERT_TRUE(typeAndLeave(w->tfEnter, QStringLiteral("30")));
        if (inUse) {
            ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
            EXPECT_EQ(dialogs.messages.first().toStdString(),
                      "The waterline's entry cannot move to 30 cm while the rocker tweak is on, whose points are set "
                      "for it as it is, at 20 cm: its entry point stays at 20 cm. To move it, first switch the "
                      "rocker tweak off in its window (Tweak > Rocker). The change was undone.");
            EXPECT_EQ(store.get2(WriteReadCore::iEnter), 200);
            EXPECT_EQ(w->tfEnter->text(), QStringLiteral("20"));
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
            EXPECT_EQ(dialogs.messages.first().toStdString(),
                      "The rocker tweak's points no longer fit the design's rocker: its entry point is at station "
                      "20 cm, where the design's rocker puts it at station 30 cm. The tweak is off, and its points "
                      "are proposed anew.");
            EXPECT_EQ(store.get2(WriteReadCore::iEnter), 300);
            EXPECT_GT(k.SV->rockerTwk->rockPointCount(), 1);
            EXPECT_EQ(k.SV->rockerTwk->fixedPointsMisfit(), QString());
        }
        closeWindow();
    }
}

// While the seam-width tweak is on, its widest point holds the seam's
// greatest width: 58 cm typed for the waterline and Tab, which would take the
// seam to 59 cm past that point, is refused in one box naming the width
// typed and the seam it brought, and the widths, their fields and the
// tweak's points stay. The box blocks as the program's do.
TEST_F(BirdviewWindow, AWaterlineThatWouldWidenTheSeamTheTweakHoldsIsRefused)
{
    TwkSmWthBez& tweak = *k.BV->smWthTwk;
    tweak.initialValuesProposed(fixtureWrite());
    k.BV->setTweakSmWthActive(fixtureWrite(), true);
    k.BV->seamProfileTransferToNowCore(fixtureWrite());
    ASSERT_TRUE(tweak.isFixedPointsMatchFundamentals());
    const Int2Array points = tweak.seamWidthPoints();
    open();
    ASSERT_FALSE(w->tfMaxSeamWth->isEnabled());
    dialogs.messages.clear();
    // The box's own loop handles what waits for it, then the box is
    // answered.
    dialogs.onMessage = [](const QString&) {
        QEventLoop box;
        QMetaObject::invokeMethod(&box, &QEventLoop::quit, Qt::QueuedConnection);
        box.exec();
    };
    const QString title = w->windowTitle();
    const int beeps = dialogs.beeps;
    ASSERT_TRUE(focus(w->tfMaxWL_Wth));
    w->tfMaxWL_Wth->selectAll();
    QTest::keyClicks(w->tfMaxWL_Wth, QStringLiteral("58"));
    QTest::keyClick(w->tfMaxWL_Wth, Qt::Key_Tab);
    dialogs.onMessage = nullptr;

    ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_EQ(dialogs.messages.first().toStdString(),
              "The seam's greatest width cannot be made 59 cm while the seam-width tweak is on, whose points are set "
              "for it as it is, 58 cm: its widest point, at station 320 cm, stays 29 cm wide on each side. To change "
              "it, first switch the seam-width tweak off in its window (Tweak > Seam Width). It comes with the "
              "seam's greatest width at 59 cm (it was 58 cm) and the waterline's greatest width at 58 cm (it was "
              "53 cm). The change was undone.");
    EXPECT_EQ(RefusalWording::faults(dialogs.messages.first(), RefusalWording::Of::Edit, {58, QStringLiteral("cm"), {}}),
              QStringList());
    EXPECT_EQ(store.get2(WriteReadCore::iSeamMaxWth), 580);
    EXPECT_EQ(store.get2(WriteReadCore::iWtrLnMaxWth), 530);
    EXPECT_EQ(w->tfMaxSeamWth->text(), QStringLiteral("58"));
    EXPECT_EQ(w->tfMaxWL_Wth->text(), QStringLiteral("53"));
    EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 1);
    EXPECT_TRUE(points.rfSameAsAnother(tweak.seamWidthPoints()));
    EXPECT_EQ(w->windowTitle(), title) << "a title told of a width the design did not keep";
    EXPECT_EQ(dialogs.beeps, beeps);
    EXPECT_EQ(dialogs.failures(), QStringList());
}
