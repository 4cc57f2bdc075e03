// A deck point pressed down with its height arrows stops at a height the
// design keeps: the chosen point's read-out shows the height the design
// holds there, File > Save writes it, and the design read again from the
// file holds it and the profile shows it. Every inner deck point of several
// start designs, driven through the profile with real events; no failure
// box may come.

#include "ProfileShell.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/WindowManager.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFolders.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorEntry.h"
#include "windows/widgets/winSideview.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using W = WriteReadCore;

// The tutor, a short and a long hull of other sides and decks, and the tutor
// with a tall bow seam under its near-bow points.
std::vector<DesignVariant> starts()
{
    return {
        {QStringLiteral("tutor"), {}, {}},
        DesignSet::named("short 4000, Bezier side, Bezier deck"),
        DesignSet::named("long 6000, old Bezier side code 4, arch deck, keel and seam widths"),
        {QStringLiteral("tutor, 600 mm bow seam"), {{W::iSeamHtBow, 600}}, {}},
    };
}

class DeckPointFloor : public ::testing::Test, protected ProfileShell {
protected:
    BezierStartEndY0& line() { return *k.SV->deckBL; }

    void choosePoint(int point)
    {
        for (int presses = 0; presses < 40 && line().GetChosenBezIndex() != point; ++presses)
            QTest::mouseClick(w->udaChosenPoint->upButton(), Qt::LeftButton);
        ASSERT_EQ(line().GetChosenBezIndex(), point);
        ASSERT_TRUE(w->stHtChosenBez->isVisible());
    }

    // Presses of the height's down arrow, 20 mm steps first (Shift and
    // Control), then 1 mm steps, each kind until neither the read-out nor
    // the design's deck changes. False (a test failure) when the presses go
    // on changing them.
    bool pressDownUntilItStops()
    {
        for (const Qt::KeyboardModifiers keys : {Qt::ShiftModifier | Qt::ControlModifier, Qt::KeyboardModifiers()}) {
            for (int presses = 0;; ++presses) {
                if (presses == 200) {
                    ADD_FAILURE() << "the arrow does not stop: the height reads " << w->stHtChosenBez->text().toStdString()
                                  << ", the deck held is" << DesignRoundTrip::deckText(k.kayakCore->coreNowDeck);
                    return false;
                }
                const QString shown = w->stHtChosenBez->text();
                const TwoIntArray held = k.kayakCore->coreNowDeck;
                QTest::mouseClick(w->udaDeckHeight->downButton(), Qt::LeftButton, keys);
                WindowDrive::settle(w);
                if (w->stHtChosenBez->text() == shown && k.kayakCore->coreNowDeck.samePoints(held))
                    break;
            }
        }
        return true;
    }

    // The store row of the deck point at the station; none when there is
    // none there.
    std::optional<int> heldHeightAt(int station)
    {
        const TwoIntArray& deck = k.kayakCore->coreNowDeck;
        for (int row = 0; row <= deck.UBound(); ++row) {
            if (deck.get1(row) == station)
                return deck.get2(row);
        }
        return std::nullopt;
    }

    static QString centimetres(int mm) { return QString::number(mm / 10.0, 'f', 1); }

    QString savedFile() const
    {
        return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(app.Vorn->kayakCore->coreNow_Str.get2(0));
    }
};

TEST_F(DeckPointFloor, APointPressedToItsFloorShowsTheHeightTheDesignHoldsSavesAndOpensWith)
{
    for (const DesignVariant& start : starts()) {
        makeStart(start);
        openProfile();
        ASSERT_FALSE(HasFatalFailure());
        const int inner = line().GetNumBez() - 2;
        ASSERT_GE(inner, 3) << start.name.toStdString();
        for (int point = 1; point <= inner; ++point) {
            const std::string name = start.name.toStdString() + ", deck point " + std::to_string(point);
            SCOPED_TRACE(name);
            makeStart(start);
            openProfile();
            ASSERT_FALSE(HasFatalFailure());
            choosePoint(point);
            log.forget();
            bool stopped = false;
            log.run(QStringLiteral("the height's down arrow pressed until it stops"),
                    [&] { stopped = pressDownUntilItStops(); });
            if (!stopped)
                continue;
            ASSERT_EQ(line().GetChosenBezIndex(), point);
            const int station = line().GetBezX(point);
            const std::optional<int> held = heldHeightAt(station);
            ASSERT_TRUE(held.has_value()) << "no deck point held at " << station << " mm";
            EXPECT_EQ(w->stLocChosenBez->text(), centimetres(station));
            EXPECT_EQ(w->stHtChosenBez->text(), centimetres(*held)) << "the read-out against the height held";

            // A point already at its floor leaves the design as it was, with
            // nothing to save.
            if (k.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
                continue;
            Menu::EnableMenuItems();
            QAction* save = app.menuItem(QStringLiteral("FileSave"));
            ASSERT_TRUE(save->isEnabled()) << "File > Save is not offered after the presses";
            log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
            const QString file = savedFile();
            ASSERT_GT(QFileInfo(file).size(), 0) << file.toStdString();
            EXPECT_EQ(heldHeightAt(station), held) << "saving changed the height held";

            DesignRoundTrip::closeAllWindows();
            bool opened = false;
            log.run(QStringLiteral("the saved file opened"), [&] {
                opened = readThroughDoor(k, [&](const DesignWrite& write) { return k.kayakCore->openSP(write, file); });
            });
            ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(heldHeightAt(station), held) << "the height read from the file";

            openProfile();
            ASSERT_FALSE(HasFatalFailure());
            choosePoint(point);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(w->stLocChosenBez->text(), centimetres(station)) << "the profile opened again";
            EXPECT_EQ(w->stHtChosenBez->text(), centimetres(*held)) << "the profile opened again";
            expectNoFailure();
        }
    }
}

}  // namespace
