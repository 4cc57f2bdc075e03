#include "support/DoorEntry.h"
#include "WindowEditCases.h"
#include "support/DesignWriteFixture.h"

#include "DesignRoundTrip.h"

#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/EntryText.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/DecimalCmField.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/LimitedArrowStepper.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/WholeNumberField.h"
#include "controls/widgets/WholeUnitField.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "persistence/DesignFolders.h"
#include "support/RefusalWording.h"
#include "support/TestEnvironment.h"
#include "windows/StartDesign.h"
#include "windows/widgets/TweakWindow.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangePopUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace WindowEdit {

const std::vector<DesignWindow>& designWindows()
{
    static const std::vector<DesignWindow> windows = {
        {"Plan", "DesignBirdview", WindowManager::Birdview},
        {"CurveOfAreas", "DesignCurveOfAreas", WindowManager::CurveArea},
        {"Profile", "DesignSideview", WindowManager::Sideview},
        {"Section", "DesignCrossX", WindowManager::CrossX},
        {"Constraint", "ToolConstrainCrossSection", WindowManager::Constraint},
        {"RockerTweak", "TweakRocker", WindowManager::TweakRocker},
        {"SeamWidthTweak", "TweakBirdSeamline", WindowManager::TweakSmWth},
    };
    return windows;
}

const std::vector<StartPoint>& startDesigns()
{
    static const std::vector<StartPoint> designs = {
        {"Tutor", "the tutor under a name of its own"},
        {"Sponson350", "Create's 3500 mm average hull of 60 kg, its side made sponson and its deck arched"},
        {"Bezier650", "Create's 6500 mm narrow hull of 90 kg, its deck made Bezier"},
        {"Create400", "Create's 400 mm narrow hull of 5 kg"},
        {"Create8000", "Create's 8000 mm average hull of 150 kg"},
    };
    return designs;
}

namespace {

// ---- the controls of a window ----------------------------------------------------

// The chooser of a deck or tweak point: it changes which point the point
// arrows move, nothing of the design, so it is pressed as part of their cases.
UpDownArrows* pointChooser(QWidget* window)
{
    if (auto* profile = qobject_cast<winSideview*>(window))
        return profile->udaChosenPoint;
    if (auto* tweak = qobject_cast<TweakWindow*>(window))
        return tweak->udaChosenPoint;
    return nullptr;
}

bool isField(QWidget* w)
{
    return qobject_cast<WholeUnitField*>(w) || qobject_cast<DecimalCmField*>(w) || qobject_cast<WholeNumberField*>(w)
        || qobject_cast<EditField_PosReal*>(w);
}

// The kind of the control, or false when it edits nothing a case drives (a
// label, a canvas, a copy-only text, the point chooser).
bool kindOf(QWidget* window, QWidget* w, Kind& kind)
{
    if (isField(w))
        kind = Kind::Field;
    else if (qobject_cast<LimitedArrowStepper*>(w) || qobject_cast<ArrowLimitedEven*>(w))
        kind = Kind::Arrows;
    else if (qobject_cast<UpDownArrows*>(w) && w != pointChooser(window))
        kind = Kind::Points;
    else if (qobject_cast<QComboBox*>(w))
        kind = Kind::PopUp;
    else if (qobject_cast<QCheckBox*>(w))
        kind = Kind::Check;
    else if (qobject_cast<QRadioButton*>(w))
        kind = Kind::Radio;
    else if (qobject_cast<QSlider*>(w))
        kind = Kind::Slider;
    // The rocker tweak's "Test Code" reads comb rows that only Curve
    // Analysis makes, and shows a failure box for each missing one, as it
    // is meant to: it is a developer's probe, not an edit.
    else if (auto* button = qobject_cast<QPushButton*>(w); button && button->text() != QLatin1String("Test Code"))
        kind = Kind::Button;
    else
        return false;
    return true;
}

}  // namespace

std::vector<QWidget*> controlsOfKind(QWidget* window, Kind kind)
{
    std::vector<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        Kind k;
        if (kindOf(window, w, k) && k == kind)
            found.push_back(w);
    }
    return found;
}

namespace {

const char* kindName(Kind kind)
{
    static const char* const names[] = {"field", "arrows", "points", "popup", "check", "radio", "slider", "button"};
    return names[static_cast<int>(kind)];
}

std::string identifier(const QString& text)
{
    std::string out;
    bool upper = true;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += upper ? static_cast<char>(c.toUpper().unicode()) : static_cast<char>(c.unicode());
            upper = false;
        } else {
            upper = true;
        }
        if (out.size() >= 24)
            break;
    }
    return out;
}

