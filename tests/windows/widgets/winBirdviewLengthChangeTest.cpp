#include "BirdviewFixture.h"

#include "controls/widgets/Ef_PosIntCmMm.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "geometry/bottom/TooBigBottom.h"

#include <QTimer>

#include <vector>

using enum WriteReadCore::Index;

namespace {

// The boxes shown, but for the report of sections whose flat bottom reaches
// beyond the seam, which the lengthened tutor has of its own.
QStringList unexpectedBoxes(const QStringList& messages)
{
    // The report's words around the stations it names.
    const QStringList around = BottomSolvers::beyondSeamNote.split(QStringLiteral("%1"));
    QStringList unexpected;
    for (const QString& message : messages) {
        if (!message.startsWith(around.first()) || !message.endsWith(around.last()))
            unexpected << message;
    }
    return unexpected;
}

}  // namespace

// A length committed in the plan view solves every section of the new hull
// at once: each must stand on the deck line as it runs to the new stern, so
// solving the sections again changes none of them, and no box of a deck line
// asked beyond its end shows.
TEST_F(BirdviewWindow, ALengthEditSolvesTheSectionsOnTheNewDeckLine)
{
    const struct {
        const char* edit;
        int length;  // mm, typed in whole centimetres
        std::vector<int> stations;
    } cases[] = {
        {"longer", 6000, {4900, 5300, 5500, 5900}},
        {"shorter", 4960, {4500, 4800, 4900, 4950}},
    };
    for (const auto& c : cases) {
        tracker = RecordingTracker::onTutor(k);
        k.UM->UpdateEverything();
        dialogs.messages.clear();
        open();
        ASSERT_TRUE(typeAndLeave(w->tfLength, QString::number(c.length / 10))) << c.edit;
        ASSERT_EQ(store.get2(iLength), c.length) << c.edit;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w->tiDrawXS->isActive(); }, 2000)) << c.edit;
        EXPECT_EQ(unexpectedBoxes(dialogs.messages), QStringList()) << c.edit;

        const std::vector<CrossSection>& sections = k.XG->axXS;
        ASSERT_EQ(sections.size(), static_cast<std::size_t>(c.length / 10 + 1)) << c.edit;
        std::vector<double> committed;
        for (const int station : c.stations)
            committed.push_back(sections[static_cast<std::size_t>(station / 10)].rDeckHt);

        dialogs.messages.clear();
        k.UM->allXS_Up2D = false;
        k.XG->UpdateAllXS();
        EXPECT_EQ(unexpectedBoxes(dialogs.messages), QStringList()) << c.edit;
        for (std::size_t i = 0; i < c.stations.size(); ++i) {
            const CrossSection& fresh = sections[static_cast<std::size_t>(c.stations[i] / 10)];
            ASSERT_EQ(fresh.iPoint, c.stations[i]) << c.edit;
            EXPECT_GT(fresh.rDeckHt, 0.0) << c.edit << " at " << c.stations[i] << " mm";
            EXPECT_NEAR(committed[i], fresh.rDeckHt, 1e-6) << c.edit << " at " << c.stations[i] << " mm";
        }
        closeWindow();
    }
}
