// Edits through the design windows whose design would not open again as the
// windows show it. A length that leaves a tweak curve's points off the hull
// or short of the stern is refused by name as soon as another window is
// chosen, and the design is as it was before the edit. An edit after which
// the waterline rule would narrow the waterline as the saved design opens
// takes the narrowed waterline at once, told. No failure box comes on the
// way.

#include "support/DoorEntry.h"
#include "TutorShell.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "persistence/DesignFolders.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>

using W = WriteReadCore;

namespace {

class EditsOpeningAgain : public ::testing::Test, protected TutorShell {
protected:
    EditsOpeningAgain()
    {
        // The profile is the window the design was left in.
        app.WM->NewWindowIs(WindowManager::Sideview);
    }

    QWidget* openFromMenu(const char* name, int code) { return drive.openFromMenu(app, name, code); }

    // The tweak curve switched on in its own window, its proposed points
    // taken, and the switch judged as the next window opens.
    void tweakOn(bool rocker)
    {
        QWidget* window = rocker ? openFromMenu("TweakRocker", WindowManager::TweakRocker)
                                 : openFromMenu("TweakBirdSeamline", WindowManager::TweakSmWth);
        ASSERT_NE(window, nullptr);
        QCheckBox* on = rocker ? winTweakRocker::instance()->cbTwkRockerOn : winTweakSmWth::instance()->cbTwkSmWthOn;
        log.run(QStringLiteral("tweak on"), [&] {
            QTest::mouseClick(on, Qt::LeftButton);
            WindowDrive::settle(window);
        });
        ASSERT_EQ(k.kayakCore->coreNow_Int.get2(rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse), 1);
    }

