// Every set of radio choices in every window: a click on the chosen choice
// keeps it, a click on another moves the choice within its own set only.
#include "ShellFixture.h"

#include "app/widgets/Menu.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <vector>

namespace {

using Sets = std::vector<QStringList>;

struct ChoiceWindow {
    const char* name;
    const char* menuItem;  // nullptr: the start window
    Sets sets;             // the choices' captions, set by set
};

const std::vector<ChoiceWindow> Windows = {
    {"winBegin", nullptr, {{"More Stable, Wide", "Average", "Less Stable, Narrow"}}},
    {"winCrossX", "DesignCrossX", {{"Birdview", "Sideview"}}},
    {"winConstraint", "ToolConstrainCrossSection", {{"Birdview", "Sideview"}}},
    {"winWettedSurface", "ToolWettedSurface", {{"Birdview", "Sideview"}}},
    {"winOutput", "FileOutput", {{"Birdview", "Sideview"}, {"XY Pairs", "Y in X Columns", "XYZ"}, {"Tab", "Comma"}}},
    {"winPref",
     "FilePref",
     {{"None", "Feet and Inches", "Decimal Feet"},
      {"Bow on Left of Screen", "Bow on Right of Screen"},
      {"Displacement", "Max. Underwater Area"}}},
    {"winCB_Vel", "AnalysisCB_VeloCompare", {{"Entire (90 degrees)", "Most Relevant (20 degrees)"}}},
    {"winFriction", "AnalysisFrictionCompare", {{"45 degrees", "Most Relevant (10 degrees)"}}},
};

struct RadioChoices : ShellFixture {
    // The window in front, from its menu item over a design window.
    QWidget* openWindow(const ChoiceWindow& c)
    {
        if (!c.menuItem) {
            open(winBegin::instance());
            return winBegin::instance();
        }
        open(winCurveArea::instance());
        Menu::EnableMenuItems();
        if (!item(c.menuItem)->isEnabled())
            return nullptr;
        item(c.menuItem)->trigger();
        QApplication::processEvents();
        return WindowList::front();
    }
};

// The chosen choices of each set, joined by "+"; empty for a set with none.
QStringList chosen(const std::vector<std::vector<QRadioButton*>>& sets)
{
    QStringList each;
    for (const auto& set : sets) {
        QStringList checked;
        for (QRadioButton* r : set)
            if (r->isChecked())
                checked << r->text();
        each << checked.join(QLatin1Char('+'));
    }
    return each;
}

}  // namespace

TEST_F(RadioChoices, AClickKeepsOneChoicePerSetAndLeavesTheOtherSetsAlone)
{
    loadDesign();
    for (const ChoiceWindow& c : Windows) {
        SCOPED_TRACE(c.name);
        QWidget* window = openWindow(c);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(QLatin1String(window->metaObject()->className()), QLatin1String(c.name));

        std::map<QString, QRadioButton*> byCaption;
        for (QRadioButton* r : window->findChildren<QRadioButton*>())
            byCaption[r->text()] = r;
        std::vector<std::vector<QRadioButton*>> sets;
        int listed = 0;
        for (const QStringList& captions : c.sets) {
            sets.emplace_back();
            for (const QString& caption : captions) {
                ASSERT_EQ(byCaption.count(caption), 1u) << qPrintable(caption);
                sets.back().push_back(byCaption[caption]);
                ++listed;
            }
        }
        EXPECT_EQ(listed, int(byCaption.size())) << "every choice of the window belongs to a listed set";

        // The choices as the window opened, chosen again at the end: the
        // preferences' choices outlive the window, and the tests after this
        // one meet the program as it was.
        std::vector<QRadioButton*> opened;
        for (const auto& set : sets) {
            for (QRadioButton* r : set) {
                if (r->isChecked())
                    opened.push_back(r);
            }
        }
        for (std::size_t s = 0; s < sets.size(); ++s) {
            for (QRadioButton* r : sets[s]) {
                if (!r->isEnabled() || !r->isVisible())
                    continue;
                SCOPED_TRACE(qPrintable(r->text()));
                QStringList expected = chosen(sets);
                expected[int(s)] = r->text();
                // Once to choose it, then again on the chosen one.
                for (int click = 0; click < 2; ++click) {
                    QTest::mouseClick(r, Qt::LeftButton);
                    EXPECT_TRUE(r->isChecked()) << "click " << click;
                    EXPECT_EQ(chosen(sets), expected) << "click " << click;
                }
            }
        }
        for (QRadioButton* r : opened) {
            if (r->isEnabled() && r->isVisible())
                QTest::mouseClick(r, Qt::LeftButton);
        }
        closeAllWindows();
    }
    EXPECT_TRUE(dialogs.failures().isEmpty())
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}
