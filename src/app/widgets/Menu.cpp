#include "app/widgets/Menu.h"

#include "app/App.h"
#include "app/MenuTable.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/FieldCommit.h"
#include "core/FailureReporter.h"
#include "design/widgets/ShellWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <exception>
#include <functional>

namespace {

const QString editMenu = QStringLiteral("UntitledMenu3");

}  // namespace

Menu::Menu(QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("Menu"));
    // Each window shows its bar inside the window, also where the platform
    // has a bar of its own for the whole application.
    setNativeMenuBar(false);
    Constructor();
}

void Menu::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled7();
    Untitled8();
}

void Menu::Untitled0()
{
    build(QStringLiteral("UntitledMenu0"));
}

void Menu::Untitled1()
{
    build(editMenu);
}

void Menu::Untitled3()
{
    build(QStringLiteral("mbTool"));
}

void Menu::Untitled4()
{
    build(QStringLiteral("mbDesign"));
}

void Menu::Untitled5()
{
    build(QStringLiteral("mbVisualize"));
}

void Menu::Untitled7()
{
    build(QStringLiteral("mbAnalysis"));
}

void Menu::Untitled8()
{
    build(QStringLiteral("mbTweak"));
}

void Menu::build(const QString& menuName)
{
    QString caption;
    for (const MenuTable::Menu& m : MenuTable::menus()) {
        if (m.name == menuName)
            caption = m.caption;
    }
    QMenu* menu = addMenu(caption);
    menu->setObjectName(menuName);
    App& app = App::instance();
    for (const MenuTable::Item& item : MenuTable::itemsOf(menuName)) {
        // A separator is the menu's own line without text: a separator action
        // with a text would be drawn as a heading showing that text.
        if (item.kind == MenuTable::Kind::Separator)
            menu->addSeparator()->setObjectName(item.name);
        else
            menu->addAction(app.menuItem(item.name));
    }
    // The Edit menu acts on the field being typed in and offers only what
    // that field can do; every other menu runs the whole pass. Opening a
    // menu commits nothing: the field is as typed until an item is chosen.
    if (menuName == editMenu)
        connect(menu, &QMenu::aboutToShow, this, &Menu::enableEditItems);
    else
        connect(menu, &QMenu::aboutToShow, this, &Menu::EnableMenuItems);
    connect(menu, &QMenu::aboutToShow, this, [this] { openedFromKeyboard = hasFocus(); });
    menu->installEventFilter(this);
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the menu and leaves its title chosen, the bar holding
    // the keyboard; after a menu the mouse opened, the bar lets it go once
    // the menu has closed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && !openedFromKeyboard && qobject_cast<QMenu*>(watched)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!hasFocus() || QApplication::activePopupWidget())
                    return;
                QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(this, &leave);
            },
            Qt::QueuedConnection);
    }
    return QMenuBar::eventFilter(watched, event);
}

void Menu::EnableMenuItems()
{
    if (!App::exists())
        return;
    App& app = App::instance();
    // Runs after every command and as a menu opens, outside any handler of
    // a window: a failure is shown here and the items are still set. The
    // front window's pass comes first: it runs the window's rules, and the
    // items then offer what the design holds after them.
    const auto guarded = [](const std::function<void()>& pass) {
        try {
            pass();
        } catch (const std::exception&) {
            FailureReporter::report(
                FailureReporter::exceptionText(QStringLiteral("Menu"), QStringLiteral("EnableMenuItems")));
        }
    };
    guarded([] {
        if (auto* shell = qobject_cast<ShellWindow*>(WindowList::front()))
            shell->EnableMenuItems();
    });
    guarded([&app] { app.Event_EnableMenuItems(); });
    enableEditItems();
}

void Menu::enableEditItems()
{
    if (!App::exists())
        return;
    App& app = App::instance();
    // The field being typed in, also while the menu bar or a menu holds the
    // keyboard.
    const QWidget* focus = FieldCommit::editTarget();
    const bool textField = qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
                           || qobject_cast<const QPlainTextEdit*>(focus);
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
        if (QAction* action = app.menuItem(QLatin1String(name)))
            action->setEnabled(textField);
    }
}
