#include "persistence/widgets/WidgetDesignFileChooser.h"

#include "persistence/widgets/DesignFileFilter.h"

#include <QApplication>
#include <QDir>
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(front.get()));

    chooser.closeFrontWindow();
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
}

namespace {

// Runs the action on the file dialog as soon as the chooser shows it.
void onFileDialog(const std::function<void(QFileDialog&)>& action)
{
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
        QString expected;
    } cases[] = {{false, QString()}, {true, QDir(folder.path()).filePath(QStringLiteral("261217_1430Tern"))}};
    for (const auto& c : cases) {
        QString title;
        QString suggested;
        onFileDialog([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            suggested = dialog.selectedFiles().value(0);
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
