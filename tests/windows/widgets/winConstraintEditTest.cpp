#include "ConstraintFixture.h"
#include "support/DesignWriteFixture.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/squColor.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(ConstraintWindow, TypedAnglesAreClampedAndCommitted)
{
    open();
    const struct {
        const char* typed;
        int committed;
    } cases[] = {{"95", 90}, {"45", 60}, {"", 60}, {"72", 72}};
    for (const auto& c : cases) {
        ASSERT_TRUE(typeAndLeave(w->efMaxWatAng, QLatin1String(c.typed))) << c.typed;
        EXPECT_EQ(w->efMaxWatAng->text(), QString::number(c.committed)) << c.typed;
        EXPECT_EQ(store.get2(WriteReadCore::iMaxWatAngDeg), c.committed) << c.typed;
        EXPECT_EQ(w->laWatAng->value(), c.committed) << c.typed;
    }
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("rMaxWatAng")));
    EXPECT_TRUE(k.fDirty);
    EXPECT_TRUE(w->LocalChange);
    EXPECT_TRUE(w->tiAngle->isActive());
    // No section is solved while the user edits.
    EXPECT_EQ(tracker->sectionSolves, 0);
    EXPECT_FALSE(k.UM->allXS_Up2D);
}

// The design shown again (after another window's change) shows the side
// controls as its switch stands: the additional angle with its caption,
// colour and arrows while it is on, none of them while it is off.
TEST_F(ConstraintWindow, ShownAgainTheSideControlsFollowTheDesignsSwitch)
{
    store.set2(WriteReadCore::iAddAngSide, 3);
    k.XG->iSideConstraint = 1;
    open();
    ASSERT_TRUE(w->efUnderwaterAngle->isVisible());
    const struct {
        int additional;
        bool shown;
    } cases[] = {{3, true}, {0, false}, {5, true}};
    for (const auto& c : cases) {
        store.set2(WriteReadCore::iAddAngSide, c.additional);
        k.XG->iSideConstraint = c.additional > 0 ? 1 : 0;
        w->showDesignAgain();
        for (QWidget* control : std::initializer_list<QWidget*>{w->efUnderwaterAngle, w->stUnderwaterAng, w->cnAddAng,
                                                                w->laAddAng})
            EXPECT_EQ(control->isVisible(), c.shown) << c.additional << " " << control->metaObject()->className();
    }
}

TEST_F(ConstraintWindow, TheAreaIsTypedInSquareCentimetresAndHeldInSquareMillimetres)
{
    store.set2(WriteReadCore::iAreaTooSmallForAng, 1550);
    open();
    EXPECT_EQ(w->efAreaTooSmall->text(), QStringLiteral("15"));
    EXPECT_FALSE(k.fDirty);
    // A focus pass without typing keeps the stored 1550 mm², which the
    // whole square centimetres shown would read back as 1500.
    ASSERT_TRUE(focus(w->efAreaTooSmall));
    ASSERT_TRUE(focus(w));
    EXPECT_EQ(store.get2(WriteReadCore::iAreaTooSmallForAng), 1550);
    EXPECT_FALSE(k.fDirty);

    ASSERT_TRUE(typeAndLeave(w->efAreaTooSmall, QStringLiteral("7")));
    EXPECT_EQ(store.get2(WriteReadCore::iAreaTooSmallForAng), 700);
    EXPECT_EQ(w->efAreaTooSmall->text(), QStringLiteral("7"));
    // Both ends of the range, 0 and 99 cm², are kept as typed.
    for (const auto& [typed, held] : {std::pair{"0", 0}, std::pair{"99", 9900}}) {
        ASSERT_TRUE(typeAndLeave(w->efAreaTooSmall, QLatin1String(typed)));
        EXPECT_EQ(store.get2(WriteReadCore::iAreaTooSmallForAng), held) << typed;
        EXPECT_EQ(w->efAreaTooSmall->text(), QLatin1String(typed));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // The area arms no redraw.
    EXPECT_FALSE(w->tiAngle->isActive());
}

TEST_F(ConstraintWindow, AnArrowCommitsAPendingTypedValueBeforeItSteps)
{
    open();
    ASSERT_TRUE(focus(w->efMaxWatAng));
    w->efMaxWatAng->selectAll();
    w->efMaxWatAng->setText(QStringLiteral("72"));
    QTest::mouseClick(w->laWatAng->upButton(), Qt::LeftButton);
    EXPECT_EQ(w->efMaxWatAng->text(), QStringLiteral("73"));
    EXPECT_EQ(w->laWatAng->value(), 73);
    EXPECT_EQ(store.get2(WriteReadCore::iMaxWatAngDeg), 73);
}

TEST_F(ConstraintWindow, AnArrowAtItsLimitStillWritesAndAnnounces)
{
    open();
    ASSERT_EQ(w->laKeelAng->value(), 90);
    QTest::mouseClick(w->laKeelAng->upButton(), Qt::LeftButton);
    EXPECT_EQ(store.get2(WriteReadCore::iMaxKeelAngDeg), 90);
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("rMaxKeelAng")});
    EXPECT_TRUE(w->tiAngle->isActive());
    EXPECT_TRUE(k.fDirty);
    EXPECT_FALSE(w->pbApply->isEnabled());
}

