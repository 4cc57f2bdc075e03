// What a refusal or notice tells a designer after a value is typed in a
// window, through real events: the value typed, in the unit its field shows,
// what the field held it to when it held it, the design's measures in
// centimetres as the windows show them, and what to do instead. Each case is
// one a designer met: a box that named neither the value typed nor a way
// out, a value held by its field named as if typed, millimetres beside
// windows that show centimetres, two tweaks named with a verb for one.

#include "ProgramBoxes.h"
#include "TutorShell.h"
#include "support/DesignWriteFixture.h"

#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "geometry/Sideview.h"
#include "support/RefusalWording.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using W = WriteReadCore;
using RefusalWording::Of;

namespace {

class DesignersWords : public ::testing::Test, protected TutorShell {
protected:
    QWidget* open(const char* item, int code)
    {
        // The menu offers no item for the window the design was left in.
        app.WM->NewWindowIs(code == WindowManager::CrossX ? WindowManager::Sideview : WindowManager::CrossX);
        return drive.openFromMenu(app, item, code);
    }

    // A tweak switched on by a click on its window's check box.
    void switchOn(const char* item, int code)
    {
        QWidget* w = open(item, code);
        ASSERT_NE(w, nullptr);
        QCheckBox* on = code == WindowManager::TweakRocker ? static_cast<winTweakRocker*>(w)->cbTwkRockerOn
                                                           : static_cast<winTweakSmWth*>(w)->cbTwkSmWthOn;
        ASSERT_FALSE(on->isChecked());
        log.run(QStringLiteral("switch on ") + QLatin1String(item), [&] {
            QTest::mouseClick(on, Qt::LeftButton);
            WindowDrive::settle(w);
        });
        ASSERT_TRUE(on->isChecked());
        ASSERT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
    }

    // Create's 40 cm narrow hull of 5 kg as the open design.
    void shortHull()
    {
        ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Tiny"), QString(), 400, StartDesign::Narrow, 5000),
                  QString());
        W& core = *k.kayakCore;
        ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));
        core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
        core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    }

    // The boxes told while the command ran, failures aside.
    QStringList toldBy(const QString& command)
    {
        QStringList told;
        for (const CommandLog::Filed& box : log.boxes()) {
            if (box.command == command && box.kind != DialogService::MessageKind::Failure)
                told.append(box.text);
        }
        return told;
    }
};

