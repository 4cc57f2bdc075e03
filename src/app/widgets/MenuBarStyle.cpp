#include "app/widgets/MenuBarStyle.h"

#include <QApplication>
#include <QPointer>

MenuBarStyle::MenuBarStyle(const QString& baseKey)
    : QProxyStyle(baseKey)
{
}

MenuBarStyle* MenuBarStyle::instance()
{
    static QPointer<MenuBarStyle> style;
    if (!style) {
        // A style of the application's kind, drawing the bar as before.
        style = new MenuBarStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // The bar's keyboard mode takes the focus from the field being typed in,
    // which commits it.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
