#include "windows/widgets/CurveAreaWindowFixture.h"

#include "support/TextFit.h"

#include "core/Location.h"
#include "core/Palette.h"
#include "core/PixelFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

TEST_F(CurveAreaWindow, OpensOnTheTutorWithItsTitleSizeAndPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Curve of Areas"));
    EXPECT_EQ(w->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722));
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(app.WM->getCurrentWindow(), 1);
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    w->grab().save(QStringLiteral("/tmp/shots/curvearea.png"));
}

}  // namespace
