#include "StableFixture.h"
#include "support/DesignWriteFixture.h"
#include "support/HeldTimers.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <algorithm>
#include <cmath>

namespace {

// What the window showed of one design: the extent of the black outlines that
// "Draw" and a heel change left on the section picture, the test weight it
// opened with, the swept table, and every message.
struct Seen {
    QRect drawn;
    QRect heeled;
    Sing4Array table{90};
    QStringList messages;
    int openingKg = 0;
};

QRect blackExtent(const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// The widest and deepest sections bound the outlines; they move by well under
// a pixel, so each edge of the drawn extent by one pixel at most.
void expectSameExtent(const QRect& drawn, const QRect& expected, const char* picture)
{
    ASSERT_FALSE(expected.isEmpty()) << picture;
    EXPECT_NEAR(drawn.left(), expected.left(), 1) << picture;
    EXPECT_NEAR(drawn.right(), expected.right(), 1) << picture;
    EXPECT_NEAR(drawn.top(), expected.top(), 1) << picture;
    EXPECT_NEAR(drawn.bottom(), expected.bottom(), 1) << picture;
}

}  // namespace

// The tutor at a length that need not be a whole number of centimetres, with
// the stability window driven through every drawing of its section range.
class StableRangeEnd : public StableFixture {
protected:
    // A length committed as the profile window commits it, with every
    // derived result made current again.
    void setLength(int mm)
    {
        core->nowInts(fixtureWrite()).set2(WriteReadCore::iLength, mm);
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        app.Vorn->UM->ItemChanged(QStringLiteral("iLen"));
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
    }

    // Opens the window on the design at the length, sets the range (0 keeps
    // the opening value), then Draw, a weight change to testKg (0 keeps the
    // opening weight), a sweep, a heel change, a resize and a weight change,
    // each with the drawing it starts.
    Seen exercise(int lengthMM, int start, int interval, int testKg = 0)
    {
        Seen seen;
        setLength(lengthMM);
        dialogs.messages.clear();
        openReady();
        // The first picture, which sets the section picture's scale.
        HeldTimers::fire(w->tiRefresh);
        if (start != 0)
            typeAndLeave(w->efStart, start);
        if (interval != 0)
            typeAndLeave(w->efInterval, interval);
        QTest::mouseClick(w->pbDrawRange, Qt::LeftButton);
        seen.drawn = blackExtent(w->cnTilt->image());
        seen.openingKg = w->laTestWt->value();
        if (testKg != 0)
            setTestWeight(testKg);

        EXPECT_TRUE(sweep());
        seen.table = w->akCentXCentY_WL_GZ;

        press(w->laHeel, true);
        HeldTimers::fire(w->tiChangeGraph);
        seen.heeled = blackExtent(w->cnTilt->image());
        // Larger and back: the next opening takes the same size.
        const QSize opened = w->size();
        w->resize(opened + QSize(40, 40));
        HeldTimers::fire(w->tiRefresh);
        w->resize(opened);
        HeldTimers::fire(w->tiRefresh);
        setTestWeight(w->laTestWt->value() + 1);

        seen.messages = dialogs.messages;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen;
    }
};

// With the hull 4 mm or 105 mm longer than a whole number of centimetres the
// range's end lies beyond the last station polygon and counts as it: every
// drawing of the window goes through without a message, and what it shows
// agrees with the same design at 5000 mm, the same stations drawn.
TEST_F(StableRangeEnd, ALengthOffTheCentimetreGridDrawsEveryRangeWithoutAMessage)
{
    const struct {
        int lengthMM;
        // 0 keeps the opening value 30.
        int start;
        int interval;
        // Carrying the same weight, the longer hull floats at a slightly other
        // waterline and its righting arms shift: they stay within this many mm
        // of those at 5000 mm, a small share of the tutor's largest arm of
        // about 22 mm.
        double gzMM;
    } cases[] = {
        {5004, 50, 50, 1.0},
        {5105, 0, 0, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthMM);
        const Seen whole = exercise(5000, c.start, c.interval);
        ASSERT_TRUE(whole.messages.isEmpty()) << whole.messages.join('\n').toStdString();
        const Seen off = exercise(c.lengthMM, c.start, c.interval, whole.openingKg);
        EXPECT_TRUE(off.messages.isEmpty()) << off.messages.join('\n').toStdString();

        expectSameExtent(off.drawn, whole.drawn, "upright");
        expectSameExtent(off.heeled, whole.heeled, "heeled");
        // Every point of the hull, and so its centre of buoyancy at any heel,
        // lies within this distance of the section origin.
        const double halfBeam = app.Vorn->storedNow(WriteReadCore::iSeamMaxWth) * 0.5;
        const double depth = std::max(app.Vorn->storedNow(WriteReadCore::iRockMaxDrft), app.Vorn->SV->iHighestDeck);
        const double reach = std::hypot(halfBeam, depth);
        for (int a = 1; a <= 90; ++a) {
            const float xCB = off.table.get1(a);
            const float yCB = off.table.get2(a);
            const float waterline = off.table.get3(a);
            const float gz = off.table.get4(a);
            ASSERT_TRUE(std::isfinite(xCB) && std::isfinite(yCB) && std::isfinite(waterline) && std::isfinite(gz))
                << a;
            EXPECT_LT(std::hypot(xCB, yCB), reach) << a;
            EXPECT_LT(yCB, waterline) << a;
            EXPECT_NEAR(gz, whole.table.get4(a), c.gzMM) << a;
        }
        setLength(5000);
    }
}
