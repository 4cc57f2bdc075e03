// The kilograms set in the curve of areas are the kilograms the design
// holds: typed or stepped, the field, the arrows and the particulars show
// them, and the displacement held is never below them.

#include "windows/widgets/CurveAreaWindowFixture.h"

#include "windows/StartDesign.h"
#include "windows/widgets/ParticularsKilograms.h"

#include <QString>

#include <algorithm>
#include <cmath>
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
        EXPECT_EQ(particularsKilograms(app.Vorn->CA->rDisplacement), QString::number(kilograms) + QStringLiteral(".0"));
        EXPECT_GE(app.Vorn->CA->rDisplacement, kilograms * 1000.0);
        return true;
    }

    // The field and the arrows both show the whole kilograms the design
    // holds.
    void expectTheKilogramsHeld(const char* how)
    {
        SCOPED_TRACE(how);
        const int held = static_cast<int>(std::floor(app.Vorn->CA->rDisplacement / 1000));
        EXPECT_EQ(w->tfDisplacement->text(), QString::number(held));
        EXPECT_EQ(w->laDisplacement->value(), held);
    }

    // The design as a file holding its largest area reads it: the
    // displacement that area holds.
    void holdLargestArea(int area)
    {
        store().set2(WriteReadCore::iCA_MaxArea, area);
        app.Vorn->CA->DisplacementFromMaxArea();
        app.Vorn->XG->UpdateAllXS();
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

// A design holding from half a kilogram to just under one above its whole
// kilograms, as a file may: the field and the arrows show those whole
// kilograms, and the first press, up or down, moves them by one.
TEST_P(SetKilograms, AboveAWholeKilogramEachPressMovesByOne)
{
    for (int kg = fewestKilograms + 1; kg <= mostKilograms; ++kg) {
        // Half a kilogram above, or the largest area that still holds less
        // than the next kilogram; stepped up or down first.
        const bool half = kg % 2 == 0;
        const bool upFirst = kg % 4 < 2;
        SCOPED_TRACE(std::to_string(kg) + (half ? ".5 kg" : ".999 kg") + (upFirst ? ", up" : ", down"));
        close();
        const int area = half ? app.Vorn->CA->leastAreaHoldingAtLeast(kg * 1000.0 + 500)
                              : app.Vorn->CA->leastAreaHoldingAtLeast((kg + 1) * 1000.0) - 1;
        holdLargestArea(area);
        const double held = app.Vorn->CA->rDisplacement;
        ASSERT_GE(held, kg * 1000.0 + 500);
        ASSERT_LT(held, (kg + 1) * 1000.0);
        open();
        dialogs.messages.clear();
        SCOPED_TRACE(QString::number(held, 'f', 3).toStdString() + " cm³");
        EXPECT_EQ(w->tfDisplacement->text(), QString::number(kg));
        EXPECT_EQ(w->laDisplacement->value(), kg);

        press(w->laDisplacement, upFirst);
        if (expectShown(upFirst ? kg + 1 : kg - 1, upFirst ? "up" : "down")) {
            press(w->laDisplacement, !upFirst);
            expectShown(kg, "back");
        }
        // A refused step leaves the design as it was, shown as it holds it.
        expectTheKilogramsHeld("after the presses");
    }
}

INSTANTIATE_TEST_SUITE_P(StartDesigns, SetKilograms,
                         ::testing::Values(StartCase{"Tutor", 0, 0, 0},
                                           StartCase{"Create420cmNarrow", 4200, StartDesign::Narrow, 60000},
                                           StartCase{"Create640cmWide", 6400, StartDesign::Wide, 180000}),
                         [](const auto& info) { return std::string(info.param.name); });
