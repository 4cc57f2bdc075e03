// The profile's centres after its own commits: the centre of lateral area
// and the centre of buoyancy read out, and the centre of lateral area marked
// by its colour square, stand where the design's curves put them once each
// commit is kept.

#include "TutorShell.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/squColor.h"
#include "geometry/Sideview.h"
#include "support/CanvasColumn.h"
#include "windows/widgets/winSideview.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using W = WriteReadCore;

// The centroid, in millimetres, of a depth or area taken every millimetre
// between the waterline's enter and leave.
double centroid(Kayak& k, const std::function<double(int)>& at)
{
    const int enter = k.kayakCore->coreNow_Int.get2(W::iEnter);
    const int leave = k.kayakCore->coreNow_Int.get2(W::iLeave);
    double area = 0;
    double moment = 0;
    for (int x = enter; x <= leave; ++x) {
        const double d = std::max(0.0, at(x));
        area += d;
        moment += d * x;
    }
    return moment / area;
}

// The whole centimetres a read-out shows.
double shownCm(const QLabel* readOut)
{
    QString text = readOut->text();
    text.remove(QLatin1Char(','));
    return text.toDouble();
}

TEST(ProfileCentresAfterCommits, FollowTheDesignTheCommitKept)
{
    const struct {
        const char* name;
        Ef_PosIntCmMm* winSideview::*field;
        const char* typed;
    } commits[] = {
        {"station of the greatest draft 150 cm", &winSideview::tfLocLowRk, "150"},
        {"length 600 cm", &winSideview::tfLength, "600"},
    };
    for (const auto& c : commits) {
        SCOPED_TRACE(c.name);
        TutorShell shell;
        shell.app.WM->NewWindowIs(WindowManager::CurveArea);
        auto* w = static_cast<winSideview*>(shell.drive.openFromMenu(shell.app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(w, nullptr);
        Ef_PosIntCmMm* field = w->*c.field;
        shell.log.run(QLatin1String(c.typed), [&] { WindowDrive::typeAndTab(w, field, QLatin1String(c.typed)); });
        WindowDrive::settle(w);
        ASSERT_EQ(shell.k.kayakCore->coreNow_Int.get2(c.field == &winSideview::tfLength ? W::iLength : W::iRockLocMaxDrft),
                  QString::fromLatin1(c.typed).toInt() * 10)
            << "the commit was not kept: " << shell.log.all().join(QLatin1Char('\n')).toStdString();

        Kayak& k = shell.k;
        const double lateral = centroid(k, [&k](int x) { return k.SV->rDraftAtPoint(x); });
        const double buoyancy = centroid(k, [&k](int x) { return k.CA->rAreaAtPoint(x); });
        EXPECT_NEAR(shownCm(w->stCLA_), lateral / 10, 1.0) << "the centre of lateral area read out";
        EXPECT_NEAR(shownCm(w->stCB_), buoyancy / 10, 1.0) << "the centre of buoyancy read out";

        w->cnCLA->myColor = QColor(10, 20, 30);
        QTest::mouseClick(w->cnCLA, Qt::LeftButton);
        cnIsotropic& canvas = *w->cnMainSideIso;
        EXPECT_GT(columnPixels(canvas, canvas.xPixelFromX(static_cast<int>(lateral)), w->cnCLA->myColor), 100)
            << "the centre of lateral area marked at " << lateral << " mm";
        const QStringList failures = shell.log.failures();
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
