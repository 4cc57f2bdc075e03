#pragma once

#include "core/Location.h"
#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// An edit made in a design window, and what the station panel must read
// afterwards at a station where the design pins the value down.
template <class Window>
struct StationPanelEdit {
    const char* edit;
    int station;
    std::function<bool(Window&)> act;
    QLabel* Window::*readOut;
    const char* shown;
};

// For each edit: the window opened at its station, the edit made and the
// deferred section redraw run; the read-out then shows the new value (it
// showed another before) and the girth shows the section now solved.
template <class Fixture, class Window>
void expectPanelsAfterEdits(Fixture& f, const std::vector<StationPanelEdit<Window>>& edits)
{
    for (const auto& e : edits) {
        f.k.iLocation = e.station;
        f.open();
        Window& w = *f.w;
        const QString before = (w.*e.readOut)->text();
        ASSERT_TRUE(e.act(w)) << e.edit;
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.tiDrawXS->isActive(); }, 2000)) << e.edit;
        EXPECT_NE(before, QLatin1String(e.shown)) << e.edit;
        EXPECT_EQ((w.*e.readOut)->text(), QLatin1String(e.shown)) << e.edit;
        const CrossSection& section = f.k.XG->axXS[static_cast<std::size_t>(e.station / 10)];
        EXPECT_EQ(w.stWetSur_->text(), Location::rsCentimetres(section.rWetSurOneSec)) << e.edit;
        f.closeWindow();
    }
}
