// The kilograms set in the curve of areas are the kilograms the design
// holds: typed or stepped, the field, the arrows and the particulars show
// them, and the displacement held is never below them.

#include "windows/widgets/CurveAreaWindowFixture.h"

#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"
#include "windows/StartDesign.h"

#include <QString>

#include <algorithm>
#include <string>

namespace {

struct StartCase {
    const char* name;
    // Made by Create from these numbers; the tutor when the length is 0.
    int lengthMM;
    int widthClass;
    int displacementCM3;
};

void PrintTo(const StartCase& start, std::ostream* os)
{
    *os << start.name;
}

class SetKilograms : public CurveAreaWindow, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override
    {
        const StartCase& start = GetParam();
        if (start.lengthMM != 0) {
            ASSERT_EQ(StartDesign::createNew(*app.Vorn, QStringLiteral("Noted"), QString(), start.lengthMM,
                                             start.widthClass, start.displacementCM3),
                      QString());
        }
        dialogs.messages.clear();
        open();
    }

    // The particulars' displacement, kg, as their window shows it.
    QString particularsKilograms()
    {
        Particulars shown;
        shown.displacement = app.Vorn->CA->rDisplacement;
        ParticularsText texts;
        texts.fillOpening(shown, 0);
        return texts.dispMet;
    }

    // After a command that set the kilograms: false when the design refused
    // them; else every figure shows them and the design holds them.
    bool expectShown(int kilograms, const char* how)
    {
        if (!dialogs.messages.isEmpty()) {
            dialogs.messages.clear();
            return false;
        }
        SCOPED_TRACE(std::to_string(kilograms) + " kg " + how);
        EXPECT_EQ(w->tfDisplacement->text(), QString::number(kilograms));
        EXPECT_EQ(w->laDisplacement->value(), kilograms);
        EXPECT_EQ(particularsKilograms(), QString::number(kilograms) + QStringLiteral(".0"));
        EXPECT_GE(app.Vorn->CA->rDisplacement, kilograms * 1000.0);
        return true;
    }
};

constexpr int fewestKilograms = 5;
constexpr int mostKilograms = 400;

}  // namespace

TEST_P(SetKilograms, TypedOrSteppedTheyAreShownAndHeld)
{
    int lowestKept = 0;
    for (int kg = fewestKilograms; kg <= mostKilograms; ++kg) {
        ASSERT_TRUE(type(w->tfDisplacement, QString::number(kg)));
        if (expectShown(kg, "typed") && lowestKept == 0)
            lowestKept = kg;
    }
    ASSERT_NE(lowestKept, 0) << "no displacement typed was kept";

    ASSERT_TRUE(type(w->tfDisplacement, QString::number(lowestKept)));
    dialogs.messages.clear();
    for (int kg = lowestKept + 1; kg <= mostKilograms; ++kg) {
        press(w->laDisplacement, true);
        if (!expectShown(kg, "stepped up"))
            break;
    }
    // And back down a stretch.
    const int top = w->laDisplacement->value();
    for (int kg = top - 1; kg >= std::max(lowestKept, top - 20); --kg) {
        press(w->laDisplacement, false);
        if (!expectShown(kg, "stepped down"))
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(StartDesigns, SetKilograms,
                         ::testing::Values(StartCase{"Tutor", 0, 0, 0},
                                           StartCase{"Create420cmNarrow", 4200, StartDesign::Narrow, 60000},
                                           StartCase{"Create640cmWide", 6400, StartDesign::Wide, 180000}),
                         [](const auto& info) { return std::string(info.param.name); });
