#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
class QWidget;

// While a message box is up, the program's other windows take no input, as
// under any modal box; but a quit or a window's close that the user asks for
// meanwhile is kept, and carried out once the box is acknowledged. Such a
// request often comes before the box is even seen: the box may tell of the
// field just left with Tab, judged while the quit key was already on its
// way. A window that Qt's own modality blocks drops the platform's keys and
// its title bar's close before any handler sees them, so the box is made to
// block no window of Qt's, and this filter takes their input instead.
class HeldLeaveRequests final : public QObject {
public:
    // Before the box is shown.
    explicit HeldLeaveRequests(QWidget& box);
    // After the box is acknowledged: the quit, or else the closes, asked for
    // meanwhile go on once the command that showed the box is done.
    ~HeldLeaveRequests() override;
    HeldLeaveRequests(const HeldLeaveRequests&) = delete;
    HeldLeaveRequests& operator=(const HeldLeaveRequests&) = delete;


protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every holder alive, the last one's box in front.
    static QList<HeldLeaveRequests*>& holders();
    bool takesInput(const QObject* watched) const;
    static bool isQuitKey(const QKeyEvent& key);

    QWidget& box;
    QList<QPointer<QWidget>> closes;
    bool quit = false;
};
