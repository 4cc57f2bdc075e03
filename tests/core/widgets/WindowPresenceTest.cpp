#include "core/widgets/WindowPresence.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stand-ins carrying the class names of the real windows. Local to this file so
// they never clash with the real classes linked from the library.
class winCurveArea : public QWidget {
    Q_OBJECT
};

class winSideview : public QWidget {
    Q_OBJECT
};

struct Expected {
    bool curveArea;
    bool sideview;
};

void expectOpen(Expected e)
{
    EXPECT_EQ(GeneralMethods::CurveAreaWindowIsOpen(), e.curveArea);
    EXPECT_EQ(GeneralMethods::SideviewWindowIsOpen(), e.sideview);
}

}  // namespace

TEST(WindowPresence, FindsOpenWindowsByClass)
{
    {
        SCOPED_TRACE("no window");
        expectOpen({false, false});
    }

    QWidget other;
    other.show();
    auto sideview = std::make_unique<winSideview>();
    sideview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sideview.get()));
    {
        SCOPED_TRACE("profile window and another window");
        expectOpen({false, true});
    }

    winCurveArea curveArea;
    curveArea.show();
    {
        SCOPED_TRACE("both");
        expectOpen({true, true});
    }

    curveArea.close();
    sideview.reset();
    {
        SCOPED_TRACE("one closed, one deleted");
        expectOpen({false, false});
    }

    // Built but never shown is not open.
    winSideview hidden;
    expectOpen({false, false});
}

#include "WindowPresenceTest.moc"
