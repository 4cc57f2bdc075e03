#pragma once

#include <QList>
#include <QString>

// The menu bar as the program defines it: seven menus, left to right, each
// with its items top to bottom. Items are known by their names; the captions
// and shortcuts are what the user sees. Shortcuts are in QKeySequence's
// portable notation ("Ctrl+O").
class MenuTable {
public:
    enum class Kind { Ordinary, Separator, About, Preferences, Quit };

    struct Menu {
        QString name;
        QString caption;
        // The platform enables the menu title by itself.
        bool autoEnable;
    };

    struct Item {
        QString menu;
        QString name;
        QString caption;
        QString shortcut;
        // The platform enables the item by itself at the start of every
        // enabling pass; every other item is disabled unless the pass
        // enables it.
        bool autoEnable;
        Kind kind;
    };

    // The menus, left to right.
    static const QList<Menu>& menus();
    // Every item of every menu, in menu order and top to bottom.
    static const QList<Item>& items();
    // The item of the name, or nullptr.
    static const Item* item(const QString& name);
    // The items of one menu, top to bottom.
    static QList<Item> itemsOf(const QString& menuName);
};
