#include "persistence/widgets/WidgetDesignFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

QString WidgetDesignFileChooser::chooseDesignFile(const QString& folder, const QString& title)
{
    // Design files carry no extension, so the filter cannot tell them by name.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder,
                                        QStringLiteral("Kayak designs (*)"));
}

QString WidgetDesignFileChooser::chooseAnyFile()
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                        QStringLiteral("All files (*)"));
}

void WidgetDesignFileChooser::closeFrontWindow()
{
    QWidget* front = QApplication::activeWindow();
    if (!front) {
        // No window has the focus: the last visible window the program shows.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.crbegin(); it != windows.crend() && !front; ++it) {
            QWidget* window = *it;
            if (window->isVisible() && window->isWindow() && window->windowType() != Qt::ToolTip
                && window->windowType() != Qt::Popup)
                front = window;
        }
    }
    if (front)
        front->close();
}
