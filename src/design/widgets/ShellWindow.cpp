#include "design/widgets/ShellWindow.h"

#include "app/App.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/FieldCommit.h"
#include "core/FailureReporter.h"
#include "design/WriteReadCore.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

ShellWindow::ShellWindow(int code, const QString& title, Title kind, bool withMenuBar)
    : QWidget(nullptr, Qt::Window)
    , code(code)
    , title(title)
    , kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1020, 722);
    if (withMenuBar) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setMenuBar(new Menu(this));
        layout->addStretch();
    }
}

QString ShellWindow::titleText() const
{
    if (kind == Title::Fixed)
        return title;
    return App::instance().designName() + title;
}

void ShellWindow::Event_Open()
{
    App& app = App::instance();
    app.WM->NewWindowIs(code);
    const QSize remembered = app.WM->rememberedSize(code);
    if (remembered.isValid())
        resize(remembered);
    setWindowTitle(titleText());
}

void ShellWindow::Event_Close()
{
    App& app = App::instance();
    app.WM->rememberSize(code, size());
    // Leaving a design window is the moment of the timed snapshot.
    switch (code) {
    case WindowManager::CurveArea:
    case WindowManager::Birdview:
    case WindowManager::Sideview:
    case WindowManager::CrossX:
    case WindowManager::Constraint:
        app.Vorn->kayakCore->saveSnapIfEnoughTimeElapsed();
        break;
    default:
        break;
    }
}

void ShellWindow::focusInEvent(QFocusEvent* event)
{
    event->accept();
}

void ShellWindow::focusOutEvent(QFocusEvent* event)
{
    event->accept();
}

bool ShellWindow::event(QEvent* event)
{
    // A window that comes to the front again -- shown again from a menu
    // while it was left open behind another, or in front once the window
    // over it went -- is the one the menus act for, as on its first showing.
    // A window whose opening failed before it named itself current said so
    // then, and does not try again.
    if (event->type() == QEvent::WindowActivate && opened && !closing) {
        // The window opens with the keyboard on itself, no control holding
        // it: its own keys (the space bar's refresh) reach it, and no key
        // moves a control the user has not chosen. It takes the keyboard as
        // it first becomes active, before the platform would hand it to the
        // first control; later activations leave it where the user put it.
        if (!keyboardTaken) {
            keyboardTaken = true;
            if (!focusWidget())
                setFocus(Qt::ActiveWindowFocusReason);
        }
        try {
            App& app = App::instance();
            if (app.WM->getCurrentWindow() == code)
                namedCurrent = true;
            else if (namedCurrent)
                app.WM->NewWindowIs(code);
        } catch (const std::exception&) {
            FailureReporter::report(
                FailureReporter::exceptionText(QLatin1String(metaObject()->className()), QStringLiteral("Activate")));
        }
    }
    return QWidget::event(event);
}

bool ShellWindow::typedValueChangesDesign(const EntryLineEdit&) const
{
    return false;
}

void ShellWindow::handTypedOver(const DesignWrite&) {}

void ShellWindow::showEvent(QShowEvent* event)
{
    if (!opened) {
        opened = true;
        try {
            Event_Open();
        } catch (const std::exception&) {
            FailureReporter::report(
                FailureReporter::exceptionText(QLatin1String(metaObject()->className()), QStringLiteral("Event_Open")));
        }
    }
    QWidget::showEvent(event);
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    try {
        // A field still holding typed text commits it first, as a command
        // of its own, so the close writes what the design then holds.
        FieldCommit::commitTyped(this);
        Event_Close();
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::exceptionText(QLatin1String(metaObject()->className()), QStringLiteral("Event_Close")));
    }
    closing = true;
    event->accept();
}
