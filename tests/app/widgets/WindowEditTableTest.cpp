// Every edit the seven design windows offer, from each start design: the
// window opened from its menu, the control driven through real events to the
// case's value, another window opened from the menu, the particulars read,
// File > Save, and the saved file opened as File > Open opens it. Either the
// design opens again equal (every store row but the save date, the texts, the
// deck and tweak points, every read-out's text) with a hull's figures; or the
// edit was refused by a box naming a station or value, ending "The change was
// undone.", and the store is as before; or nothing changed. No case shows a
// failure box. A control the window hides or disables is not offered.

#include "KnownFaults.h"
#include "WindowEditCases.h"

#include "analysis/Particulars.h"
#include "analysis/ParticularsText.h"

#include "app/widgets/WindowList.h"

#include <gtest/gtest.h>

namespace {

using namespace WindowEdit;

class WindowEditTable : public ::testing::TestWithParam<Case> {
};

TEST_P(WindowEditTable, OpensAgainEqualOrIsRefusedByNameOrChangesNothing)
{
    const Case& c = GetParam();
    if (const char* fault = KnownFaults::of("Edits/WindowEditTable." + c.name))
        GTEST_SKIP() << "known fault: " << fault;
    Session s;
    s.start(c.design);
    ASSERT_FALSE(HasFatalFailure());
    if (!s.open(designWindows()[static_cast<size_t>(c.control.window)]))
        FAIL() << "the window did not open";
    const W::CopyParts before = s.core().keepNow();
    const QString notOffered = s.edit(c);
    ASSERT_FALSE(HasFatalFailure());
    if (!notOffered.isEmpty()) {
        RecordProperty("notOffered", notOffered.toStdString());
        GTEST_SKIP() << "not offered: " << notOffered.toStdString();
    }
    WindowDrive::settle(WindowList::front());
    s.openAnother(c.control.window, c.name);
    RecordProperty("outcome", s.judge(before, 0, c.name));
    RecordProperty("messages", s.log.all().join(QStringLiteral(" || ")).toStdString());
}

// The bound on the wetted surface lets the tutor's own through and none of
// the figures no hull has. The tutor's waterline reads 475.0 cm long, 53.0
// cm wide and 14.0 cm deep; the bound is 475 x (53 + 2 x 14) x 1.5 =
// 57,712.5 cm², its wetted surface reads 20,635 cm².
TEST(WindowEditBound, TakesTheTutorsWettedSurfaceAndNoneNoHullHas)
{
    Session s;
    s.start(0);
    ParticularsText t;
    t.fillOpening(Particulars::compute(*s.app.Vorn), 0);
    const auto read = [](const QString& text) { return QString(text).remove(QLatin1Char(',')).toDouble(); };
    const double bound = wettedSurfaceBound(read(t.waterlineLenMet), read(t.beamAtWL_Met), read(t.dftMet));
    EXPECT_NEAR(bound, 57712.5, 0.01) << t.waterlineLenMet.toStdString() << " x (" << t.beamAtWL_Met.toStdString()
                                      << " + 2 x " << t.dftMet.toStdString() << ") x 1.5";
    EXPECT_LE(read(t.totWetSurMet), bound);
    for (const double noHull : {151255079890242.0, 2250818.0})
        EXPECT_GT(noHull, bound) << noHull;
}

std::string name(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Edits, WindowEditTable, ::testing::ValuesIn(allCases()), name);

}  // namespace
