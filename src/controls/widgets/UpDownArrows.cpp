#include "controls/widgets/UpDownArrows.h"

#include <QList>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every arrows control alive, for anyHeld.
QList<const UpDownArrows*>& living()
{
    static QList<const UpDownArrows*> all;
    return all;
}

// True while a step of any arrows control runs.
bool stepping = false;

QToolButton* arrowButton(Qt::ArrowType type, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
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
    connect(up, &QToolButton::pressed, this, [this] { step(true); });
    connect(down, &QToolButton::pressed, this, [this] { step(false); });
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

void UpDownArrows::step(bool upward)
{
    if (stepping)
        return;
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
