// The corners the design windows admit, each reached from the tutor as a user
// reaches it: the window opened from its menu, the value typed into its field
// (or chosen from its pop-up, or its switch clicked), another window opened
// from the menu, File > Save, and the saved file opened again. Either the
// design opens again equal to what was saved, every figure a window shows is
// a number and the waterline lies inside the seam line at every section; or
// the window refused the edit by name and nothing changed. No case shows a
// failure box.

#include "support/DoorEntry.h"
#include "DesignRoundTrip.h"
#include "support/DesignWriteFixture.h"
#include "KnownFaults.h"
#include "TutorShell.h"

#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFolders.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using W = WriteReadCore;

namespace {

// ---- the corners ---------------------------------------------------------------

QString shown(QWidget* control)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* popUp = qobject_cast<QComboBox*>(control))
        return popUp->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return QStringLiteral("(unknown control)");
}

struct Corner {
    std::string name;
    // The menu item of the window that edits the value.
    const char* item;
    int code;
    // The control the case edits (the first, when it edits more), found in
    // its open window.
    std::function<QWidget*(QWidget*)> control;
    // Edits the value in the window (open and in front) through the control.
    std::function<void(QWidget*, QWidget*)> edit;
    // A store row the design holds afterwards when the edit is kept, and
    // its value; -1 for none.
    int row = -1;
    int value = -1;
};

void PrintTo(const Corner& c, std::ostream* out)
{
    *out << c.name;
}

struct PlanFactor {
    const char* name;
    EditField_PosIntegerMemory* winBirdview::*field;
    int row;
};

const PlanFactor seamFactors[] = {{"seam bow", &winBirdview::tfPb, W::iSeamWth_B},
                                  {"seam mid-bow", &winBirdview::tfPmb, W::iSeamWth_mB},
                                  {"seam mid-stern", &winBirdview::tfPms, W::iSeamWth_mS},
                                  {"seam stern", &winBirdview::tfPs, W::iSeamWth_S}};
const PlanFactor waterFactors[] = {{"waterline bow", &winBirdview::tfWb, W::iWtrLnWth_B},
                                   {"waterline mid-bow", &winBirdview::tfWmb, W::iWtrLnWth_mB},
                                   {"waterline mid-stern", &winBirdview::tfWms, W::iWtrLnWth_mS},
                                   {"waterline stern", &winBirdview::tfWs, W::iWtrLnWth_S}};

// The plan view's shape-factor fields admit 1 to 500.
constexpr int leastFactor = 1;
constexpr int greatestFactor = 500;

winBirdview& plan(QWidget* window)
{
    return *static_cast<winBirdview*>(window);
}

winSideview& profile(QWidget* window)
{
    return *static_cast<winSideview*>(window);
}

winCrossX& section(QWidget* window)
{
    return *static_cast<winCrossX*>(window);
}

template <class Field>
std::function<QWidget*(QWidget*)> planField(Field* winBirdview::*field)
{
    return [field](QWidget* w) -> QWidget* { return plan(w).*field; };
}

// Types the text into the control, a field, and leaves it.
std::function<void(QWidget*, QWidget*)> typing(const QString& text)
{
    return [text](QWidget* w, QWidget* control) { WindowDrive::type(w, qobject_cast<QLineEdit*>(control), text); };
}

