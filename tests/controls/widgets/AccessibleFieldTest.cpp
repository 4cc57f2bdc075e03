// An entry field as an assistive program reads and edits it. What it sends
// takes the field's rule as a paste does (blanks round a number dropped),
// an empty text in place of some characters deletes them as the delete keys
// do, and the call returns before a refusal's box, which comes once the
// event loop runs; a paste's refusal is told at once. The field's name is
// the caption it stands by in its window.

#include "FieldHarness.h"

#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/FieldCaption.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "support/ScriptedDialogService.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QAccessibleEditableTextInterface* editing(QLineEdit* field)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    return face ? face->editableTextInterface() : nullptr;
}

struct Sent {
    const char* name;
    const char* shown;
    std::function<void(QLineEdit*)> call;
    const char* kept;
    // The box that comes once the call has returned ("" for none).
    const char* told;
};

QString valueOf(QLineEdit* f)
{
    return f->text();
}

template <class Field>
void expectSent(const Sent& row)
{
    SCOPED_TRACE(std::string(row.name) + " to \"" + row.shown + "\"");
    ScriptedDialogService dialogs;
    FieldHarness<Field> h;
    h.control->setText(QString::fromLatin1(row.shown));
    ASSERT_TRUE(h.focusControl());
    ASSERT_NE(editing(h.control), nullptr);
    row.call(h.control);
    // The call has returned with no box up.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valueOf(h.control).toStdString(), row.kept);
    QApplication::processEvents();
    const QStringList expected = *row.told ? QStringList{QString::fromLatin1(row.told)} : QStringList{};
    EXPECT_EQ(dialogs.messages, expected);
    EXPECT_EQ(dialogs.beeps, 0);
}

const auto value = [](const char* text) {
    return [text](QLineEdit* f) { QAccessible::queryAccessibleInterface(f)->setText(QAccessible::Value, QString::fromLatin1(text)); };
};
const auto insertAt = [](int at, const char* text) {
    return [at, text](QLineEdit* f) { editing(f)->insertText(at, QString::fromLatin1(text)); };
};
const auto replace = [](int from, int to, const char* text) {
    return [from, to, text](QLineEdit* f) { editing(f)->replaceText(from, to, QString::fromLatin1(text)); };
};
const auto erase = [](int from, int to) { return [from, to](QLineEdit* f) { editing(f)->deleteText(from, to); }; };

const char* const digitsOnly1e3 =
    "The field takes digits only, so \"1e3\" was not taken. Type the number in digits.";

TEST(AccessibleField, WhatItSendsTakesTheFieldsRuleAsAPasteDoes)
{
    const Sent whole[] = {
        {"a value with blanks round", "100", value(" 65 "), "65", ""},
        {"a value with a line end", "100", value("65\n"), "65", ""},
        {"a value inserted with blanks round", "100", insertAt(3, "5\t"), "1005", ""},
        {"a value put in place of the text", "100", replace(0, 3, "\r\n65 "), "65", ""},
        {"an empty value", "100", value(""), "", ""},
        {"a value of blanks alone", "100", value("  \n"), "", ""},
        {"an empty text in place of the whole", "100", replace(0, 3, ""), "", ""},
        {"an empty text in place of a digit", "100", replace(1, 2, ""), "10", ""},
        {"blanks in place of a digit", "100", replace(0, 1, " "), "00", ""},
        {"the whole deleted", "100", erase(0, 3), "", ""},
        {"an empty text inserted", "100", insertAt(1, ""), "100", ""},
        {"a value refused", "100", value("1e3"), "100", digitsOnly1e3},
        {"a text inserted refused", "100", insertAt(1, " 1e3 "), "100", digitsOnly1e3},
        {"a text put in place refused", "100", replace(0, 3, "1e3"), "100", digitsOnly1e3},
    };
    for (const Sent& row : whole)
        expectSent<Ef_PosIntCmMm>(row);
    const Sent decimal[] = {
        {"a decimal with blanks round", "12.5", value(" 6.5\n"), "6.5", ""},
        // A deletion leaves what the delete keys leave.
        {"the digit before a point deleted by an empty text", "6.", replace(0, 1, ""), ".", ""},
        {"a value of no one number", "12.5", value("6.5.4"),
         "12.5", "The field takes one number, so \"6.5.4\" was not taken. Type the number in digits, with one "
                 "point before its decimals."},
    };
    for (const Sent& row : decimal)
        expectSent<TfPosDotOneCmMm>(row);
}

