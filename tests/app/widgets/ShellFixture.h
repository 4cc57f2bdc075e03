#pragma once

#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/WindowList.h"
#include "core/CheckedFailure.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// A design core that records what the file commands ask of it and answers as
// the test says: whether saving works, what the open dialog gives, and
// whether comparing copies fails.
class RecordingCore : public WriteReadCore {
public:
    explicit RecordingCore(Kayak* owner)
        : WriteReadCore(owner)
    {
    }

    // The open dialog gives a file unless the test has it cancelled.
    QString chooseFileToOpen() override
    {
        calls << QStringLiteral("chooseFileToOpen");
        return openResult == 1 ? QString() : QStringLiteral("chosen");
    }

    int openKayakFromDisk(const DesignWrite& write, const QString&) override
    {
        calls << QStringLiteral("openKayakFromDisk");
        if (openResult == 0) {
            // Another design read from a file: all three copies hold it. A
            // core that holds no design yet (the start window's) reads the
            // tutor's values under that name.
            if (coreNow_Int.get2(1) == 0)
                defaultCore(write);
            nowTexts(write).set2(0, QStringLiteral("Petrel"));
            nowInts(write).set2(1, coreNow_Int.get2(1) + 100);
            copyCore(QStringLiteral("now"), QStringLiteral("start"));
            copyCore(QStringLiteral("now"), QStringLiteral("snap"));
        }
        return openResult;
    }

    bool saveDesign(const DesignWrite& write) override
    {
        calls << QStringLiteral("saveDesign");
        if (saveSucceeds && !uniqueName.isEmpty())
            nowTexts(write).set2(0, uniqueName);
        savedLengths << coreNow_Int.get2(1);
        return saveSucceeds;
    }

    bool saveSnapshot(int kind) override
    {
        calls << QStringLiteral("saveSnapshot %1").arg(kind);
        snapshotLengths << coreNow_Int.get2(1);
        return realSnapshots ? WriteReadCore::saveSnapshot(kind) : true;
    }

    bool saveStartSnapshot() override
    {
        calls << QStringLiteral("saveStartSnapshot");
        snapshotLengths << coreStart_Int.value(1);
        return realSnapshots ? WriteReadCore::saveStartSnapshot() : true;
    }

    bool rfCoreOneEqualsCoreTwo(const QString& one, const QString& two) override
    {
        if (failComparisons)
            throw CheckedFailure("comparison failed");
        return WriteReadCore::rfCoreOneEqualsCoreTwo(one, two);
    }

    QStringList calls;
    QList<int> savedLengths;
    QList<int> snapshotLengths;
    bool saveSucceeds = true;
    int openResult = 1;
    QString uniqueName;
    bool failComparisons = false;
    // Snapshots are written into the snapshot folder as well as noted.
    bool realSnapshots = false;
};

// The application object with its shell, a scripted dialog service and a
// recording design core holding the design "Tern" (the tutor design renamed,
// saved state = current state).
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        app.Vorn->kayakCore.replace(fixtureWrite(), std::make_unique<RecordingCore>(app.Vorn.get()));
        core = static_cast<RecordingCore*>(app.Vorn->kayakCore.get());
    }

    ~ShellFixture() override { closeAllWindows(); }

    void loadDesign(const QString& name = QStringLiteral("Tern"))
    {
        app.Vorn->defaultKayak(fixtureWrite());
        // The deck line is built as readying a loaded design builds it.
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        core->keepRepairedDeckAsLoaded(fixtureWrite());
        app.Vorn->XG->myRedim();
        core->nowTexts(fixtureWrite()).set2(0, name);
        // The copies agree and the snapshot clock starts, as after a load.
        core->UpdateSnapAndStartAfterSave();
        loadedAt = core->secondKayakSnap;
    }

    // One unsaved change: the hull 20 mm longer.
    void edit()
    {
        core->nowInts(fixtureWrite()).set2(1, core->nowInts(fixtureWrite()).get2(1) + 20);
        ++edits;
    }

    int length() const { return core->coreNow_Int.get2(1); }
    bool unsaved() const
    {
        return !core->WriteReadCore::rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
    }

    // Shows a window and lets it announce itself.
    void open(QWidget* window)
    {
        window->show();
        QApplication::processEvents();
    }

    QAction* item(const char* name) { return app.menuItem(QLatin1String(name)); }

    static void closeAllWindows()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList openWindowClasses()
    {
        QStringList names;
        for (QWidget* window : WindowList::windows())
            names << QLatin1String(window->metaObject()->className());
        return names;
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    RecordingCore* core = nullptr;
    int edits = 0;
    // The snapshot clock as the design was loaded.
    double loadedAt = 0.0;
};
