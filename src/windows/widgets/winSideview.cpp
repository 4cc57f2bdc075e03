#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/widgets/squColor.h"
#include "core/WindowManager.h"

#include <QLayout>

QPointer<winSideview> winSideview::single;

winSideview* winSideview::instance()
{
    if (!isLive(single))
        single = new winSideview;
    return single;
}

winSideview::winSideview()
    : ShellWindow(WindowManager::Sideview, QStringLiteral(": Sideview"), Title::AfterDesignName, true)
{
    cnMainSideIso = new QWidget(this);
    cnMainSideIso->setObjectName(QStringLiteral("cnMainSideIso"));
    layout()->addWidget(cnMainSideIso);
    cnWater = new squColor(this);
    cnWater->setObjectName(QStringLiteral("cnWater"));
    cnWater->setFixedSize(16, 16);
    layout()->addWidget(cnWater);
}

void winSideview::Event_Open()
{
    const QColor water = App::instance().Vorn->PAL->colorWater;
    cnWater->myColor = water;
    cnWater->defaultColor = water;
    ShellWindow::Event_Open();
}

void winSideview::DrawElement(QWidget*)
{
    // The profile is drawn by the window's own drawing work.
}

void winSideview::deckProfileTransferToNowCoreDeck()
{
    // The deck is edited by the window's own editing work; until then the
    // window holds no local deck changes.
}
