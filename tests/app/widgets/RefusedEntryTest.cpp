// A design file the program refuses, chosen in the open dialog of the start
// window's Open Design... or of a design window's File > Open: one box tells
// the refusal, and every window, its title, the recent list and the design
// held stay as they were. A command that comes due while the open dialog
// waits is a command of its own, not part of the file's entry. The open
// dialog is the program's own, which waits in its own event loop; the boxes
// are scripted.

#include "FileOpeningFixture.h"

#include "design/DesignState.h"
#include "design/ReadDesignCheck.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/ShellWindow.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/DesignFolders.h"
#include "persistence/MemoryFolder.h"
#include "persistence/RecentDesigns.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winBegin.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

namespace {

using namespace ReadCheck;

// What the user sees and the program holds: each window shown with its
// title, the window the menus answer to, the recent designs the start window
// lists, and the design.
struct Scene {
    QStringList windows;
    int current = 0;
    QStringList recent;
    DesignState design;

    bool operator==(const Scene&) const = default;

    static Scene of(App& app)
    {
        Scene s;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shell = qobject_cast<ShellWindow*>(window);
            if (shell && shell->isVisible() && ShellWindow::isLive(shell))
                s.windows << QLatin1String(shell->metaObject()->className()) + QStringLiteral(": ")
                        + shell->windowTitle();
        }
        s.windows.sort();
        s.current = app.WM->getCurrentWindow();
        QList<RecentDesigns::Row> rows;
        RecentDesigns::listAndPrune(app.Vorn->kayakCore->rsqlDB, rows);
        for (const RecentDesigns::Row& row : rows)
            s.recent << row.name + QLatin1Char(' ') + row.lastOpened;
        s.design = DesignState::of(*app.Vorn->kayakCore);
        return s;
    }
};

void PrintTo(const Scene& s, std::ostream* out)
{
    *out << "windows [" << s.windows.join(QStringLiteral(" | ")).toStdString() << "], current " << s.current
         << ", recent [" << s.recent.join(QStringLiteral(" | ")).toStdString() << "], length "
         << s.design.values.value(DesignStore::iLength) << ", name " << s.design.texts.value(0).toStdString();
}

// The tutor under a name of its own.
Design named(const QString& name, Design d = DesignFixtures::tutor())
{
    d.name = name;
    return d;
}

// Files the entry refuses once it has read them: the reader takes each.
Design seamNarrowerThanTheWaterline()
{
    // A seam 10 cm wide, narrower than any waterline that holds the
    // greatest section area.
    Design d = named(QStringLiteral("Skua"));
    d.values[DesignStore::iSeamMaxWth] = 100;
    return d;
}

Design rockerAboveTheSeam()
{
    // A rocker tweak point above the bow seam folds the hull over.
    Design d = named(QStringLiteral("Gannet"));
    d.rocker = {{0, 330}, {5, 371}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTwkRockInUse] = 1;
    return d;
}

// A 20.5 cm hull laid out as Create lays one out, its seam 10 cm wide: raised
// to the least length a design keeps, its waterline lies outside the seam.
Design shortHullRaisedPastItsSeam()
{
    constexpr int length = 205;
    Kayak maker(Kayak::Memory::None);
    maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), length, StartDesign::Average, 5000);
    maker.SV->BezDeckUpdate(fixtureWrite());
    maker.kayakCore->keepCountsWithPoints(fixtureWrite());
    const WriteReadCore& core = *maker.kayakCore;
    Design d;
    for (int row = 0; row <= DesignStore::iLastParameter; ++row)
        d.values[static_cast<size_t>(row)] = core.coreNow_Int.get2(row);
    d.name = QStringLiteral("Tiny");
    for (int i = 0; i <= core.coreNowDeck.UBound(); ++i)
        d.deck.append(QPoint(core.coreNowDeck.get1(i), core.coreNowDeck.get2(i)));
    // A file keeps the waterline's leave inside the hull.
    d.values[DesignStore::iLeave] = std::min(d.values[DesignStore::iLeave], length - 10);
    d.values[DesignStore::iSeamMaxWth] = 100;
    return d;
}

