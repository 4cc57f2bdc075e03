// The curve of areas opened over hulls of every kind the entry keeps, in each
// unit system the preferences offer (metric only, feet and inches, decimal
// feet), and the waterline's entry and leave typed there: no failure box,
// and every imperial twin of a length is that length in its unit. Among the
// hulls, files shorter than a design keeps, raised to it as they enter, whose
// station panel holds a wetted girth far beyond any hull's.

#include "ImperialTwinReading.h"
#include "OpenRoutes.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winCurveArea.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#ifndef HALVOREN_ENTERED_DESIGNS
#error "The folder of the design files is given by the build"
#endif

namespace {

using namespace OpenRoutes;

using namespace ImperialTwinReading;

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

struct Hull {
    const char* name;
    // A file of the entered designs, or a hull of that length (mm) laid out
    // as Create lays one out and saved; the tutor for neither.
    const char* file;
    int laidOutMM;
    // Whether the entry raises it to the least length a design keeps.
    bool raised;
    Ends ends;
};

void PrintTo(const Hull& h, std::ostream* out)
{
    *out << h.name;
}

const Hull hulls[] = {
    {"File207mm", "length-20.7cm-both-tweaks-on.xml", 0, true, Ends::HeldOrRefused},
    {"LaidOut211mm", nullptr, 211, true, Ends::HeldOrRefused},
    {"LaidOut300mm", nullptr, 300, true, Ends::HeldOrRefused},
    {"Tutor", nullptr, 0, false, Ends::Taken},
    {"Waterline186mmWide", "waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml", 0, false,
     Ends::Refused},
    {"Hull5000mm", "looked-at-rocker-window-switches-off-tweak-the-entry-kept.xml", 0, false, Ends::Refused},
    {"Hull9318mm", "rocker-repair-not-settled.xml", 0, false, Ends::Refused},
};

struct Case {
    Hull hull;
    int mode;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.hull.name << " in mode " << c.mode;
}

class CurveAreaEveryUnit : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<Case> {
protected:
    QString fileOfHull(const Hull& hull)
    {
        if (hull.file)
            return QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS)).filePath(QLatin1String(hull.file));
        if (hull.laidOutMM == 0)
            return fileOf(DesignFixtures::tutor());
        Kayak maker(Kayak::Memory::None);
        maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), hull.laidOutMM,
                                   StartDesign::Average, 5000);
        maker.SV->BezDeckUpdate(fixtureWrite());
        maker.kayakCore->keepCountsWithPoints(fixtureWrite());
        const QString path = folder.filePath(QStringLiteral("Tiny"));
        EXPECT_TRUE(maker.kayakCore->saveCurrentKayakData(path));
        return path;
    }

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
    const auto& [hull, mode] = GetParam();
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
        switch (hull.ends) {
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
    for (const Hull& h : hulls) {
        for (const int mode : {0, 1, 2})
            all.push_back({h, mode});
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const modes[] = {"Metric", "FeetAndInches", "DecimalFeet"};
    return std::string(info.param.hull.name) + modes[info.param.mode];
}

INSTANTIATE_TEST_SUITE_P(EveryHull, CurveAreaEveryUnit, ::testing::ValuesIn(everyHullInEveryMode()), caseName);

}  // namespace
