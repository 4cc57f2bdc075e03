/*
 * Gives its derived windows their frame: it builds the body, restores and keeps its size, and
 * passes resize, activation and closing on to their virtual methods.
 */
#include "visual/widgets/VisualWindow.h"

#include "app/App.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"

#include <QEvent>

VisualWindow::VisualWindow(int code, const QString& suffix, const QString& caption)
    : ShellWindow(code, suffix, Title::AfterDesignName, true)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    PanelClickFocus::watch(body);
    layout_ = std::make_unique<WindowLayout>(body);
    // Installed after layout_ is made, because eventFilter uses it on every resize of the body.
    body->installEventFilter(this);
}

VisualWindow::~VisualWindow() = default;

void VisualWindow::openFrame()
{
    const QSize remembered = App::instance().WM->rememberedSize(windowCode());
    // Sizes are remembered for the body, so the height the window needs beyond it is added: a
    // window of 750 with a body of 722 gives 28.
    const int extra = height() - body->height();
    resize(remembered.width(), remembered.height() + extra);
    move(1, 44);
    setMinimumSize(DesignWidth, DesignHeight + extra);
    setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
}

void VisualWindow::Event_Close()
{
    try {
        // Runs before the size is stored, so an exception here leaves the remembered size as it
        // was.
        closeWindow();
        App::instance().WM->rememberSize(windowCode(), body->size());
    } catch (const std::exception&) {
        const QString name = QLatin1String(metaObject()->className());
        FailureReporter::show(QStringLiteral("Exception: %1 %1: Close").arg(name));
    }
}

bool VisualWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize) {
        layout_->resized(body->size());
        bodyResized();
    }
    return ShellWindow::eventFilter(watched, event);
}

void VisualWindow::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}
