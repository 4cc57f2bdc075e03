#pragma once

#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// What the analysis windows' tests over the design set expect of every
// design: each text whole, apart from its neighbours, and no message.
namespace DesignTexts {

inline void expectWholeAndApart(const QWidget* window, const ScriptedDialogService& dialogs)
{
    EXPECT_EQ(textsWiderThanControls(window), QStringList());
    EXPECT_EQ(labelsRunningTogether(window), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// The name of a design's test case.
inline std::string testName(const ::testing::TestParamInfo<DesignVariant>& info)
{
    return DesignSet::testName(info.param).toStdString();
}

}  // namespace DesignTexts
