#pragma once

#include <QPointer>
#include <QWidget>

// The start window: where every session of the program begins.
class winBegin : public QWidget {
    Q_OBJECT
public:
    // The single instance, created on first use; closing deletes it.
    static winBegin* instance();

private:
    winBegin();
    static QPointer<winBegin> single;
};
