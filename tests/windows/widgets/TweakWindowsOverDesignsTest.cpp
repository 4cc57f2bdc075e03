#include "TweakRockerFixture.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"

#include "windows/widgets/winTweakSmWth.h"
#include "controls/widgets/UpDownArrows.h"
#include "design/DesignFileWriter.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileContent.h"
#include "windows/StartDesign.h"

#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace {

using W = WriteReadCore;

// A start design: the tutor with some values changed, or a new hull.
struct StartCase {
    const char* name;
    std::function<void(Kayak&)> make;
};

void changed(Kayak& k, std::vector<std::pair<int, int>> values)
{
    DesignSet::apply(k, {QStringLiteral("changed"), std::move(values), {}});
}

void created(Kayak& k, int length, int width, int grams)
{
    ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Petrel"), QString(), length, width, grams), QString());
    W& core = *k.kayakCore;
    ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

const StartCase startCases[] = {
    {"Tutor", [](Kayak&) {}},
    // Enter typed 475 cm in the plan: 10 mm ahead of the deepest draft.
    {"EntryBesideTheDeepestDraft", [](Kayak& k) { changed(k, {{W::iEnter, 2690}}); }},
    {"DeepestDraftBesideTheLeave", [](Kayak& k) { changed(k, {{W::iRockLocMaxDrft, 4930}}); }},
    {"WaterlineEndsNearTheHullsEnds", [](Kayak& k) { changed(k, {{W::iEnter, 10}, {W::iLeave, 4990}}); }},
    {"LongerTutor", [](Kayak& k) { DesignSet::apply(k, DesignSet::scaledTutor(QStringLiteral("long"), 7000, {})); }},
    {"ShortHull", [](Kayak& k) { created(k, 400, StartDesign::Narrow, 5000); }},
    {"LongHull", [](Kayak& k) { created(k, 8000, StartDesign::Average, 150000); }},
    {"AnotherFamily", [](Kayak& k) { DesignSet::apply(k, DesignSet::designs()[2]); }},
};

// One of the two tweak windows, driven alike: its curve's points and count,
// its switch, its row in the store and its value arrows.
struct Tweak {
    const char* name;
    int inUse;
    int count;
    std::function<QWidget*(TweakRockerWindow&)> open;
    std::function<Int2Array(Kayak&)> points;
    std::function<QString(Kayak&)> fault;
    std::function<bool(Kayak&)> fixedInPlace;
    std::function<void(Kayak&, const DesignWrite&)> clear;
    std::function<void(Kayak&, int)> choose;
    std::function<bool(Kayak&, int)> fixed;
    std::function<int(Kayak&)> chosen;
    std::function<QCheckBox*(QWidget*)> switchBox;
    std::function<UpDownArrows*(QWidget*)> valueArrows;
    std::function<UpDownArrows*(QWidget*)> locationArrows;
};

QWidget* openRocker(TweakRockerWindow& t)
{
    t.open();
    return t.w;
}

QWidget* openSeam(TweakRockerWindow& t)
{
    t.app.WM->NewWindowIs(WindowManager::Birdview);
    winTweakSmWth::ticks() = [&t] { return t.now; };
    winTweakSmWth* s = winTweakSmWth::instance();
    s->show();
    QApplication::setActiveWindow(s);
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::mouseClick(static_cast<QWidget*>(s->stLeft), Qt::LeftButton);
    return s;
}

const Tweak tweaks[] = {
    {"Rocker", W::iTwkRockInUse, W::iTotRockPoint, openRocker,
     [](Kayak& k) { return k.SV->rockerTwk->rockPoints(); },
     [](Kayak& k) { return k.SV->rockerTwk->rsPointsFault(); },
     [](Kayak& k) { return k.SV->rockerTwk->isFixedPointsMatchFundamentals(); },
     [](Kayak& k, const DesignWrite& write) { k.SV->rockerTwk->clearPoints(write); },
     [](Kayak& k, int i) { k.SV->rockerTwk->setChosenRockIndex(i); },
     [](Kayak& k, int i) { return k.SV->rockerTwk->isIndexFixed(i); },
     [](Kayak& k) { return k.SV->rockerTwk->getChosenRockIndex(); },
     [](QWidget* w) { return static_cast<winTweakRocker*>(w)->cbTwkRockerOn; },
     [](QWidget* w) { return static_cast<winTweakRocker*>(w)->udaRockHeight; },
     [](QWidget* w) { return static_cast<winTweakRocker*>(w)->udaRockLocation; }},
    {"SeamWidth", W::iTwkSmWthInUse, W::iTotSmWthPoint, openSeam,
     [](Kayak& k) { return k.BV->smWthTwk->seamWidthPoints(); },
     [](Kayak& k) { return k.BV->smWthTwk->rsPointsFault(); },
     [](Kayak& k) { return k.BV->smWthTwk->isFixedPointsMatchFundamentals(); },
     [](Kayak& k, const DesignWrite& write) { k.BV->smWthTwk->clearPoints(write); },
     [](Kayak& k, int i) { k.BV->smWthTwk->setChosenSmWthIndex(i); },
     [](Kayak& k, int i) { return k.BV->smWthTwk->isIndexFixed(i); },
     [](Kayak& k) { return k.BV->smWthTwk->getChosenSmWthIndex(); },
     [](QWidget* w) { return static_cast<winTweakSmWth*>(w)->cbTwkSmWthOn; },
     [](QWidget* w) { return static_cast<winTweakSmWth*>(w)->udaSeamWidth; },
     [](QWidget* w) { return static_cast<winTweakSmWth*>(w)->udaSeamLocation; }},
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

void PrintTo(const Tweak& t, std::ostream* out)
{
    *out << t.name;
}

const char* const undone = "The change was undone.";
const char* const repairedOff = "The rocker tweak's points are moved as the profile's rules move them";
const char* const outOfForce = "Rocker tweak not in use: ";

class TweakWindowsOverDesigns : public TweakRockerWindow,
                                public ::testing::WithParamInterface<std::tuple<StartCase, Tweak>> {
protected:
    QPointer<QWidget> window;

    ~TweakWindowsOverDesigns() override
    {
        if (window && window != w) {
            window->close();
            delete window.data();
        }
    }

    // The boxes since the last look but the section solver's reports, which
    // a kept step tells of the hull it kept.
    QStringList besideReports() const
    {
        QStringList out;
        for (qsizetype i = dialogs.boxes.size() - dialogs.messages.size(); i < dialogs.boxes.size(); ++i) {
            if (dialogs.boxes[i].kind != DialogService::MessageKind::SolverReport)
                out.append(dialogs.boxes[i].text);
        }
        return out;
    }

    // The boxes since the last look, each a refusal of a single command
    // whose design was put back whole, or the report of a hull kept.
    void expectOnlyRefusals(const char* step)
    {
        for (const QString& box : besideReports())
            EXPECT_TRUE(box.endsWith(QLatin1String(undone))) << step << ": " << box.toStdString();
        dialogs.messages.clear();
    }

    // Clicks the arrow until the value it moves stops, each click one command
    // that is kept or refused with nothing left of it; the clicks kept.
    int nudgeToLimit(const Tweak& tweak, QToolButton* button, const char* step)
    {
        const int chosen = tweak.chosen(k);
        int kept = 0;
        for (int click = 0; click < 200; ++click) {
            const W::CopyParts before = k.kayakCore->keepNow();
            QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
            // Points of a tweak switched off that the profile's rules move
            // are kept as moved, told.
            const QStringList said = besideReports();
            const bool repairedTold = said.size() == 1 && said[0].startsWith(QLatin1String(repairedOff));
            const bool refused = !said.isEmpty() && !repairedTold;
            if (repairedTold)
                dialogs.messages.clear();
            else
                expectOnlyRefusals(step);
            if (refused) {
                EXPECT_TRUE(k.kayakCore->nowEquals(before)) << step;
                // The window shows the point it had chosen, as the design
                // holds it.
                const int i = tweak.chosen(k);
                EXPECT_EQ(i, chosen) << step;
                auto* shown = static_cast<TweakWindow*>(window.data());
                if (i >= 0) {
                    EXPECT_EQ(shown->stLocChosenBez->text(),
                              QString::number(tweak.points(k).get1(i) / 10.0, 'f', 1))
                        << step;
                }
                return kept;
            }
            if (k.kayakCore->nowEquals(before))
                return kept;
            ++kept;
            EXPECT_EQ(tweak.fault(k), QString()) << step << " at click " << click;
        }
        return kept;
    }
};

TEST_P(TweakWindowsOverDesigns, ProposeKeepAndCloseWithoutARefusal)
{
    const auto& [start, tweak] = GetParam();
    start.make(k);
    tweak.clear(k, fixtureWrite());
    store.set2(tweak.inUse, 0);
    store.set2(tweak.count, 0);
    dialogs.messages.clear();

    window = tweak.open(*this);
    ASSERT_TRUE(window);
    // The proposal is kept as it stands: no box, points a reader keeps.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    dialogs.messages.clear();
    const Int2Array proposed = tweak.points(k);
    ASSERT_GE(proposed.uBound(), 2);
    EXPECT_EQ(tweak.fault(k), QString());
    EXPECT_TRUE(tweak.fixedInPlace(k));
    EXPECT_EQ(store.get2(tweak.count), proposed.uBound() + 1);

    // Switched on: kept, or refused by name and nothing of it left, or,
    // where the curve breaks a rule of the profile, taken out of force at
    // once, told with the rule, the points kept.
    QCheckBox* on = tweak.switchBox(window);
    QTest::mouseClick(on, Qt::LeftButton);
    const QStringList said = besideReports();
    const bool takenOut = said.size() == 1 && said[0].startsWith(QLatin1String(outOfForce));
    const bool refused = !dialogs.messages.isEmpty() && !takenOut;
    if (takenOut)
        dialogs.messages.clear();
    else
        expectOnlyRefusals("switch on");
    EXPECT_EQ(store.get2(tweak.inUse), refused || takenOut ? 0 : 1);
    EXPECT_EQ(on->isChecked(), !refused && !takenOut);
    EXPECT_TRUE(tweak.points(k).rfSameAsAnother(proposed));

    // The free point nearest the bow, moved each way to its limits.
    int first = 1;
    while (tweak.fixed(k, first))
        ++first;
    ASSERT_LT(first, proposed.uBound());
    tweak.choose(k, first);
    static_cast<TweakWindow*>(window.data())->chosenChangeRedrawControls();
    // Its height or width moves at least one way; its station may have no
    // room between its neighbours.
    UpDownArrows* value = tweak.valueArrows(window);
    EXPECT_GT(nudgeToLimit(tweak, value->upButton(), "up") + nudgeToLimit(tweak, value->downButton(), "down"), 0);
    UpDownArrows* location = tweak.locationArrows(window);
    nudgeToLimit(tweak, location->upButton(), "up");
    nudgeToLimit(tweak, location->downButton(), "down");

    // Closed: the commit is kept (points the profile's repairs move are
    // told, and a curve that breaks a rule of the profile is only taken out
    // of force, and told), and the design it leaves opens again with the
    // same points.
    window->close();
    delete window.data();
    for (const QString& box : dialogs.messages)
        EXPECT_TRUE(box.startsWith(QLatin1String(outOfForce)) || box.startsWith(QLatin1String(repairedOff)))
            << box.toStdString();
    dialogs.messages.clear();
    const Int2Array kept = tweak.points(k);
    EXPECT_EQ(tweak.fault(k), QString());

    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Petrel"));
    ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(*k.kayakCore), file), QString());
    ASSERT_TRUE(k.kayakCore->openSP(fixtureWrite(), file)) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tweak.points(k).rfSameAsAnother(kept));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(StartDesigns, TweakWindowsOverDesigns,
                         ::testing::Combine(::testing::ValuesIn(startCases), ::testing::ValuesIn(tweaks)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

struct TweakWindowRefusal : TweakRockerWindow {
    QPointer<QWidget> seam;
    ~TweakWindowRefusal() override
    {
        if (seam)
            seam->close();
        delete seam.data();
    }
};

// A seam narrowed into a waterline that cannot narrow with it is refused: the
// window keeps the point chosen and shows it as the design holds it.
TEST_F(TweakWindowRefusal, KeepsTheChosenPointShownAsHeld)
{
    TwkSmWthBez& c = *k.BV->smWthTwk;
    c.clearPoints(fixtureWrite());
    store.set2(W::iTwkSmWthInUse, 0);
    store.set2(W::iTotSmWthPoint, 0);
    seam = openSeam(*this);
    auto* s = static_cast<winTweakSmWth*>(seam.data());
    QTest::mouseClick(s->cbTwkSmWthOn, Qt::LeftButton);
    ASSERT_EQ(store.get2(W::iTwkSmWthInUse), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    const int chosen = c.fixWideIndex - 1;
    c.setChosenSmWthIndex(chosen);
    s->chosenChangeRedrawControls();

    // Each step narrows the waterline with it, and tells so, until it cannot.
    bool refused = false;
    for (int click = 0; click < 40 && !refused; ++click) {
        const W::CopyParts before = k.kayakCore->keepNow();
        dialogs.messages.clear();
        QTest::mouseClick(s->udaSeamWidth->downButton(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        refused = !dialogs.messages.isEmpty() && dialogs.messages.last().endsWith(QLatin1String(undone));
        if (refused)
            EXPECT_TRUE(k.kayakCore->nowEquals(before));
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(c.getChosenSmWthIndex(), chosen);
    EXPECT_TRUE(s->udaSeamWidth->isVisible());
    EXPECT_EQ(s->stLocChosenBez->text(), QString::number(c.seamWidthPoints().get1(chosen) / 10.0, 'f', 1));
    dialogs.messages.clear();
}

}  // namespace