struct TypedCase {
    const char* name;
    // Readies the design and gives the window and its field to type in.
    std::function<QLineEdit*(DesignersWords&, QWidget*&)> ready;
    const char* typed;
    // A refusal of the edit, or a notice of an edit kept.
    Of of;
    RefusalWording::Typed named;
    // Words the box must hold beyond those every box keeps.
    QStringList holds;
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypedValues : public DesignersWords, public ::testing::WithParamInterface<TypedCase> {
public:
    // Public for the cases' readying.
    using DesignersWords::open;
    using DesignersWords::shortHull;
    using DesignersWords::switchOn;
    App& application() { return app; }
};

TEST_P(TypedValues, AreNamedInTheUnitOfTheirFieldWithWhatToDo)
{
    const TypedCase& c = GetParam();
    QWidget* window = nullptr;
    QLineEdit* field = c.ready(*this, window);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(field, nullptr);
    const W::CopyParts before = k.kayakCore->keepNow();
    const QString command = QStringLiteral("type ") + QLatin1String(c.typed);
    log.run(command, [&] { WindowDrive::type(window, field, QLatin1String(c.typed)); });
    const QStringList told = toldBy(command);
    ASSERT_EQ(told.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    const QString& box = told.first();
    EXPECT_EQ(box.endsWith(QStringLiteral(" The change was undone.")), c.of == Of::Edit) << box.toStdString();
    EXPECT_EQ(k.kayakCore->nowEquals(before), c.of == Of::Edit);
    for (const QString& words : c.holds)
        EXPECT_TRUE(box.contains(words)) << words.toStdString() << " not in: " << box.toStdString();
    EXPECT_EQ(RefusalWording::faults(box, c.of, c.named).join(QStringLiteral("; ")).toStdString(), "")
        << box.toStdString();
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

// The tutor is 500 cm long and leaves the water at 495 cm: the plan view's
// length field takes 496 cm at least. Its largest section area stands at
// 320 cm: the curve of areas' length field holds a length short of 4 cm
// past it at 324 cm, where the area the displacement asks over the shorter
// hull is more than the section can hold. Its waterline is 53 cm wide; a stern
// seam factor of 36 brings the seam inside it near the stern, and the
// waterline is narrowed to 45.4 cm. Create's 40 cm narrow hull of 5 kg has
// a waterline 58.2 cm wide and a draft of 6 cm: its greatest section fits a
// box of 349.2 cm², and 253 kg asks a larger one. A rocker bow factor of 1
// gives the tutor's bow a wetted surface no hull has.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValues,
    ::testing::Values(
        TypedCase{"displacement_253_kg_on_the_40_cm_hull",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      auto& s = static_cast<TypedValues&>(t);
                      s.shortHull();
                      s.application().Prefer->Disp_MaxArea = 0;
                      w = s.open("DesignCurveOfAreas", WindowManager::CurveArea);
                      return w ? static_cast<winCurveArea*>(w)->tfDisplacement : nullptr;
                  },
                  "253", Of::Edit, {253, QStringLiteral("kg"), std::nullopt},
                  {QStringLiteral("the displacement at 253 kg (it was 5 kg)"),
                   QStringLiteral("Make the greatest section area no larger than 349.2 cm²")}},
        TypedCase{"length_346_cm_held_to_the_waterlines_leave",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      auto& s = static_cast<TypedValues&>(t);
                      s.switchOn("TweakRocker", WindowManager::TweakRocker);
                      w = s.open("DesignBirdview", WindowManager::Birdview);
                      return w ? static_cast<winBirdview*>(w)->tfLength : nullptr;
                  },
                  "346", Of::Edit, {346, QStringLiteral("cm"), 496},
                  {QStringLiteral("The 346 cm typed is below 496 cm, the least the field takes here, and the design "
                                  "does not take 496 cm either."),
                   QStringLiteral("The hull cannot be made 496 cm long while the rocker tweak is on"),
                   QStringLiteral("first switch the rocker tweak off in its window (Tweak > Rocker).")}},
        TypedCase{"length_with_both_tweaks_on",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      auto& s = static_cast<TypedValues&>(t);
                      s.switchOn("TweakRocker", WindowManager::TweakRocker);
                      s.switchOn("TweakBirdSeamline", WindowManager::TweakSmWth);
                      w = s.open("DesignCurveOfAreas", WindowManager::CurveArea);
                      return w ? static_cast<winCurveArea*>(w)->tfLength : nullptr;
                  },
                  "520", Of::Edit, {520, QStringLiteral("cm"), std::nullopt},
                  {QStringLiteral("while the rocker tweak and the seam-width tweak are on"),
                   QStringLiteral("first switch the rocker tweak and the seam-width tweak off in their windows "
                                  "(Tweak > Rocker, Tweak > Seam Width).")}},
        TypedCase{"rocker_bow_factor_1",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignSideview", WindowManager::Sideview);
                      return w ? static_cast<winSideview*>(w)->tfRb : nullptr;
                  },
                  "1", Of::Edit, {1, QString(), std::nullopt},
                  {QStringLiteral("It comes with the rocker's bow shape factor at 1 (it was "),
                   QStringLiteral("Keep the rocker's bow shape factor nearer ")}},
        TypedCase{"stern_seam_factor_36_narrows_the_waterline",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignBirdview", WindowManager::Birdview);
                      return w ? static_cast<winBirdview*>(w)->tfPs : nullptr;
                  },
                  "36", Of::Notice, {36, QString(), std::nullopt},
                  {QStringLiteral("its greatest width was narrowed from 53 cm to 45.4 cm."),
                   QStringLiteral("the seam width's stern shape factor at 36 (it was 55)")}},
        TypedCase{"length_40_cm_held_past_the_waterlines_leave_in_the_plan_view",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignBirdview", WindowManager::Birdview);
                      return w ? static_cast<winBirdview*>(w)->tfLength : nullptr;
                  },
                  "40", Of::Notice, {40, QStringLiteral("cm"), 496},
                  {QStringLiteral("The field held the 40 cm typed to 496 cm, the least it takes here."),
                   QStringLiteral("The length has to be more than the waterline's leave, at 495 cm.")}},
        TypedCase{"length_40_cm_held_past_the_waterlines_leave_in_the_profile",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignSideview", WindowManager::Sideview);
                      return w ? static_cast<winSideview*>(w)->tfLength : nullptr;
                  },
                  "40", Of::Notice, {40, QStringLiteral("cm"), 496},
                  {QStringLiteral("The field held the 40 cm typed to 496 cm, the least it takes here."),
                   QStringLiteral("The length has to be more than the waterline's leave, at 495 cm.")}},
        TypedCase{"length_40_cm_held_past_the_largest_area_in_the_curve_of_areas",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignCurveOfAreas", WindowManager::CurveArea);
                      return w ? static_cast<winCurveArea*>(w)->tfLength : nullptr;
                  },
                  "40", Of::Edit, {40, QStringLiteral("cm"), 324},
                  {QStringLiteral("The 40 cm typed is below 324 cm, the least the field takes here, and the design "
                                  "does not take 324 cm either."),
                   QStringLiteral("The length has to reach 4 cm past the location of the maximum area, at 320 cm."),
                   QStringLiteral("If you want the kayak to be that short, you have to first make the location of "
                                  "the maximum area a smaller value."),
                   QStringLiteral("It comes with the length at 324 cm (it was 500 cm)")}},
        // At 33 the seam near the stern stands inside the least waterline by
        // less than half a millimetre, which no narrowing mends.
        TypedCase{"stern_seam_factor_33_outside_by_less_than_a_millimetre",
                  [](DesignersWords& t, QWidget*& w) -> QLineEdit* {
                      w = static_cast<TypedValues&>(t).open("DesignBirdview", WindowManager::Birdview);
                      return w ? static_cast<winBirdview*>(w)->tfPs : nullptr;
                  },
                  "33", Of::Edit, {33, QString(), std::nullopt},
                  {QStringLiteral("The design's waterline lies outside its seam line by 0.0"),
                   QStringLiteral(" cm at station 485 cm")}}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A length typed short of the waterline's leave (495 cm on the tutor) is