std::vector<Corner> corners()
{
    std::vector<Corner> all;
    const char* planItem = "DesignBirdview";
    const int planCode = WindowManager::Birdview;

    // Every shape factor of the plan view at either end, alone.
    for (const auto* group : {&seamFactors, &waterFactors}) {
        for (const PlanFactor& f : *group) {
            for (const int factor : {leastFactor, greatestFactor}) {
                all.push_back({std::string(f.name) + " factor at " + std::to_string(factor), planItem, planCode,
                               planField(f.field), typing(QString::number(factor)), f.row, factor});
            }
        }
    }
    // The four factors of one curve together.
    for (const auto* group : {&seamFactors, &waterFactors}) {
        for (const int factor : {leastFactor, greatestFactor}) {
            const bool seam = group == &seamFactors;
            all.push_back({std::string(seam ? "every seam" : "every waterline") + " factor at "
                               + std::to_string(factor),
                           planItem, planCode, planField((*group)[0].field),
                           [group, factor](QWidget* w, QWidget*) {
                               for (const PlanFactor& f : *group)
                                   WindowDrive::type(w, plan(w).*f.field, QString::number(factor));
                           },
                           (*group)[3].row, factor});
        }
    }

    // The seam's greatest width at its field's ends, 110 and 9900 mm (typed
    // in cm).
    all.push_back({"seam width 110 mm", planItem, planCode, planField(&winBirdview::tfMaxSeamWth),
                   typing(QStringLiteral("11")), W::iSeamMaxWth, 110});
    all.push_back({"seam width 9900 mm", planItem, planCode, planField(&winBirdview::tfMaxSeamWth),
                   typing(QStringLiteral("990")), W::iSeamMaxWth, 9900});

    // The tutor's length typed in the plan view.
    // Typed 250 cm, shorter than the leave station (4950 mm), it becomes
    // 10 mm longer than that station.
    all.push_back({"length 250 cm", planItem, planCode, planField(&winBirdview::tfLength),
                   typing(QStringLiteral("250")), W::iLength, 4960});
    all.push_back({"length 800 cm", planItem, planCode, planField(&winBirdview::tfLength),
                   typing(QStringLiteral("800")), W::iLength, 8000});

    // The waterline's ends typed far from the tutor's in the plan view and
    // the profile: the curve of areas keeps its largest area, so the
    // displacement follows the new ends.
    for (const auto& [item, code] : {std::pair{"DesignBirdview", int(WindowManager::Birdview)},
                                     std::pair{"DesignSideview", int(WindowManager::Sideview)}}) {
        const bool inPlan = code == WindowManager::Birdview;
        const std::string where = inPlan ? " in the plan view" : " in the profile";
        const auto enter = [inPlan](QWidget* w) -> QWidget* {
            return inPlan ? static_cast<QWidget*>(plan(w).tfEnter) : static_cast<QWidget*>(profile(w).tfEnter);
        };
        const auto leave = [inPlan](QWidget* w) -> QWidget* {
            return inPlan ? static_cast<QWidget*>(plan(w).tfLeave) : static_cast<QWidget*>(profile(w).tfLeave);
        };
        all.push_back({"enter 475 cm" + where, item, code, enter, typing(QStringLiteral("475")), -1, -1});
        all.push_back({"leave 40 cm" + where, item, code, leave, typing(QStringLiteral("40")), -1, -1});
    }

    // The profile's rocker bow factor at its least (the rocker drops at the
    // bow as a wall no section can follow), alone and before the leave
    // station typed far forward.
    all.push_back({"rocker bow factor 1", "DesignSideview", WindowManager::Sideview,
                   [](QWidget* w) -> QWidget* { return profile(w).tfRb; }, typing(QStringLiteral("1")), W::iRock_B,
                   1});
    all.push_back({"rocker bow factor 1 then leave 40 cm", "DesignSideview", WindowManager::Sideview,
                   [](QWidget* w) -> QWidget* { return profile(w).tfRb; },
                   [](QWidget* w, QWidget* control) {
                       typing(QStringLiteral("1"))(w, control);
                       typing(QStringLiteral("40"))(w, profile(w).tfLeave);
                   },
                   -1, -1});

    // The profile's seam heights at their fields' ends: the end heights 20
    // to 600 mm, the lowest seam 10 mm up to 10 mm under the lower end.
    const struct {
        const char* name;
        TfPosDotOneCmMm* winSideview::*field;
    } heights[] = {{"seam height bow", &winSideview::tfSeamHtBow},
                   {"seam height stern", &winSideview::tfSeamHtStern},
                   {"lowest seam height", &winSideview::tfSeamHtLow}};
    for (const auto& h : heights) {
        for (const bool least : {true, false}) {
            const auto field = h.field;
            all.push_back({std::string(h.name) + (least ? " least" : " greatest"), "DesignSideview",
                           WindowManager::Sideview, [field](QWidget* w) -> QWidget* { return profile(w).*field; },
                           [least](QWidget* w, QWidget* control) {
                               auto* f = static_cast<TfPosDotOneCmMm*>(control);
                               const int mm = least ? f->minAllow : f->maxAllow;
                               typing(QString::number(mm / 10.0, 'f', 1))(w, control);
                           },
                           -1, -1});
        }
    }
    // A bow seam height under a third of the tutor's highest deck point
    // (the tutor's deck at 374 mm, 10 cm is under 125 mm).
    all.push_back({"seam height bow 100 mm", "DesignSideview", WindowManager::Sideview,
                   [](QWidget* w) -> QWidget* { return profile(w).tfSeamHtBow; }, typing(QStringLiteral("10.0")),
                   W::iSeamHtBow, 100});

    // Each deck and side type the cross-section window offers but the
    // tutor's own (semi-ellipse deck, Bezier side).
    const char* const deckNames[] = {"semi-ellipse", "arch", "Bezier"};
    for (const int deck : {1, 2}) {
        all.push_back({std::string("deck ") + deckNames[deck], "DesignCrossX", WindowManager::CrossX,
                       [](QWidget* w) -> QWidget* { return section(w).puDeck; },
                       [deck](QWidget* w, QWidget* control) { DesignRoundTrip::choose(w, static_cast<QComboBox*>(control), deck); },
                       W::iDeckType, deck});
    }
    const char* const sideNames[] = {"hollow", "straight", "Bezier", "sponson"};
    for (const int side : {0, 1, 3}) {
        all.push_back({std::string("side ") + sideNames[side], "DesignCrossX", WindowManager::CrossX,
                       [](QWidget* w) -> QWidget* { return section(w).puSide; },
                       [side](QWidget* w, QWidget* control) { DesignRoundTrip::choose(w, static_cast<QComboBox*>(control), side); },
                       W::iSideType, side});
    }

    // Each tweak curve switched on in its window.
    const auto clickSwitch = [](QWidget* w, QWidget* control) {
        QTest::mouseClick(static_cast<QCheckBox*>(control), Qt::LeftButton);
        WindowDrive::settle(w);
    };
    all.push_back({"rocker tweak on", "TweakRocker", WindowManager::TweakRocker,
                   [](QWidget*) -> QWidget* { return winTweakRocker::instance()->cbTwkRockerOn; }, clickSwitch,
                   W::iTwkRockInUse, 1});
    all.push_back({"seam width tweak on", "TweakBirdSeamline", WindowManager::TweakSmWth,
                   [](QWidget*) -> QWidget* { return winTweakSmWth::instance()->cbTwkSmWthOn; }, clickSwitch,
                   W::iTwkSmWthInUse, 1});
    return all;
}

