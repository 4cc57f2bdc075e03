// The deck point controls of the profile offer only what the design keeps:
// from several start designs, every deck point's station and height arrows
// pressed to each of their limits, and a step back inside, through real
// events. Every place a point reaches is kept with the deck's repair, which
// is part of each step: the store holds the deck line the window shows, and
// the design saved and read again has the same deck. A step whose repaired
// deck would open again as another (the repair pushing the tutor's third
// point into the bow's end zone, beside the near-bow point) is refused and
// told, the point stays chosen where it stood, and the arrows reach no
// further. The window's deferred clean-up then has nothing left to do.

#include "SideviewFixture.h"

#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "design/DesignDoor.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFileContent.h"
#include "windows/StartDesign.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using W = WriteReadCore;

enum class Start { Tutor, Sponson3500, BowSeam600, Create400 };

struct StartCase {
    Start start;
    const char* name;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string text(const TwoIntArray& deck)
{
    std::string s;
    for (int i = 0; i <= deck.UBound(); ++i)
        s += " (" + std::to_string(deck.get1(i)) + ", " + std::to_string(deck.get2(i)) + ")";
    return s;
}

struct SideviewDeckLimits : SideviewWindow, ::testing::WithParamInterface<StartCase> {
    BezierStartEndY0& line = *k.SV->deckBL;
    W::CopyParts start;

    // The start design, made as a user makes it, in the open window.
    void openStart()
    {
        switch (GetParam().start) {
        case Start::Tutor:
        case Start::BowSeam600:
            break;
        case Start::Sponson3500: {
            const QString refused = StartDesign::createNew(k, QStringLiteral("Skua"), QString(), 3500,
                                                           StartDesign::Average, 60000);
            ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
            const DesignDoor::Outcome shaped = DesignDoor::run(k, [this](const DesignWrite& write) {
                k.kayakCore->nowInts(write).set2(W::iSideType, 3);
                k.kayakCore->nowInts(write).set2(W::iDeckType, 1);
                k.UM->ItemChanged(QStringLiteral("sectionShape"));
            });
            ASSERT_FALSE(shaped.refused()) << shaped.refusal.toStdString();
            break;
        }
        case Start::Create400: {
            const QString refused = StartDesign::createNew(k, QStringLiteral("Auklet"), QString(), 400,
                                                           StartDesign::Narrow, 5000);
            ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
            break;
        }
        }
        open();
        if (GetParam().start == Start::BowSeam600) {
            ASSERT_TRUE(typeAndLeave(w->tfSeamHtBow, QStringLiteral("60.0")));
            ASSERT_EQ(k.kayakCore->coreNow_Int.get2(W::iSeamHtBow), 600);
            // The height kept tells the deck points the deck's rules moved
            // with it, and nothing else.
            for (const QString& told : dialogs.messages)
                EXPECT_TRUE(told.contains(QStringLiteral("the profile's deck rules move deck points you set")))
                    << told.toStdString();
            dialogs.messages.clear();
        }
        settle();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        start = k.kayakCore->keepNow();
    }

    // Lets the window's deferred work run at once, the timer due first
    // first, until no single-shot timer is armed.
    void settle()
    {
        for (int round = 0; round < 100; ++round) {
            QApplication::processEvents();
            QTimer* due = nullptr;
            for (QTimer* timer : w->findChildren<QTimer*>()) {
                if (timer->isSingleShot() && timer->isActive() && (!due || timer->remainingTime() < due->remainingTime()))
                    due = timer;
            }
            if (!due)
                return;
            due->stop();
            QMetaObject::invokeMethod(due, "timeout");
        }
        ADD_FAILURE() << "the window keeps arming its timers";
    }

    // The start design again, through the door, and the deck point chosen
    // with the chooser's arrows.
    void choose(int point)
    {
        const DesignDoor::Outcome back = DesignDoor::run(k, [this](const DesignWrite& write) {
            k.kayakCore->putBackNow(write, start);
            k.SV->BezDeckUpdate(write);
        });
        ASSERT_FALSE(back.refused()) << back.refusal.toStdString();
        w->RefreshButtonClick();
        ASSERT_EQ(line.GetChosenBezIndex(), -1);
        for (int i = 0; i < point; ++i)
            QTest::mouseClick(w->udaChosenPoint->upButton(), Qt::LeftButton);
        ASSERT_EQ(line.GetChosenBezIndex(), point);
    }

    // The store holds the deck line the window shows.
    void expectStoreHoldsTheLine(const std::string& where)
    {
        const TwoIntArray& stored = k.kayakCore->coreNowDeck;
        TwoIntArray shown;
        for (int i = 1; i <= line.GetNumBez() - 2; ++i)
            shown.Append(line.GetBezX(i), line.GetBezY(i));
        EXPECT_EQ(text(stored), text(shown)) << where;
    }

    // The design saved and read again has the deck it holds.
    void expectReadAgainTheSame(const std::string& where)
    {
        const DesignFileContent saved = DesignFileWriter::contentToSave(*k.kayakCore);
        const DesignGate::Verdict read = DesignGate::judge(saved);
        EXPECT_TRUE(read.refusal.isEmpty()) << where << ": " << read.refusal.toStdString();
        EXPECT_EQ(read.deck, saved.deck) << where;
    }

