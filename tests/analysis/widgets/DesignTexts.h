#pragma once

#include "app/App.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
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

// Makes the design the open one, its displacement from its curve of areas,
// and runs the check with lengths in feet and inches, then in decimal feet.
inline void inEachImperialForm(App& app, const DesignVariant& design, const std::function<void()>& check)
{
    for (int imperial : {1, 2}) {
        SCOPED_TRACE(imperial);
        app.Prefer->Imperial = imperial;
        DesignSet::apply(*app.Vorn, design);
        app.Vorn->CA->DisplacementFromMaxArea();
        check();
    }
}

// The name of a design's test case.
inline std::string testName(const ::testing::TestParamInfo<DesignVariant>& info)
{
    return DesignSet::testName(info.param).toStdString();
}

}  // namespace DesignTexts
