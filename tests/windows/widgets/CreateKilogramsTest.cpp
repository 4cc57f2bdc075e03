// A design made in the start window holds at least the kilograms typed
// there: the curve of areas shows them in its field and on its arrows, and
// the particulars agree.

#include "windows/widgets/winBegin.h"

#include "app/widgets/Menu.h"
#include "app/widgets/ShellFixture.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "windows/StartDesign.h"
#include "windows/widgets/ParticularsKilograms.h"
#include "windows/widgets/winCurveArea.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>

namespace {

struct CreateKilograms : ShellFixture {
    void SetUp() override
    {
        app.Prefer->Imperial = 0;
        app.Prefer->Disp_MaxArea = 0;
        shell.createDefaultWindow();
        QApplication::processEvents();
        dialogs.messages.clear();
    }

    static bool activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 2000);
    }

    // Types the text into the field as a user does and leaves it.
    [[nodiscard]] static bool typeInto(QWidget* window, QLineEdit* field, const QString& text)
    {
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            return false;
        field->selectAll();
        QTest::keyClicks(field, text);
        window->setFocus();
        return QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000);
    }

    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills the start window (File > New when it is not open) and presses
    // Create. True when the design was made, which closes the start window;
    // a refusal keeps it and says what such a hull carries.
    bool create(int lengthCM, int widthClass, int kg)
    {
        if (!WindowList::windows().contains(winBegin::instance())) {
            shell.newKayakDesign();
            settle();
        }
        winBegin* start = winBegin::instance();
        EXPECT_TRUE(activate(start));
        start->efName->setFocus();
        start->efName->selectAll();
        QTest::keyClicks(start->efName, QStringLiteral("Kilo"));
        EXPECT_TRUE(typeInto(start, start->tfLength, QString::number(lengthCM)));
        EXPECT_TRUE(typeInto(start, start->tfDisplacement, QString::number(kg)));
        EXPECT_EQ(start->tfLength->Value, lengthCM * 10);
        EXPECT_EQ(start->tfDisplacement->value, kg * 1000);
        QRadioButton* width = widthClass == StartDesign::Narrow ? start->rbThin
            : widthClass == StartDesign::Wide                   ? start->rbFat
                                                                : start->rbAve;
        QTest::mouseClick(width, Qt::LeftButton, Qt::NoModifier, QPoint(6, width->height() / 2));
        EXPECT_TRUE(width->isChecked());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
        QTest::mouseClick(start->pbNew, Qt::LeftButton);
        settle();
        const bool made = !WindowList::windows().contains(start);
        if (!made) {
            EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
            EXPECT_TRUE(dialogs.messages.value(0).contains(QStringLiteral(" cm long carries ")))
                << dialogs.messages.value(0).toStdString();
        }
        // A design made may come with the notices of the hull built for it.
        dialogs.messages.clear();
        return made;
    }

    // Design > Curve of Areas on the design made: its field and its arrows
    // show the kilograms typed, so do the particulars, and the design holds
    // at least them.
    void expectTheCurveOfAreasShows(int kg)
    {
        Menu::EnableMenuItems();
        app.menuItem(QStringLiteral("DesignCurveOfAreas"))->trigger();
        settle();
        winCurveArea* curve = winCurveArea::instance();
        ASSERT_EQ(WindowList::front(), curve);
        EXPECT_EQ(curve->tfDisplacement->text(), QString::number(kg));
        EXPECT_EQ(curve->laDisplacement->value(), kg);
        EXPECT_EQ(particularsKilograms(app.Vorn->CA->rDisplacement), QString::number(kg) + QStringLiteral(".0"));
        EXPECT_GE(app.Vorn->CA->rDisplacement, kg * 1000.0);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
    }
};

const char* widthName(int widthClass)
{
    return widthClass == StartDesign::Narrow ? "narrow" : widthClass == StartDesign::Wide ? "wide" : "average";
}

}  // namespace

// Six lengths, each width and 21 weights: the largest area nearest to the
// kilograms typed held a few cm³ less than them on about half of these (a
// 400 cm hull typed 67 kg held 66,999.6 cm³, shown as 66 kg).
TEST_F(CreateKilograms, EveryDesignMadeHoldsAndShowsTheKilogramsTyped)
{
    int made = 0;
    // Each length its own weights: 20 to 220 kg by tens, shifted by a few.
    const struct {
        int lengthCM;
        int shiftKg;
    } lengths[] = {{150, 3}, {300, 6}, {400, 7}, {473, 4}, {560, 0}, {640, 9}};
    for (const auto& [lengthCM, shiftKg] : lengths) {
        for (const int width : {StartDesign::Narrow, StartDesign::Average, StartDesign::Wide}) {
            for (int kg = 20; kg <= 220; kg += 10) {
                const int typed = kg + shiftKg;
                SCOPED_TRACE(std::to_string(lengthCM) + " cm " + widthName(width) + " " + std::to_string(typed)
                             + " kg");
                if (!create(lengthCM, width, typed))
                    continue;
                ++made;
                expectTheCurveOfAreasShows(typed);
            }
        }
    }
    // Most of them are made: a light long hull or a heavy short one has no
    // rocker the program works with.
    EXPECT_GT(made, 189);
}
