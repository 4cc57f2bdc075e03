// Every field of every window as an assistive program reads it: named by
// the caption it stands by, in that caption's words (the title of its group
// before them where another field of the window stands by the same words),
// so no two fields of a window share a name and none takes its group's
// title alone.

#include "MenuWindows.h"

#include "analysis/widgets/winDragSpreadsheet.h"
#include "analysis/widgets/winStable.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/EntryLineEdit.h"
#include "design/widgets/winSave.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winSideview.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace MenuWindows;

QString nameOf(QWidget* field)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no accessibility interface)");
}

QRect inWindow(const QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The fields of the window a user sees: entry fields and copy-only fields.
QList<QLineEdit*> fieldsOf(QWidget* window)
{
    QList<QLineEdit*> found;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if ((qobject_cast<EntryLineEdit*>(field) || qobject_cast<Ef_OnlyCopy*>(field)) && field->isVisible())
            found << field;
    }
    return found;
}

// Whether the window shows the words as a caption (a label's text, or a
// check box's or radio button's) beside the field: on its row before it, at
// most 100 pixels short of it, or over it, at most 24 pixels above.
bool captionBeside(QWidget* window, const QString& words, const QWidget* field)
{
    const QRect at = inWindow(field);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
            text = static_cast<QAbstractButton*>(control)->text();
        if (!control->isVisible() || text.simplified() != words)
            continue;
        const QRect c = inWindow(control);
        const bool onRow = c.center().y() >= at.top() && c.center().y() <= at.bottom();
        const int short_ = at.left() - c.right();
        if (onRow && short_ >= -2 && short_ <= 100)
            return true;
        const int above = at.top() - c.bottom();
        if (c.left() <= at.right() && c.right() >= at.left() && above >= -2 && above <= 24)
            return true;
    }
    return false;
}

const QGroupBox* groupOf(const QWidget* field)
{
    for (const QWidget* up = field->parentWidget(); up; up = up->parentWidget()) {
        if (auto* group = qobject_cast<const QGroupBox*>(up))
            return group;
    }
    return nullptr;
}

std::vector<WindowItem> windowsInTurn()
{
    std::vector<WindowItem> items;
    for (const WindowItem& item : windowItems()) {
        if (item.code == WindowManager::Begin)
            items.insert(items.begin(), item);
        else
            items.push_back(item);
    }
    return items;
}

class FieldNamesEveryWindow : public ::testing::TestWithParam<WindowItem> {
protected:
    TutorShell shell;
};

TEST_P(FieldNamesEveryWindow, EachFieldIsNamedByTheCaptionItStandsByAndNoTwoAlike)
{
    const WindowItem item = GetParam();
    if (item.code != WindowManager::Begin) {
        ASSERT_NE(front(shell, {"FileNew", WindowManager::Begin}), nullptr);
    }
    QWidget* window = front(shell, item);
    ASSERT_NE(window, nullptr) << item.item;
    const QList<QLineEdit*> fields = fieldsOf(window);
    if (fields.isEmpty())
        GTEST_SKIP() << "the window shows no field";
    std::map<QString, QString> named;  // a name, and where its field stands
    for (QLineEdit* field : fields) {
        const QRect at = inWindow(field);
        const QString where = QStringLiteral("%1 at (%2, %3)")
                                  .arg(QLatin1String(field->metaObject()->className()))
                                  .arg(at.x())
                                  .arg(at.y());
        SCOPED_TRACE(where.toStdString());
        const QString name = nameOf(field);
        ASSERT_FALSE(name.isEmpty()) << "the field has no name";
        // The caption's words, after the group's title where it tells two
        // fields apart; a group's title alone only for the group's one field.
        const QGroupBox* group = groupOf(field);
        const QString title = group ? group->title() : QString();
        if (group && name == title) {
            for (QLineEdit* other : fields)
                EXPECT_TRUE(other == field || groupOf(other) != group) << "named by its group, which holds another";
        } else {
            QString words = name;
            if (group && name.startsWith(title + QStringLiteral(": ")))
                words = name.mid(title.size() + 2);
            EXPECT_TRUE(captionBeside(window, words, field))
                << "\"" << words.toStdString() << "\" is no caption beside it";
        }
        const auto [kept, fresh] = named.emplace(name, where);
        EXPECT_TRUE(fresh) << "named \"" << name.toStdString() << "\" as the field " << kept->second.toStdString();
    }
}

std::string windowName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FieldNamesEveryWindow, ::testing::ValuesIn(windowsInTurn()), windowName);

// Fields named as their captions read: the start window's, the stability
// window's range, the profile's shape factors in their two groups, the drag
// spreadsheet's values, and the save window's name.
TEST(FieldNames, AFieldIsNamedAsTheWindowCaptionsIt)
{
    TutorShell shell;
    auto* start = static_cast<winBegin*>(front(shell, {"FileNew", WindowManager::Begin}));
    ASSERT_NE(start, nullptr);
    const std::pair<QWidget*, const char*> startFields[] = {
        {start->efName, "Name"},        {start->tfLength, "Length"}, {start->tfPaddlerWt, "Paddler(s)"},
        {start->tfKayakWt, "Kayak"},    {start->tfGearWt, "Gear"},  {start->tfDisplacement, "Displacement (kg)"},
    };
    for (const auto& [field, name] : startFields)
        EXPECT_EQ(nameOf(field).toStdString(), name);

    auto* stable = static_cast<winStable*>(front(shell, {"AnalysisStable", WindowManager::Stable}));
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(nameOf(stable->efStart).toStdString(), "Start");
    EXPECT_EQ(nameOf(stable->efStop).toStdString(), "End");
    EXPECT_EQ(nameOf(stable->efInterval).toStdString(), "Interval");

    auto* profile = static_cast<winSideview*>(front(shell, {"DesignSideview", WindowManager::Sideview}));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(nameOf(profile->tfSb).toStdString(), "Shape Seam: Bow");
    EXPECT_EQ(nameOf(profile->tfRb).toStdString(), "Shape Rocker: Bow");
    EXPECT_EQ(nameOf(profile->tfLength).toStdString(), "Length");
    EXPECT_EQ(nameOf(profile->tfLeave).toStdString(), "Leave");

    // A value beside its figure in another unit, and the one field of a
    // group without a caption.
    auto* drag = static_cast<winDragSpreadsheet*>(front(shell, {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet}));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(nameOf(drag->efWaterlineLen).toStdString(), "Waterline Length (LWL)");
    EXPECT_EQ(nameOf(drag->efHalfAngEnt).toStdString(), "Half Angle of Entry (Ie)");
    EXPECT_EQ(nameOf(drag->efCopyMe).toStdString(), "Copy and Paste into Drag Spreadsheet (Cell A9)");

    // The save window's name, read while the window is up.
    QString saveName = QStringLiteral("(no Save As window came)");
    QTimer::singleShot(0, [&saveName] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* save = qobject_cast<winSave*>(window); save && save->isVisible()) {
                const QList<QLineEdit*> fields = fieldsOf(save);
                saveName = fields.size() == 1 ? nameOf(fields.front()) : QStringLiteral("(not one field)");
                QTest::mouseClick(save->pbCancel(), Qt::LeftButton);
            }
        }
    });
    Menu::EnableMenuItems();
    QAction* saveAs = shell.app.menuItem(QStringLiteral("FileSaveAs"));
    ASSERT_TRUE(saveAs->isEnabled());
    shell.log.run(QStringLiteral("File > Save As"), [saveAs] { saveAs->trigger(); });
    EXPECT_EQ(saveName.toStdString(), "Save As");
    shell.expectNoFailure();
}

}  // namespace
