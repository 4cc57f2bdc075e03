// A press made while a field of its window was being typed in: the boxes
// told meanwhile wait until the button has acted, then come in the order
// they were told, through the service that was there before (or one put
// over it meanwhile); after a refused commit no command of the press acts
// on the design put back: a keyboard press holds them back for as long as
// it is under way, a mouse press only while its own events are delivered
// (not while the timers of a held button run).

#include "core/DialogService.h"
#include "design/widgets/PressUnderWay.h"
#include "support/ScriptedDialogService.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

void tell(const QString& text)
{
    DialogService::instance().showMessage(text, DialogService::MessageKind::Notice);
}

struct HoldingCase {
    const char* name;
    bool refused;
    bool byMouse;
    // How many of the press's own events are being delivered at once.
    int delivering;
    bool heldBack;
};

void PrintTo(const HoldingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PressHoldsBack : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(PressHoldsBack, CommandsOnlyAfterARefusedCommitAndOnlyWhileThePressActs)
{
    const HoldingCase& c = GetParam();
    ScriptedDialogService dialogs;
    QPushButton button;
    PressUnderWay::begin(&button, c.byMouse);
    if (c.refused)
        PressUnderWay::refused();
    {
        std::optional<PressUnderWay::Delivery> outer, inner;
        if (c.delivering > 0)
            outer.emplace();
        if (c.delivering > 1)
            inner.emplace();
        EXPECT_EQ(PressUnderWay::holdsBackCommands(), c.heldBack) << c.name;
    }
    PressUnderWay::end();
    // Once the press has acted nothing is held back, whatever it was.
    EXPECT_FALSE(PressUnderWay::holdsBackCommands()) << c.name;
    EXPECT_FALSE(PressUnderWay::wasRefused()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressHoldsBack,
    ::testing::Values(HoldingCase{"keys, commit kept", false, false, 0, false},
                      HoldingCase{"keys, commit kept, delivered", false, false, 1, false},
                      HoldingCase{"mouse, commit kept, delivered", false, true, 1, false},
                      HoldingCase{"keys, refused", true, false, 0, true},
                      HoldingCase{"keys, refused, delivered", true, false, 1, true},
                      HoldingCase{"mouse, refused, between its events", true, true, 0, false},
                      HoldingCase{"mouse, refused, its event delivered", true, true, 1, true},
                      HoldingCase{"mouse, refused, two of its events delivered", true, true, 2, true}),
    [](const ::testing::TestParamInfo<HoldingCase>& info) { return std::to_string(info.index); });

TEST(PressBoxesWait, TillThePressEndsInTheirOrderPressAfterPress)
{
    ScriptedDialogService dialogs;
    QPushButton button;
    for (int press = 0; press < 3; ++press) {
        const QString first = QStringLiteral("first of press %1").arg(press);
        const QString second = QStringLiteral("second of press %1").arg(press);
        PressUnderWay::begin(&button, true);
        tell(first);
        tell(second);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "press " << press;
        PressUnderWay::end();
        EXPECT_EQ(dialogs.messages, (QStringList{first, second})) << "press " << press;
        // The service is the one before the press again: a box after it
        // comes at once.
        ASSERT_EQ(&DialogService::instance(), &dialogs) << "press " << press;
        tell(QStringLiteral("after"));
        EXPECT_EQ(dialogs.messages.size(), 3) << "press " << press;
        dialogs.messages.clear();
    }
}

TEST(PressBoxesWait, ANewPressEndsTheOneBefore)
{
    ScriptedDialogService dialogs;
    QPushButton button, other;
    PressUnderWay::begin(&button, true);
    PressUnderWay::end();
    ASSERT_EQ(&DialogService::instance(), &dialogs);
    PressUnderWay::begin(&button, true);
    tell(QStringLiteral("told on the first"));
    PressUnderWay::begin(&other, false);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("told on the first")});
    EXPECT_EQ(PressUnderWay::button(), &other);
    tell(QStringLiteral("told on the second"));
    PressUnderWay::end();
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("told on the first"), QStringLiteral("told on the second")}));
    EXPECT_EQ(&DialogService::instance(), &dialogs);
}

TEST(PressBoxesWait, AServicePutOverThemMeanwhileTakesThem)
{
    ScriptedDialogService under;
    QPushButton button;
    PressUnderWay::begin(&button, true);
    tell(QStringLiteral("held"));
    {
        ScriptedDialogService over;
        PressUnderWay::end();
        EXPECT_EQ(over.messages, QStringList{QStringLiteral("held")});
        EXPECT_EQ(&DialogService::instance(), &over);
    }
    EXPECT_TRUE(under.messages.isEmpty());
    tell(QStringLiteral("after"));
    EXPECT_EQ(under.messages, QStringList{QStringLiteral("after")});
}

}  // namespace