    // The near-end points reach the ends of their end zones (5 to 49 mm
    // from their end; towards the end up to 2 mm short, where the deck's
    // repair flattens the steep segment to the end point by moving the
    // point back) and come down to 10 mm above the seam at their end, or
    // above the seam where they stand where that is higher.
    void expectNearEndLimit(int point, int points, bool station, bool up, int limit, const std::string& where)
    {
        const bool bow = point == 1;
        if (!bow && point != points)
            return;
        const Str1Int1Array& values = k.kayakCore->coreNow_Int;
        const int length = values.get2(W::iLength);
        if (station) {
            const int fromEnd = up == bow ? 49 : 5;
            const int leeway = fromEnd == 5 ? 2 : 0;
            EXPECT_LE(std::abs(limit - (bow ? fromEnd : length - fromEnd)), leeway) << where << " at " << limit;
        } else if (!up) {
            const int endSeam = values.get2(bow ? W::iSeamHtBow : W::iSeamHtStern);
            const int here = static_cast<int>(k.SV->rSeamHeightAtPoint(line.GetChosenBezX()));
            EXPECT_EQ(limit, std::max(endSeam, here) + 10) << where;
        }
    }

    int coordinate(bool station) const
    {
        return station ? line.GetChosenBezX() : line.GetChosenBezY();
    }

    // One press; the place the point reaches is kept.
    void press(UpDownArrows* arrows, bool up, Qt::KeyboardModifiers keys, const std::string& where)
    {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << where << ": " << dialogs.messages.join('\n').toStdString();
        dialogs.messages.clear();
        expectStoreHoldsTheLine(where);
    }

    // Presses until the point stops: 20 mm steps, then 1 mm steps, or until
    // a step is refused. The limit reached.
    int pressToLimit(UpDownArrows* arrows, bool station, bool up, const std::string& where)
    {
        for (const Qt::KeyboardModifiers keys : {Qt::ShiftModifier | Qt::ControlModifier, Qt::KeyboardModifiers()}) {
            for (int presses = 0; presses < 400; ++presses) {
                const int before = coordinate(station);
                QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
                if (!dialogs.messages.isEmpty()) {
                    EXPECT_EQ(dialogs.messages.size(), 1) << where;
                    EXPECT_TRUE(dialogs.messages.front().startsWith(
                        QStringLiteral("The deck cannot be kept as the profile shows it")))
                        << where << ": " << dialogs.messages.join('\n').toStdString();
                    dialogs.messages.clear();
                    EXPECT_EQ(coordinate(station), before) << where << ": the refused step stays undone";
                    expectStoreHoldsTheLine(where + " refused");
                    return coordinate(station);
                }
                expectStoreHoldsTheLine(where);
                if (coordinate(station) == before || ::testing::Test::HasFailure())
                    break;
            }
        }
        return coordinate(station);
    }
};

TEST_P(SideviewDeckLimits, EveryPlaceTheDeckArrowsReachIsKept)
{
    openStart();
    ASSERT_FALSE(HasFatalFailure());
    const int points = line.GetNumBez() - 2;
    ASSERT_GE(points, 2);
    for (int point = 1; point <= points; ++point) {
        for (const bool station : {true, false}) {
            UpDownArrows* arrows = station ? w->udaDeckLocation : w->udaDeckHeight;
            for (const bool up : {false, true}) {
                const std::string where = std::string("point ") + std::to_string(point) + (station ? " station" : " height")
                    + (up ? " up" : " down");
                choose(point);
                ASSERT_FALSE(HasFatalFailure());
                const int limit = pressToLimit(arrows, station, up, where);
                expectNearEndLimit(point, points, station, up, limit, where);
                expectReadAgainTheSame(where + " at the limit " + std::to_string(limit));
                // A step back inside and to the limit again. A point that
                // opened beyond its reach (the second, with a bow point added
                // before it) stays where it stands at the limit; the step
                // back brings it to its reach, where it then stays.
                int inside = limit + (up ? -1 : 1);
                int back = limit;
                if (station) {
                    const Sideview::StationRange reach = k.SV->rDeckPointRange(point);
                    if (reach.lower <= reach.upper && (up ? limit > reach.upper : limit < reach.lower)) {
                        inside = up ? reach.upper : reach.lower;
                        back = inside;
                    }
                }
                press(arrows, !up, Qt::NoModifier, where + " inside");
                EXPECT_EQ(coordinate(station), inside) << where;
                expectReadAgainTheSame(where + " inside the limit");
                press(arrows, up, Qt::NoModifier, where + " back");
                EXPECT_EQ(coordinate(station), back) << where;
                // The deferred clean-up finds the deck repaired.
                const W::CopyParts held = k.kayakCore->keepNow();
                settle();
                EXPECT_TRUE(dialogs.messages.isEmpty()) << where << " after the clean-up: "
                                                        << dialogs.messages.join('\n').toStdString();
                dialogs.messages.clear();
                EXPECT_TRUE(k.kayakCore->nowEquals(held)) << where << ": the clean-up changed the deck";
                expectStoreHoldsTheLine(where + " after the clean-up");
                expectReadAgainTheSame(where + " after the clean-up");
                if (HasFailure())
                    return;
            }
        }
    }
}

const StartCase starts[] = {{Start::Tutor, "tutor"},
                            {Start::Sponson3500, "Create 3500 mm, sponson side, arched deck"},
                            {Start::BowSeam600, "tutor with a 600 mm bow seam"},
                            {Start::Create400, "Create 400 mm"}};

std::string startName(const ::testing::TestParamInfo<StartCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Starts, SideviewDeckLimits, ::testing::ValuesIn(starts), startName);

}  // namespace