// The user's own paste is told at once, and a paste of blanks alone
// changes nothing.
TEST(AccessibleField, APastesRefusalIsToldAtOnceAndAPasteOfNothingChangesNothing)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_PosIntCmMm> h;
    h.control->setText(QStringLiteral("100"));
    ASSERT_TRUE(h.focusControl());
    h.control->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1e3"));
    QTest::keyClick(h.control, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(digitsOnly1e3)});
    EXPECT_EQ(h.control->text(), QStringLiteral("100"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" \n"));
    h.control->selectAll();
    QTest::keyClick(h.control, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(h.control->text(), QStringLiteral("100"));
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// A name field takes what is sent as its keys would type it: a text its
// keys refuse whole leaves the name as it was, told once the call has
// returned, while an empty value empties it.
TEST(AccessibleField, ANameFieldKeepsItsNameWhenItsKeysRefuseAllThatIsSent)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_KayakName> h;
    h.control->setText(QStringLiteral("Kay"));
    ASSERT_TRUE(h.focusControl());
    QAccessible::queryAccessibleInterface(h.control)->setText(QAccessible::Value, QStringLiteral(" "));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    EXPECT_EQ(h.control->text(), QStringLiteral("Kay"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The name has to start with an letter not a space.")});
    editing(h.control)->replaceText(0, 3, QStringLiteral("\u00e9"));
    QApplication::processEvents();
    EXPECT_EQ(h.control->text(), QStringLiteral("Kay"));
    QAccessible::queryAccessibleInterface(h.control)->setText(QAccessible::Value, QString());
    QApplication::processEvents();
    EXPECT_EQ(h.control->text(), QString());
}

// A read-only field refuses a delete with its keys' beep, and no box.
TEST(AccessibleField, ACopyOnlyFieldRefusesADeleteWithABeep)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_OnlyCopy> h;
    h.control->setText(QStringLiteral("4.2"));
    h.control->setReadOnly(true);
    ASSERT_NE(editing(h.control), nullptr);
    editing(h.control)->deleteText(0, 3);
    QApplication::processEvents();
    EXPECT_EQ(h.control->text(), QStringLiteral("4.2"));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A window laid out as the program's are, each control at its place: a
// caption before a field on its row, a read-out after it, a column's head
// over a field, a check box that switches the field after it, a hidden
// caption, and the same caption in two groups.
struct CaptionedWindow {
    QWidget window;
    template <class Control = QLabel>
    Control* at(QWidget* parent, const char* text, int left, int top, int width, int height = 20)
    {
        auto* c = new Control(QString::fromLatin1(text), parent);
        c->setGeometry(left, top, width, height);
        return c;
    }
    Ef_PosIntCmMm* field(QWidget* parent, int left, int top)
    {
        auto* f = new Ef_PosIntCmMm(parent);
        f->setGeometry(left, top, 46, 22);
        return f;
    }
    QGroupBox* group(const char* title, int left, int top)
    {
        auto* g = new QGroupBox(QString::fromLatin1(title), &window);
        g->setGeometry(left, top, 200, 80);
        return g;
    }

    CaptionedWindow() { window.resize(640, 420); }
};

QString nameOf(QWidget* field)
{
    return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
}

TEST(AccessibleField, AFieldIsNamedByTheCaptionItStandsBy)
{
    CaptionedWindow w;
    QWidget* top = &w.window;
    w.at(top, "Length", 10, 11, 60);
    Ef_PosIntCmMm* length = w.field(top, 74, 10);
    w.at(top, "16 ft 5 in", 126, 11, 50);  // a read-out after the field
    Ef_PosIntCmMm* width = w.field(top, 260, 10);
    w.at(top, "Width", 260, 40, 60);  // under the field: a caption of the next row
    w.at(top, "Start", 330, 40, 49);
    Ef_PosIntCmMm* start = w.field(top, 333, 64);
    w.at(top, "End", 400, 40, 49);
    Ef_PosIntCmMm* end = w.field(top, 403, 64);
    w.at<QCheckBox>(top, "Ruler", 10, 100, 58, 25);
    Ef_PosIntCmMm* ruler = w.field(top, 72, 101);
    w.at(top, "Hidden", 150, 100, 60)->hide();
    Ef_PosIntCmMm* bare = w.field(top, 214, 100);
    // A value beside its figure in another unit, its caption before both.
    w.at(top, "Waterline Length (LWL)", 10, 130, 120);
    w.at(top, "475", 140, 130, 50);
    Ef_PosIntCmMm* waterline = w.field(top, 202, 129);
    QGroupBox* lone = w.group("Copy and Paste", 400, 100);
    Ef_PosIntCmMm* copy = w.field(lone, 10, 30);
    QGroupBox* seam = w.group("Shape Seam", 10, 150);
    w.at(seam, "Bow", 10, 30, 41);
    Ef_PosIntCmMm* seamBow = w.field(seam, 56, 29);
    w.at(seam, "Stern", 10, 55, 41);
    Ef_PosIntCmMm* seamStern = w.field(seam, 56, 54);
    QGroupBox* rocker = w.group("Shape Rocker", 250, 150);
    w.at(rocker, "Bow", 10, 30, 41);
    Ef_PosIntCmMm* rockerBow = w.field(rocker, 56, 29);
    // A column's head over a field, a legend further before it on its row.
    w.at(top, "Zero Lines", 10, 301, 120);
    w.at(top, "Begin", 187, 276, 49);
    Ef_PosIntCmMm* begin = w.field(top, 190, 300);
    // A caption far before its field with no head over it, and a line of
    // instructions over it, not centred on it.
    w.at(top, "Instructions for the table below, read before you copy", 20, 318, 560);
    w.at(top, "Label", 10, 341, 100);
    Ef_PosIntCmMm* far = w.field(top, 182, 340);
    // A value beside its figure in another unit, its caption too far from
    // the field but for the figure, a column's head over the field: the
    // caption on the row names it, as a figure never does ("-3.5"), while
    // a caption with a digit after its first letter is a caption.
    w.at(top, "Beam at Waterline (BWL)", 10, 371, 120);
    w.at(top, "-3.5", 140, 371, 60);
    w.at(top, "IMPERIAL (FT)", 200, 345, 70);
    Ef_PosIntCmMm* beam = w.field(top, 212, 370);
    w.at(top, "V2 Speed", 300, 371, 60);
    Ef_PosIntCmMm* speed = w.field(top, 364, 370);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));

    const std::pair<QWidget*, const char*> rows[] = {
        {length, "Length"},
        {width, ""},
        {start, "Start"},
        {end, "End"},
        {ruler, "Ruler"},
        {bare, ""},
        {waterline, "Waterline Length (LWL)"},
        {copy, "Copy and Paste"},
        {begin, "Begin"},
        {far, "Label"},
        {beam, "Beam at Waterline (BWL)"},
        {speed, "V2 Speed"},
        {seamBow, "Shape Seam: Bow"},
        {seamStern, "Stern"},
        {rockerBow, "Shape Rocker: Bow"},
    };
    for (const auto& [field, name] : rows) {
        EXPECT_EQ(FieldCaption::of(*field).toStdString(), name);
        EXPECT_EQ(nameOf(field).toStdString(), name);
    }
    // A name the program gives stands.
    length->setAccessibleName(QStringLiteral("Hull length"));
    EXPECT_EQ(nameOf(length).toStdString(), "Hull length");
}

// A caption stands on a field's row while its middle row is one of the
// field's rows, its top and bottom rows included; a row further out it
// stands on the row above or below, and names no field.
TEST(AccessibleField, ACaptionWhoseMiddleIsOnTheFieldsTopOrBottomRowNamesIt)
{
    constexpr int fieldTop = 100;
    constexpr int fieldBottom = fieldTop + 22 - 1;  // CaptionedWindow's fields are 22 high
    // A caption 20 high has its middle 9 rows under its top.
    constexpr int toMiddle = 9;
    const struct {
        const char* name;
        int middle;
        const char* caption;
    } rows[] = {
        {"middle on the field's top row", fieldTop, "Depth"},
        {"middle on the field's bottom row", fieldBottom, "Depth"},
        {"middle a row above the field", fieldTop - 1, ""},
        {"middle a row below the field", fieldBottom + 1, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CaptionedWindow w;
        w.at(&w.window, "Depth", 10, r.middle - toMiddle, 60, 20);
        Ef_PosIntCmMm* field = w.field(&w.window, 74, fieldTop);
        w.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
        EXPECT_EQ(FieldCaption::of(*field).toStdString(), r.caption);
    }
}

}  // namespace