    // Types the text into the window's field, and then opens another window
    // from the menu, before which the edit is judged.
    void typeAndMoveOn(QWidget* window, QLineEdit* field, const QString& text, const char* next, int nextCode)
    {
        log.run(QStringLiteral("type ") + text, [&] {
            WindowDrive::type(window, field, text);
            WindowDrive::settle(window);
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(openFromMenu(next, nextCode), nullptr);
    }

    // One refusal box, with each of the words, ending as a refusal does; the
    // design as it was; no failure box at any time.
    void expectRefused(const W::CopyParts& before, const QStringList& words)
    {
        const QStringList refused = log.all().filter(QStringLiteral("The change was undone."));
        ASSERT_EQ(refused.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
        for (const QString& word : words)
            EXPECT_TRUE(refused[0].contains(word)) << refused[0].toStdString() << "\nlacks: " << word.toStdString();
        EXPECT_TRUE(k.kayakCore->nowEquals(before)) << "the refused edit is not undone whole";
        const QStringList failures = log.failures();
        EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failure boxes; the first:\n"
                                        << failures.value(0).toStdString();
    }

};

struct LengthEdit {
    std::string name;
    bool rocker;
    // The window whose length field is typed into, and the window chosen
    // next.
    const char* item;
    int code;
    const char* next;
    int nextCode;
    QString typed;
    // What the refusal names beside the tweak: the hull's new length, and
    // the station of the point it names, the old stern's for a longer hull,
    // or 0 for any station beyond the new stern.
    QString length;
    int station;
};

class TweakLengths : public EditsOpeningAgain, public ::testing::WithParamInterface<LengthEdit> {};

QLineEdit* lengthField(QWidget* window, int code)
{
    switch (code) {
    case WindowManager::Birdview:
        return static_cast<winBirdview*>(window)->tfLength;
    case WindowManager::Sideview:
        return static_cast<winSideview*>(window)->tfLength;
    default:
        return static_cast<winCurveArea*>(window)->tfLength;
    }
}

// The tweak points keep their stations when the length changes: a shorter
// hull leaves the stern point beyond the stern (the file would be refused),
// a longer one leaves the stern without the curve's end point (the file
// would open without the tweak, and the window drew a curve that does not
// reach the stern).
TEST_P(TweakLengths, ALengthThatLeavesTheTweakOffTheHullIsRefusedByName)
{
    const LengthEdit& c = GetParam();
    tweakOn(c.rocker);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* window = openFromMenu(c.item, c.code);
    ASSERT_NE(window, nullptr);
    log.forget();
    const W::CopyParts before = k.kayakCore->keepNow();
    typeAndMoveOn(window, lengthField(window, c.code), c.typed, c.next, c.nextCode);
    ASSERT_FALSE(HasFatalFailure());
    expectRefused(before, {c.rocker ? QStringLiteral("rocker tweak point") : QStringLiteral("seam width tweak point"),
                           c.length});
    const QString box = log.all().filter(QStringLiteral("The change was undone.")).value(0);
    // The station in centimetres, as the windows show it.
    const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("at station ([0-9.,]+) cm")).match(box);
    ASSERT_TRUE(at.hasMatch()) << box.toStdString();
    const int station = static_cast<int>(std::lround(at.captured(1).remove(QLatin1Char(',')).toDouble() * 10));
    if (c.station > 0)
        EXPECT_EQ(station, c.station) << box.toStdString();
    else
        EXPECT_GT(station, k.kayakCore->coreNow_Int.get2(W::iLeave) + 10) << box.toStdString();
}

std::string lengthCaseName(const ::testing::TestParamInfo<LengthEdit>& info)
{
    std::string name;
    for (const char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// The tutor is 5000 mm long with its leave station at 4950 mm: 346 cm in
// the plan view becomes 4960 mm. Either tweak proposes points near the
// stern, beyond 4960 mm, and its last at the stern, 5000 mm.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TweakLengths,
    ::testing::Values(LengthEdit{"rocker plan view 346 cm", true, "DesignBirdview", WindowManager::Birdview,
                                 "DesignCurveOfAreas", WindowManager::CurveArea, QStringLiteral("346"),
                                 QStringLiteral("(0 to 496 cm)"), 0},
                      LengthEdit{"rocker plan view 998 cm", true, "DesignBirdview", WindowManager::Birdview,
                                 "DesignCurveOfAreas", WindowManager::CurveArea, QStringLiteral("998"),
                                 QStringLiteral("the hull is 998 cm long"), 5000},
                      LengthEdit{"rocker curve of areas 998 cm", true, "DesignCurveOfAreas", WindowManager::CurveArea,
                                 "DesignBirdview", WindowManager::Birdview, QStringLiteral("998"),
                                 QStringLiteral("the hull is 998 cm long"), 5000},
                      LengthEdit{"seam width profile 999 cm", false, "DesignSideview", WindowManager::Sideview,
                                 "DesignBirdview", WindowManager::Birdview, QStringLiteral("999"),
                                 QStringLiteral("the hull is 999 cm long"), 5000},
                      LengthEdit{"seam width curve of areas 496 cm", false, "DesignCurveOfAreas",
                                 WindowManager::CurveArea, "DesignSideview", WindowManager::Sideview,
                                 QStringLiteral("496"), QStringLiteral("(0 to 496 cm)"), 0}),
    lengthCaseName);

// The waterline's mid-bow factor raised in the plan view, and then the entry
// moved to the bow in the curve of areas: each leaves the waterline outside
// the seam line near the bow, where the rule that keeps it inside would
// narrow it as the saved design opens. Each edit takes the narrowed
// waterline at once, with the rule's notice; the plan view shows it, and the
// design saved and opened again is the design held, with no word.
TEST_F(EditsOpeningAgain, AnEditTakesTheWaterlineItWouldOpenAgainWith)
{
    W& core = *k.kayakCore;
    QWidget* plan = openFromMenu("DesignBirdview", WindowManager::Birdview);
    ASSERT_NE(plan, nullptr);
    const int tutorWidth = core.coreNow_Int.get2(W::iWtrLnMaxWth);
    typeAndMoveOn(plan, static_cast<winBirdview*>(plan)->tfWmb, QStringLiteral("333"), "DesignCurveOfAreas",
                  WindowManager::CurveArea);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(core.coreNow_Int.get2(W::iWtrLnWth_mB), 333) << log.all().join(QLatin1Char('\n')).toStdString();
    const int width = core.coreNow_Int.get2(W::iWtrLnMaxWth);
    EXPECT_LT(width, tutorWidth);
    QWidget* curve = WindowList::front();
    ASSERT_EQ(app.WM->getCurrentWindow(), WindowManager::CurveArea);
    log.forget();
    typeAndMoveOn(curve, static_cast<winCurveArea*>(curve)->tfEnter, QStringLiteral("1.0"), "DesignBirdview",
                  WindowManager::Birdview);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), 10);
    const int narrowed = core.coreNow_Int.get2(W::iWtrLnMaxWth);
    EXPECT_LT(narrowed, width);
    const QStringList told = log.all().filter(QStringLiteral("narrowed from"));
    ASSERT_EQ(told.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    // In centimetres, as the plan view shows the width, and with the entry
    // typed.
    EXPECT_TRUE(told[0].contains(QStringLiteral("The waterline was wider than the seam line, so its greatest width "
                                                "was narrowed from %1 cm to %2 cm. It came with the waterline's "
                                                "entry at 1 cm (it was ")
                                     .arg(width / 10.0)
                                     .arg(narrowed / 10.0)))
        << told[0].toStdString();
    EXPECT_TRUE(log.all().filter(QStringLiteral("The change was undone.")).isEmpty());
    // The plan view, in whole centimetres.
    winBirdview* shownIn = winBirdview::instance();
    ASSERT_NE(shownIn, nullptr);
    EXPECT_EQ(shownIn->tfMaxWL_Wth->text(), QString::number(narrowed / 10.0, 'f', 1));

    Menu::EnableMenuItems();
    QAction* save = app.menuItem(QStringLiteral("FileSave"));
    ASSERT_TRUE(save->isEnabled());
    log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
    const QString file = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(core.coreNow_Str.get2(0));
    ASSERT_TRUE(QFileInfo(file).size() > 0);
    const W::CopyParts saved = core.keepNow();
    for (QWidget* open : QApplication::topLevelWidgets())
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype from = log.all().size();
    bool opened = false;
    log.run(QStringLiteral("open the saved file"), [&] { opened = readThroughDoor(k, [&](const DesignWrite& w) { return core.openSP(w, file); }); });
    ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.reasonsSince(from).isEmpty()) << log.reasonsSince(from).join(QLatin1Char('\n')).toStdString();
    const W::CopyParts again = core.keepNow();
    for (int row = 0; row <= W::iLastParameter; ++row) {
        if (row != W::iDaysSince2010) {
            EXPECT_EQ(again.values.value(row), saved.values.value(row)) << W::parameterName(row).toStdString();
        }
    }
    EXPECT_EQ(again.texts, saved.texts);
    ASSERT_EQ(again.deck.UBound(), saved.deck.UBound());
    for (int i = 0; i <= again.deck.UBound(); ++i) {
        EXPECT_EQ(again.deck.get1(i), saved.deck.get1(i)) << "deck point " << i + 1;
        EXPECT_EQ(again.deck.get2(i), saved.deck.get2(i)) << "deck point " << i + 1;
    }
    EXPECT_EQ(core.coreNow_Int.get2(W::iWtrLnMaxWth), narrowed);
    EXPECT_TRUE(log.failures().isEmpty()) << log.failures().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
