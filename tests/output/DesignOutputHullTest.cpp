#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "output/DesignOutputHull.h"
#include "output/GridHeader.h"
#include "output/GridSettings.h"

#include <gtest/gtest.h>

namespace {

// The files name the design by its name, never by its note, which the
// design keeps beside it.
TEST(DesignOutputHull, TheFilesNameTheDesignNotItsNote)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Razor"));
    kayak.kayakCore->nowTexts(fixtureWrite()).set2(1, QStringLiteral("a note of other words"));
    const DesignOutputHull hull(kayak);
    EXPECT_EQ(hull.name(), QStringLiteral("Razor"));
    GridSettings settings;
    settings.delimiter = QStringLiteral("\t");
    EXPECT_TRUE(GridHeader::lines({}, hull, settings).contains(QStringLiteral("KayakName: Razor")));
}

}  // namespace