const std::vector<Corner>& table()
{
    static const std::vector<Corner> all = corners();
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Corner>& info)
{
    std::string name;
    for (const char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// ---- the figures -----------------------------------------------------------------

// What the windows show and sum of the open design, each with its name: every
// section's sizes, every station polygon, the hull's totals and the
// particulars.
struct Figure {
    std::string name;
    double value;
};

std::vector<Figure> figures(Kayak& k)
{
    std::vector<Figure> out;
    for (const CrossSection& s : k.XG->axXS) {
        const std::string at = " at " + std::to_string(s.iPoint);
        out.insert(out.end(), {{"area" + at, s.rArea},
                               {"deck height" + at, s.rDeckHt},
                               {"seam height" + at, s.rSeamHt},
                               {"draft" + at, s.rDraft},
                               {"seam half width" + at, s.rSeamHalfWth},
                               {"waterline half width" + at, s.rWatHalfWth},
                               {"wetted girth" + at, s.rWetSurOneSec}});
    }
    PolyKayak& hull = *k.PolyVorn;
    EXPECT_TRUE(hull.BuildFor(k)) << "no station polygons";
    for (int j = 1; j <= hull.polyNum; ++j) {
        const PolyXS& p = hull.axPoly[static_cast<size_t>(j)];
        const std::string at = " of polygon " + std::to_string(j);
        out.insert(out.end(), {{"area" + at, p.area},
                               {"circumference" + at, p.circumference},
                               {"centre of gravity" + at, p.centerOfGravity}});
        if (p.rFlat) {
            for (int r = 0; r <= p.rFlat->uBound(); ++r) {
                for (const double v : {p.rFlat->get1(r), p.rFlat->get2(r), p.rFlat->get3(r), p.rFlat->get4(r)})
                    out.push_back({"vertex " + std::to_string(r) + at, v});
            }
        }
    }
    out.insert(out.end(), {{"entire surface", hull.totalSurfaceCM2},
                           {"centre of gravity", hull.totalCenterGravity},
                           {"polygon waterline", hull.polyWaterline},
                           {"total volume", static_cast<double>(hull.TotalVolumeCM3)}});
    const Particulars p = Particulars::compute(k);
    out.insert(out.end(), {{"waterplane area", p.waterplaneArea},
                           {"lateral plane area", p.lateralPlaneArea},
                           {"wetted surface", p.wettedSurface},
                           {"displacement", p.displacement},
                           {"prismatic", p.prismatic},
                           {"bow prismatic", p.bowPrismatic},
                           {"stern prismatic", p.sternPrismatic}});
    return out;
}

// Every figure a number, the coefficients among the particulars' read-outs
// numbers and the fullness coefficients at most 1 (no hull fills more than
// its box), and the waterline inside the seam line at every section.
void expectAHull(Kayak& k)
{
    for (const Figure& f : figures(k))
        EXPECT_TRUE(std::isfinite(f.value)) << f.name << " is " << f.value;
    for (const CrossSection& s : k.XG->axXS) {
        EXPECT_GE(s.rSeamHalfWth + 1e-6, s.rWatHalfWth)
            << "the waterline lies outside the seam line at station " << s.iPoint;
    }
    const W& core = *k.kayakCore;
    const auto cm = [&core](int row) { return core.coreNow_Int.get2(row) * 0.1; };
    EXPECT_LE(Particulars::compute(k).wettedSurface,
              DesignRoundTrip::wettedSurfaceBound(cm(W::iLeave) - cm(W::iEnter), cm(W::iWtrLnMaxWth), cm(W::iRockMaxDrft)))
        << "cm², the wetted surface";
    ParticularsText t;
    t.fillOpening(Particulars::compute(k), 0);
    const struct {
        const char* name;
        const QString& text;
        bool fullness;
    } coefficients[] = {{"waterplane coefficient", t.waterPlaneCo_, true},
                        {"lateral plane coefficient", t.lateralPlaneCo_, true},
                        {"prismatic coefficient", t.prisC_, true},
                        {"bow prismatic coefficient", t.bowPrisC_, true},
                        {"stern prismatic coefficient", t.sternPrisC_, true},
                        {"midship coefficient", t.MSC_, true},
                        {"block coefficient", t.BC_, true},
                        {"displacement-length ratio", t.dispLenRatio_, false},
                        {"fatness ratio", t.fatnessRatio_, false}};
    for (const auto& c : coefficients) {
        bool number = false;
        const double value = QString(c.text).remove(QLatin1Char(',')).toDouble(&number);
        EXPECT_TRUE(number && std::isfinite(value)) << c.name << " reads \"" << c.text.toStdString() << '"';
        if (number && c.fullness) {
            // The read-outs show thousandths.
            EXPECT_LE(value, 1.0005) << c.name;
        }
    }
}

// The particulars' read-outs a designer compares, each with its name, as the
// window shows them.
std::vector<std::pair<std::string, QString>> readouts(Kayak& k)
{
    ParticularsText t;
    t.fillOpening(Particulars::compute(k), 0);
    return {{"displacement", t.dispMet},          {"prismatic coefficient", t.prisC_},
            {"block coefficient", t.BC_},          {"midship coefficient", t.MSC_},
            {"waterplane coefficient", t.waterPlaneCo_}, {"wetted surface", t.totWetSurMet},
            {"centre of buoyancy", t.centerBuoyMet}};
}

void expectSameReadouts(const std::vector<std::pair<std::string, QString>>& before,
                        const std::vector<std::pair<std::string, QString>>& after)
{
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].second.toStdString(), after[i].second.toStdString())
            << before[i].first << " read before saving and after opening again";
    }
}

