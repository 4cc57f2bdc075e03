#pragma once

#include "CommandLog.h"
#include "support/DesignWriteFixture.h"
#include "WindowDrive.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "persistence/DesignFolders.h"
#include "support/DesignSet.h"
#include "windows/StartDesign.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the window-edit tests share: the tutor as a start design of a user's
// own, the comparison of two whole copies of a design, the pop-up moved as a
// user moves it, and the refusal boxes of a log.
namespace DesignRoundTrip {

using W = WriteReadCore;

// The design under a name of its own ("Tern"), so File > Save is offered; its
// copies agree.
inline void makeStart(Kayak& k, const DesignVariant& variant)
{
    // Made by the first start of a run; the application opens it after that.
    if (k.kayakCore->rsqlDB.needsCreating())
        k.kayakCore->rsqlDB.createMemory();
    DesignSet::apply(k, variant);
    k.CA->DisplacementFromMaxArea();
    W& core = *k.kayakCore;
    // The store counts the deck points the deck build kept, as when the
    // tutor is restored.
    core.keepRepairedDeckAsLoaded(fixtureWrite());
    core.nowTexts(fixtureWrite()).set2(0, QStringLiteral("Tern"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

// A design as the start window's Create makes it, 10 kg (or the cm³ given)
// as the start window passes it, held as made.
inline void makeCreated(Kayak& k, int length, int widthClass, int displacement = 10000)
{
    ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Tiny"), QString(), length, widthClass, displacement).toStdString(),
              "");
    k.kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("start"));
    k.kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

inline void makeTutorStart(Kayak& k)
{
    makeStart(k, {QStringLiteral("tutor"), {}, {}});
}

inline std::string deckText(const TwoIntArray& deck)
{
    std::string text;
    for (int i = 0; i <= deck.UBound(); ++i)
        text += " (" + std::to_string(deck.get1(i)) + ", " + std::to_string(deck.get2(i)) + ")";
    return text;
}

// How two whole copies of the design differ: every stored value but the save
// date, the texts, the deck and the tweak points; empty when they are the
// same.
inline std::vector<std::string> differences(const W::CopyParts& a, const W::CopyParts& b)
{
    std::vector<std::string> found;
    for (int row = 0; row <= W::iLastParameter; ++row) {
        if (row != W::iDaysSince2010 && a.values.value(row) != b.values.value(row))
            found.push_back(W::parameterName(row).toStdString() + " " + std::to_string(b.values.value(row)) + " -> "
                            + std::to_string(a.values.value(row)));
    }
    if (a.texts != b.texts)
        found.push_back("the texts differ");
    bool sameDeck = a.deck.UBound() == b.deck.UBound();
    for (int i = 0; sameDeck && i <= a.deck.UBound(); ++i)
        sameDeck = a.deck.get1(i) == b.deck.get1(i) && a.deck.get2(i) == b.deck.get2(i);
    if (!sameDeck)
        found.push_back("the deck points differ:" + deckText(b.deck) + " ->" + deckText(a.deck));
    if (a.hasTweaks != b.hasTweaks)
        found.push_back("the tweak points are kept in one copy only");
    if (a.hasTweaks && b.hasTweaks) {
        if (!a.rocker.points.rfSameAsAnother(b.rocker.points))
            found.push_back("the rocker tweak points differ");
        if (!a.seamWidth.points.rfSameAsAnother(b.seamWidth.points))
            found.push_back("the seam width tweak points differ");
    }
    return found;
}

// The kept copy as the design now counts it loaded: a tweak window opened on
// a curve the copy held no points of proposes points, and the start copy
// takes them as no change of the user's. The kept copy takes them too, so
// that what it is compared with is what the user changed.
inline W::CopyParts withProposalsHeldAsLoaded(const W& core, W::CopyParts kept)
{
    if (!kept.hasTweaks)
        return kept;
    const W::CopyParts start = core.startCopy();
    const auto adopt = [&](TweakBezierCurve::Copy& curve, const TweakBezierCurve::Copy& started, int countRow) {
        if (curve.points.uBound() != -1 || kept.values.value(countRow) != 0 || started.points.uBound() == -1
            || countRow >= kept.values.size())
            return;
        curve = started;
        kept.values[countRow] = start.values.value(countRow);
    };
    adopt(kept.rocker, start.rocker, W::iTotRockPoint);
    adopt(kept.seamWidth, start.seamWidth, W::iTotSmWthPoint);
    return kept;
}

// The two copies the same; each difference is a test failure naming `what`.
inline bool expectSame(const W::CopyParts& a, const W::CopyParts& b, const std::string& what)
{
    const std::vector<std::string> found = differences(a, b);
    for (const std::string& difference : found)
        ADD_FAILURE() << what << ": " << difference;
    return found.empty();
}

inline bool same(const W::CopyParts& a, const W::CopyParts& b)
{
    return differences(a, b).empty();
}

// The two copies the same, without a word.
inline bool same(const W& core, const W::CopyParts& kept)
{
    return core.nowEquals(kept);
}

// A pop-up moved towards the row with the arrow keys, as a user steps
// through it: each row it passes is a command of its own. A row the design
// refuses puts the pop-up back on the row the design keeps, with a box
// saying why, and the user, told, goes no further: a key that leaves the
// pop-up where it was ends the steps. Gives the row the pop-up shows then.
inline int stepTowards(QWidget* window, QComboBox* popUp, int row)
{
    WindowDrive::activate(window);
    popUp->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([popUp] { return popUp->hasFocus(); }, 1000)) << "the pop-up takes no focus";
    for (int guard = 0; guard < 20 && popUp->hasFocus() && popUp->currentIndex() != row; ++guard) {
        const int from = popUp->currentIndex();
        QTest::keyClick(popUp, from < row ? Qt::Key_Down : Qt::Key_Up);
        if (popUp->currentIndex() == from)
            break;
    }
    const int reached = popUp->currentIndex();
    window->setFocus();
    return reached;
}

// A pop-up moved to the row with the arrow keys, every row on the way kept.
inline void choose(QWidget* window, QComboBox* popUp, int row)
{
    ASSERT_NE(popUp->currentIndex(), row) << "the pop-up already shows this row: no edit";
    ASSERT_EQ(stepTowards(window, popUp, row), row);
}

// The most wetted surface (cm²) a hull of the waterline's length, beam and
// draft (cm) can have: the length times (the beam plus twice the draft)
// times 1.5. A box of those sizes wets length times (beam + 2 draft); the
// half again leaves room for the ends above the waterline.
inline double wettedSurfaceBound(double waterlineLength, double waterlineBeam, double draft)
{
    return waterlineLength * (waterlineBeam + 2 * draft) * 1.5;
}

// The boxes of the log that undid an edit.
inline QStringList refusals(CommandLog& log)
{
    return log.all().filter(QStringLiteral("The change was undone."));
}

// The snapshot files written so far.
inline QStringList snapshotFiles()
{
    QStringList files;
    QDirIterator it(DesignFolders::rfolderHalvorenSnapshot(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

inline void closeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace DesignRoundTrip
