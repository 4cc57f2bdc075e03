#include "design/widgets/TimerTick.h"

#include "controls/widgets/EntryLineEdit.h"

#include <QApplication>
#include <QEvent>

namespace {

// The ticks being delivered, none within a user's action.
int ticking = 0;

// The count of ticks for the time the scope lives, put back as it ends,
// also when the delivery throws.
class Ticking {
public:
    explicit Ticking(int count)
        : before(ticking)
    {
        ticking = count;
    }
    ~Ticking() { ticking = before; }
    Ticking(const Ticking&) = delete;
    Ticking& operator=(const Ticking&) = delete;

private:
    int before;
};

}  // namespace

bool TimerTick::deliver(const QEvent* event, bool byUser, const std::function<bool()>& deliver)
{
    if (byUser) {
        const Ticking none(0);
        return deliver();
    }
    // Every timer's tick: a window's own timers and the single shots.
    if (event->type() == QEvent::Timer) {
        const Ticking one(ticking + 1);
        return deliver();
    }
    return deliver();
}

bool TimerTick::keepsTypedField()
{
    if (ticking == 0)
        return false;
    const auto* field = qobject_cast<const EntryLineEdit*>(QApplication::focusWidget());
    return field && field->holdsTypedText();
}
