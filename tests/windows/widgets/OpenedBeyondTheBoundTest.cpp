// A file whose hull comes with a wetted surface beyond 1.5 times its
// waterline length times its waterline beam and twice its draft (the tutor
// with its first rocker factor at 1), in both readers' files, opened as a
// user opens one: the start window's Open Design button.
// It opens as it stands and the surface is told once, in one box with its
// figure.

#include "support/ScriptedOpenChooser.h"
#include "design/ReadDesignCheck.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "core/DesignStoreIndex.h"
#include "persistence/DesignFileChooser.h"
#include "windows/widgets/winBegin.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ReadCheck;

// The open dialog answers with the file of the case.
using FileAnswer = ScriptedOpenChooser;

class OpenedBeyondTheBound : public ::testing::Test {
protected:
    OpenedBeyondTheBound() { DesignFileChooser::install(&files); }
    ~OpenedBeyondTheBound() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignFileChooser::install(nullptr);
    }

    void openFromTheStartWindow()
    {
        shell.createDefaultWindow();
        winBegin* start = winBegin::instance();
        ASSERT_TRUE(QTest::qWaitFor([start] { return start->pbOpenDesign->isEnabled(); }, 60000));
        dialogs.messages.clear();
        QTest::mouseClick(start->pbOpenDesign, Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    FileAnswer files;
    QTemporaryDir folder;
};

TEST_F(OpenedBeyondTheBound, TheFileOpensAndItsSurfaceIsToldOnce)
{
    Design d = DesignFixtures::tutor();
    d.values[DesignStore::iRock_B] = 1;
    d.name = QStringLiteral("Fulmar");
    const struct {
        Reader reader;
        QByteArray bytes;
    } files_[] = {{Reader::DesignFile, DesignFixtures::document(d, Form::Version1)},
                  {Reader::OlderFile, olderFile(d).text().toUtf8()}};
    for (const auto& f : files_) {
        SCOPED_TRACE(nameOf(f.reader));
        files.file = folder.filePath(QStringLiteral("Fulmar%1").arg(int(f.reader)));
        QFile file(files.file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        app.Vorn->kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Tern"));
        app.Vorn->kayakCore->UpdateSnapAndStartAfterSave();

        openFromTheStartWindow();

        EXPECT_EQ(app.designName(), QStringLiteral("Fulmar")) << dialogs.messages.join('|').toStdString();
        EXPECT_EQ(app.Vorn->kayakCore->coreNow_Int.get2(DesignStore::iRock_B), 1);
        // One box for the opening, the surface named once in it.
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
        const QStringList told = dialogs.messages[0].split(QStringLiteral("\n\n")).filter(QStringLiteral("wetted surface"));
        ASSERT_EQ(told.size(), 1) << dialogs.messages.join('|').toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The design's wetted surface is ")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(QStringLiteral("an edit may not make this surface larger.")))
            << told[0].toStdString();
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('|').toStdString();
    }
}

}  // namespace
