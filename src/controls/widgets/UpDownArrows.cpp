#include "controls/widgets/UpDownArrows.h"

#include "controls/widgets/ArrowButton.h"

#include <QList>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Every arrows control alive, for anyHeld.
QList<const UpDownArrows*>& living()
{
    static QList<const UpDownArrows*> all;
    return all;
}

// True while a step of any arrows control runs.
bool stepping = false;

// The arrow held that steps no more until it is let go, and what then runs;
// once let go, it stays stopped for the click that ends its press.
QPointer<QToolButton> stopped;
QPointer<QToolButton> letGo;
// The arrow held that still steps, with a box waiting for its release.
QPointer<QToolButton> held;
std::function<void()> whenLetGoRun;
std::function<void(QToolButton*)> beforePress;
// The arrow whose press is beginning, while what runs before its step runs.
// A press with no mouse (a click by the program, the accessibility "press")
// puts the arrow down before it tells the press, where a mouse's press tells
// what comes before the arrow is down: what the press begins with is told at
// once either way, not when the arrow is let go, in the place the step's own
// box would take.
QPointer<QToolButton> beginning;

QToolButton* arrowButton(Qt::ArrowType type, QWidget* parent)
{
    auto* button = new ArrowButton(type, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , up(arrowButton(Qt::UpArrow, this))
    , down(arrowButton(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    setFocusPolicy(Qt::NoFocus);
    // A press acts at once and again while the button is held.
    connect(up, &QToolButton::pressed, this, [this] { pressed(true); });
    connect(down, &QToolButton::pressed, this, [this] { pressed(false); });
    // A held button repeats its release too, still down; the last release
    // leaves it up.
    connect(up, &QToolButton::released, this, [this] { released(up); });
    connect(down, &QToolButton::released, this, [this] { released(down); });
    living().append(this);
}

UpDownArrows::~UpDownArrows()
{
    living().removeOne(this);
}

bool UpDownArrows::anyHeld()
{
    for (const UpDownArrows* arrows : living()) {
        if (arrows->up->isDown() || arrows->down->isDown())
            return true;
    }
    return false;
}

void UpDownArrows::stopHeldArrow(const std::function<void()>& atRelease)
{
    waitForRelease(atRelease, true);
}

void UpDownArrows::whenLetGo(const std::function<void()>& atRelease)
{
    waitForRelease(atRelease, false);
}

void UpDownArrows::waitForRelease(const std::function<void()>& atRelease, bool stop)
{
    for (const UpDownArrows* arrows : living()) {
        for (QToolButton* button : {arrows->up, arrows->down}) {
            if (button->isDown() && (stop || button != beginning)) {
                (stop ? stopped : held) = button;
                whenLetGoRun = atRelease;
                return;
            }
        }
    }
    if (atRelease)
        atRelease();
}

bool UpDownArrows::isStopped(const QToolButton* button)
{
    return button && (button == stopped || button == letGo);
}

void UpDownArrows::released(QToolButton* button)
{
    if (button->isDown() || (button != stopped && button != held))
        return;
    if (button == stopped)
        letGo = button;
    stopped = nullptr;
    held = nullptr;
    const std::function<void()> atRelease = std::exchange(whenLetGoRun, nullptr);
    if (atRelease)
        atRelease();
}

void UpDownArrows::beforeEachPress(std::function<void(QToolButton*)> action)
{
    beforePress = std::move(action);
}

void UpDownArrows::pressed(bool upward)
{
    const QPointer<UpDownArrows> alive(this);
    if (beforePress) {
        const QScopedValueRollback<QPointer<QToolButton>> begins(beginning, upward ? up : down);
        beforePress(upward ? up : down);
    }
    if (alive)
        step(upward);
}

void UpDownArrows::step(bool upward)
{
    if (stepping)
        return;
    QToolButton* button = upward ? up : down;
    if (button == stopped)
        return;
    // A new press: the arrow let go steps again.
    letGo = nullptr;
    const QScopedValueRollback<bool> running(stepping, true);
    if (upward)
        Event_Up();
    else
        Event_Down();
    emit stepped(upward);
}

QSize UpDownArrows::sizeHint() const
{
    return QSize(15, 24);
}
