// A kept command of the profile window is the design as it then stays: the
// deck repair the command needs runs inside it, so it is judged with its
// repair, and opening the profile, leaving it for another window, its
// Refresh and its timers find nothing more to do. Driven from the menus with
// real events; no box may come after the command.

#include "KnownFaults.h"
#include "TutorShell.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/WindowManager.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFolders.h"
#include "support/DesignWriteFixture.h"
#include "design/widgets/DesignCommand.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using W = WriteReadCore;

// The tutor's stations at 3500 mm, the deck standing 260 mm high from 3000
// to 3450 mm and 10 mm above the stern seam at 3495 mm.
DesignVariant shortHighSternDeck()
{
    DesignVariant v = DesignSet::scaledTutor(QStringLiteral("short 3500, deck high near the stern"), 3500, {});
    v.deck = {{5, 340}, {50, 390}, {1260, 220}, {1645, 260}, {1960, 190}, {2100, 270}, {3000, 260}, {3450, 260},
              {3495, 190}};
    return v;
}

// The tutor with a 600 mm bow seam and the older Bezier side.
DesignVariant tallBowSeam()
{
    return {QStringLiteral("tutor, 600 mm bow seam, side code 4"), {{W::iSeamHtBow, 600}, {W::iSideType, 4}}, {}};
}

// The variant as the open design, under a name of its own, its copies
// agreeing.
void makeStart(Kayak& k, const DesignVariant& variant)
{
    DesignRoundTrip::closeAllWindows();
    DesignRoundTrip::makeStart(k, variant);
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class KeptProfileCommands : public ::testing::Test, protected TutorShell {
protected:
    winSideview* w = nullptr;

    BezierStartEndY0& line() { return *k.SV->deckBL; }

    // The profile from the menu, as a user comes to it from the plan or the
    // curve of areas, and its opening's timers run out.
    void openProfile()
    {
        const int from = app.WM->getCurrentWindow();
        if (from != WindowManager::Birdview && from != WindowManager::CurveArea)
            app.WM->NewWindowIs(WindowManager::CurveArea);
        w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(w, nullptr);
        letTimersRun();
    }

    // Time passes: every timer the profile armed runs out, the one due first
    // first, as if its time had come.
    void letTimersRun() { WindowDrive::settle(w); }

    void choosePoint(int point)
    {
        for (int presses = 0; presses < 40 && line().GetChosenBezIndex() != point; ++presses)
            QTest::mouseClick(w->udaChosenPoint->upButton(), Qt::LeftButton);
        ASSERT_EQ(line().GetChosenBezIndex(), point);
    }

    // Presses of 20 mm steps (Shift and Control) until the point stops, then
    // plain presses until it stops again.
    void pressToLimit(UpDownArrows* arrows, bool up, bool station)
    {
        const int point = line().GetChosenBezIndex();
        for (const Qt::KeyboardModifiers keys : {Qt::ShiftModifier | Qt::ControlModifier, Qt::KeyboardModifiers()}) {
            for (int presses = 0; presses < 200; ++presses) {
                if (line().GetChosenBezIndex() != point)
                    return;
                const int before = station ? line().GetBezX(point) : line().GetBezY(point);
                QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
                if ((station ? line().GetBezX(point) : line().GetBezY(point)) == before)
                    break;
            }
        }
    }

    // The text typed into the field and the field left with Tab.
    void typeAndTab(QLineEdit* field, const QString& text) { WindowDrive::typeAndTab(w, field, text); }

    static QString centimetres(int mm) { return QString::number(mm / 10.0, 'f', 1); }
    int stored(int row) { return k.kayakCore->coreNow_Int.get2(row); }

    void expectUnchanged(const W::CopyParts& held, const std::string& after)
    {
        const std::vector<std::string> changed = DesignRoundTrip::differences(k.kayakCore->keepNow(), held);
        EXPECT_TRUE(changed.empty()) << after << " changed the design:" << joined(changed);
    }

    void expectNoBoxSince(qsizetype from, const std::string& after)
    {
        const QStringList all = log.all();
        EXPECT_EQ(all.size(), from) << after << ":\n" << all.mid(from).join('\n').toStdString();
    }

    // Refresh, the timers, another window from the menu and the profile
    // again from the menu, each leaving the design as the command left it.
    void expectNothingMoreToDo(const std::string& command)
    {
        const W::CopyParts held = k.kayakCore->keepNow();
        const qsizetype boxes = log.all().size();
        log.run(QStringLiteral("Refresh"), [&] { QTest::mouseClick(w->pbRefresh, Qt::LeftButton); });
        expectUnchanged(held, command + ", then Refresh,");
        log.run(QStringLiteral("the profile's timers"), [&] { letTimersRun(); });
        expectUnchanged(held, command + ", then the profile's timers,");
        log.run(QStringLiteral("Design > Birdview"), [&] {
            QWidget* plan = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
            ASSERT_NE(plan, nullptr);
            WindowDrive::settle(plan);
        });
        expectUnchanged(held, command + ", then leaving the profile,");
        log.run(QStringLiteral("Design > Sideview"), [&] { openProfile(); });
        expectUnchanged(held, command + ", then opening the profile again,");
        expectNoBoxSince(boxes, command);
    }
};

// The height arrows of a deck point pressed up with Shift and Control until
// they stop: the repair of the deck around the raised point is part of the
// steps, so leaving the profile for the plan keeps the deck as it was.
TEST_F(KeptProfileCommands, HeightArrowsPressedToTheirTopLeaveNothingForLeavingTheWindow)
{
    openProfile();
    ASSERT_EQ(line().GetBezX(4), 2350);
    choosePoint(4);
    log.run(QStringLiteral("deck point 4 height pressed to the top"), [&] { pressToLimit(w->udaDeckHeight, true, false); });
    EXPECT_GT(line().GetBezY(4), 260);
    expectNoBoxSince(0, "the arrows");
    const W::CopyParts held = k.kayakCore->keepNow();
    log.run(QStringLiteral("Design > Birdview"),
            [&] { ASSERT_NE(drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview), nullptr); });
    expectUnchanged(held, "leaving the profile");
    expectNoBoxSince(0, "leaving the profile");
}