const struct RefusedFile {
    const char* what;
    Design (*make)();
} refusedFiles[] = {
    {"a waterline outside the seam", seamNarrowerThanTheWaterline},
    {"a rocker above the seam", rockerAboveTheSeam},
    {"a short hull raised past its seam", shortHullRaisedPastItsSeam},
};

class RefusedEntry : public FileOpeningFixture {
protected:
    // A design window shown over the design "Tern" read from its file.
    void designWindowOverTern(const char* menuItem, int code)
    {
        startWindow();
        openDesignFromTheStartWindow(fileOf(named(QStringLiteral("Tern"))));
        ASSERT_EQ(app.designName(), QStringLiteral("Tern")) << dialogs.messages.join('|').toStdString();
        ASSERT_EQ(app.WM->getCurrentWindow(), WindowManager::Sideview);
        if (code != WindowManager::Sideview) {
            Menu::EnableMenuItems();
            app.menuItem(QLatin1String(menuItem))->trigger();
            settle();
            ASSERT_EQ(app.WM->getCurrentWindow(), code);
        }
    }

    // The boxes shown from `from` on: the one refusal of the file.
    void expectTheRefusalAlone(qsizetype from)
    {
        const QList<DialogService::Message> shown = dialogs.boxes.mid(from);
        ASSERT_EQ(shown.size(), 1) << dialogs.messages.mid(from).join('|').toStdString();
        EXPECT_EQ(shown[0].kind, DialogService::MessageKind::Notice);
        EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral(" The file was not opened."))) << shown[0].text.toStdString();
    }

};

TEST_F(RefusedEntry, FromTheStartWindowLeavesItAndTheDesignAsTheyWere)
{
    startWindow();
    for (const RefusedFile& file : refusedFiles) {
        SCOPED_TRACE(file.what);
        const QString path = fileOf(file.make());
        const Scene before = Scene::of(app);
        ASSERT_EQ(before.windows.join('|').toStdString(), "winBegin: Start Kayak Design");
        const qsizetype from = dialogs.boxes.size();
        openDesignFromTheStartWindow(path);
        EXPECT_EQ(Scene::of(app), before);
        expectTheRefusalAlone(from);
    }
}

// A design the start window lists, its file in the designs folder, opened by
// a double click: refused, the list keeps the day it was last opened.
TEST_F(RefusedEntry, FromTheRecentListLeavesTheStartWindowAndTheListAsTheyWere)
{
    for (const RefusedFile& file : refusedFiles) {
        SCOPED_TRACE(file.what);
        const Design d = file.make();
        const QString path = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(d.name);
        inTheDesignsFolder << path;
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(DesignFixtures::document(d, Form::Version1));
        written.close();
        QSqlQuery insert(app.Vorn->kayakCore->rsqlDB.rsqlDB());
        insert.prepare(QStringLiteral("INSERT INTO OpenSave (Design, LastOpen, InDesignFolder, LOA, WtrLnLth, "
                                      "WtrLnWth, SeamWth, DsgnNote) VALUES (?, '2012-03-04 09:15:00', 1, 5000, "
                                      "4750, 530, 580, '')"));
        insert.addBindValue(d.name);
        ASSERT_TRUE(insert.exec());
    }
    winBegin* start = startWindow();
    QTreeWidget* list = start->lbOldDesign;
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(std::size(refusedFiles)));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        SCOPED_TRACE(list->topLevelItem(i)->text(0).toStdString());
        const Scene before = Scene::of(app);
        const qsizetype from = dialogs.boxes.size();
        const QPoint at = list->visualItemRect(list->topLevelItem(i)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();
        EXPECT_EQ(Scene::of(app), before);
        expectTheRefusalAlone(from);
    }
}

