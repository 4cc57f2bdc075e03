/*
 * Stands in as the installed dialog service between hold and tell, queuing messages while
 * questions and beeps go straight on.
 */
#include "design/widgets/PressBoxes.h"

#include <utility>

void PressBoxes::hold()
{
    // A second hold would record this object as its own predecessor, and forwarding would then
    // recurse without end.
    if (holding)
        return;
    previous = &DialogService::instance();
    DialogService::install(this);
    holding = true;
}

void PressBoxes::tell()
{
    if (!holding)
        return;
    holding = false;
    // A service installed over this one meanwhile stands for the one before.
    if (&DialogService::instance() == this)
        DialogService::install(previous);
    DialogService& shows = DialogService::instance();
    // Emptied before showing, so messages held during a box start a fresh list.
    const QList<Message> boxes = std::exchange(held, {});
    for (const Message& box : boxes)
        shows.showMessage(box.text, box.kind);
}

void PressBoxes::showMessage(const QString& text, MessageKind kind)
{
    if (holding)
        held.append({text, kind});
    else
        previous->showMessage(text, kind);
}

void PressBoxes::runQuestion(Question kind)
{
    previous->runQuestion(kind);
}

void PressBoxes::beep()
{
    previous->beep();
}
