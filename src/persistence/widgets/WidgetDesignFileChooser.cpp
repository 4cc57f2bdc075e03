/*
 * Asks the user for files through modal dialogs placed over the active window, and closes the
 * window in front. The choosers return the chosen path, or an empty string when the user cancels,
 * so callers must test for that before using it.
 */
#include "persistence/widgets/WidgetDesignFileChooser.h"

#include "persistence/widgets/DesignFileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

QString WidgetDesignFileChooser::chooseDesignFile(const QString& folder, const QString& title)
{
    // Design files carry no extension: the filter recognises them by their
    // first lines, which only the program's own dialog can ask.
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    // A native dialog would ignore the proxy model, and with it the filter.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog does not take ownership of a proxy model, so the filter is made its child and is
    // destroyed along with it.
    dialog.setProxyModel(new DesignFileFilter(QStringLiteral("KayakMac"), &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString WidgetDesignFileChooser::chooseAnyFile()
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                        QStringLiteral("All files (*)"));
}

QString WidgetDesignFileChooser::chooseSaveFile(const QString& folder, const QString& prompt,
                                                const QString& suggestedName, const QString& title)
{
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::LookIn, prompt);
    // Fills in the name beforehand; the user can still change it.
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void WidgetDesignFileChooser::closeFrontWindow()
{
    QWidget* front = QApplication::activeWindow();
    if (!front) {
        // No window has the focus: the last visible window the program shows.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Walks the list from its end and stops at the first window that fits. Tooltips and
        // pop-ups are passed over, as they are top-level widgets too.
        for (auto it = windows.crbegin(); it != windows.crend() && !front; ++it) {
            QWidget* window = *it;
            if (window->isVisible() && window->isWindow() && window->windowType() != Qt::ToolTip
                && window->windowType() != Qt::Popup)
                front = window;
        }
    }
    // With no window found nothing happens; a window that is found may still refuse to close in
    // its close event.
    if (front)
        front->close();
}