// The near-bow point's station arrows pressed aft with Shift and Control
// until they stop: the point comes within the spacing of the next one, and
// the steps keep them apart as every kept deck is kept, so leaving the
// profile for the curve of areas keeps the deck as it was.
TEST_F(KeptProfileCommands, StationArrowsPressedToTheirLimitLeaveNothingForLeavingTheWindow)
{
    openProfile();
    ASSERT_EQ(line().GetBezX(1), 5);
    choosePoint(1);
    log.run(QStringLiteral("deck point 1 station pressed aft to its limit"),
            [&] { pressToLimit(w->udaDeckLocation, true, true); });
    EXPECT_EQ(line().GetBezX(1), 49);
    // The deck's spacing: 20 mm between neighbouring points.
    EXPECT_GE(line().GetBezX(2), line().GetBezX(1) + 20);
    expectNoBoxSince(0, "the arrows");
    const W::CopyParts held = k.kayakCore->keepNow();
    log.run(QStringLiteral("Design > Curve of Areas"),
            [&] { ASSERT_NE(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea), nullptr); });
    expectUnchanged(held, "leaving the profile");
    expectNoBoxSince(0, "leaving the profile");
}

// A stern seam typed low on a short hull brings the near-stern point down
// with it, steeply below its neighbour 45 mm away: the deck is repaired
// within the edit, which tells the report of the hull it kept and the deck
// points the repair moved, and the profile's timers that follow find it so.
TEST_F(KeptProfileCommands, ASeamHeightTypedStaysWhileTheProfilesTimersRun)
{
    makeStart(k, shortHighSternDeck());
    openProfile();
    log.forget();
    log.run(QStringLiteral("seam height stern 2.1 cm, Tab"), [&] { typeAndTab(w->tfSeamHtStern, QStringLiteral("2.1")); });
    ASSERT_EQ(stored(W::iSeamHtStern), 21) << log.all().join('\n').toStdString();
    // Kept: the one box it shows is the solver's report of the hull it kept,
    // with the deck points the repair moved beyond where the seam took the
    // near-stern point.
    const QList<CommandLog::Filed> told = log.boxes();
    ASSERT_EQ(told.size(), 1) << log.all().join('\n').toStdString();
    EXPECT_TRUE(told.front().line.contains(QStringLiteral("the bottom runs flat out"))) << told.front().line.toStdString();
    EXPECT_TRUE(told.front().line.contains(QStringLiteral("the profile's deck rules move deck points you set: from ")))
        << told.front().line.toStdString();
    const W::CopyParts held = k.kayakCore->keepNow();
    log.run(QStringLiteral("a second and a half"), [&] {
        WindowDrive::passTime(1500);
        WindowDrive::settle(w);
    });
    expectUnchanged(held, "the profile's timers");
    expectNoBoxSince(1, "the profile's timers");
}

