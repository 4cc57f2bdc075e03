#pragma once

#include "design/WriteReadCore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class ShellWindow;

// Watches the edits of the design windows. An edit that changed the open
// design is judged shortly after it (so typing and dragging stay quick; not
// while an arrow is held or a handler runs) and at once before any menu
// command and before any write of the design, so that no command, save or
// snapshot meets a design that was not judged. A refused edit is undone: the
// design comes back as it was before the edit, the window shows it again and
// a box names the station and the value that refused it.
class DesignEditWatch : public QObject {
    Q_OBJECT
public:
    // How long after the last edit the design is judged, ms.
    static constexpr int judgeDelay = 250;

    // Marks the span of one edit handler of the window; spans inside
    // another count as one.
    class Edit {
    public:
        explicit Edit(ShellWindow& window);
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        ShellWindow& window;
    };

    // Judges an edit still waiting, now; also inside a handler, so that a
    // window's menu-enabling event judges the field it has just committed
    // before the consistency rules run on it.
    static void settle();

private:
    DesignEditWatch();
    static DesignEditWatch& instance();
    void begin(ShellWindow& window);
    void end(ShellWindow& window);
    // Marks an edit waiting when the design is no longer what it was.
    void noteChange(ShellWindow& window);
    // The timer's judgement, put off while an arrow is held or a handler
    // runs.
    void judgeAfterPause();
    void judge();

    int depth = 0;
    // The design before the first edit not yet judged.
    std::optional<WriteReadCore::CopyParts> before;
    bool pending = false;
    QPointer<ShellWindow> editedIn;
    // The window of the outermost handler running.
    QPointer<ShellWindow> spanWindow;
    QTimer timer;
};
