// The curve of areas opened over hulls of every kind the entry keeps, in each
// unit system the preferences offer (metric only, feet and inches, decimal
// feet), and the waterline's entry and leave typed there: no failure box,
// and every imperial twin of a length is that length in its unit. Among the
// hulls, files shorter than a design keeps, raised to it as they enter, whose
// station panel holds a wetted girth far beyond any hull's.

#include "support/ImperialReadBack.h"
#include "EveryHullBase.h"
#include "OpenRoutes.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "windows/widgets/winCurveArea.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace OpenRoutes;

using namespace ImperialTwinReading;
using namespace EveryHull;

// What becomes of the waterline's ends typed 1 cm inwards.
enum class Ends {
    // Taken as typed, with no box.
    Taken,
    // Refused in one box naming why (a tweak's points, a section beyond its
    // beam, the wetted surface), the design as it was.
    Refused,
    // A raised hull's waterline fills what it can: held by the field, or
    // refused in one box.
    HeldOrRefused,
};

// A hull and what becomes of its waterline's ends.
struct HullEnds {
    Hull hull;
    Ends ends;
};

const HullEnds hulls[] = {
    {file207mm, Ends::HeldOrRefused},  {laidOut211mm, Ends::HeldOrRefused}, {laidOut300mm, Ends::HeldOrRefused},
    {tutorHull, Ends::Taken},          {waterline186mmWide, Ends::Refused}, {hull5000mm, Ends::Refused},
    {hull9318mm, Ends::Refused},
};

struct Case {
    HullEnds hull;
    int mode;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.hull.hull.name << " in mode " << c.mode;
}

class CurveAreaEveryUnit : public EveryHullBase, public ::testing::WithParamInterface<Case> {
protected:
    // Every imperial twin of a length the window shows is that length, in
    // the mode's unit; none shows with metric only.
    void expectTwinsAreTheirLengths(const winCurveArea* w, int mode)
    {
        const Location& loc = *app.Vorn->LOC;
        const struct {
            const char* name;
            const QLabel* twin;
            double mm;
        } twins[] = {{"entry", w->stEnterImp, double(w->tfEnter->value)},
                     {"leave", w->stLeaveImp, double(w->tfLeave->value)},
                     {"length", w->lzLengthImp, double(w->tfLength->Value)},
                     {"station", w->stLocationImp, double(w->tfLocation->Value)},
                     {"draft", w->stDraftImp, loc.rDraft},
                     {"seam height", w->stSeamHtImp, loc.rSeamHt},
                     {"wetted girth", w->stWetSurImp, loc.rWetSur}};
        for (const auto& t : twins) {
            const QString text = t.twin->text();
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(t.mm) + " mm shows \"" + text.toStdString() + '"');
            // Decimal feet are of the whole millimetres, the fraction dropped.
            const double written = mode == 2 ? std::trunc(t.mm) : t.mm;
            if (mode == 0 || written == 0) {
                EXPECT_EQ(text, QString());
                continue;
            }
            EXPECT_TRUE(ofTheMode(text, mode));
            const std::optional<Reading> read = readImperial(text);
            ASSERT_TRUE(read.has_value());
            EXPECT_NEAR(read->value, written, read->within + 1e-6 * std::abs(t.mm));
        }
    }
};

TEST_P(CurveAreaEveryUnit, OpensAndCommitsTheTypedWaterlineEndsWithEveryTwinItsLength)
{
    const auto& [hullEnds, mode] = GetParam();
    const Hull& hull = hullEnds.hull;
    startWindow();
    app.Prefer->Imperial = mode;
    openDesignFromTheStartWindow(fileOfHull(hull));
    ASSERT_EQ(dialogs.failures(), QStringList());
    if (hull.raised) {
        ASSERT_EQ(stored(DesignStore::iLength), Kayak::leastLength) << dialogs.texts().join('|').toStdString();
    }
    qsizetype before = dialogs.boxes.size();
    auto* w = qobject_cast<winCurveArea*>(
        showFromMenu({QStringLiteral("DesignCurveOfAreas"), WindowManager::CurveArea}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dialogs.failures(before), QStringList());
    EXPECT_EQ(dialogs.texts(before), QStringList());
    expectTwinsAreTheirLengths(w, mode);

    // The entry 1 cm aft and the leave 1 cm forward; on a raised hull, whose
    // waterline fills what it can, each is held or refused in words.
    const struct {
        const char* name;
        TfPosDotOneCmMm* field;
        int row;
        int by;
    } ends[] = {{"entry", w->tfEnter, DesignStore::iEnter, 10}, {"leave", w->tfLeave, DesignStore::iLeave, -10}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        const int typed = stored(end.row) + end.by;
        before = dialogs.boxes.size();
        WindowDrive::type(w, end.field, QString::number(typed / 10.0));
        WindowDrive::settle(w);
        EXPECT_EQ(dialogs.failures(before), QStringList());
        const QStringList told = dialogs.texts(before);
        switch (hullEnds.ends) {
        case Ends::Taken:
            EXPECT_EQ(stored(end.row), typed);
            EXPECT_EQ(told, QStringList());
            break;
        case Ends::Refused:
            EXPECT_EQ(stored(end.row), typed - end.by);
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].endsWith(QStringLiteral("The change was undone."))) << told[0].toStdString();
            break;
        case Ends::HeldOrRefused:
            EXPECT_LE(told.size(), 1) << told.join('|').toStdString();
            break;
        }
        EXPECT_EQ(end.field->value, stored(end.row));
        expectTwinsAreTheirLengths(w, mode);
    }
}

std::vector<Case> everyHullInEveryMode()
{
    std::vector<Case> all;
    for (const HullEnds& h : hulls) {
        for (const int mode : {0, 1, 2})
            all.push_back({h, mode});
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.hull.hull.name) + modeName(info.param.mode);
}

INSTANTIATE_TEST_SUITE_P(EveryHull, CurveAreaEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);

}  // namespace
