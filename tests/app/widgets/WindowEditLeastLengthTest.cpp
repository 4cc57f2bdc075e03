// The length field of every design window that has one takes the least
// length a design keeps, 400 mm (40 cm: the design raises a shorter hull to
// it), whatever the start design. A length typed below it is held at 40 cm:
// the window does with it what it does with 40 cm typed, and the field shows
// the length the design then holds. On a hull 40 cm long that is 40 cm, and
// nothing changes.

#include "WindowEditCases.h"

#include "app/widgets/WindowList.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <gtest/gtest.h>

namespace {

using namespace WindowEdit;

// The least length a design keeps, mm.
constexpr int leastLength = 400;

struct LengthCase {
    std::string name;
    // In designWindows() and startDesigns().
    int window;
    int design;
    // Centimetres, below the least.
    int typed;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.name;
}

Ef_PosIntCmMm* lengthField(QWidget* window)
{
    if (auto* plan = qobject_cast<winBirdview*>(window))
        return plan->tfLength;
    if (auto* profile = qobject_cast<winSideview*>(window))
        return profile->tfLength;
    if (auto* curve = qobject_cast<winCurveArea*>(window))
        return curve->tfLength;
    return nullptr;
}

struct Typed {
    W::CopyParts design;
    QString shown;
    int least = 0;
};

// The start design's window opened from its menu, the centimetres typed
// into its length field and the field left; what the field and the design
// then hold.
Typed typeLength(const LengthCase& c, int cm)
{
    Typed out;
    Session s;
    s.start(c.design);
    QWidget* window = s.open(designWindows()[static_cast<size_t>(c.window)]);
    Ef_PosIntCmMm* field = window ? lengthField(window) : nullptr;
    if (!field) {
        ADD_FAILURE() << c.name << ": no length field";
        return out;
    }
    out.least = field->minAllow;
    s.log.run(QStringLiteral("type %1 cm").arg(cm), [&] { WindowDrive::type(window, field, QString::number(cm)); });
    WindowDrive::settle(window);
    out.design = s.core().keepNow();
    out.shown = field->text();
    const int held = s.core().coreNow_Int.get2(W::iLength);
    EXPECT_EQ(out.shown.toStdString(), std::to_string(held / 10)) << c.name << ", " << cm
                                                                   << " cm typed: the field shows the length held";
    const QStringList failures = s.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << c.name << ": " << failures.join(QLatin1Char('\n')).toStdString();
    return out;
}

class LeastLength : public ::testing::TestWithParam<LengthCase> {
};

TEST_P(LeastLength, IsTheDesignsLeastAndAShorterLengthIsHeldAtIt)
{
    const LengthCase& c = GetParam();
    const Typed least = typeLength(c, leastLength / 10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(least.least, leastLength) << "the field's least";
    const Typed below = typeLength(c, c.typed);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(below.least, leastLength) << "the field's least";
    EXPECT_EQ(below.shown.toStdString(), least.shown.toStdString()) << c.typed << " cm typed, then 40 cm";
    DesignRoundTrip::expectSame(below.design, least.design,
                                c.name + ": the design after " + std::to_string(c.typed) + " cm typed, and 40 cm");
    if (std::string(startDesigns()[static_cast<size_t>(c.design)].key) == "Create400") {
        EXPECT_EQ(below.design.values.value(W::iLength), leastLength);
        EXPECT_EQ(below.shown.toStdString(), "40");
    }
}

std::vector<LengthCase> lengthCases()
{
    std::vector<LengthCase> cases;
    for (int w = 0; w < static_cast<int>(designWindows().size()); ++w) {
        const std::string window = designWindows()[static_cast<size_t>(w)].key;
        if (window != "Plan" && window != "Profile" && window != "CurveOfAreas")
            continue;
        for (int d = 0; d < static_cast<int>(startDesigns().size()); ++d) {
            const std::string design = startDesigns()[static_cast<size_t>(d)].key;
            if (design != "Tutor" && design != "Create400" && design != "Create8000")
                continue;
            for (const int cm : {39, 20})
                cases.push_back({design + "_" + window + "_" + std::to_string(cm) + "cm", w, d, cm});
        }
    }
    return cases;
}

std::string name(const ::testing::TestParamInfo<LengthCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Lengths, LeastLength, ::testing::ValuesIn(lengthCases()), name);

}  // namespace
