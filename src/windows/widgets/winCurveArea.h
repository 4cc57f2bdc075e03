#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QList>
#include <QPointer>

class squColor;

// The curve-of-areas window: the sectional-area curve with its colour squares
// and main canvas.
class winCurveArea : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCurveArea* instance();

    // The colour squares, each showing the palette colour of its element.
    squColor* cnOrig = nullptr;
    squColor* cnLocMaxArea = nullptr;
    squColor* cnCB = nullptr;
    squColor* cnStraightLine = nullptr;
    squColor* cnFaintBirdSeam = nullptr;
    squColor* cnFaintBirdWaterline = nullptr;
    squColor* cnFaintRocker = nullptr;
    squColor* cnFaintSideSeam = nullptr;
    squColor* cnFaintDeck = nullptr;
    squColor* cnLimit = nullptr;
    squColor* cnLocation = nullptr;
    QWidget* cnMainCurveArea = nullptr;

    // Given a colour square, draws that square's element in its colour; given
    // the main canvas, redraws every element that is switched on.
    void DrawElement(QWidget* canvas);

protected:
    void Event_Open() override;

private:
    winCurveArea();
    squColor* square(const char* name);

    static QPointer<winCurveArea> single;
};