// Every deck point that may go deleted from the tutor's deck, and again with
// each inner point first raised to the top of its height arrows: the deck is
// repaired within the deletion, so Refresh and the timers change nothing.
TEST_F(KeptProfileCommands, EveryDeletionOfATutorDeckPointIsRepairedWithIt)
{
    openProfile();
    const int inner = line().GetNumBez() - 2;
    ASSERT_EQ(inner, 7);
    for (int raised = 0; raised <= inner; ++raised) {
        for (int deleted = 2; deleted <= inner - 1; ++deleted) {
            const std::string name = "deck point " + std::to_string(deleted) + " deleted"
                + (raised ? ", point " + std::to_string(raised) + " raised first" : std::string());
            SCOPED_TRACE(name);
            makeStart(k, {QStringLiteral("tutor"), {}, {}});
            openProfile();
            ASSERT_FALSE(HasFatalFailure());
            if (raised) {
                choosePoint(raised);
                log.run(QStringLiteral("raised"), [&] { pressToLimit(w->udaDeckHeight, true, false); });
            }
            choosePoint(deleted);
            log.forget();
            log.run(QString::fromStdString(name), [&] { QTest::mouseClick(w->pbDeletePoint, Qt::LeftButton); });
            ASSERT_EQ(line().GetNumBez(), inner + 1);
            ASSERT_EQ(k.kayakCore->coreNowDeck.UBound() + 1, inner - 1);
            const W::CopyParts held = k.kayakCore->keepNow();
            log.run(QStringLiteral("Refresh"), [&] { QTest::mouseClick(w->pbRefresh, Qt::LeftButton); });
            expectUnchanged(held, "Refresh");
            log.run(QStringLiteral("the timers"), [&] { letTimersRun(); });
            expectUnchanged(held, "the timers");
            expectNoBoxSince(0, name);
        }
    }
}

// A design entering from its file holds the deck the profile would repair to
// (the deck clear of a 600 mm bow seam): opening the profile from another
// window changes nothing, and the design counts as unchanged.
TEST_F(KeptProfileCommands, ADesignEnteringIsTheDesignTheProfileOpensOn)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const char* fault = KnownFaults::of(std::string(info->test_suite_name()) + "." + info->name()))
        GTEST_SKIP() << "known fault: " << fault;
    makeStart(k, tallBowSeam());
    W& core = *k.kayakCore;
    ASSERT_TRUE(core.saveDesign(fixtureWrite()));
    const QString file = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(core.coreNow_Str.get2(0));
    ASSERT_TRUE(QFile::exists(file));
    log.run(QStringLiteral("the design opened from its file"), [&] {
        ASSERT_TRUE(DesignCommand::open([&](const DesignWrite& write) {
            if (core.openSP(write, file))
                core.GetNewKayakReady(write);
        }));
    });
    const W::CopyParts entered = core.keepNow();
    log.run(QStringLiteral("Design > Curve of Areas"),
            [&] { ASSERT_NE(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea), nullptr); });
    log.run(QStringLiteral("Design > Sideview"), [&] {
        w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(w, nullptr);
        letTimersRun();
    });
    expectUnchanged(entered, "opening the profile");
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
        << "the design counts as changed";
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join('\n').toStdString();
}

// ---- every kind of profile command, from several start designs -----------------

struct Start {
    const char* name;
    std::function<DesignVariant()> variant;
};

void PrintTo(const Start& s, std::ostream* out)
{
    *out << s.name;
}

const Start starts[] = {
    {"tutor", [] { return DesignVariant{QStringLiteral("tutor"), {}, {}}; }},
    {"short 3500, deck high near the stern", shortHighSternDeck},
    {"short 4000, Bezier side", [] { return DesignSet::named("short 4000, Bezier side, Bezier deck"); }},
    {"long 6000, side code 4",
     [] { return DesignSet::named("long 6000, old Bezier side code 4, arch deck, keel and seam widths"); }},
    {"600 mm bow seam", tallBowSeam},
};

class KeptProfileCommandsFrom : public KeptProfileCommands, public ::testing::WithParamInterface<Start> {
protected:
    struct Command {
        std::string name;
        std::function<void()> act;
    };

    QPoint canvasPixel(int i)
    {
        return {w->cnMainSideIso->xPixelFromX(line().GetBezX(i)), w->cnMainSideIso->yPixelFromY(line().GetBezY(i))};
    }

    void dragUp(int point, int pixels)
    {
        QWidget* canvas = w->cnMainSideIsoHost;
        const QPoint at = canvasPixel(point);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        const QPoint to = at + QPoint(0, -pixels);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }

