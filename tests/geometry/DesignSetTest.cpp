#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/XsecGroup.h"

#include <gtest/gtest.h>

// The designs the file, output and analysis tests run over are designs the
// program solves without a word, and they are what they say they are.
class DesignSetSolves : public testing::TestWithParam<DesignVariant> {};

TEST_P(DesignSetSolves, WithoutAMessage)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();
    DesignSet::apply(kayak, GetParam());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    for (const auto& [row, value] : GetParam().values)
        EXPECT_EQ(kayak.storedNow(row), value) << qPrintable(WriteReadCore::parameterName(row));
    EXPECT_TRUE(kayak.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignSetSolves, testing::ValuesIn(DesignSet::designs()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });
