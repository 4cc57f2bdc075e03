#pragma once

class QAbstractButton;
class QWidget;

// A press of a button made while a field of its window was still being
// typed in, from the moment it is made until the button has acted (the
// release of a mouse press, the end of a click). The field's commit comes
// first, and the message boxes told meanwhile wait until the button has
// acted: a box's own event loop would take the press's release, leaving the
// button down (an arrow going on as held). Questions are asked at once.
// After a refused commit the press still reaches its button, but no command
// of the press acts on the design put back: a button that only shows the
// design acts, one that changes it does nothing.
namespace PressUnderWay {

// A press of the button begins; one still under way (whose release went
// elsewhere) ends first. byMouse: only the events of the press itself
// (delivered within a Delivery) hold commands back, not the timers that run
// while the button is held.
void begin(const QAbstractButton* button, bool byMouse);
bool underWay();
// The button a press under way was made on.
const QAbstractButton* button();
// The field's commit the press made was refused.
void refused();
bool wasRefused();
// The press has acted (its release, or its click, delivered): the boxes
// held are told, in the order they came.
void end();

// One of the press's own events being delivered.
class Delivery {
public:
    Delivery();
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// True while a command would act on the design put back after a refused
// commit: it is not run.
bool holdsBackCommands();

}  // namespace PressUnderWay
