#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

// What the design-window fixtures share: the window under test, and focus
// and typing as a user does them. A fixture closes the window in its own
// destructor, while the application it works in still lives.
template <class Window>
struct WindowFixtureBase {
    QPointer<Window> w;

    // Closes and deletes the window if it is open, as switching to another
    // window does.
    void closeWindow()
    {
        if (w)
            w->close();
        delete w.data();
    }

    [[nodiscard]] bool focus(QWidget* control)
    {
        control->setFocus();
        return QTest::qWaitFor([control] { return control->hasFocus(); }, 1000);
    }

    // Types into the field, replacing its text, and lets the window take the
    // focus, which commits the field.
    [[nodiscard]] bool typeAndLeave(QLineEdit* field, const QString& typed)
    {
        if (!focus(field))
            return false;
        field->selectAll();
        field->setText(typed);
        return focus(w) && !field->hasFocus();
    }
};
