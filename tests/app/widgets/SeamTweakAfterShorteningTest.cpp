// The tutor shortened in the curve of areas, past its waterline's leave, and
// the seam-width tweak window opened on it: the window proposes points for
// the shorter hull, and what it shows is what the design keeps. Once the
// window is left, the design saved and opened again, the window reads the
// same tweaked seam at the same station, and the design holds the same
// points. Driven from the menus with real events; no failure box may come.

#include "TutorShell.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFolders.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorEntry.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using W = WriteReadCore;

class SeamTweakAfterShortening : public ::testing::Test, protected TutorShell {
protected:
    int stored(int row) { return k.kayakCore->coreNow_Int.get2(row); }

    // The text typed into the field and the field left with Tab.
    static void typeAndTab(QWidget* window, QLineEdit* field, const QString& text)
    {
        WindowDrive::activate(window);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000));
        WindowDrive::settle(window);
    }

    // The design windows' items are offered from another design window.
    QWidget* openFromDesignWindow(const char* item, int code)
    {
        if (app.WM->getCurrentWindow() == code)
            app.WM->NewWindowIs(code == WindowManager::Sideview ? WindowManager::CurveArea : WindowManager::Sideview);
        return drive.openFromMenu(app, item, code);
    }

    // Tweak > Seam Width, the station typed in its field: the tweaked and
    // the untweaked seam widths it reads there.
    std::pair<QString, QString> seamWidthsAt(const QString& stationCm)
    {
        auto* w = static_cast<winTweakSmWth*>(
            openFromDesignWindow("TweakBirdSeamline", WindowManager::TweakSmWth));
        if (!w) {
            ADD_FAILURE() << "Tweak > Seam Width did not open";
            return {};
        }
        log.run(QStringLiteral("station ") + stationCm + QStringLiteral(", Tab"),
                [&] { typeAndTab(w, w->tfLocation, stationCm); });
        return {w->stSeamTweak_->text(), w->stSeamLocal_->text()};
    }

    static std::string pointsText(const TwkSmWthBez& curve)
    {
        std::string text;
        const Int2Array& points = curve.seamWidthPoints();
        for (int i = 0; i <= points.uBound(); ++i)
            text += " (" + std::to_string(points.get1(i)) + ", " + std::to_string(points.get2(i)) + ")";
        return text;
    }

    QString savedFile() const
    {
        return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(k.kayakCore->coreNow_Str.get2(0));
    }
};

TEST_F(SeamTweakAfterShortening, TheTweakWindowReadsTheSeamTheDesignOpensAgainWith)
{
    app.WM->NewWindowIs(WindowManager::Sideview);
    auto* curve = static_cast<winCurveArea*>(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea));
    ASSERT_NE(curve, nullptr);
    const int leave = stored(W::iLeave);
    log.run(QStringLiteral("length 359 cm, Tab"), [&] { typeAndTab(curve, curve->tfLength, QStringLiteral("359")); });
    const int length = stored(W::iLength);
    ASSERT_LT(length, 5000) << "the tutor was not shortened";
    ASSERT_LE(length - 10, leave) << "the hull was not shortened past its waterline's leave";

    // Between the last point proposed before the seam's widest (320 cm) and
    // the widest itself, where the proposal on the shorter hull bends past
    // the greatest width.
    const QString station = QStringLiteral("230");
    const auto shown = seamWidthsAt(station);
    ASSERT_FALSE(HasFatalFailure());
    const std::string held = pointsText(*k.BV->smWthTwk);
    ASSERT_FALSE(held.empty()) << "the window proposed no points";

    // The window left for another, the design saved and read again.
    ASSERT_NE(openFromDesignWindow("DesignBirdview", WindowManager::Birdview), nullptr);
    EXPECT_EQ(pointsText(*k.BV->smWthTwk), held) << "leaving the tweak window changed its points";
    Menu::EnableMenuItems();
    QAction* save = app.menuItem(QStringLiteral("FileSave"));
    ASSERT_TRUE(save->isEnabled()) << "File > Save is not offered after the edit";
    log.run(QStringLiteral("File > Save"), [save] { save->trigger(); });
    const QString file = savedFile();
    ASSERT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    DesignRoundTrip::closeAllWindows();
    bool opened = false;
    log.run(QStringLiteral("the saved file opened"), [&] {
        opened = readThroughDoor(k, [&](const DesignWrite& write) { return k.kayakCore->openSP(write, file); });
    });
    ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pointsText(*k.BV->smWthTwk), held) << "the points read from the file";

    const auto again = seamWidthsAt(station);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown.first, again.first) << "the tweaked seam at " << station.toStdString()
                                        << " cm after the edit, and once saved and opened again";
    EXPECT_EQ(shown.second, again.second) << "the untweaked seam at " << station.toStdString()
                                          << " cm after the edit, and once saved and opened again";
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