// held 1 cm past it: the title shows why for a while, and the program's own
// box, which blocks until it is answered, tells the values once.
TEST_F(DesignersWords, ALengthHeldPastTheLeaveIsToldOnceInTheProgramsBox)
{
    const struct {
        const char* item;
        int code;
    } windows[] = {{"DesignBirdview", WindowManager::Birdview}, {"DesignSideview", WindowManager::Sideview}};
    for (const auto& c : windows) {
        SCOPED_TRACE(c.item);
        DesignRoundTrip::makeTutorStart(k);
        QWidget* w = open(c.item, c.code);
        ASSERT_NE(w, nullptr);
        Ef_PosIntCmMm* length = c.code == WindowManager::Birdview ? static_cast<winBirdview*>(w)->tfLength
                                                                  : static_cast<winSideview*>(w)->tfLength;
        dialogs.messages.clear();
        {
            ProgramBoxes boxes(dialogs, 150);
            WindowDrive::typeAndTab(w, length, QStringLiteral("40"));
            boxes.settle();
        }
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("The field held the 40 cm typed to 496 cm, the least it takes here. The "
                                             "length has to be more than the waterline's leave, at 495 cm.")});
        EXPECT_EQ(w->windowTitle().compare(QStringLiteral("Length has to be more than the leave location"),
                                           Qt::CaseInsensitive),
                  0)
            << w->windowTitle().toStdString();
        EXPECT_EQ(length->text(), QStringLiteral("496"));
        EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iLength), 4960);
        DesignRoundTrip::closeAllWindows();
    }
}

// A design file of a hull shorter than a design keeps opens 40 cm long and
// says so in centimetres, as the windows show its length.
TEST_F(DesignersWords, AShortFileOpensLongerToldInCentimetres)
{
    Kayak maker(Kayak::Memory::None);
    maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), 300, StartDesign::Average, 5000);
    maker.SV->BezDeckUpdate(fixtureWrite());
    maker.kayakCore->keepCountsWithPoints(fixtureWrite());
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Tiny"));
    ASSERT_TRUE(maker.kayakCore->saveCurrentKayakData(file));
    W& core = *k.kayakCore;
    bool read = false;
    log.run(QStringLiteral("read the file"), [&] {
        bool wasRead = false;
        const bool entered = DesignCommand::open(
            [&](const DesignWrite& write) { wasRead = core.openSP(write, file) && core.GetNewKayakReady(write); });
        read = entered && wasRead;
    });
    ASSERT_TRUE(read) << log.all().join(QLatin1Char('\n')).toStdString();
    const QStringList told = toldBy(QStringLiteral("read the file"));
    ASSERT_EQ(told.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral(
        "The design is 30 cm long, shorter than the least length a design keeps (40 cm): it opens 40 cm long")))
        << told.first().toStdString();
    EXPECT_EQ(RefusalWording::faults(told.first(), Of::Notice).join(QStringLiteral("; ")).toStdString(), "")
        << told.first().toStdString();
}

// Create's start window, a narrow hull 60 cm long and 60 kg: the design is
// not made, and the box names the length typed in centimetres beside the
// kilograms such a hull carries.
TEST_F(DesignersWords, CreateNamesTheLengthTypedInCentimetres)
{
    shell.createDefaultWindow();
    winBegin* start = winBegin::instance();
    ASSERT_NE(start, nullptr);
    WindowDrive::activate(start);
    log.run(QStringLiteral("create"), [&] {
        start->efName->setFocus();
        QTest::keyClicks(start->efName, QStringLiteral("Petrel"));
        QTest::mouseClick(start->rbThin, Qt::LeftButton);
        WindowDrive::type(start, start->tfLength, QStringLiteral("60"));
        WindowDrive::type(start, start->tfDisplacement, QStringLiteral("60"));
        QTest::mouseClick(start->pbNew, Qt::LeftButton);
        QApplication::processEvents();
    });
    const QStringList told = toldBy(QStringLiteral("create"));
    ASSERT_EQ(told.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("A narrow design 60 cm long carries 5 to 59 kg.")))
        << told.first().toStdString();
    EXPECT_EQ(RefusalWording::faults(told.first(), Of::Notice, {60, QStringLiteral("cm"), std::nullopt})
                  .join(QStringLiteral("; "))
                  .toStdString(),
              "")
        << told.first().toStdString();
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
