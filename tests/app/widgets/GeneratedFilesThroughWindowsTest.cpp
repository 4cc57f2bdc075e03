// Seeded design files (tests/design/GeneratedDesignFiles.h) opened as a user
// opens them: from the start window and by File > Open from every window
// the menus open, chosen in the program's own open dialog. Each tells at
// most one box and no failure; what the design holds is, bit for bit, what
// its save opens as afresh, telling nothing the entry did not; and every
// window then looked at and left in turn (the last left for the first
// again) changes nothing of the design, its tweak points and whether it
// counts as changed included, and tells nothing.

#include "OpenRoutes.h"

#include "design/GeneratedDesignFiles.h"

#include "app/widgets/Menu.h"
#include "core/WindowManager.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DoorEntry.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using ReadCheck::Design;
using W = WriteReadCore;

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);
const QString saved = QStringLiteral(HALVOREN_SAVED_DESIGNS);

const QString seamWidthFrozen = QStringLiteral(
    "If Tweak Seam Wth is active, then the seam parameters in Birdview are frozen.\n\nIt can be turned off under "
    "Tweak > Seam Width.");
const QString rockerFrozen = QStringLiteral(
    "If Tweak Rocker is active then the rocker parameters in Sideview are frozen.\n\nIt can be turned off under "
    "Tweak > Rocker.");

QStringList paragraphs(const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes)
        out << box.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    return out;
}


class GeneratedFilesThroughWindows : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<From> {
protected:
    W& core() { return *app.Vorn->kayakCore; }

    // The design the file was opened over, Tern, the tutor that tells
    // nothing, in the window the file is chosen from.
    void overTern(const From& from)
    {
        Design tern = DesignFixtures::tutor();
        tern.name = QStringLiteral("Tern");
        startWindow();
        openDesignFromTheStartWindow(fileOf(tern));
        ASSERT_EQ(app.designName(), QStringLiteral("Tern")) << dialogs.texts().join('|').toStdString();
        if (!from.window) {
            // Back to the start window, which opens the file.
            choose(QStringLiteral("FileNew"));
            ASSERT_EQ(WindowList::front(), winBegin::instance());
        } else if (from.window->code != WindowManager::Sideview) {
            ASSERT_NE(showFromMenu(*from.window), nullptr);
        }
    }

    // The generated file, in the form it was made in.
    QString fileOf(const GeneratedDesignFiles::Generated& g)
    {
        const QString path = folder.filePath(g.design.name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(g.document());
        return path;
    }
    using OpenFromEveryWindowBase::fileOf;

    void expectHeldAsSaved(const QStringList& toldFirst)
    {
        const std::vector<double> held = ReadCheck::figures(*app.Vorn);
        const QString saved = folder.filePath(QStringLiteral("saved-%1").arg(++saves));
        ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }))
            << "the save was refused: " << dialogs.texts(from).join('|').toStdString();
        const QStringList first = paragraphs(toldFirst);
        for (const QString& again : paragraphs(dialogs.texts(from)))
            EXPECT_TRUE(first.contains(again)) << "the save opens telling what the entry did not: "
                                               << again.toStdString();
        EXPECT_TRUE(ReadCheck::figures(fresh) == held) << "the save opens with other figures";
        const Held reopened = Held::of(*fresh.kayakCore);
        const Held now = Held::of(core());
        // A file of an older form is saved in the program's own, with file
        // version 1, and the day of the save.
        for (int row = 0; row <= W::iLastParameter; ++row) {
            if (row != W::iDaysSince2010 && row != W::iFileVersion) {
                EXPECT_EQ(reopened.values[row], now.values[row]) << W::parameterName(row).toStdString();
            }
        }
        EXPECT_EQ(reopened.rocker, now.rocker);
        EXPECT_EQ(reopened.seamWidth, now.seamWidth);
    }

    int saves = 0;
};

// Seeds whose files once met a fault as windows were only looked at: a
// seam-width tweak the entry kept as it came started over as its window
// opened, the start-over refused (17170006, 17170190, 17170192,
// 17170223), and a seam-width window over a seam that takes no proposal
// told why as it opened (17170144, 17170235, 17170255).
constexpr unsigned seedsThatOnceFailed[] = {17170006, 17170190, 17170192, 17170223, 17170144, 17170235, 17170255};