// The title of the group the control sits in, if any.
QString groupOf(QWidget* window, QWidget* control)
{
    for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(up); group && !group->title().isEmpty())
            return group->title();
    }
    return QString();
}

// The text of the label that stands left of the control on its row, or the
// control's own text.
QString labelOf(QWidget* window, QWidget* control)
{
    if (auto* box = qobject_cast<QAbstractButton*>(control); box && !box->text().isEmpty())
        return box->text();
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
    const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
    QLabel* best = nullptr;
    int bestRight = -100000;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->text().contains(word))
            continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        const int middle = l.center().y();
        const int right = l.right();
        if (middle >= at.top() - 3 && middle <= at.bottom() + 3 && right <= at.left() + 4 && right > at.left() - 220
            && right > bestRight) {
            best = label;
            bestRight = right;
        }
    }
    return best ? best->text() : QString();
}

std::vector<Control> walkControls()
{
    std::vector<Control> all;
    Session s;
    s.start(0);
    for (int i = 0; i < static_cast<int>(designWindows().size()); ++i) {
        QWidget* window = s.open(designWindows()[static_cast<size_t>(i)]);
        if (!window)
            continue;
        for (const Kind kind : {Kind::Field, Kind::Arrows, Kind::Points, Kind::PopUp, Kind::Check, Kind::Radio,
                                Kind::Slider, Kind::Button}) {
            const std::vector<QWidget*> found = controlsOfKind(window, kind);
            for (int n = 0; n < static_cast<int>(found.size()); ++n) {
                Control c;
                c.window = i;
                c.kind = kind;
                c.ordinal = n;
                char place[16];
                std::snprintf(place, sizeof place, "%02d", n);
                QWidget* control = found[static_cast<size_t>(n)];
                std::string label = identifier(groupOf(window, control));
                const std::string own = identifier(labelOf(window, control));
                if (!own.empty())
                    label += (label.empty() ? "" : "_") + own;
                c.name = std::string(kindName(kind)) + place + (label.empty() ? "" : "_" + label);
                if (auto* popUp = qobject_cast<QComboBox*>(found[static_cast<size_t>(n)]))
                    c.rows = popUp->count();
                all.push_back(c);
            }
        }
    }
    return all;
}

const char* moveName(Move m)
{
    static const char* const names[] = {"least",  "least_step_in", "third", "two_thirds", "greatest_step_in",
                                        "greatest", "left_without_typing", "row", "click", "up", "down", "up20",
                                        "down20", "emptied", "other_typed"};
    return names[static_cast<int>(m)];
}

// ---- driving a control ---------------------------------------------------------------

// A field's range and unit: the values it holds (mm, mm², g, a half width,
// a plain number) and the text a user types for one.
struct FieldUnit {
    double least = 0;
    double greatest = 0;
    // One step of what the field shows, in what it holds.
    double step = 1;
    std::function<QString(double)> text;
    // What a shown text stands for.
    std::function<double(const QString&)> read;
};

FieldUnit unitOf(QLineEdit* field)
{
    const auto whole = [](int scale) {
        return [scale](double v) { return EntryText::wholeUnitsText(static_cast<int>(std::lround(v)), scale); };
    };
    const auto readWhole = [](int scale) {
        return [scale](const QString& t) { return double(EntryText::wholeUnitsFromText(t, scale)); };
    };
    if (auto* f = qobject_cast<Ef_PosIntCmMm*>(field))
        return {double(f->minAllow), double(f->maxAllow), 10, whole(10), readWhole(10)};
    if (auto* f = qobject_cast<Ef_PosIntKgMmCubed*>(field))
        return {double(f->minAllow), double(f->maxAllow), 1000, whole(1000), readWhole(1000)};
    if (auto* f = qobject_cast<Ef_PosIntSquCmMm*>(field))
        return {double(f->minAllow), double(f->maxAllow), 100, whole(100), readWhole(100)};
    if (auto* f = qobject_cast<EditField_PosIntDotHalf*>(field))
        return {double(f->minAllow), double(f->maxAllow), 1,
                [](double v) { return EntryText::halfWidthText(static_cast<int>(std::lround(v))); },
                [](const QString& t) { return double(EntryText::halfWidthFromText(t)); }};
    if (auto* f = qobject_cast<DecimalCmField*>(field)) {
        const double step = qobject_cast<TfPosDotOneEvenCmMm*>(field) ? 2 : 1;
        return {double(f->leastAllowed()), double(f->greatestAllowed()), step,
                [](double v) { return EntryText::tenthsText(static_cast<int>(std::lround(v))); },
                [](const QString& t) { return double(EntryText::tenthsFromText(t)); }};
    }
    if (auto* f = qobject_cast<WholeNumberField*>(field))
        return {double(f->minAllow), double(f->maxAllow), 1,
                [](double v) { return QString::number(std::lround(v)); },
                [](const QString& t) { return EntryText::leadingNumber(t); }};
    if (auto* f = qobject_cast<EditField_PosReal*>(field)) {
        const int decimals = f->afterDecimal;
        return {f->minAllow, f->maxAllow, std::pow(10.0, -decimals),
                [decimals](double v) { return EntryText::realText(v, decimals); },
                [](const QString& t) { return EntryText::leadingNumber(t); }};
    }
    return {};
}

}  // namespace

QString oneStepFrom(QLineEdit* field)
{
    const FieldUnit unit = unitOf(field);
    const double shown = unit.read(field->text());
    return unit.text(shown + unit.step <= unit.greatest ? shown + unit.step : shown - unit.step);
}

namespace {

double target(Move m, double least, double greatest, double step)
{
    switch (m) {
    case Move::Least:
        return least;
    case Move::StepInFromLeast:
        return std::min(least + step, greatest);
    case Move::Third:
        return least + (greatest - least) / 3;
    case Move::TwoThirds:
        return least + 2 * (greatest - least) / 3;
    case Move::StepInFromGreatest:
        return std::max(greatest - step, least);
    default:
        return greatest;
    }
}

bool leave(QWidget* window, QLineEdit* field)
{
    window->setFocus();
    return QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000);
}

// A click as a user gives it: the press, the time a finger rests, the release.
void click(QWidget* w)
{
    constexpr int rest = 80;
    QTest::mousePress(w, Qt::LeftButton);
    WindowDrive::passTime(rest);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(), rest);
}

// Empties the field as its keys let a user: the right arrow to the end of
// the text, then Backspace over it.
void emptyText(QLineEdit* field)
{
    const qsizetype length = field->text().size();
    for (qsizetype i = 0; i < length; ++i)
        QTest::keyClick(field, Qt::Key_Right);
    for (qsizetype i = 0; i < length; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Leaves the field with Tab, or with the focus handed to the window when Tab
// keeps it there.
void tabOut(QWidget* window, QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_Tab);
    if (!QTest::qWaitFor([field] { return !field->hasFocus(); }, 300))
        leave(window, field);
}

// The emptied field's case, or the other field's edit alone: the other field
// is the first of the window's fields from the case's place on that is
// offered. A window with no other field is left with Tab.
QString editEmptied(QWidget* window, const std::vector<QWidget*>& fields, QLineEdit* field, const Case& c,
                    Session::FieldsMet& met)
{
    WindowDrive::activate(window);
    met = {};
    met.emptied = field;
    const size_t count = fields.size();
    for (size_t i = 0; i < count && !met.other; ++i) {
        auto* f = static_cast<QLineEdit*>(fields[(static_cast<size_t>(c.row) + i) % count]);
        if (f != field && f->isVisible() && f->isEnabled())
            met.other = f;
    }
    // Read before anything is typed, so both cases type the same.
    const QString typed = met.other ? oneStepFrom(met.other) : QString();
    if (c.move == Move::Emptied) {
        met.before = field->text();
        click(field);
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            return QStringLiteral("the field takes no focus");
        emptyText(field);
        EXPECT_TRUE(field->text().isEmpty() && field->hasFocus()) << c.name << ": the field was not emptied";
        if (!met.other) {
            tabOut(window, field);
            met.left = field->text();
            return QString();
        }
    }
    if (!met.other)
        return QString();
    QLineEdit* other = met.other;
    click(other);
    if (!QTest::qWaitFor([other] { return other->hasFocus(); }, 1000))
        return QStringLiteral("the other field takes no focus");
    if (c.move == Move::Emptied)
        met.left = field->text();
    emptyText(other);
    QTest::keyClicks(other, typed);
    EXPECT_TRUE(other->hasFocus()) << c.name << ": the other field lost the focus while typed";
    tabOut(window, other);
    return QString();
}

// The unit a field shows its value in, as a box names it; empty for a plain
// number.
QString unitShown(QLineEdit* field)
{
    if (qobject_cast<Ef_PosIntSquCmMm*>(field))
        return QStringLiteral("cm²");
    if (qobject_cast<Ef_PosIntKgMmCubed*>(field))
        return QStringLiteral("kg");
    if (qobject_cast<Ef_PosIntCmMm*>(field) || qobject_cast<DecimalCmField*>(field)
        || qobject_cast<EditField_PosIntDotHalf*>(field))
        return QStringLiteral("cm");
    return QString();
}

QString editField(QWidget* window, QLineEdit* field, Move m, std::optional<RefusalWording::Typed>& typed)
{
    WindowDrive::activate(window);
    if (m == Move::LeftWithoutTyping) {
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            return QStringLiteral("the field takes no focus");
        QTest::keyClick(field, Qt::Key_Tab);
        if (!QTest::qWaitFor([field] { return !field->hasFocus(); }, 300))
            leave(window, field);
        return QString();
    }
    const FieldUnit unit = unitOf(field);
    const QString text = unit.text(target(m, unit.least, unit.greatest, unit.step));
    typed = RefusalWording::Typed{QLocale::c().toDouble(text), unitShown(field), std::nullopt};
    WindowDrive::type(window, field, text);
    return QString();
}

// An arrow stepper's value, limits and steps, read alike from either kind.
struct Stepper {
    UpDownArrows* arrows;
    std::function<int()> value;
    int least, greatest, jump, shiftJump, shiftControlJump;
};

Stepper stepperOf(UpDownArrows* arrows)
{
    if (auto* even = qobject_cast<ArrowLimitedEven*>(arrows))
        return {arrows, [even] { return even->getValue(); }, even->getMinAllow(), even->getMaxAllow(),
                even->getJump(), even->getShiftJump(), even->getShiftControlJump()};
    auto* a = static_cast<LimitedArrowStepper*>(arrows);
    return {arrows, [a] { return a->value(); }, a->minAllow(), a->maxAllow(), a->jump, a->shiftJump,
            a->shiftControlJump};
}

// Presses the arrows, the larger steps while they fit, until they show the
// value or stop moving.
void stepTo(const Stepper& s, int value)
{
    for (int press = 0; press < 400 && s.value() != value; ++press) {
        const int before = s.value();
        const int distance = std::abs(value - before);
        Qt::KeyboardModifiers keys = Qt::NoModifier;
        if (s.shiftControlJump > 0 && distance >= s.shiftControlJump)
            keys = Qt::ShiftModifier | Qt::ControlModifier;
        else if (s.shiftJump > 0 && distance >= s.shiftJump)
            keys = Qt::ShiftModifier;
        QTest::mouseClick(value > before ? s.arrows->upButton() : s.arrows->downButton(), Qt::LeftButton, keys);
        QApplication::processEvents();
        if (s.value() == before)
            break;
    }
}

QString editArrows(UpDownArrows* arrows, Move m)
{
    const Stepper s = stepperOf(arrows);
    stepTo(s, static_cast<int>(std::lround(target(m, s.least, s.greatest, std::max(s.jump, 1)))));
    return QString();
}

QString editSlider(QWidget* window, QSlider* slider, Move m)
{
    WindowDrive::settle(window);
    WindowDrive::activate(window);
    slider->setFocus();
    if (!QTest::qWaitFor([slider] { return slider->hasFocus(); }, 1000))
        return QStringLiteral("the slider takes no focus");
    const int value = static_cast<int>(
        std::lround(target(m, slider->minimum(), slider->maximum(), std::max(slider->singleStep(), 1))));
    // Home and End go to the ends; the page and arrow keys step between.
    if (value <= slider->minimum()) {
        QTest::keyClick(slider, Qt::Key_Home);
    } else if (value >= slider->maximum()) {
        QTest::keyClick(slider, Qt::Key_End);
    } else {
        for (int press = 0; press < 400 && slider->value() != value; ++press) {
            const int distance = value - slider->value();
            const bool page = std::abs(distance) >= slider->pageStep() && slider->pageStep() > 0;
            const int before = slider->value();
            QTest::keyClick(slider, page ? (distance > 0 ? Qt::Key_PageUp : Qt::Key_PageDown)
                                         : (distance > 0 ? Qt::Key_Up : Qt::Key_Down));
            if (slider->value() == before)
                break;
        }
    }
    window->setFocus();
    return QString();
}

QString editPoints(QWidget* window, UpDownArrows* arrows, const Case& c)
{
    QCheckBox* tweakOn = nullptr;
    if (auto* rocker = qobject_cast<winTweakRocker*>(window))
        tweakOn = rocker->cbTwkRockerOn;
    else if (auto* seamWidth = qobject_cast<winTweakSmWth*>(window))
        tweakOn = seamWidth->cbTwkSmWthOn;
    if (tweakOn && !tweakOn->isChecked()) {
        // The tweak points are offered once the tweak is on.
        QTest::mouseClick(tweakOn, Qt::LeftButton);
        WindowDrive::settle(window);
    }
    if (auto* tweak = qobject_cast<TweakWindow*>(window)) {
        // A tweak point is chosen on the strip below the curve: a click there
        // takes the point nearest its station, here at a fifth, two fifths,
        // ... of the strip.
        QWidget* strip = tweak->cnWhereSelectedBezHost;
        if (!strip->isVisible())
            return QStringLiteral("no point can be chosen");
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier,
                          QPoint(strip->width() * c.row / 5, strip->height() / 2));
        WindowDrive::settle(window);
    } else {
        UpDownArrows* chooser = pointChooser(window);
        if (!chooser || !chooser->isVisible() || !chooser->isEnabled())
            return QStringLiteral("no point can be chosen");
        for (int i = 0; i < c.row; ++i) {
            QTest::mouseClick(chooser->upButton(), Qt::LeftButton);
            WindowDrive::settle(window);
        }
    }
    if (!arrows->isVisible() || !arrows->isEnabled())
        return QStringLiteral("the chosen point's arrows are not offered");
    const bool up = c.move == Move::Up || c.move == Move::UpMany;
    const int presses = c.move == Move::Up || c.move == Move::Down ? 1 : 20;
    for (int i = 0; i < presses; ++i) {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    return QString();
}

// ---- the read-outs -------------------------------------------------------------------

struct Readout {
    const char* name;
    QString text;
};

std::vector<Readout> readouts(Kayak& k)
{
    ParticularsText t;
    t.fillOpening(Particulars::compute(k), 0);
    return {{"displacement (kg)", t.dispMet},
            {"prismatic coefficient", t.prisC_},
            {"block coefficient", t.BC_},
            {"midship coefficient", t.MSC_},
            {"waterplane coefficient", t.waterPlaneCo_},
            {"wetted surface (cm2)", t.totWetSurMet},
            {"centre of buoyancy (cm)", t.centerBuoyMet},
            {"waterline length (cm)", t.waterlineLenMet},
            {"waterline beam (cm)", t.beamAtWL_Met},
            {"draft (cm)", t.dftMet}};
}

double number(const QString& text, bool& ok)
{
    const double v = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    ok = ok && std::isfinite(v);
    return v;
}

// Every figure a number, the fullness coefficients between 0 and 1, and the
// wetted surface within what a hull of the waterline's length, beam and draft
// can wet (wettedSurfaceBound).
void expectAHull(const std::vector<Readout>& r, const std::string& what)
{
    std::map<std::string, double> v;
    for (const Readout& one : r) {
        bool ok = false;
        v[one.name] = number(one.text, ok);
        EXPECT_TRUE(ok) << what << ": " << one.name << " reads \"" << one.text.toStdString() << '"';
    }
    for (const char* fullness :
         {"prismatic coefficient", "block coefficient", "midship coefficient", "waterplane coefficient"}) {
        EXPECT_GE(v[fullness], 0.0) << what << ": " << fullness;
        EXPECT_LE(v[fullness], 1.0) << what << ": " << fullness;
    }
    const double bound = wettedSurfaceBound(v["waterline length (cm)"], v["waterline beam (cm)"], v["draft (cm)"]);
    EXPECT_LE(v["wetted surface (cm2)"], bound) << what << ": the wetted surface beyond its bound";
}

// What a refusal or notice box fails to tell a designer; empty when it tells
// it all. A box filed under the command that typed a value names that value.
// A kept edit's one box holds all it tells, each part (the solver's report,
// a rule's notice) a paragraph judged as it would be alone: a part that
// speaks of no measure (a tweak window's review of its curve) is not what
// these rules are about.
std::string wordFaults(const CommandLog::Filed& box, const std::map<std::string, RefusalWording::Typed>& typed)
{
    using RefusalWording::Of;
    const bool refusal = box.text.contains(QStringLiteral("The change was undone."));
    const Of of = refusal ? Of::Edit : box.kind == DialogService::MessageKind::SolverReport ? Of::Report : Of::Notice;
    const QStringList parts = refusal ? QStringList{box.text} : box.text.split(QStringLiteral("\n\n"));
    QStringList faults;
    for (const QString& part : parts) {
        if (refusal || RefusalWording::speaksOfMeasures(part))
            faults << RefusalWording::faults(part, of);
    }
    // The value typed is named somewhere in the box: what the typed value
    // adds to the rules of the whole box.
    if (const auto typedHere = typed.find(box.command.toStdString()); typedHere != typed.end() && of != Of::Report)
        faults << RefusalWording::faults(box.text, of, typedHere->second).mid(RefusalWording::faults(box.text, of).size());
    if (refusal && !box.text.endsWith(QStringLiteral(" The change was undone.")))
        faults << QStringLiteral("it does not say the change was undone");
    return faults.join(QStringLiteral("; ")).toStdString();
}

QString startFolder()
{
    const QString folder = TestEnvironment::home() + QStringLiteral("/start designs");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

const std::vector<Control>& controls()
{
    static const std::vector<Control> all = walkControls();
    return all;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::string caseName(const Case& c)
{
    return c.name;
}

std::vector<Case> casesFor(int design)
{
    std::vector<Case> out;
    const std::string prefix = std::string(startDesigns()[static_cast<size_t>(design)].key) + "_";
    for (const Control& control : controls()) {
        const std::string at = prefix + designWindows()[static_cast<size_t>(control.window)].key + "_" + control.name + "_";
        const auto add = [&](Move m, int row = 0, const std::string& more = {}) {
            out.push_back({at + moveName(m) + more, design, control, m, row});
        };
        switch (control.kind) {
        case Kind::Field:
        case Kind::Arrows:
        case Kind::Slider:
            for (const Move m : {Move::Least, Move::StepInFromLeast, Move::Third, Move::TwoThirds,
                                 Move::StepInFromGreatest, Move::Greatest})
                add(m);
            if (control.kind == Kind::Field)
                add(Move::LeftWithoutTyping);
            break;
        case Kind::PopUp:
            for (int row = 0; row < control.rows; ++row)
                add(Move::Row, row, std::to_string(row));
            break;
        case Kind::Check:
        case Kind::Radio:
        case Kind::Button:
            add(Move::Click);
            break;
        case Kind::Points:
            // The first points from the chooser's start, each nudged a little
            // and far each way.
            for (int point = 1; point <= 4; ++point) {
                for (const Move m : {Move::Up, Move::Down, Move::UpMany, Move::DownMany})
                    add(m, point, "_point" + std::to_string(point));
            }
            break;
        }
    }
    return out;
}

std::vector<Case> emptiedCasesFor(int design)
{
    std::vector<Case> out;
    const std::string prefix = std::string(startDesigns()[static_cast<size_t>(design)].key) + "_";
    for (const Control& control : controls()) {
        if (control.kind != Kind::Field)
            continue;
        const std::string at = prefix + designWindows()[static_cast<size_t>(control.window)].key + "_" + control.name + "_";
        out.push_back({at + moveName(Move::Emptied), design, control, Move::Emptied, control.ordinal + 1});
    }
    return out;
}

const std::vector<Case>& allCases()
{
    static const std::vector<Case> all = [] {
        std::vector<Case> cases;
        for (int d = 0; d < static_cast<int>(startDesigns().size()); ++d) {
            const std::vector<Case> one = casesFor(d);
            cases.insert(cases.end(), one.begin(), one.end());
        }
        return cases;
    }();
    return all;
}

bool isOneCommand(const Case& c)
{
    switch (c.control.kind) {
    case Kind::Field:
    case Kind::PopUp:
    case Kind::Check:
    case Kind::Radio:
    case Kind::Button:
        return true;
    default:
        return false;
    }
}

// ---- the session ---------------------------------------------------------------------

Session::Session() = default;

Session::~Session()
{
    DesignRoundTrip::closeAllWindows();
}

W& Session::core()
{
    return *app.Vorn->kayakCore;
}

qsizetype Session::refusalCount()
{
    return DesignRoundTrip::refusals(log).size();
}

QString Session::savedFile() const
{
    return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(app.Vorn->kayakCore->coreNow_Str.get2(0));
}

QWidget* Session::open(const DesignWindow& window)
{
    // The menu offers no item for the window the design was left in: the
    // design counts as left in another one.
    if (app.WM->getCurrentWindow() == window.code)
        app.WM->NewWindowIs(window.code == WindowManager::Sideview ? WindowManager::CurveArea : WindowManager::Sideview);
    return drive.openFromMenu(app, window.item, window.code);
}

void Session::start(int which)
{
    design = which;
    Kayak& k = *app.Vorn;
    if (which == 0) {
        DesignRoundTrip::makeTutorStart(k);
        app.WM->NewWindowIs(WindowManager::Sideview);
        log.forget();
        return;
    }
    // The application opened the memory the first case of a run made.
    if (k.kayakCore->rsqlDB.needsCreating())
        k.kayakCore->rsqlDB.createMemory();
    // Made once a run through Create (and the cross-section window's
    // pop-ups), saved, and opened from the file by every case.
    static std::map<int, QString> files;
    const QString names[] = {QString(), QStringLiteral("Skua"), QStringLiteral("Gannet"), QStringLiteral("Auklet"),
                             QStringLiteral("Fulmar")};
    if (!files.count(which)) {
        struct Made {
            int length, width, kg, side, deck;
        };
        const Made made[] = {{}, {3500, ::StartDesign::Average, 60, 3, 1}, {6500, ::StartDesign::Narrow, 90, -1, 2},
                             {400, ::StartDesign::Narrow, 5, -1, -1}, {8000, ::StartDesign::Average, 150, -1, -1}};
        const Made& m = made[which];
        const QString refusal =
            ::StartDesign::createNew(k, names[which], QString(), m.length, m.width, m.kg * 1000);
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        app.WM->NewWindowIs(WindowManager::Sideview);
        if (m.side >= 0 || m.deck >= 0) {
            auto* section = static_cast<winCrossX*>(open(designWindows()[3]));
            if (section && m.side >= 0)
                DesignRoundTrip::choose(section, section->puSide, m.side);
            if (section && m.deck >= 0)
                DesignRoundTrip::choose(section, section->puDeck, m.deck);
            if (section)
                WindowDrive::settle(section);
            open(designWindows()[1]);
        }
        DesignRoundTrip::closeAllWindows();
        EXPECT_TRUE(core().saveDesign(fixtureWrite()));
        const QString file = QDir(startFolder()).filePath(names[which]);
        QFile::remove(file);
        EXPECT_TRUE(QFile::rename(savedFile(), file));
        const QStringList failures = log.failures();
        EXPECT_TRUE(failures.isEmpty()) << "making the start design: " << failures.join('\n').toStdString();
        files[which] = file;
    }
    bool opened = false;
    log.run(QStringLiteral("open the start design"),
            [&] { opened = readThroughDoor(*app.Vorn, [&](const DesignWrite& w) { return core().openSP(w, files[which]); }); });
    EXPECT_TRUE(opened) << log.all().join('\n').toStdString();
    app.WM->NewWindowIs(WindowManager::Sideview);
    const QStringList failures = log.failures();
    EXPECT_TRUE(failures.isEmpty()) << "opening the start design: " << failures.join('\n').toStdString();
    log.forget();
}

QString Session::edit(const Case& c)
{
    const DesignWindow& dw = designWindows()[static_cast<size_t>(c.control.window)];
    QWidget* window = WindowList::front();
    if (!window || app.WM->getCurrentWindow() != dw.code)
        window = open(dw);
    if (!window)
        return QStringLiteral("the window did not open");
    const std::vector<QWidget*> found = controlsOfKind(window, c.control.kind);
    if (c.control.ordinal >= static_cast<int>(found.size()))
        return QStringLiteral("the window has no such control");
    QWidget* control = found[static_cast<size_t>(c.control.ordinal)];
    // A point's arrows show once a point is chosen.
    if (c.control.kind != Kind::Points && (!control->isVisible() || !control->isEnabled()))
        return QStringLiteral("hidden or disabled");
    QString reason;
    log.run(QString::fromStdString(c.name), [&] {
        switch (c.control.kind) {
        case Kind::Field: {
            if (c.move == Move::Emptied || c.move == Move::OtherTyped) {
                reason = editEmptied(window, found, static_cast<QLineEdit*>(control), c, fieldsMet);
                break;
            }
            std::optional<RefusalWording::Typed> typedValue;
            reason = editField(window, static_cast<QLineEdit*>(control), c.move, typedValue);
            if (typedValue)
                typed[c.name] = *typedValue;
            break;
        }
        case Kind::Arrows:
            reason = editArrows(static_cast<UpDownArrows*>(control), c.move);
            break;
        case Kind::Slider:
            reason = editSlider(window, static_cast<QSlider*>(control), c.move);
            break;
        case Kind::PopUp: {
            auto* popUp = static_cast<QComboBox*>(control);
            if (popUp->currentIndex() == c.row || c.row >= popUp->count()) {
                reason = QStringLiteral("the row the pop-up shows");
                break;
            }
            // A row the design refuses leaves the pop-up on the row the
            // design keeps, and a box says why; a pop-up that stops short of
            // the row untold moved by itself.
            const qsizetype refusalsBefore = DesignRoundTrip::refusals(log).size();
            const int reached = DesignRoundTrip::stepTowards(window, popUp, c.row);
            if (reached != c.row) {
                EXPECT_GT(DesignRoundTrip::refusals(log).size(), refusalsBefore)
                    << c.name << ": the pop-up stopped on row " << reached << " short of row " << c.row
                    << " and no refusal told why";
            }
            break;
        }
        case Kind::Check:
            QTest::mouseClick(static_cast<QCheckBox*>(control), Qt::LeftButton);
            break;
        case Kind::Radio:
            if (static_cast<QRadioButton*>(control)->isChecked()) {
                reason = QStringLiteral("the radio button already chosen");
                break;
            }
            QTest::mouseClick(static_cast<QRadioButton*>(control), Qt::LeftButton);
            break;
        case Kind::Points:
            reason = editPoints(window, static_cast<UpDownArrows*>(control), c);
            break;
        case Kind::Button:
            QTest::mouseClick(static_cast<QPushButton*>(control), Qt::LeftButton);
            break;
        }
    });
    return reason;
}

void Session::openAnother(int notThis, const std::string& turn)
{
    // Each of the other windows in turn, so that over a table every window is
    // opened after an edit in every other: which one is fixed by the case.
    const int others = static_cast<int>(designWindows().size()) - 1;
    int other = static_cast<int>(qHash(QByteArray::fromStdString(turn), 0) % static_cast<size_t>(others));
    if (other >= notThis)
        ++other;
    open(designWindows()[static_cast<size_t>(other)]);
}

std::string Session::judge(const W::CopyParts& before, qsizetype refusalsFrom, const std::string& what)
{
    W& c = core();
    Kayak& k = *app.Vorn;
    // Every step of an edit is a command of its own: an arrow driven step by
    // step keeps each step the design can keep, and a refused one is undone
    // with a box naming a station or value. What is kept opens again equal.
    const QStringList refused = DesignRoundTrip::refusals(log).mid(refusalsFrom);
    // Every refusal and every notice of a measure, each step's included.
    for (const CommandLog::Filed& box : log.boxes()) {
        if (box.kind == DialogService::MessageKind::Failure
            || (!box.text.contains(QStringLiteral("The change was undone.")) && !RefusalWording::speaksOfMeasures(box.text)))
            continue;
        EXPECT_EQ(wordFaults(box, typed), "") << what << ": " << box.line.toStdString();
    }
    std::string outcome = refused.isEmpty() ? "unchanged" : "refused";
    {
        // A tweak window's proposal, shown as the window opened and not
        // touched, is no change: it leaves nothing to save.
        if (!DesignRoundTrip::same(c, DesignRoundTrip::withProposalsHeldAsLoaded(c, before)))
            outcome = refused.isEmpty() ? "kept" : "kept in part";
        if (outcome == "kept" || outcome == "kept in part") {
            const std::vector<Readout> held = readouts(k);
            expectAHull(held, what + ": the design held");
            Menu::EnableMenuItems();
            QAction* save = app.menuItem(QStringLiteral("FileSave"));
            EXPECT_TRUE(save->isEnabled()) << what << ": File > Save is not offered after the edit";
            log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
            const QString file = savedFile();
            EXPECT_TRUE(QFileInfo(file).size() > 0) << what << ": no file " << file.toStdString();
            const W::CopyParts saved = c.keepNow();
            DesignRoundTrip::closeAllWindows();
            bool opened = false;
            log.run(QStringLiteral("open the saved file"), [&] { opened = readThroughDoor(k, [&](const DesignWrite& w) { return c.openSP(w, file); }); });
            EXPECT_TRUE(opened) << what << ": the saved file does not open: "
                                << log.all().join(QLatin1Char('\n')).toStdString();
            if (opened) {
                DesignRoundTrip::expectSame(c.keepNow(), saved, what + ": the design opened again");
                const std::vector<Readout> again = readouts(k);
                for (size_t i = 0; i < held.size(); ++i) {
                    EXPECT_EQ(again[i].text.toStdString(), held[i].text.toStdString())
                        << what << ": " << held[i].name << " after opening again";
                }
                expectAHull(again, what + ": the design opened again");
            }
        }
    }
    const QStringList failures = log.failures();
    EXPECT_TRUE(failures.isEmpty()) << what << ": " << failures.size() << " failure boxes; every box shown:\n"
                                    << log.all().join(QLatin1Char('\n')).toStdString();
    return outcome;
}

}  // namespace WindowEdit
