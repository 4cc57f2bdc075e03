#pragma once

#include "CommandLog.h"
#include "DesignRoundTrip.h"
#include "support/ScriptedOpenChooser.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "design/DesignFixtures.h"
#include "persistence/DesignFileChooser.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The application with its menus, whose open dialog answers with the file a
// case wrote, and a user who opens it from the start window; the boxes are
// filed by command. Every window is closed when it goes.
class StartWindowOpening : public ::testing::Test {
protected:
    StartWindowOpening() { DesignFileChooser::install(&files); }
    ~StartWindowOpening() override
    {
        DesignRoundTrip::closeAllWindows();
        DesignFileChooser::install(nullptr);
    }

    // The design written as a file and opened from the start window, as a
    // user opens it.
    void openFromStart(const DesignFixtures::Design& d)
    {
        files.file = folder.filePath(d.name);
        QFile file(files.file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DesignFixtures::document(d, DesignFixtures::Form::Version1));
        file.close();
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        ASSERT_TRUE(QTest::qWaitFor([start] { return start->pbOpenDesign->isEnabled(); }, 60000));
        log.run(QStringLiteral("Open Design"), [start] { QTest::mouseClick(start->pbOpenDesign, Qt::LeftButton); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(app.designName(), d.name) << log.all().join('\n').toStdString();
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    ScriptedOpenChooser files;
    QTemporaryDir folder;
    CommandLog log{dialogs};
};