TEST_P(GeneratedFilesThroughWindows, EachFileOpensAsItsSaveAndNoWindowLookedAtChangesIt)
{
    const From& from = GetParam();
    const GeneratedDesignFiles::Generator generator(entered, saved);
    const unsigned first = GeneratedDesignFiles::firstSeed();
    const unsigned files = GeneratedDesignFiles::count(24);
    int opened = 0;
    std::vector<unsigned> seeds;
    for (unsigned seed = first; seed < first + files; ++seed)
        seeds.push_back(seed);
    seeds.insert(seeds.end(), std::begin(seedsThatOnceFailed), std::end(seedsThatOnceFailed));
    for (const unsigned seed : seeds) {
        const GeneratedDesignFiles::Generated g = generator.make(seed);
        const std::string what = "seed " + std::to_string(seed) + ": " + g.madeOf;
        if (const char* fault = GeneratedDesignFiles::knownFault(seed, "windows")) {
            std::cout << "skipped, a known fault (" << fault << "): " << what << "\n";
            continue;
        }
        SCOPED_TRACE(what);
        const int partsBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const auto failedHere = [partsBefore] {
            return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > partsBefore;
        };
        ASSERT_NO_FATAL_FAILURE(overTern(from));
        const qsizetype before = dialogs.boxes.size();
        const QString path = fileOf(g);
        if (from.window)
            fileOpenByMouse(path);
        else
            openDesignFromTheStartWindow(path);
        const QStringList told = dialogs.texts(before);
        EXPECT_EQ(dialogs.failures(before).join('|').toStdString(), "");
        EXPECT_LE(told.size(), 1) << told.join(QStringLiteral("\n||\n")).toStdString();
        if (app.designName() != g.design.name) {
            closeEveryWindow();
            continue;
        }
        ++opened;
        ASSERT_NO_FATAL_FAILURE(expectHeldAsSaved(told));
        const Held entered = Held::of(core());
        // Every window in turn, and the first again, so that the last is
        // left as well.
        std::vector<MenuWindow> looks = menuWindows();
        looks.push_back(looks.front());
        for (const MenuWindow& w : looks) {
            // A design of the professional line keeps the older deck, and
            // its tweak commands are off.
            Menu::EnableMenuItems();
            if (core().proDeckSoft != 0 && !app.menuItem(w.item)->isEnabled())
                continue;
            SCOPED_TRACE("looked at: " + w.item.toStdString());
            const qsizetype shownBefore = dialogs.boxes.size();
            if (app.WM->getCurrentWindow() != w.code)
                ASSERT_NE(showFromMenu(w), nullptr);
            WindowDrive::passTime(1000);
            QStringList toldByTheWindow = dialogs.texts(shownBefore);
            // The design views' own word, as their menu item opens them, that
            // a tweak in use freezes their parameters.
            if (entered.values[W::iTwkSmWthInUse] == 1 && w.code == WindowManager::Birdview)
                toldByTheWindow.removeOne(seamWidthFrozen);
            if (entered.values[W::iTwkRockInUse] == 1 && w.code == WindowManager::Sideview)
                toldByTheWindow.removeOne(rockerFrozen);
            EXPECT_EQ(toldByTheWindow.join('|').toStdString(), "");
            Held now = Held::of(core());
            // A tweak switched off (any reading but 1) that the design held
            // no points for gets the points its window proposes for the user
            // to edit, as loaded.
            if (entered.rocker.isEmpty() && now.values[W::iTwkRockInUse] != 1) {
                now.rocker.clear();
                now.values[W::iTotRockPoint] = entered.values[W::iTotRockPoint];
            }
            if (entered.seamWidth.isEmpty() && now.values[W::iTwkSmWthInUse] != 1) {
                now.seamWidth.clear();
                now.values[W::iTotSmWthPoint] = entered.values[W::iTotSmWthPoint];
            }
            EXPECT_EQ(now.values, entered.values);
            EXPECT_EQ(now.rocker, entered.rocker);
            EXPECT_EQ(now.seamWidth, entered.seamWidth);
            EXPECT_EQ(now.unchanged, entered.unchanged) << "the design's count as changed moved";
            if (failedHere())
                break;
        }
        if (entered.unchanged) {
            Menu::EnableMenuItems();
            EXPECT_FALSE(app.menuItem(QStringLiteral("FileSave"))->isEnabled()) << "Save is offered unasked";
        }
        EXPECT_EQ(dialogs.failures(before).join('|').toStdString(), "");
        if (failedHere()) {
            std::cout << "failing file: " << what << "\n";
            if (!std::getenv("HALVOREN_GENERATED_ON"))
                break;
        }
        closeEveryWindow();
    }
    std::cout << seeds.size() << " files, " << opened << " opened\n";
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(From, GeneratedFilesThroughWindows, ::testing::ValuesIn(froms()), fromName);

}  // namespace
