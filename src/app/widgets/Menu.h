#pragma once

#include <QMenuBar>

// The menu bar of a window: the seven menus, left to right, holding the
// application's one set of menu actions, so every window's bar offers the
// same items in the same states. Bringing a menu up runs the menu-enabling
// pass first; the Edit menu sets only its own items.
class Menu : public QMenuBar {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);

    // One enabling pass over every item: the application's rules for the
    // managed items, and the Edit items offered while a text field has the
    // keyboard focus.
    static void EnableMenuItems();

private:
    void Constructor();
    // One builder per menu, in the left-to-right order of the bar.
    void Untitled0();
    void Untitled1();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled7();
    void Untitled8();
    void build(const QString& menuName);
    // The Edit items offered while a text field has the keyboard focus.
    static void enableEditItems();

protected:
    // A menu opened by a click and closed by Escape leaves the bar: the
    // keyboard goes back to where it was, as no title is chosen from it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the menu up now was opened while the bar held the keyboard
    // (Alt, then the arrows or Return).
    bool openedFromKeyboard = false;
};
