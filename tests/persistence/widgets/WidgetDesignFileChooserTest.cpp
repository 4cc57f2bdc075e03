/*
 * Drives the file chooser through real widgets: closing the front window, and the open and save
 * dialogs accepted or cancelled. The chooser's calls return only once their dialog has closed, so
 * a test first hands onFileDialog() an action and then makes the call. The action runs inside the
 * dialog's event loop, notes what the dialog shows and ends it.
 */
#include "persistence/widgets/WidgetDesignFileChooser.h"

#include "persistence/widgets/DesignFileFilter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(WidgetDesignFileChooser, ClosesTheFrontWindowOnly)
{
    WidgetDesignFileChooser chooser;
    // No window open: nothing to close, nothing fails.
    chooser.closeFrontWindow();

    auto back = std::make_unique<QWidget>();
    auto front = std::make_unique<QWidget>();
    back->show();
    front->show();
    front->activateWindow();
    // The window system activates windows in its own time; without the wait, front might not be
    // the active window when the chooser looks for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(front.get()));

    chooser.closeFrontWindow();
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
}

namespace {

// Runs the action on the file dialog as soon as the chooser shows it.
void onFileDialog(const std::function<void(QFileDialog&)>& action)
{
    // A zero timer fires once an event loop runs, here that of the dialog the chooser opens next.
    // The action is captured by copy, because this function has returned by then.
    QTimer::singleShot(0, [action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
                action(*dialog);
        }
    });
}

}  // namespace

// Design files have no extension: the open dialog filters by their kind.
TEST(WidgetDesignFileChooser, TheOpenDialogFiltersByTheDesignFileKind)
{
    WidgetDesignFileChooser chooser;
    QTemporaryDir folder;
    bool filtered = false;
    onFileDialog([&](QFileDialog& dialog) {
        // Read while the dialog is open and kept in a local, since the dialog is out of the test's
        // reach once the call returns.
        filtered = qobject_cast<DesignFileFilter*>(dialog.proxyModel()) != nullptr;
        dialog.reject();
    });
    EXPECT_TRUE(chooser.chooseDesignFile(folder.path(), QStringLiteral("Open")).isEmpty());
    EXPECT_TRUE(filtered);
}

TEST(WidgetDesignFileChooser, TheSaveDialogSuggestsTheNameAndGivesTheChoice)
{
    WidgetDesignFileChooser chooser;
    QTemporaryDir folder;
    const struct {
        bool accept;
        // A cancelled dialog must give an empty path, an accepted one the suggested name inside
        // the folder.
        QString expected;
    } cases[] = {{false, QString()}, {true, QDir(folder.path()).filePath(QStringLiteral("261217_1430Tern"))}};
    for (const auto& c : cases) {
        QString title;
        QString suggested;
        onFileDialog([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            suggested = dialog.selectedFiles().value(0);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still reaches the file dialog's own version.
            if (c.accept)
                static_cast<QDialog&>(dialog).accept();
            else
                dialog.reject();
        });
        EXPECT_EQ(chooser.chooseSaveFile(folder.path(), QStringLiteral("Save a copy"), QStringLiteral("261217_1430Tern"),
                                         QStringLiteral("Saving Design")),
                  c.expected);
        EXPECT_EQ(title, QStringLiteral("Saving Design"));
        EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("261217_1430Tern"));
    }
}

// The open dialog gives the design file chosen when it is accepted, and
// nothing when it is cancelled, whether or not a file was chosen first.
TEST(WidgetDesignFileChooser, TheOpenDialogGivesTheChoiceOnlyWhenAccepted)
{
    WidgetDesignFileChooser chooser;
    QTemporaryDir folder;
    const QString design = QDir(folder.path()).filePath(QStringLiteral("Tern"));
    {
        // The block closes the file, and so writes its marker line out, before a dialog looks at
        // it.
        QFile file(design);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!--HalvorenLT-->\n");
    }
    const struct {
        const char* name;
        bool choose;
        bool accept;
        QString expected;
    } cases[] = {{"chosen and accepted", true, true, design},
                 {"chosen and cancelled", true, false, QString()},
                 {"cancelled at once", false, false, QString()}};
    for (const auto& c : cases) {
        QStringList chosen;
        onFileDialog([&](QFileDialog& dialog) {
            if (c.choose)
                dialog.selectFile(design);
            // Taken before the dialog ends, to prove that the file really was selected in the
            // cancelled case too.
            chosen = dialog.selectedFiles();
            // The dialog's own accept, which checks the choice as its Open
            // button does.
            if (c.accept)
                QMetaObject::invokeMethod(&dialog, "accept");
            else
                dialog.reject();
        });
        const QString given = chooser.chooseDesignFile(folder.path(), QStringLiteral("Open"));
        // Canonical paths are compared because the temporary folder may be reached through a link,
        // which gives one file two spellings.
        if (c.expected.isEmpty())
            EXPECT_TRUE(given.isEmpty()) << c.name << ": " << given.toStdString();
        else
            EXPECT_EQ(QFileInfo(given).canonicalFilePath(), QFileInfo(c.expected).canonicalFilePath()) << c.name;
        if (c.choose)
            EXPECT_EQ(QFileInfo(chosen.value(0)).fileName(), QStringLiteral("Tern")) << c.name;
    }
}
