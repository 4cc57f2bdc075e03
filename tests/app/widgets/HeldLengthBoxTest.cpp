// One action, one box, holding everything it tells. The tutor with its
// rocker's mid-stern factor pressed down to 3 in the profile: the bottom
// runs flat out beyond the seam aft. A length typed short of the waterline's
// leave (495 cm) is held at 496 cm; the one box of that edit names the value
// typed and the value held and carries the solver's report of the hull it
// kept, in the profile, which solves its sections later, as in the plan
// view, which solves them within the edit. What follows and changes nothing
// (another window opened, a field emptied and left) tells nothing. The
// program's boxes block in their own loop until they are answered.

#include "ProgramBoxes.h"
#include "TutorShell.h"

#include "app/widgets/WindowList.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winSideview.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using W = WriteReadCore;

// The time a designer takes to answer a box.
constexpr int answerMs = 100;

const QString held = QStringLiteral("The field held the 359 cm typed to 496 cm, the least it takes here. "
                                    "The length has to be more than the waterline's leave, at 495 cm.");
const QString flatOut = QStringLiteral("the bottom runs flat out beyond the seam");

class HeldLengthBox : public ::testing::Test, protected TutorShell {
protected:
    QString boxesSince(qsizetype from) const { return dialogs.texts(from).join(QStringLiteral("\n||\n")); }

    // Empties the field as a user does (the right arrow to its end, then
    // Backspace over it) and leaves it with Tab.
    static void emptyAndTab(QWidget* window, QLineEdit* field)
    {
        WindowDrive::activate(window);
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
        const qsizetype length = field->text().size();
        for (qsizetype i = 0; i < length; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        for (qsizetype i = 0; i < length; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        ASSERT_TRUE(field->text().isEmpty());
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000));
    }
};

TEST_F(HeldLengthBox, TellsTheHeldValueWithTheReportOfTheHullKeptAndNothingAfter)
{
    const struct {
        const char* name;
        bool plan;
    } cases[] = {{"the profile", false}, {"the plan view", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        ProgramBoxes boxes(dialogs, answerMs);
        app.WM->NewWindowIs(WindowManager::CurveArea);
        auto* profile = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(profile, nullptr);
        log.run(QStringLiteral("rocker mid-stern arrow to its bottom"), [&] {
            WindowDrive::toLimit(profile->laRms, false);
            boxes.settle();
        });
        ASSERT_EQ(k.kayakCore->coreNow_Int.get2(W::iRock_mS), 3);
        ASSERT_EQ(k.kayakCore->coreNow_Int.get2(W::iLeave), 4950);

        QWidget* window = profile;
        Ef_PosIntCmMm* length = profile->tfLength;
        if (c.plan) {
            const qsizetype opening = dialogs.boxes.size();
            app.WM->NewWindowIs(WindowManager::Sideview);
            auto* plan = static_cast<winBirdview*>(drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview));
            ASSERT_NE(plan, nullptr);
            boxes.settle();
            EXPECT_EQ(boxesSince(opening), QString()) << "the plan view opened on the design the profile left";
            window = plan;
            length = plan->tfLength;
        }

        const qsizetype typed = dialogs.boxes.size();
        log.run(QStringLiteral("Length 359, Tab"), [&] {
            WindowDrive::typeAndTab(window, length, QStringLiteral("359"));
            boxes.settle();
        });
        EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iLength), 4960);
        const QStringList told = dialogs.texts(typed);
        ASSERT_EQ(told.size(), 1) << boxesSince(typed).toStdString();
        const QString& box = told.front();
        EXPECT_TRUE(box.startsWith(QStringLiteral("At stations "))) << box.toStdString();
        EXPECT_EQ(box.count(flatOut), 1) << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("\n\n") + held)) << box.toStdString();

        // The report is of the hull held: a pass over its sections names
        // nothing new, wherever it comes.
        const qsizetype after = dialogs.boxes.size();
        app.WM->NewWindowIs(c.plan ? WindowManager::Birdview : WindowManager::Sideview);
        ASSERT_NE(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea), nullptr);
        boxes.settle();
        EXPECT_EQ(boxesSince(after), QString()) << "the curve of areas opened";
        app.WM->NewWindowIs(WindowManager::CurveArea);
        profile = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(profile, nullptr);
        log.run(QStringLiteral("seam-low station emptied, Tab"), [&] {
            emptyAndTab(profile, profile->tfLocSeamLow);
            boxes.settle();
        });
        EXPECT_EQ(boxesSince(after), QString()) << "the profile opened again, a field emptied";
        EXPECT_FALSE(boxes.anyUp());
        expectNoFailure();
    }
}

}  // namespace
