/*
 * Runs a press or double click on a menu bar with the focus policies of the widgets above it
 * cleared, then restores them; other events pass straight through.
 */
#include "app/widgets/MenuBarClick.h"

#include <QEvent>
#include <QMenuBar>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

// The focus policies of the bar's ancestors, none while it lives, each put
// back as it goes.
class NoClickFocus {
public:
    explicit NoClickFocus(QWidget* bar)
    {
        // Ends after the window itself, so a parent window behind a dialog keeps its policy.
        for (QWidget* up = bar->parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget()) {
            kept.emplace_back(up, up->focusPolicy());
            up->setFocusPolicy(Qt::NoFocus);
        }
    }
    ~NoClickFocus()
    {
        for (auto& [widget, policy] : kept) {
            // Null when the delivery destroyed that widget.
            if (widget)
                widget->setFocusPolicy(policy);
        }
    }
    NoClickFocus(const NoClickFocus&) = delete;
    NoClickFocus& operator=(const NoClickFocus&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> kept;
};

}  // namespace

bool MenuBarClick::deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return deliver();
    auto* bar = qobject_cast<QMenuBar*>(receiver);
    if (!bar)
        return deliver();
    // Held until the delivery returns or throws, so the policies come back either way.
    const NoClickFocus keep(bar);
    return deliver();
}
