// A measure in a message is named in its window's unit, to the places the
// unit is given to, and a measure that is not 0 is never named as 0.

#include "core/MeasureText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Named {
    const char* what;
    std::function<QString()> text;
    const char* expected;
};

TEST(MeasureText, AMeasureIsNamedToItsUnitsPlacesAndOneBelowThemToThePlaceThatShowsIt)
{
    const Named cases[] = {
        // At the unit's places, as every existing wording has it.
        {"a station", [] { return MeasureText::centimetres(4965); }, "496.5 cm"},
        {"a whole length", [] { return MeasureText::centimetres(5000); }, "500 cm"},
        {"a long length grouped", [] { return MeasureText::centimetres(123456); }, "12,345.6 cm"},
        {"1 mm", [] { return MeasureText::centimetres(1); }, "0.1 cm"},
        {"0.5 mm rounds up to a tenth", [] { return MeasureText::centimetres(0.5); }, "0.1 cm"},
        {"nothing", [] { return MeasureText::centimetres(0); }, "0 cm"},
        {"an area", [] { return MeasureText::squareCentimetres(4261929); }, "42,619.29 cm²"},
        {"a weight", [] { return MeasureText::kilograms(1250.4); }, "1,250 kg"},
        {"a whole figure", [] { return MeasureText::figure(123456.7, 0); }, "123,457"},
        // Below the unit's places: 0.4 mm is 0.04 cm, 0.04 mm 0.004 cm.
        {"0.4 mm", [] { return MeasureText::centimetres(0.4); }, "0.04 cm"},
        {"0.04 mm", [] { return MeasureText::centimetres(0.04); }, "0.004 cm"},
        {"0.36 mm to its first place", [] { return MeasureText::centimetres(0.36); }, "0.04 cm"},
        {"-0.4 mm", [] { return MeasureText::centimetres(-0.4); }, "-0.04 cm"},
        {"0.3 mm²", [] { return MeasureText::squareCentimetres(0.3); }, "0.003 cm²"},
        {"0.3 kg", [] { return MeasureText::kilograms(0.3); }, "0.3 kg"},
        {"0.04 cm² of a whole figure", [] { return MeasureText::figure(0.04, 0); }, "0.04"},
        // No measure of a hull is finer than a millionth of its unit.
        {"a trace", [] { return MeasureText::figure(1e-9, 1); }, "0"},
        // 0.0000004 rounds to 0 at the sixth place, 0.0000006 to 0.000001.
        {"under half a millionth", [] { return MeasureText::figure(4e-7, 1); }, "0"},
        {"over half a millionth", [] { return MeasureText::figure(6e-7, 1); }, "0.000001"},
    };
    for (const Named& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text().toStdString(), c.expected);
    }
}

// A gap that is there is named however fine it is, to the places a designer
// reads: the field's tenth, the hundredth where the tenth reads 0, and a
// trace finer than that as less than a hundredth, never as 0 and never by a
// rounding's places.
TEST(MeasureText, AGapIsNamedToThePlacesADesignerReadsHoweverFine)
{
    const Named cases[] = {
        {"a gap at the unit's places", [] { return MeasureText::gapCentimetres(4965); }, "496.5 cm"},
        {"a gap at the field's tenth", [] { return MeasureText::gapCentimetres(1); }, "0.1 cm"},
        {"0.6 mm to the tenth", [] { return MeasureText::gapCentimetres(0.6); }, "0.1 cm"},
        {"no gap", [] { return MeasureText::gapCentimetres(0); }, "0 cm"},
        // 0.4 mm is 0.04 cm, which the tenth would name as 0.
        {"0.4 mm to the hundredth", [] { return MeasureText::gapCentimetres(0.4); }, "0.04 cm"},
        {"0.1 mm to the hundredth", [] { return MeasureText::gapCentimetres(0.1); }, "0.01 cm"},
        // 0.04 mm is 0.004 cm, finer than a hundredth.
        {"0.04 mm", [] { return MeasureText::gapCentimetres(0.04); }, "less than 0.01 cm"},
        {"a trace", [] { return MeasureText::gapCentimetres(3e-9); }, "less than 0.01 cm"},
        {"a trace below", [] { return MeasureText::gapCentimetres(-3e-9); }, "less than 0.01 cm"},
        {"a trace 53 places down", [] { return MeasureText::gapCentimetres(3e-53); },
         "less than 0.01 cm"},
        {"just under a hundredth", [] { return MeasureText::gapCentimetres(0.0999); }, "less than 0.01 cm"},
    };
    for (const Named& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text().toStdString(), c.expected);
    }
}

}  // namespace
