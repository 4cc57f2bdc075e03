/*
 * Turns a given window into a resizable frame around a new content widget, which the window then
 * owns as its child and watches through an event filter.
 */
#include "analysis/widgets/ComparisonWindowFrame.h"

#include "core/widgets/WindowLayout.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ComparisonWindowFrame {

QWidget* build(QWidget* window, const QString& title, const QSize& designSize)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint);
    window->setWindowTitle(title);
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    content->resize(designSize);
    // The window must already have a QVBoxLayout, since this cast is unchecked and a missing
    // layout would be dereferenced on the next line.
    auto* box = static_cast<QVBoxLayout*>(window->layout());
    box->insertWidget(0, content, 1);
    content->installEventFilter(window);
    const int bar = WindowLayout::menuBarHeight(window);
    window->setMinimumSize(designSize.width(), designSize.height() + bar);
    window->setMaximumSize(3000, 2000 + bar);
    window->resize(designSize.width(), designSize.height() + bar);
    return content;
}

}  // namespace ComparisonWindowFrame
