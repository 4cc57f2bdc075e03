// A design file of a hull shorter than a design keeps, raised to the least
// length as it enters, whose raised hull holds a section solved with next to
// no depth for the area asked of it there: the station panel's wetted girth
// at the hull's middle is a figure far beyond any hull's, which the entry's
// box tells of. Opened through File > Open from every window and from the
// start window, it shows the entry's one box and no failure box, also once
// the windows' deferred drawing has run.

#include "OpenRoutes.h"

#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#ifndef HALVOREN_ENTERED_DESIGNS
#error "The folder of the design files is given by the build"
#endif

namespace {

using namespace OpenRoutes;

QString shortFile()
{
    return QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS)).filePath(QStringLiteral("length-20.7cm-both-tweaks-on.xml"));
}

// The window File > Open is chosen from; none for the start window's Open
// Design.
struct From {
    const MenuWindow* window;
};

void PrintTo(const From& f, std::ostream* out)
{
    *out << (f.window ? f.window->item.toStdString() : "the start window");
}

std::vector<From> everyWindow()
{
    std::vector<From> all{{nullptr}};
    for (const MenuWindow& w : menuWindows())
        all.push_back({&w});
    return all;
}

class ShortFileFromEveryWindow : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<From> {};

TEST_P(ShortFileFromEveryWindow, ShowsTheEntrysOneBoxAndNoFailure)
{
    const From& from = GetParam();
    startWindow();
    qsizetype before = dialogs.boxes.size();
    if (!from.window) {
        openDesignFromTheStartWindow(shortFile());
    } else {
        openDesignFromTheStartWindow(fileOf(DesignFixtures::tutor()));
        ASSERT_EQ(app.designName(), QStringLiteral("RazivEvoza")) << dialogs.texts().join('|').toStdString();
        if (from.window->code != WindowManager::Sideview) {
            ASSERT_NE(showFromMenu(*from.window), nullptr);
        }
        WindowDrive::passTime(2000);
        before = dialogs.boxes.size();
        fileOpenByMouse(shortFile());
    }
    EXPECT_EQ(stored(DesignStore::iLength), 400);
    // What the windows deferred draws.
    WindowDrive::passTime(15000);
    EXPECT_EQ(dialogs.failures(before), QStringList());
    const QStringList told = dialogs.texts(before);
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n||\n")).toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The design is 20.7 cm long, shorter than the least length a "
                                                  "design keeps (40 cm): it opens 40 cm long")))
        << told[0].toStdString();
}

// The same file opened from the start window: the seam-width tweak comes
// switched off, and its window opens with points the seam's rules take.
// Switched on, the tweak takes with no box; switched off by Start Over and on
// again, the same.
TEST_F(OpenFromEveryWindowBase, TheSeamWidthWindowOnTheShortFileHoldsPointsAndItsSwitchTakes)
{
    startWindow();
    openDesignFromTheStartWindow(shortFile());
    ASSERT_EQ(stored(DesignStore::iLength), 400) << dialogs.texts().join('|').toStdString();
    const MenuWindow* seamWidth = nullptr;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::TweakSmWth)
            seamWidth = &w;
    }
    ASSERT_NE(seamWidth, nullptr);
    const qsizetype before = dialogs.boxes.size();
    auto* window = qobject_cast<winTweakSmWth*>(showFromMenu(*seamWidth));
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->cbTwkSmWthOn->isChecked());
    EXPECT_GT(app.Vorn->BV->smWthTwk->seamWidthPointCount(), 2);
    for (QAbstractButton* press : {static_cast<QAbstractButton*>(window->cbTwkSmWthOn),
                                   static_cast<QAbstractButton*>(window->pbStartOver),
                                   static_cast<QAbstractButton*>(window->cbTwkSmWthOn)}) {
        QTest::mouseClick(press, Qt::LeftButton);
        settle();
    }
    EXPECT_EQ(dialogs.failures(before), QStringList());
    EXPECT_EQ(dialogs.texts(before), QStringList());
    EXPECT_TRUE(window->cbTwkSmWthOn->isChecked());
    EXPECT_EQ(stored(DesignStore::iTwkSmWthInUse), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ShortFileFromEveryWindow, ::testing::ValuesIn(everyWindow()),
                         [](const ::testing::TestParamInfo<From>& info) {
                             return info.param.window ? info.param.window->item.toStdString()
                                                      : std::string("StartWindow");
                         });

}  // namespace
