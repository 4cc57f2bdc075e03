/*
 * Passes sentences to RefusalWording::faults and checks the list of faults that comes back. The
 * first table tries the rules that look at the text and its kind (Of); the second tries those that
 * compare the text with the value typed into a field and the value the field held it to. A row
 * with an empty fault needs an empty list. The other rows need just their words somewhere in the
 * list, so such a text may break further rules without failing the test.
 */
#include "support/RefusalWording.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using RefusalWording::Of;

// The wording check judges every refusal and notice the tables meet: each
// rule must catch the text that breaks it and pass the text that keeps it,
// or the tables' verdicts mean nothing.
TEST(RefusalWordingCheck, EachRuleCatchesTheTextThatBreaksItAndPassesTheOneThatKeepsIt)
{
    // The kind decides along with the text: the sentence ending in "too low for the deck." is at
    // fault as an Edit and passes as a Notice, and a text in mm that is at fault as an Edit passes
    // as a File once it adds "The file was not opened."
    const struct {
        const char* text;
        Of of;
        // A word of the fault it must find; empty: no fault at all.
        const char* fault;
    } cases[] = {
        {"The greatest section area at station 250 cm is 600 cm², more than its box holds. Make it no larger "
         "than 540 cm². The change was undone.",
         Of::Edit, ""},
        {"The greatest section area at station 250 cm is too large", Of::Edit, "full stop"},
        {"The iSeamHtBow at station 250 cm is too low. Raise it.", Of::Edit, "a name of the code"},
        {"The solver failed in rDraftAtPoint() at station 250 cm. Raise it.", Of::Edit, "a name of the code"},
        {"The area at station 250 cm is 123456 cm². Make it smaller.", Of::Edit, "not grouped"},
        {"The area at station 250 cm is -123456 cm². Make it smaller.", Of::Edit, "not grouped"},
        {"The area at station 250 cm is 123,456 cm². Make it smaller.", Of::Edit, ""},
        {"The change is not kept. Make another.", Of::Edit, "names no station"},
        {"The seam at station 2500 mm stands 30 cm high. Lower it.", Of::Edit, "both mm and cm"},
        {"The seam at station 2500 mm stands 300 mm high. Lower it.", Of::Edit, "speaks mm"},
        {"The seam at station 2500 mm stands 300 mm high. Lower it. The file was not opened.", Of::File, ""},
        {"The seam at station 250 cm stands 30 cm high. The file was not opened.", Of::File, ""},
        {"The seam at station 250 cm stands 30 cm high.", Of::File, "not opened"},
        {"The seam at station 250 cm stands 30 cm high, too low for the deck.", Of::Edit, "nothing the designer"},
        {"The seam at station 250 cm stands 30 cm high, too low for the deck.", Of::Notice, ""},
        {"At station 250 cm the rocker and the seam line is too low. Raise them.", Of::Edit, "two things"},
        {"At station 250 cm the rocker and the seam line are too low. Raise them.", Of::Edit, ""},
        {"The waterline lies outside the seam line by 0 cm at station 485 cm. Widen the seam line there.", Of::Edit,
         "as 0"},
        {"The waterline lies outside the seam line by 0.04 cm at station 485 cm. Widen the seam line there.",
         Of::Edit, ""},
        {"", Of::Notice, "no text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts hold "cm²", whose last sign takes two bytes in UTF-8. Read as Latin-1 it would
        // become two characters, and the wording judged would not be the one written here.
        const QStringList faults = RefusalWording::faults(QString::fromUtf8(c.text), c.of);
        if (*c.fault == '\0') {
            EXPECT_EQ(faults, QStringList());
        } else {
            EXPECT_TRUE(faults.join(QLatin1Char('|')).contains(QLatin1String(c.fault)))
                << faults.join(QLatin1Char('|')).toStdString();
        }
    }
}

// A refusal of an edit names the value typed, in its field's unit, and the
// value the field held it to when it stopped at a limit, to a hundredth.
TEST(RefusalWordingCheck, TheValueTypedAndTheValueHeldAreNamedInTheFieldsUnit)
{
    const QString text = QStringLiteral("The field held the 346 cm typed to 496 cm, the least it takes here. "
                                        "Make the hull longer first.");
    // The text stays the same while the field's values change. 346.004 is 346 to a hundredth and
    // passes, 346.5 is not; 3460 mm is the same length as 346 cm but is still a fault, as the text
    // names it in another unit.
    const struct {
        double typed;
        const char* unit;
        // Empty when the field held nothing back; the 496 cm in the text is then no fault.
        std::optional<double> held;
        const char* fault;
    } cases[] = {
        {346, "cm", 496, ""},
        {346.004, "cm", std::nullopt, ""},
        {346.5, "cm", std::nullopt, "346.5 cm, the value typed"},
        {3460, "mm", std::nullopt, "3460 mm, the value typed"},
        {346, "cm", 500, "500 cm, the value the field held it to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.typed));
        const RefusalWording::Typed typed{c.typed, QLatin1String(c.unit), c.held};
        const QStringList faults = RefusalWording::faults(text, Of::Edit, typed);
        if (*c.fault == '\0') {
            EXPECT_EQ(faults, QStringList());
        } else {
            EXPECT_TRUE(faults.join(QLatin1Char('|')).contains(QLatin1String(c.fault)))
                << faults.join(QLatin1Char('|')).toStdString();
        }
    }
}

}  // namespace
