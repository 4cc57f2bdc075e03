#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A shown, active window holding the control under test and a plain field
// that can take the focus from it, so focus changes happen as they do for a
// user. Offscreen focus needs an active window; every move is checked.
template <class Control>
struct FieldHarness {
    QWidget window;
    Control* control;
    QLineEdit* other;

    FieldHarness()
        : control(new Control(&window))
        , other(new QLineEdit(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    [[nodiscard]] bool focusControl()
    {
        control->setFocus();
        return QTest::qWaitFor([this] { return control->hasFocus(); }, 1000);
    }

    [[nodiscard]] bool leaveControl()
    {
        other->setFocus();
        return QTest::qWaitFor([this] { return other->hasFocus() && !control->hasFocus(); }, 1000);
    }

    // Focus in, select everything, type the text (replacing it), focus out.
    [[nodiscard]] bool typeAndLeave(const QString& typed)
    {
        if (!focusControl())
            return false;
        selectAll();
        if (typed.isEmpty())
            QTest::keyClick(control, Qt::Key_Backspace);
        else
            QTest::keyClicks(control, typed);
        return leaveControl();
    }

    void selectAll() { QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier); }
};
