#include "windows/widgets/winCurveArea.h"

#include "app/App.h"
#include "controls/widgets/squColor.h"
#include "core/WindowManager.h"

#include <QLayout>

QPointer<winCurveArea> winCurveArea::single;

winCurveArea* winCurveArea::instance()
{
    if (!isLive(single))
        single = new winCurveArea;
    return single;
}

winCurveArea::winCurveArea()
    : ShellWindow(WindowManager::CurveArea, QStringLiteral(": Curve of Areas"), Title::AfterDesignName, true)
{
    cnMainCurveArea = new QWidget(this);
    cnMainCurveArea->setObjectName(QStringLiteral("cnMainCurveArea"));
    layout()->addWidget(cnMainCurveArea);
    cnOrig = square("cnOrig");
    cnLocMaxArea = square("cnLocMaxArea");
    cnCB = square("cnCB");
    cnStraightLine = square("cnStraightLine");
    cnFaintBirdSeam = square("cnFaintBirdSeam");
    cnFaintBirdWaterline = square("cnFaintBirdWaterline");
    cnFaintRocker = square("cnFaintRocker");
    cnFaintSideSeam = square("cnFaintSideSeam");
    cnFaintDeck = square("cnFaintDeck");
    cnLimit = square("cnLimit");
    cnLocation = square("cnLocation");
}

squColor* winCurveArea::square(const char* name)
{
    auto* s = new squColor(this);
    s->setObjectName(QLatin1String(name));
    s->setFixedSize(16, 16);
    layout()->addWidget(s);
    return s;
}

void winCurveArea::Event_Open()
{
    const Palette& pal = *App::instance().Vorn->PAL;
    const struct {
        squColor* square;
        QColor colour;
    } squares[] = {
        {cnOrig, pal.colorOrig},
        {cnLocMaxArea, pal.colorLocMaxArea},
        {cnCB, pal.colorCB},
        {cnStraightLine, pal.colorStraightLine},
        {cnFaintBirdSeam, pal.colorFaintBirdSeam},
        {cnFaintBirdWaterline, pal.colorFaintBirdWaterline},
        {cnFaintRocker, pal.colorFaintRocker},
        {cnFaintSideSeam, pal.colorFaintSideSeam},
        {cnFaintDeck, pal.colorFaintDeck},
        {cnLimit, pal.colorLimit},
        {cnLocation, pal.colorLocation},
    };
    for (const auto& s : squares) {
        s.square->myColor = s.colour;
        s.square->defaultColor = s.colour;
    }
    ShellWindow::Event_Open();
}

void winCurveArea::DrawElement(QWidget*)
{
    // The curve of areas is drawn by the window's own drawing work.
}
