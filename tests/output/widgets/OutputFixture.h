/*
 * Drives the real output window on a repaired default design, with dialogs and the save chooser
 * scripted so that no test waits for a user. The constructor prepares the design and installs the
 * chooser; a test then sets preferences or the chooser's answer and calls open(), which goes
 * through the menu and fills w. The destructor withdraws the chooser and closes the windows before
 * the members go.
 */
#pragma once

#include "output/widgets/winOutput.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileChooser.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Found by googletest through QString's own namespace, the global one, so a failed comparison
// prints readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A save dialog that answers with a path in a temporary folder, or cancels.
class PlaceChooser final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return QString(); }
    QString chooseAnyFile() override { return QString(); }
    // The title is recorded before the callback runs, the prompt and suggestion after it, so a
    // callback already finds its own dialog in asked.
    QString chooseSaveFile(const QString&, const QString& prompt, const QString& suggested,
                           const QString& title) override
    {
        asked << title;
        if (during)
            during();
        prompts << prompt;
        suggestions << suggested;
        return answer;
    }
    void closeFrontWindow() override
    {
        if (QWidget* w = QApplication::activeWindow())
            w->close();
    }
    QString answer;
    // Runs while the dialog would be shown.
    std::function<void()> during;
    // These three lists grow by one entry for each dialog, cancelled or not, until a test clears
    // them.
    QStringList asked;
    QStringList prompts;
    QStringList suggestions;
};

// The tutor design (5000 mm long) with every result current, opened in the
// output window from the File menu.
struct OutputWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    // Needs app built first, as does k below, so the declaration order matters.
    AppShell shell{app};
    Kayak& k = *app.Vorn;
    PlaceChooser chooser;
    QTemporaryDir folder;
    // Turns null when the window is deleted.
    QPointer<winOutput> w;

    OutputWindow()
    {
        k.defaultKayak(fixtureWrite());
        k.SV->BezDeckUpdate(fixtureWrite());
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        DesignFileChooser::install(&chooser);
    }

    ~OutputWindow() override
    {
        // The chooser is a member of this fixture, so its pointer must be withdrawn before it is
        // destroyed.
        DesignFileChooser::install(nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        // Carries out posted deletions now, while app and shell still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // File > Output at the station (mm); the after-open step has run.
    void open(int station = 2500)
    {
        k.iLocation = station;
        // From a design window, as the user reaches it.
        winCurveArea::instance()->show();
        QApplication::processEvents();
        Menu::EnableMenuItems();
        QAction* item = app.menuItem(QStringLiteral("FileOutput"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        w = winOutput::instance();
        ASSERT_TRUE(w->isVisible());
        // The timer is stopped and its action called by hand, so the step runs at once and not a
        // second time later.
        w->tiShortlyAfterOpen->stop();
        dialogs.beeps = 0;
        w->tiShortlyAfterOpen_Action();
        w->tiTurnOnScrollXS_Action();
        // Drops what opening reported, so tests count messages from zero.
        dialogs.messages.clear();
    }

    QString pathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
};