    std::vector<Command> commands()
    {
        const auto chosen = [this](int point, std::function<void()> then) {
            return [this, point, then] {
                choosePoint(point);
                then();
            };
        };
        const auto shift = Qt::ShiftModifier;
        return {
            {"deck point 2 up 10 mm",
             chosen(2, [this, shift] { QTest::mouseClick(w->udaDeckHeight->upButton(), Qt::LeftButton, shift); })},
            {"deck point 3 pressed to the top", chosen(3, [this] { pressToLimit(w->udaDeckHeight, true, false); })},
            {"deck point 4 pressed to the bottom", chosen(4, [this] { pressToLimit(w->udaDeckHeight, false, false); })},
            {"deck point 3 10 mm sternward",
             chosen(3, [this, shift] { QTest::mouseClick(w->udaDeckLocation->upButton(), Qt::LeftButton, shift); })},
            // The second point may open bowward of its reach (a bow point
            // added before it): a sternward press brings it in first.
            {"deck point 2 pressed bowward to its end", chosen(2, [this] {
                 QTest::mouseClick(w->udaDeckLocation->upButton(), Qt::LeftButton);
                 pressToLimit(w->udaDeckLocation, false, true);
             })},
            {"deck point 3 deleted",
             chosen(3, [this] { QTest::mouseClick(w->pbDeletePoint, Qt::LeftButton); })},
            {"a deck point inserted with Shift on the strip",
             [this] {
                 const int station = stored(W::iLength) * 2 / 5;
                 QTest::mouseClick(w->cnWhereSelectedBezHost, Qt::LeftButton, Qt::ShiftModifier,
                                   QPoint(w->cnWhereSelectedBez->xPixelFromX(station), 7));
             }},
            {"deck point 3 dragged up", [this] { dragUp(3, 15); }},
            {"seam height stern 2 cm lower",
             [this] { typeAndTab(w->tfSeamHtStern, centimetres(stored(W::iSeamHtStern) - 20)); }},
            {"seam height bow 3 cm lower",
             [this] { typeAndTab(w->tfSeamHtBow, centimetres(stored(W::iSeamHtBow) - 30)); }},
            {"lowest seam height 2 cm lower",
             [this] { typeAndTab(w->tfSeamHtLow, centimetres(stored(W::iSeamHtLow) - 20)); }},
            {"seam's middle bow factor 10 up",
             [this] { WindowDrive::press(w->laSmb, true, Qt::ShiftModifier); }},
            {"length 30 cm shorter",
             [this] { typeAndTab(w->tfLength, QString::number((stored(W::iLength) - 300) / 10)); }},
        };
    }
};

TEST_P(KeptProfileCommandsFrom, AfterEveryKeptCommandTheDesignStaysAsItIs)
{
    for (const Command& c : commands()) {
        SCOPED_TRACE(c.name);
        makeStart(k, GetParam().variant());
        // What the opening makes of a design not entered through the door is
        // not asked here, only what comes after a command.
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        const W::CopyParts opened = k.kayakCore->keepNow();
        log.forget();
        log.run(QString::fromStdString(c.name), [&] { c.act(); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(log.failures().isEmpty()) << log.all().join('\n').toStdString();
        EXPECT_FALSE(DesignRoundTrip::differences(k.kayakCore->keepNow(), opened).empty()) << "the command changed nothing";
        expectNothingMoreToDo(c.name);
    }
}

// The length typed in the plan and in the curve of areas, 2 cm shorter and
// 50 cm longer: the deck's stern follows the length, and the repair it
// needs runs within the edit, so the profile opened next finds nothing to
// repair. What the plan or the sections tell of the new length is theirs.
TEST_P(KeptProfileCommandsFrom, ALengthTypedInAnotherWindowLeavesNothingForTheProfile)
{
    const struct {
        const char* item;
        int code;
    } windows[] = {{"DesignBirdview", WindowManager::Birdview}, {"DesignCurveOfAreas", WindowManager::CurveArea}};
    for (const auto& window : windows) {
        for (const int by : {-20, 500}) {
            SCOPED_TRACE(std::string(window.item) + " length " + std::to_string(by) + " mm");
            makeStart(k, GetParam().variant());
            app.WM->NewWindowIs(WindowManager::Sideview);
            QWidget* other = drive.openFromMenu(app, window.item, window.code);
            ASSERT_NE(other, nullptr);
            WindowDrive::settle(other);
            Ef_PosIntCmMm* length = window.code == WindowManager::Birdview
                ? static_cast<winBirdview*>(other)->tfLength
                : static_cast<winCurveArea*>(other)->tfLength;
            const int before = stored(W::iLength);
            log.forget();
            log.run(QStringLiteral("length typed"),
                    [&] { WindowDrive::type(other, length, QString::number((before + by) / 10)); });
            WindowDrive::settle(other);
            ASSERT_EQ(stored(W::iLength), before + by) << log.all().join('\n').toStdString();
            EXPECT_TRUE(log.failures().isEmpty()) << log.all().join('\n').toStdString();
            const W::CopyParts held = k.kayakCore->keepNow();
            const qsizetype boxes = log.all().size();
            log.run(QStringLiteral("Design > Sideview"), [&] { openProfile(); });
            expectUnchanged(held, "opening the profile");
            expectNoBoxSince(boxes, "opening the profile");
        }
    }
}

std::string startName(const ::testing::TestParamInfo<Start>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Starts, KeptProfileCommandsFrom, ::testing::ValuesIn(starts), startName);

}  // namespace
