// A command of a design window that cannot be done leaves the design and the
// window as they were, with one box that says why: a deck the profile's
// repair cannot settle is the edit's refusal by name, and a handler that
// fails after it wrote is put back whole, told by its failure box alone.
// Driven through the profile window with real events.

#include "TutorShell.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/CheckedFailure.h"
#include "core/WindowManager.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/RefusalWording.h"
#include "windows/widgets/winSideview.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using W = WriteReadCore;

// The tutor with a 600 mm bow seam and its deck as the profile's repair
// raised it clear of the seam, as a copy of such a design opens.
const DesignVariant tallBowSeam{QStringLiteral("tutor, 600 mm bow seam, deck clear of it"),
                                {{W::iSeamHtBow, 600}},
                                {{50, 590}, {1800, 244}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};

// The rules of a designer's words a text breaks, joined; empty when it
// keeps them all.
std::string broken(const QStringList& faults)
{
    return faults.join(QStringLiteral("; ")).toStdString();
}

// An update tracker that fails once as it is told of a change of the key: a
// handler that has written the store fails there.
class FailingTracker : public UpToDateManager {
public:
    FailingTracker(Kayak& owner, QString key)
        : UpToDateManager(owner),
          key(std::move(key))
    {
    }

    void ItemChanged(const QString& changed) override
    {
        if (changed == key && std::exchange(armed, false))
            throw CheckedFailure("the tracker failed");
        UpToDateManager::ItemChanged(changed);
    }

private:
    QString key;
    bool armed = true;
};

class FailingCommands : public ::testing::Test, protected TutorShell {
protected:
    winSideview* w = nullptr;

    void start(const DesignVariant& variant)
    {
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeStart(k, variant);
    }

    // The profile from the menu, as a user comes to it from the curve of
    // areas, and its opening's timers run out.
    void openProfile()
    {
        app.WM->NewWindowIs(WindowManager::CurveArea);
        w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        ASSERT_NE(w, nullptr);
        WindowDrive::settle(w);
    }

    void expectAsHeld(const W::CopyParts& held)
    {
        const std::vector<std::string> changed = DesignRoundTrip::differences(k.kayakCore->keepNow(), held);
        EXPECT_TRUE(changed.empty()) << "the design changed: " << (changed.empty() ? "" : changed.front());
        // The profile shows the deck the design holds.
        const BezierStartEndY0& line = *k.SV->deckBL;
        const TwoIntArray& deck = k.kayakCore->coreNowDeck;
        ASSERT_EQ(line.GetNumBez(), deck.UBound() + 3);
        for (int i = 0; i <= deck.UBound(); ++i) {
            EXPECT_EQ(line.GetBezX(i + 1), deck.get1(i)) << "deck point " << i + 1;
            EXPECT_EQ(line.GetBezY(i + 1), deck.get2(i)) << "deck point " << i + 1;
        }
    }
};

// The seam's mid-bow factor 1 typed on a copy of a design with a 600 mm bow
// seam gives a deck the repair cannot settle: one box, the refusal, and no
// deck risen part way is kept.
TEST_F(FailingCommands, AMidBowFactorWhoseDeckTheRepairCannotSettleIsRefusedByName)
{
    start(tallBowSeam);
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    const W::CopyParts held = k.kayakCore->keepNow();
    const int factor = held.values.value(W::iSeamHt_mB);
    log.forget();
    log.run(QStringLiteral("seam-height mid-bow factor 1, Tab"),
            [&] { WindowDrive::typeAndTab(w, w->tfSmb, QStringLiteral("1")); });
    log.run(QStringLiteral("the profile's timers"), [&] { WindowDrive::settle(w); });
    const QList<CommandLog::Filed> boxes = log.boxes();
    ASSERT_EQ(boxes.size(), 1) << log.all().join('\n').toStdString();
    const QString& refusal = boxes.front().text;
    EXPECT_EQ(boxes.front().kind, DialogService::MessageKind::Notice) << refusal.toStdString();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The profile cannot keep the deck 1 cm above the seam")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral(" The change was undone."))) << refusal.toStdString();
    const RefusalWording::Typed typed{1, QString(), {}};
    EXPECT_EQ(broken(RefusalWording::faults(refusal, RefusalWording::Of::Edit, typed)), "");
    expectAsHeld(held);
    EXPECT_EQ(w->tfSmb->text(), QString::number(factor));
    EXPECT_EQ(w->laSmb->value(), factor);
}

// A handler that writes the seam's bow factor and then fails keeps nothing:
// put back whole before its box comes, the window shows the factor as it
// was, and the failure box is the one box.
TEST_F(FailingCommands, AHandlerThatFailsAfterItWroteIsPutBackWholeWithItsFailureBoxAlone)
{
    k.UM = std::make_unique<FailingTracker>(k, QStringLiteral("iSb"));
    k.UM->UpdateEverything();
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    const W::CopyParts held = k.kayakCore->keepNow();
    const int factor = held.values.value(W::iSeamHt_B);
    // What the design and the window hold while the box stands, as the
    // program's box holds the program there.
    int storedWhileTold = -1;
    QString shownWhileTold;
    dialogs.onMessage = [&](const QString&) {
        storedWhileTold = k.kayakCore->coreNow_Int.get2(W::iSeamHt_B);
        shownWhileTold = w->tfSb->text();
    };
    log.forget();
    {
        const ExpectedFailureBoxes failure;
        log.run(QStringLiteral("seam-height bow factor up with Shift"),
                [&] { WindowDrive::press(w->laSb, true, Qt::ShiftModifier); });
    }
    log.run(QStringLiteral("the profile's timers"), [&] { WindowDrive::settle(w); });
    const QList<CommandLog::Filed> boxes = log.boxes();
    ASSERT_EQ(boxes.size(), 1) << log.all().join('\n').toStdString();
    EXPECT_EQ(boxes.front().kind, DialogService::MessageKind::Failure) << boxes.front().text.toStdString();
    EXPECT_EQ(storedWhileTold, factor);
    EXPECT_EQ(shownWhileTold, QString::number(factor));
    dialogs.onMessage = nullptr;
    expectAsHeld(held);
    EXPECT_EQ(w->tfSb->text(), QString::number(factor));
    EXPECT_EQ(w->laSb->value(), factor);
}

}  // namespace
