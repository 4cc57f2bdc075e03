#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "design/DesignFileReader.h"
#include "design/WriteReadCore.h"

#include "DesignFixtures.h"
#include "DesignState.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using DesignFixtures::Form;

// The side and deck family codes of a design file: the ones an outline
// exists for are read as they stand, any other refuses the file.
class DesignOutlineCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs.messages.clear();  // the missing memory file
        core.defaultCore(fixtureWrite());
        core.UpdateSnapAndStartAfterSave();
    }

    QString write(int sideType, int deckType)
    {
        DesignFixtures::Design design = DesignFixtures::tutor();
        design.values[WriteReadCore::iSideType] = sideType;
        design.values[WriteReadCore::iDeckType] = deckType;
        QFile file(folder.filePath(QStringLiteral("side%1deck%2").arg(sideType).arg(deckType)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DesignFixtures::document(design, Form::Version1));
        return file.fileName();
    }

    ScriptedDialogService dialogs;
    App app;
    WriteReadCore& core = *app.Vorn->kayakCore;
    QTemporaryDir folder;
};

TEST_F(DesignOutlineCodes, EveryCodeWithAnOutlineIsReadUnchanged)
{
    for (int sideType = 0; sideType <= 4; ++sideType) {
        for (int deckType = 0; deckType <= 2; ++deckType) {
            ASSERT_TRUE(core.openSP(fixtureWrite(), write(sideType, deckType))) << sideType << "/" << deckType;
            EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iSideType), sideType);
            EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iDeckType), deckType);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(DesignOutlineCodes, TheOlderBezierSideCodeSurvivesASave)
{
    ASSERT_TRUE(core.openSP(fixtureWrite(), write(4, 1)));
    const QString saved = folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(core.saveCurrentKayakData(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<sideType>4</sideType>"));

    core.nowInts(fixtureWrite()).set2(WriteReadCore::iSideType, 0);
    ASSERT_TRUE(core.openSP(fixtureWrite(), saved));
    EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iSideType), 4);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(DesignOutlineCodes, AnUnknownCodeRefusesTheFileAndKeepsTheOpenDesign)
{
    const struct {
        int sideType, deckType;
        const char* reason;
    } cases[] = {
        {5, 0, "The design file gives the side family code 5; the outlines know codes 0 to 4."},
        {9, 2, "The design file gives the side family code 9; the outlines know codes 0 to 4."},
        {-1, 1, "The design file gives the side family code -1; the outlines know codes 0 to 4."},
        {2, 3, "The design file gives the deck family code 3; the outlines know codes 0 to 2."},
        {0, -2, "The design file gives the deck family code -2; the outlines know codes 0 to 2."},
    };
    const DesignState before = DesignState::of(core);
    for (const auto& c : cases) {
        dialogs.messages.clear();
        EXPECT_FALSE(core.openSP(fixtureWrite(), write(c.sideType, c.deckType))) << c.reason;
        EXPECT_EQ(dialogs.messages,
                  QStringList(QString::fromLatin1(c.reason) + QStringLiteral(" The file was not opened.")));
        EXPECT_TRUE(DesignState::of(core) == before) << c.reason;
    }
}

}  // namespace
