#include "controls/widgets/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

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
    connect(up, &QToolButton::pressed, this, [this] { Event_Up(); });
    connect(down, &QToolButton::pressed, this, [this] { Event_Down(); });
}

QSize UpDownArrows::sizeHint() const
{
    return QSize(15, 24);
}
