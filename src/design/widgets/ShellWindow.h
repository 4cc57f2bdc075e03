#pragma once

#include <QString>
#include <QWidget>

class DesignWrite;
class EntryLineEdit;

// What every window of the one-window-at-a-time flow does when it opens and
// closes: on opening it announces its window code to the window manager,
// takes its remembered size (where its kind has one) and its title; on
// closing it stores its size, and a design window (curve of areas, plan,
// profile, cross section, constraint) applies the timed snapshot rule. Windows that show the menu bar get their own
// bar built from the application's menu actions.
//
// Each window class keeps its single instance and creates it anew once the
// previous one has closed (closing deletes the window).
class ShellWindow : public QWidget {
    Q_OBJECT
public:
    int windowCode() const { return code; }
    // True from the moment the window accepted its closing.
    bool isClosing() const { return closing; }
    // True when the instance can be handed out again.
    static bool isLive(const ShellWindow* window) { return window && !window->isClosing(); }

    // The window's menu-enabling event: the shared menu path runs it while
    // this window is the front window, before the application's, so that a
    // field it commits is in the states the items show.
    virtual void EnableMenuItems() {}
    // The open design changed behind the window's controls (put back as it
    // was before a refused edit, or made longer by the consistency rule):
    // the window shows it again.
    virtual void showDesignAgain() {}
    // Whether the text typed into the field, one of this window's, would
    // change the design once committed: a value of the design typed other
    // than it stands. What a window shows of its own (the station, a range
    // of sections, a name for an analysis) changes nothing.
    virtual bool typedValueChangesDesign(const EntryLineEdit& field) const;
    // What the user typed that the window keeps until it closes (the
    // particulars note) goes into the design it was typed for, with the
    // write of the command that hands it over; its close then writes nothing
    // more. Every window's is called before another design comes in, a new
    // one starts, the design is saved under another name or the program
    // quits, so that the design asked about or saved holds it.
    virtual void handTypedOver(const DesignWrite& write);

protected:
    enum class Title { AfterDesignName, Fixed };

    // The title is the suffix put after the design's name, or the whole
    // title for a window that carries no design name.
    ShellWindow(int code, const QString& title, Title kind, bool withMenuBar);

    // The window's Open event (once, before it is first shown); the window
    // then holds the keyboard focus itself.
    virtual void Event_Open();
    // The window's Close event.
    virtual void Event_Close();
    // The title of the moment: the design name followed by the suffix, or
    // the fixed title.
    QString titleText() const;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window draws nothing of its own that shows whether it has the
    // focus, so taking the focus (which commits a field) repaints no control.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int code;
    QString title;
    Title kind;
    bool opened = false;
    // Whether the window has taken the keyboard at its first activation.
    bool keyboardTaken = false;
    bool closing = false;
    // True once the window's opening named it current: only such a window
    // takes the menus back as it comes to the front again.
    bool namedCurrent = false;
};
