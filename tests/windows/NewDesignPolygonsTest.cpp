// The station polygons and their volume table belong to the design they were
// built from: a design that takes the design object's place (Create, the
// tutor) builds its own, as the same design built in a fresh design object.

#include "windows/StartDesign.h"

#include "design/Kayak.h"
#include "geometry/PolyKayak.h"
#include "support/ScriptedDialogService.h"

#include <QList>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Make = std::function<void(Kayak&)>;

void tutor(Kayak& k)
{
    StartDesign::loadTutor(k);
}

// An average 5 m hull at the heaviest displacement it carries: much deeper
// than the tutor.
void heavy(Kayak& k)
{
    ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Heavy"), QString(), 5000, StartDesign::Average, 475000),
              QString());
}

// A short light hull: a much smaller table than the tutor's.
void light(Kayak& k)
{
    ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Light"), QString(), 3000, StartDesign::Narrow, 20000),
              QString());
}

struct Built {
    int polyNum;
    int totalVolumeCM3;
    double waterline;
    QList<int> table;
};

Built build(Kayak& k)
{
    PolyKayak& p = *k.PolyVorn;
    p.BuildFor(k);
    Built b{p.polyNum, p.TotalVolumeCM3, p.polyWaterline, {}};
    for (int i = 0; i <= p.VolWaterlineMM3.UBound(); ++i)
        b.table << p.VolWaterlineMM3.get1(i) << p.VolWaterlineMM3.get2(i);
    return b;
}

TEST(NewDesignPolygons, ADesignThatTakesThePlaceOfAnotherBuildsItsOwn)
{
    const struct {
        const char* name;
        Make first, second;
    } cases[] = {{"tutor, then heavy", tutor, heavy},
                 {"light, then heavy", light, heavy},
                 {"heavy, then tutor", heavy, tutor},
                 {"heavy, then light", heavy, light}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        Kayak fresh(Kayak::Memory::None);
        c.second(fresh);
        const Built own = build(fresh);
        ASSERT_GT(own.table.size(), 2);

        Kayak replaced(Kayak::Memory::None);
        c.first(replaced);
        build(replaced);
        c.second(replaced);
        dialogs.messages.clear();
        const Built after = build(replaced);

        EXPECT_EQ(after.polyNum, own.polyNum);
        EXPECT_EQ(after.totalVolumeCM3, own.totalVolumeCM3);
        EXPECT_EQ(after.waterline, own.waterline);
        EXPECT_EQ(after.table, own.table);
        EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("above the highest waterline")).isEmpty())
            << dialogs.messages.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace
