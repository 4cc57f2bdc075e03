// After an edit of each control the design windows offer, from several start
// designs: every window that reads the design -- the seven design windows,
// the particulars and the wetted surface -- opened from the menu one after
// another, the first at once after the edit (the profile after an edit in
// the curve of areas, the curve of areas after any other), shows in every
// read-out what it shows once the design is saved and opened again, at the
// same station. A read-out that still shows the design before the edit is a
// result the update tracker was not told of. And the window of the edit, read
// as the edit left it, shows what it shows once the design is opened again:
// a read-out its own commit did not reach still shows the design before it.

#include "support/DoorEntry.h"
#include "DesignRoundTrip.h"
#include "KnownFaults.h"
#include "WindowEditCases.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace WindowEdit;

// The edits the measured faults came from, besides one edit of each control.
enum class Measured {
    None,
    // The curve of areas' Leave typed 381 cm and left with Tab.
    Leave381,
    // A deck point chosen in the profile and deleted.
    DeletedDeckPoint,
};

struct ReadoutCase {
    std::string name;
    int design = 0;
    Case edit;
    Measured measured = Measured::None;
    // The window of the edit.
    int window = 0;
};

void PrintTo(const ReadoutCase& c, std::ostream* out)
{
    *out << c.name;
}

// One edit of each control: a field typed, arrows stepped and a slider
// moved to a third of their range, every row of a pop-up, a box or radio
// button clicked, the second deck or tweak point raised twenty steps.
std::vector<ReadoutCase> cases()
{
    std::vector<ReadoutCase> all;
    const int designs[] = {0, 1, 2, 4};
    const auto windowNamed = [](const char* key) {
        for (size_t i = 0; i < designWindows().size(); ++i) {
            if (std::string(designWindows()[i].key) == key)
                return static_cast<int>(i);
        }
        return -1;
    };
    for (const int design : designs) {
        const std::string start = startDesigns()[static_cast<size_t>(design)].key;
        for (const Case& c : casesFor(design)) {
            const Kind kind = c.control.kind;
            const bool wanted = ((kind == Kind::Field || kind == Kind::Arrows || kind == Kind::Slider)
                                 && c.move == Move::Third)
                || kind == Kind::PopUp || kind == Kind::Check || kind == Kind::Radio
                || (kind == Kind::Points && c.move == Move::UpMany && c.row == 2);
            if (wanted)
                all.push_back({c.name, design, c, Measured::None, c.control.window});
        }
        all.push_back({start + "_CurveOfAreas_leave_381", design, {}, Measured::Leave381, windowNamed("CurveOfAreas")});
        all.push_back(
            {start + "_Profile_deck_point_deleted", design, {}, Measured::DeletedDeckPoint, windowNamed("Profile")});
    }
    return all;
}

// A window besides the design windows that reads the design.
struct Reader {
    const char* key;
    const char* item;
    int code;
};

// The windows in the order they are opened after an edit in `edited`: first
// the one whose read-outs the edit left stale when nothing told the tracker,
// the edited window itself last of the design windows.
std::vector<Reader> readersAfter(int edited)
{
    std::vector<Reader> readers;
    const auto add = [&readers](int i) {
        const DesignWindow& w = designWindows()[static_cast<size_t>(i)];
        readers.push_back({w.key, w.item, w.code});
    };
    const int first = std::string(designWindows()[static_cast<size_t>(edited)].key) == "CurveOfAreas" ? 2 : 1;
    add(first);
    for (int i = 0; i < static_cast<int>(designWindows().size()); ++i) {
        if (i != first && i != edited)
            add(i);
    }
    if (edited != first)
        add(edited);
    readers.push_back({"Particulars", "ToolParticular", WindowManager::Particular});
    readers.push_back({"WettedSurface", "ToolWettedSurface", WindowManager::WettedSurface});
    return readers;
}

// Compiled once: a window's every label and field is read twice a case.
const QRegularExpression& aWord()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
    return word;
}

const QRegularExpression& aFigure()
{
    static const QRegularExpression figure(QStringLiteral("[0-9]"));
    return figure;
}

// The caption left of a read-out on its row, for the messages.
QString captionOf(QWidget* window, QWidget* readout)
{
    const QRect at(readout->mapTo(window, QPoint(0, 0)), readout->size());
    QString best;
    int bestRight = -100000;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || !label->text().contains(aWord()))
            continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        if (l.center().y() >= at.top() - 3 && l.center().y() <= at.bottom() + 3 && l.right() <= at.left() + 4
            && l.right() > bestRight) {
            best = label->text();
            bestRight = l.right();
        }
    }
    return best;
}

// What a window reads: every visible label and field with a figure in it,
// named by the window, its place among the window's controls and its caption.
using Readouts = std::map<std::string, std::string>;

void read(QWidget* window, const char* key, Readouts& into)
{
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (int i = 0; i < children.size(); ++i) {
        QWidget* child = children[i];
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (auto* field = qobject_cast<QLineEdit*>(child))
            text = field->text();
        else
            continue;
        if (!child->isVisibleTo(window) || !text.contains(aFigure()))
            continue;
        const QString name = QStringLiteral("%1 #%2 %3 \"%4\"")
                                 .arg(QLatin1String(key))
                                 .arg(i)
                                 .arg(child->objectName(), captionOf(window, child));
        into[name.toStdString()] = text.toStdString();
    }
}

class WindowEditReadouts : public ::testing::TestWithParam<ReadoutCase> {
protected:
    Session s;

    // Each reader opened from the menu at the station it was read at before
    // (or at the one it finds, the first time), read and left.
    Readouts readAll(const std::vector<Reader>& readers, std::vector<int>& stations)
    {
        Readouts all;
        const bool first = stations.empty();
        for (size_t i = 0; i < readers.size(); ++i) {
            if (first)
                stations.push_back(s.app.Vorn->iLocation);
            else
                s.app.Vorn->iLocation = stations[i];
            const Reader& r = readers[i];
            // The menu offers no item for the window the design was left in.
            if (s.app.WM->getCurrentWindow() == r.code)
                s.app.WM->NewWindowIs(r.code == WindowManager::Sideview ? WindowManager::CurveArea
                                                                        : WindowManager::Sideview);
            QWidget* window = s.drive.openFromMenu(s.app, r.item, r.code);
            if (!window)
                continue;
            WindowDrive::settle(window);
            read(window, r.key, all);
        }
        return all;
    }

    // The start design, the case's window opened and its edit made; the
    // reason the case is skipped, or the empty text.
    QString edit(const ReadoutCase& c)
    {
        s.start(c.design);
        if (::testing::Test::HasFatalFailure())
            return {};
        if (!s.open(designWindows()[static_cast<size_t>(c.window)])) {
            ADD_FAILURE() << "the window did not open";
            return QStringLiteral("the window did not open");
        }
        const W::CopyParts before = s.core().keepNow();
        if (c.measured == Measured::None) {
            const QString notOffered = s.edit(c.edit);
            if (::testing::Test::HasFatalFailure())
                return {};
            if (!notOffered.isEmpty())
                return QStringLiteral("not offered: ") + notOffered;
        } else {
            measuredEdit(c);
            if (::testing::Test::HasFatalFailure())
                return {};
        }
        if (DesignRoundTrip::same(s.core(), before))
            return QStringLiteral("the edit left the design as it was");
        // The point a tweak window was left with chosen is the window's, not
        // the design's: the design opened again has none chosen, so none is
        // read.
        s.app.Vorn->SV->rockerTwk->setChosenRockIndex(-1);
        s.app.Vorn->BV->smWthTwk->setChosenSmWthIndex(-1);
        return {};
    }

    // File > Save, every window closed and the saved file opened again.
    void saveAndOpenAgain()
    {
        W& core = s.core();
        Menu::EnableMenuItems();
        QAction* save = s.app.menuItem(QStringLiteral("FileSave"));
        ASSERT_TRUE(save->isEnabled()) << "File > Save is not offered after the edit";
        s.log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
        const QString file = s.savedFile();
        ASSERT_GT(QFileInfo(file).size(), 0) << file.toStdString();
        const W::CopyParts saved = core.keepNow();
        DesignRoundTrip::closeAllWindows();
        bool opened = false;
        s.log.run(QStringLiteral("open the saved file"),
                  [&] { opened = readThroughDoor(*s.app.Vorn, [&](const DesignWrite& w) { return core.openSP(w, file); }); });
        ASSERT_TRUE(opened) << s.log.all().join(QLatin1Char('\n')).toStdString();
        DesignRoundTrip::expectSame(core.keepNow(), saved, "the design opened again");
    }

    // The measured edit, through real events in its window.
    void measuredEdit(const ReadoutCase& c)
    {
        QWidget* window = s.open(designWindows()[static_cast<size_t>(c.window)]);
        ASSERT_NE(window, nullptr);
        if (c.measured == Measured::Leave381) {
            auto* curve = static_cast<winCurveArea*>(window);
            s.log.run(QStringLiteral("Leave 381 cm, Tab"), [curve] {
                WindowDrive::activate(curve);
                curve->tfLeave->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([curve] { return curve->tfLeave->hasFocus(); }, 1000));
                curve->tfLeave->selectAll();
                QTest::keyClicks(curve->tfLeave, QStringLiteral("381"));
                QTest::keyClick(curve->tfLeave, Qt::Key_Tab);
                ASSERT_TRUE(QTest::qWaitFor([curve] { return !curve->tfLeave->hasFocus(); }, 1000));
            });
            return;
        }
        auto* profile = static_cast<winSideview*>(window);
        s.log.run(QStringLiteral("a deck point chosen and deleted"), [profile] {
            WindowDrive::activate(profile);
            for (int i = 0; i < 8 && !profile->pbDeletePoint->isVisible(); ++i) {
                QTest::mouseClick(profile->udaChosenPoint->upButton(), Qt::LeftButton);
                WindowDrive::settle(profile);
            }
            ASSERT_TRUE(profile->pbDeletePoint->isVisible()) << "no deck point can be deleted";
            QTest::mouseClick(profile->pbDeletePoint, Qt::LeftButton);
        });
    }
};

TEST_P(WindowEditReadouts, EveryReadoutShowsTheDesignAsItOpensAgain)
{
    const ReadoutCase& c = GetParam();
    if (const char* fault = KnownFaults::of("Readouts/WindowEditReadouts." + c.name))
        GTEST_SKIP() << "known fault: " << fault;
    const QString skipped = edit(c);
    ASSERT_FALSE(HasFatalFailure());
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.toStdString();

    const std::vector<Reader> readers = readersAfter(c.window);
    std::vector<int> stations;
    const Readouts shown = readAll(readers, stations);

    ASSERT_NO_FATAL_FAILURE(saveAndOpenAgain());
    const Readouts again = readAll(readers, stations);
    for (const auto& [name, text] : shown) {
        const auto other = again.find(name);
        if (other == again.end())
            ADD_FAILURE() << name << " reads \"" << text << "\" after the edit, and is not shown once opened again";
        else
            EXPECT_EQ(text, other->second) << name << ": after the edit, and once saved and opened again";
    }
    for (const auto& [name, text] : again) {
        if (!shown.count(name))
            ADD_FAILURE() << name << " reads \"" << text << "\" once opened again, and was not shown after the edit";
    }
    const QStringList failures = s.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The window of the edit, read as the edit left it and once the design is
// saved and opened again, at the same station: each of its read-outs follows
// its own commits. A window left with a point chosen shows that point, which
// a window opened again has not, so those edits are read by the test above.
TEST_P(WindowEditReadouts, TheWindowOfTheEditShowsItsCommitsAtOnce)
{
    const ReadoutCase& c = GetParam();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const char* fault = KnownFaults::of(std::string(info->test_suite_name()) + "." + info->name()))
        GTEST_SKIP() << "known fault: " << fault;
    if (c.measured == Measured::DeletedDeckPoint || c.edit.control.kind == Kind::Points)
        GTEST_SKIP() << "a point is left chosen";
    const QString skipped = edit(c);
    ASSERT_FALSE(HasFatalFailure());
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.toStdString();
    const DesignWindow& window = designWindows()[static_cast<size_t>(c.window)];
    QWidget* edited = WindowList::front();
    if (!edited || s.app.WM->getCurrentWindow() != window.code)
        GTEST_SKIP() << "the edit left its window";
    WindowDrive::settle(edited);
    Readouts atOnce;
    read(edited, window.key, atOnce);

    std::vector<int> stations = {s.app.Vorn->iLocation};
    const std::vector<Reader> itself = {{window.key, window.item, window.code}};
    ASSERT_NO_FATAL_FAILURE(saveAndOpenAgain());
    const Readouts again = readAll(itself, stations);
    for (const auto& [name, text] : atOnce) {
        const auto other = again.find(name);
        if (other == again.end())
            ADD_FAILURE() << name << " reads \"" << text << "\" after the edit, and is not shown once opened again";
        else
            EXPECT_EQ(text, other->second) << name << ": as the edit left it, and once saved and opened again";
    }
    const QStringList failures = s.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string name(const ::testing::TestParamInfo<ReadoutCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Readouts, WindowEditReadouts, ::testing::ValuesIn(cases()), name);

}  // namespace