// ---- the test --------------------------------------------------------------------

class WindowMadeDesigns : public ::testing::TestWithParam<Corner>, protected TutorShell {
protected:
    QWidget* openFromMenu(const char* name, int code) { return drive.openFromMenu(app, name, code); }

    QStringList refusals() { return DesignRoundTrip::refusals(log); }
};

TEST_P(WindowMadeDesigns, OpensAgainEqualOrIsRefusedByNameAndNothingChanged)
{
    const Corner& c = GetParam();
    // A fault of the program this corner still meets keeps it in the table,
    // skipped and named, until the fault is mended.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const char* fault = KnownFaults::of(std::string(info->test_suite_name()) + "." + info->name()))
        GTEST_SKIP() << "known fault: " << fault;
    W& core = *k.kayakCore;
    // The profile is the window the design was left in.
    app.WM->NewWindowIs(c.code == WindowManager::Sideview ? WindowManager::CurveArea : WindowManager::Sideview);
    QWidget* window = openFromMenu(c.item, c.code);
    ASSERT_NE(window, nullptr);
    const W::CopyParts tutor = core.keepNow();

    QWidget* control = c.control(window);
    const QString before = shown(control);
    log.run(QString::fromStdString(c.name), [&] { c.edit(window, control); });
    const QPointer<QWidget> edited = control;
    ASSERT_FALSE(HasFatalFailure());
    WindowDrive::settle(window);
    // Another window from the menu: the edit is judged before it opens.
    const bool curveArea = c.code == WindowManager::CurveArea;
    ASSERT_NE(openFromMenu(curveArea ? "DesignSideview" : "DesignCurveOfAreas",
                           curveArea ? WindowManager::Sideview : WindowManager::CurveArea),
              nullptr);

    // Each edit of the corner is a command of its own: every refused one has
    // a box naming where the hull fails (a station, or the depth of hull
    // whose volume is too large) and the value.
    const QStringList refused = refusals();
    for (const QString& box : refused) {
        EXPECT_TRUE(box.contains(QRegularExpression(QStringLiteral("at station [0-9.,]+ cm|in its lowest [0-9.,]+ cm"))))
            << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("The change was undone."))) << box.toStdString();
    }
    if (!refused.isEmpty() && DesignRoundTrip::same(core, tutor)) {
        // (b) Refused by name: the design as it was and the control showing
        // what it showed before.
        if (edited) {
            EXPECT_EQ(shown(edited).toStdString(), before.toStdString()) << "the control does not show its value again";
        }
        // The window opened again shows the value as it was.
        QWidget* again = openFromMenu(c.item, c.code);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(shown(c.control(again)).toStdString(), before.toStdString()) << "the window opened again";
    } else {
        // (a) Kept, whole or in part: the value where the window put it,
        // saved and opened again.
        if (c.row >= 0 && refused.isEmpty()) {
            EXPECT_EQ(core.coreNow_Int.get2(c.row), c.value) << W::parameterName(c.row).toStdString();
        }
        Menu::EnableMenuItems();
        QAction* save = app.menuItem(QStringLiteral("FileSave"));
        ASSERT_TRUE(save->isEnabled()) << "File > Save is not offered after the edit";
        log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
        const QString file = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(core.coreNow_Str.get2(0));
        ASSERT_TRUE(QFileInfo(file).size() > 0) << "no file " << file.toStdString();
        const W::CopyParts saved = core.keepNow();
        expectAHull(k);
        const auto shownBefore = readouts(k);

        for (QWidget* open : QApplication::topLevelWidgets())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool opened = false;
        log.run(QStringLiteral("open the saved file"),
                [&] { opened = readThroughDoor(k, [&](const DesignWrite& w) { return core.openSP(w, file); }); });
        ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
        DesignRoundTrip::expectSame(core.keepNow(), saved, "the design opened again");
        expectAHull(k);
        expectSameReadouts(shownBefore, readouts(k));
    }
    const QStringList failures = log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failure boxes; every box shown:\n"
                                    << log.all().join(QLatin1Char('\n')).toStdString();
    RecordProperty("messages", log.all().join(QStringLiteral(" || ")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Corners, WindowMadeDesigns, ::testing::ValuesIn(table()), caseName);

}  // namespace