TEST_F(ConstraintWindow, ApplyFollowsTheBaselineAndSolvesOnce)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->efMaxKeelAng, QStringLiteral("80")));
    EXPECT_TRUE(w->pbApply->isEnabled());
    ASSERT_TRUE(typeAndLeave(w->efMaxKeelAng, QStringLiteral("90")));
    EXPECT_FALSE(w->pbApply->isEnabled());

    ASSERT_TRUE(typeAndLeave(w->efMaxKeelAng, QStringLiteral("75")));
    ASSERT_TRUE(w->pbApply->isEnabled());
    QTest::mouseClick(w->pbApply, Qt::LeftButton);
    EXPECT_EQ(tracker->sectionSolves, 1);
    EXPECT_TRUE(k.UM->allXS_Up2D);
    EXPECT_FALSE(w->pbApply->isEnabled());
    EXPECT_EQ(w->oldMaxKeelAng, 75);

    // Nothing stale: nothing solved, the button goes off again.
    w->pbApply->setEnabled(true);
    QTest::mouseClick(w->pbApply, Qt::LeftButton);
    EXPECT_EQ(tracker->sectionSolves, 1);
    EXPECT_FALSE(w->pbApply->isEnabled());

    // The menu asks for the sections once an edit was made.
    ASSERT_TRUE(typeAndLeave(w->efMaxKeelAng, QStringLiteral("70")));
    w->EnableMenuItems();
    EXPECT_EQ(tracker->sectionSolves, 2);
    w->EnableMenuItems();
    EXPECT_EQ(tracker->sectionSolves, 2);
}

TEST_F(ConstraintWindow, TheSwitchTravelsWithTheDesign)
{
    nameDesign(QStringLiteral("Tern"));
    open();
    w->cbUnderwaterAng->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{w->efUnderwaterAngle, w->stUnderwaterAng, w->cnAddAng,
                                                       w->laAddAng})
        EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(k.XG->iSideConstraint, 1);
    EXPECT_EQ(store.get2(WriteReadCore::iAddAngSide), 1);
    EXPECT_EQ(w->efUnderwaterAngle->text(), QStringLiteral("1"));
    EXPECT_EQ(w->laAddAng->value(), 1);
    EXPECT_TRUE(k.fDirty);
    EXPECT_TRUE(w->pbApply->isEnabled());
    // While on, the additional angle does not go below 1.
    ASSERT_TRUE(typeAndLeave(w->efUnderwaterAngle, QStringLiteral("0")));
    EXPECT_EQ(store.get2(WriteReadCore::iAddAngSide), 1);

    // Saved and read again: the design opens ticked.
    ASSERT_TRUE(k.kayakCore->saveDesign(fixtureWrite()));
    const QString file = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(QStringLiteral("Tern"));
    closeWindow();
    k.XG->iSideConstraint = 0;
    store.set2(WriteReadCore::iAddAngSide, 0);
    ASSERT_TRUE(k.kayakCore->openSP(fixtureWrite(), file));
    // As the start window opens a design of the designs folder.
    k.kayakCore->designCameFromHalvorenDesigns = true;
    ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
    EXPECT_EQ(k.XG->iSideConstraint, 1);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    open();
    EXPECT_TRUE(w->cbUnderwaterAng->isChecked());
    EXPECT_TRUE(w->efUnderwaterAngle->isVisible());
    EXPECT_FALSE(w->pbApply->isEnabled());

    // Unticking hides the controls and keeps the switch off in the design.
    w->cbUnderwaterAng->setChecked(false);
    EXPECT_FALSE(w->efUnderwaterAngle->isVisible());
    EXPECT_EQ(k.XG->iSideConstraint, 0);
    EXPECT_EQ(store.get2(WriteReadCore::iAddAngSide), 0);
    EXPECT_EQ(w->efUnderwaterAngle->text(), QStringLiteral("0"));
    EXPECT_EQ(w->laAddAng->value(), 0);
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("rMaxWatAng")));

    // Toggling only the switch is a change that Save writes.
    withShell();
    const QByteArray before = fileText(file);
    shell->_FileSave_Action();
    const QByteArray after = fileText(file);
    EXPECT_NE(after, before);
    EXPECT_TRUE(k.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    // The memory database may announce the new name; nothing failed.
    EXPECT_TRUE(dialogs.failures().isEmpty())
        << dialogs.messages.join('\n').toStdString();
}

TEST_F(ConstraintWindow, TogglingTheSwitchTwiceDisablesApplyAgain)
{
    open();
    w->cbUnderwaterAng->setChecked(true);
    EXPECT_TRUE(w->pbApply->isEnabled());
    w->cbUnderwaterAng->setChecked(false);
    EXPECT_FALSE(w->pbApply->isEnabled());
    EXPECT_EQ(store.get2(WriteReadCore::iAddAngSide), 0);
}
