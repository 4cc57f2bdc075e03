#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

class squColor;

// The profile window: rocker, seam and deck lines seen from the side.
class winSideview : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winSideview* instance();

    // The water colour square and the main canvas.
    squColor* cnWater = nullptr;
    QWidget* cnMainSideIso = nullptr;

    // Given a colour square, draws that square's element in its colour; given
    // the main canvas, redraws every element that is switched on.
    void DrawElement(QWidget* canvas);
    // Commits the window's local deck edits to the design; without local
    // edits it does nothing.
    void deckProfileTransferToNowCoreDeck();

protected:
    void Event_Open() override;

private:
    winSideview();

    static QPointer<winSideview> single;
};
