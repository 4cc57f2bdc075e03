#pragma once

#include <QObject>

// A modal box is never left minimised. While one is up the program's other
// windows take no input, so a box out of sight would leave every key and
// click eaten with nothing on the screen to answer. The boxes ask for no
// minimise button, but a window manager may minimise them all the same (a
// button it offers whatever the window asks for, a key of its own). The box
// cannot wait for the user's next key or click to come back: Qt drops the
// input of a window its modality blocks before the program sees it. So a
// box comes back in front as soon as it is minimised, and the next input
// finds it there.
class ModalBoxInView final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
