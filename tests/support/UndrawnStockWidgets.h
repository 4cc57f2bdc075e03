#pragma once

#include <QObject>

class QEvent;

// While it lives, Qt's own drawing-only widgets -- labels, group boxes, menu
// bars, push and tool buttons, check boxes, radio buttons, pop-ups and
// sliders, each of exactly that class -- are not drawn: their paint events
// are dropped before they reach them. For tests that read what the program
// stores and what its widgets' texts say, never pixels. Every widget of a
// class of the program's own (its canvases, colour squares and arrows), every
// subclass of a stock widget and every field still paints as a user sees it.
class UndrawnStockWidgets final : public QObject {
public:
    UndrawnStockWidgets();
    ~UndrawnStockWidgets() override;

    UndrawnStockWidgets(const UndrawnStockWidgets&) = delete;
    UndrawnStockWidgets& operator=(const UndrawnStockWidgets&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