TEST_F(RefusedEntry, FromADesignWindowLeavesItsWindowsTitlesAndDesignAsTheyWere)
{
    const struct {
        const char* menuItem;
        int code;
    } windows[] = {{"DesignSideview", WindowManager::Sideview}, {"DesignBirdview", WindowManager::Birdview}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.menuItem);
        designWindowOverTern(window.menuItem, window.code);
        for (const RefusedFile& file : refusedFiles) {
            SCOPED_TRACE(file.what);
            const QString path = fileOf(file.make());
            const Scene before = Scene::of(app);
            ASSERT_EQ(before.windows.size(), 1);
            ASSERT_TRUE(before.windows[0].contains(QStringLiteral("Tern"))) << before.windows[0].toStdString();
            const qsizetype from = dialogs.boxes.size();
            fileOpen(path);
            EXPECT_EQ(Scene::of(app), before);
            expectTheRefusalAlone(from);
            EXPECT_TRUE(dialogs.questions.isEmpty());
        }
        for (QWidget* open : QApplication::topLevelWidgets())
            open->close();
        settle();
    }
}

// A file kept from a design window's File > Open: the window closes and the
// profile opens over the design read, under its name, with no box. What the
// closing window recorded of the design before is no edit of this one: the
// design is as read, with no change to save.
TEST_F(RefusedEntry, AFileKeptFromADesignWindowOpensInANewProfile)
{
    const struct {
        const char* menuItem;
        int code;
    } windows[] = {{"DesignSideview", WindowManager::Sideview}, {"TweakRocker", WindowManager::TweakRocker}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.menuItem);
        designWindowOverTern(window.menuItem, window.code);
        // The tweak window's proposal is a change of its own, dropped.
        dialogs.answerNextConfirmation(2);
        const qsizetype from = dialogs.boxes.size();
        fileOpen(fileOf(named(QStringLiteral("Fulmar"))));
        EXPECT_EQ(dialogs.messages.mid(from), QStringList());
        const Scene after = Scene::of(app);
        EXPECT_EQ(after.windows.join('|').toStdString(), "winSideview: Fulmar: Sideview");
        EXPECT_EQ(after.current, WindowManager::Sideview);
        EXPECT_TRUE(app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
        for (QWidget* open : QApplication::topLevelWidgets())
            open->close();
        settle();
    }
}

// A command that comes due while the open dialog waits (a timer's) stands
// alone: kept or refused as itself, and neither the file's entry nor its
// refusal takes it in.
TEST_F(RefusedEntry, ACommandThatComesDueWhileTheDialogWaitsIsACommandOfItsOwn)
{
    designWindowOverTern("DesignSideview", WindowManager::Sideview);
    const auto setStored = [this](int row, int value) {
        return [this, row, value] {
            DesignCommand::run([this, row, value](const DesignWrite& write) {
                app.Vorn->kayakCore->nowInts(write).set2(row, value);
            });
        };
    };

    // A seam inside the waterline, refused while the dialog waits, is told
    // as an undone change, and the dialog cancelled opens nothing.
    const Scene before = Scene::of(app);
    qsizetype from = dialogs.boxes.size();
    fileOpen(QString(), setStored(DesignStore::iSeamMaxWth, 100));
    EXPECT_EQ(Scene::of(app), before);
    const QList<DialogService::Message> shown = dialogs.boxes.mid(from);
    ASSERT_EQ(shown.size(), 1) << dialogs.messages.mid(from).join('|').toStdString();
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral(" The change was undone."))) << shown[0].text.toStdString();

    // The curve of areas' stern factor, kept while the dialog waits, stays
    // when the file chosen is refused.
    const int sternFactor = stored(DesignStore::iCA_S);
    from = dialogs.boxes.size();
    fileOpen(fileOf(seamNarrowerThanTheWaterline()), setStored(DesignStore::iCA_S, sternFactor + 5));
    EXPECT_EQ(stored(DesignStore::iCA_S), sternFactor + 5);
    expectTheRefusalAlone(from);
}

}  // namespace
