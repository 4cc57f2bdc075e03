#include "BirdviewFixture.h"
#include "support/TextFit.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>

TEST_F(BirdviewWindow, OpensOnTheTutorAtItsPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Birdview"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Birdview));
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    QTest::qWait(700);
    const QImage shot = w->grab().toImage();
    shot.save(QDir::temp().filePath(QStringLiteral("birdview.png")));
}
