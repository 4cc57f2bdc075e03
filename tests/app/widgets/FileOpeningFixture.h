#pragma once

// A program with its windows over a memory folder of its own, and a user who
// chooses design files in the program's own open dialog, from the start
// window's Open Design... or a design window's File > Open. The dialog waits
// in its own event loop, as the program's does; the boxes are scripted.

#include "design/ReadDesignCheck.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/MemoryFolder.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

class FileOpeningFixture : public ::testing::Test {
protected:
    FileOpeningFixture()
    {
        DesignFileChooser::install(&chooser);
        MemoryFolder::clear();
        app.Vorn->kayakCore->rsqlDB.createMemory();
    }

    // The memory file and the files put in the designs folder go with the
    // case.
    ~FileOpeningFixture() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignFileChooser::install(nullptr);
        for (const QString& file : inTheDesignsFolder)
            QFile::remove(file);
        MemoryFolder::clear();
    }

    QString fileOf(const DesignFixtures::Design& d)
    {
        const QString path = folder.filePath(d.name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DesignFixtures::document(d, DesignFixtures::Form::Version1));
        return path;
    }

    // Once the open dialog shows and waits: `meanwhile` runs in its loop,
    // then the dialog chooses the file, or is cancelled for the empty path.
    // The dialog is looked for while it may come, however long a loaded
    // machine takes: `expectTheDialogCame` ends the looking once the action
    // that brings it is over.
    void whenTheDialogWaits(const QString& path, std::function<void()> meanwhile = {})
    {
        poll = new QTimer(qApp);
        poll->setInterval(10);
        // The dialog is answered from within its own loop: one answered
        // while it is still being shown, before that loop runs, would leave
        // the loop waiting for an answer already given.
        const int levelBefore = QThread::currentThread()->loopLevel();
        QObject::connect(poll, &QTimer::timeout, poll, [this, path, meanwhile, levelBefore] {
            if (QThread::currentThread()->loopLevel() <= levelBefore)
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                poll->stop();
                poll->deleteLater();
                if (meanwhile)
                    meanwhile();
                if (path.isEmpty()) {
                    dialog->reject();
                } else {
                    // The dialog names a file chosen in its file name field
                    // only while that field is not being typed in, and the
                    // field takes the focus as the dialog comes up.
                    if (QWidget* typing = dialog->focusWidget())
                        typing->clearFocus();
                    dialog->selectFile(path);
                    static_cast<QDialog*>(dialog)->accept();
                }
                return;
            }
        });
        poll->start();
    }

    // The action that brings the open dialog is over: it came.
    void expectTheDialogCame()
    {
        if (poll && poll->isActive()) {
            delete poll.data();
            ADD_FAILURE() << "no open dialog came";
        }
    }

    QPointer<QTimer> poll;

    static void settle()
    {
        for (int round = 0; round < 5; ++round) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static void closeEveryWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        settle();
    }

    winBegin* startWindow()
    {
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        EXPECT_TRUE(QTest::qWaitFor([start] { return start->pbOpenDesign->isEnabled(); }, 60000));
        return start;
    }

    void openDesignFromTheStartWindow(const QString& path)
    {
        winBegin* start = winBegin::instance();
        whenTheDialogWaits(path);
        QTest::mouseClick(start->pbOpenDesign, Qt::LeftButton);
        expectTheDialogCame();
        settle();
    }

    // The window of the menu item, as its menu offers it.
    void show(const char* item)
    {
        Menu::EnableMenuItems();
        QAction* action = app.menuItem(QLatin1String(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }

    // The design window's File > Open, as its menu bar offers it.
    void fileOpen(const QString& path, std::function<void()> meanwhile = {})
    {
        Menu::EnableMenuItems();
        QAction* item = app.menuItem(QStringLiteral("FileOpen"));
        ASSERT_TRUE(item->isEnabled());
        whenTheDialogWaits(path, std::move(meanwhile));
        item->trigger();
        expectTheDialogCame();
        settle();
    }

    int stored(int row) const { return app.Vorn->kayakCore->coreNow_Int.get2(row); }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    WidgetDesignFileChooser chooser;
    QTemporaryDir folder;
    QStringList inTheDesignsFolder;
};
