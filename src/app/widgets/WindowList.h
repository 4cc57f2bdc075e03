#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The open windows of the program in front-to-back order, position 0 being
// the front window. A window comes to the front when it is shown or
// activated and leaves the list when it is hidden, closed or deleted. Menus,
// tool tips and other pop-ups are not windows here.
class WindowList : public QObject {
    Q_OBJECT
public:
    // Starts following the windows (the first call installs the list on the
    // application object).
    static WindowList& instance();

    // The visible windows, front first. Windows that were shown before the
    // list was installed follow those it has seen come to the front.
    static QList<QWidget*> windows();
    // The window at the position, or nullptr.
    static QWidget* at(int position);
    static QWidget* front() { return at(0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowList();
    static bool isListedWindow(const QWidget* widget);
    void toFront(QWidget* window);

    QList<QPointer<QWidget>> order;
};
