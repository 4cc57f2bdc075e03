#pragma once

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <QPointF>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The tutor design's section group with hand-made sections put in place, a
// canvas without a window to build into, and the messages and debug-log lines
// written meanwhile.
class BuilderFixture : public testing::Test {
protected:
    BuilderFixture()
    {
        kayak.defaultKayak(fixtureWrite());
        dialogs.messages.clear();
        previousHandler = qInstallMessageHandler(&BuilderFixture::collect);
        logLines().clear();
    }
    ~BuilderFixture() override { qInstallMessageHandler(previousHandler); }

    XsecGroup& group() { return *kayak.XG; }

    // The group holds `count` sections, the given one at station index i.
    void place(const CrossSection& xs, int i = 1, int count = 3)
    {
        group().axXS.assign(static_cast<size_t>(count), CrossSection());
        group().axXS[static_cast<size_t>(i)] = xs;
        group().iLenCM = count - 1;
    }

    void store(int index, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value); }

    std::vector<QPointF> buffer() const
    {
        std::vector<QPointF> points;
        for (int k = 0; k <= canvas.D2A.uBound(); ++k)
            points.emplace_back(canvas.D2A.get1(k), canvas.D2A.get2(k));
        return points;
    }

    // Puts rows into the buffer that a builder must leave or replace.
    void fillBufferWithMarkers(int rows = 4)
    {
        canvas.D2A.myRedim(rows - 1);
        for (int k = 0; k < rows; ++k)
            canvas.D2A.set(k, 1000 + k, -1000 - k);
    }

    static QStringList& logLines()
    {
        static QStringList lines;
        return lines;
    }

    ScriptedDialogService dialogs;
    Kayak kayak;
    cnIsotropic canvas;

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { logLines().append(text); }
    QtMessageHandler previousHandler = nullptr;
};

// Area enclosed by a half outline, the waterline and the centreline.
inline double enclosedHalfArea(std::vector<QPointF> points)
{
    points.emplace_back(0, 0);
    double twice = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        const QPointF& a = points[k];
        const QPointF& b = points[(k + 1) % points.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2;
}
