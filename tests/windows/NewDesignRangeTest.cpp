#include "windows/StartDesign.h"
#include "support/DesignWriteFixture.h"

#include "design/DesignFileReader.h"
#include "design/DesignOpener.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "support/DoorEntry.h"
#include "support/ScriptedDialogService.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

struct Inputs {
    int length;
    int widthClass;
    int kg;
};

const char* widthName(int widthClass)
{
    return widthClass == StartDesign::Narrow ? "narrow" : widthClass == StartDesign::Wide ? "wide" : "average";
}

std::string describe(const Inputs& in)
{
    return std::to_string(in.length) + " mm " + widthName(in.widthClass) + " " + std::to_string(in.kg) + " kg";
}

struct Stored {
    QList<int> values;
    QStringList texts;
    bool operator==(const Stored&) const = default;
};

Stored storedOf(const WriteReadCore& core)
{
    Stored s;
    for (int i = 0; i <= core.coreNow_Int.uBound(); ++i)
        s.values.append(core.coreNow_Int.get2(i));
    for (int i = 0; i <= core.coreNow_Str.uBound(); ++i)
        s.texts.append(core.coreNow_Str.get2(i));
    return s;
}

struct NewDesignRange : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    WriteReadCore& core = *kayak.kayakCore;
    QTemporaryDir folder;

    NewDesignRange()
    {
        kayak.defaultKayak(fixtureWrite());
        dialogs.messages.clear();
    }

    // Made: saved, the file opens again to the same stored values, with no
    // message on the way. Refused: its reason and the displacements this
    // length and width carry, and the open design as it was. True when made.
    bool createSaveAndOpen(const Inputs& in)
    {
        dialogs.messages.clear();
        const Stored before = storedOf(core);
        const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Tandem"), QString(), in.length,
                                                       in.widthClass, in.kg * 1000);
        if (!refusal.isEmpty()) {
            EXPECT_TRUE(refusal.contains(QStringLiteral(" cm long carries "))) << refusal.toStdString();
            EXPECT_TRUE(storedOf(core) == before) << "a refused design changes nothing";
            EXPECT_TRUE(dialogs.messages.isEmpty());
            return false;
        }
        const Stored made = storedOf(core);
        const QString file = folder.filePath(QString::fromStdString(describe(in)));
        EXPECT_TRUE(core.saveCurrentKayakData(file));
        // What the section solvers report about the hull they build is no
        // concern here; a save that finds the design out of step is.
        EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("METHOD")).isEmpty())
            << dialogs.messages.join(QStringLiteral("|")).toStdString();
        const DesignFileReader::Outcome outcome = DesignFileReader::read(file);
        EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
        if (!outcome.content)
            return true;
        for (int row = 0; row <= WriteReadCore::iLastParameter; ++row) {
            if (row != WriteReadCore::iDaysSince2010) {
                EXPECT_EQ(outcome.content->values[static_cast<size_t>(row)], made.values.value(row))
                    << WriteReadCore::parameterName(row).toStdString();
            }
        }
        return true;
    }
};

// Every corner of what the start window takes: the shortest, middle and
// longest hulls in each width, at the lightest, the opening and the heaviest
// displacements. Whatever Create makes, the reader opens again.
//
// Which corners are made follows from the rocker depth, 10 mm for every
// 1/3 g per cm² of the waterline rectangle (whole cm of length by whole cm
// of waterline width, the seam width less 30 mm), which must lie in 10 to
// 500 mm. The 400 and 401 mm hulls (waterline 58, 64 and 69 cm) take 5 kg
// only; the 5 m hulls (waterline 50, 56 and 61 cm) 110 kg only, 5 kg giving
// no rocker; the 10 m hulls (waterline 41, 47 and 52 cm) 110 and 630 kg. No
// corner takes 2550 kg.
TEST_F(NewDesignRange, EveryCornerIsMadeAndOpensAgainOrIsRefusedBeforeAnythingChanges)
{
    const auto made = [](int length, int kg) {
        if (length < 1000)
            return kg == 5;
        if (length < 9000)
            return kg == 110;
        return kg == 110 || kg == 630;
    };
    for (const int length : {400, 401, 5000, 5004, 9999}) {
        for (const int width : {StartDesign::Narrow, StartDesign::Average, StartDesign::Wide}) {
            for (const int kg : {5, 110, 630, 2550}) {
                const Inputs in{length, width, kg};
                SCOPED_TRACE(describe(in));
                EXPECT_EQ(createSaveAndOpen(in), made(length, kg));
            }
        }
    }
}

// Designs Create used to make and its reader then refused, and the
// limits of an average 5000 mm hull: its rocker depth, 10 mm for every
// 1/3 kg per cm² of its waterline rectangle (500 cm by 56 cm), reaches the
// deepest rocker, 500 mm, at 476 kg and is below the shallowest, 10 mm,
// under 9.4 kg. From 15 to 18 kg the rocker is still 10 mm, and the
// greatest section (51000 mm² for the tutor's curve of about 130 kg, so
// 5885 mm² at 15 kg) outgrows its box of 560 mm by 10 mm: those are not
// made either.
TEST_F(NewDesignRange, DesignsWithARockerBeyondTheReadersRangeAreNotMade)
{
    const struct {
        Inputs in;
        bool made;
    } cases[] = {
        {{5000, StartDesign::Average, 630}, false}, {{5000, StartDesign::Narrow, 600}, false},
        {{5000, StartDesign::Average, 2550}, false}, {{400, StartDesign::Average, 110}, false},
        {{9999, StartDesign::Wide, 5}, false},       {{5000, StartDesign::Average, 476}, false},
        {{5000, StartDesign::Average, 475}, true},   {{5000, StartDesign::Average, 10}, true},
        {{5000, StartDesign::Average, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.in));
        EXPECT_EQ(createSaveAndOpen(c.in), c.made);
    }
    const QString refusal =
        StartDesign::createNew(kayak, QStringLiteral("Tandem"), QString(), 5000, StartDesign::Average, 630000);
    EXPECT_EQ(refusal, QStringLiteral("The new design would have a rocker depth of 67 cm; the program works with 1 cm "
                                      "to 50 cm. An average design 500 cm long carries 10 to 14 and 19 to 475 kg."))
        << refusal.toStdString();
}

// A light design has the shallowest rocker, 10 mm, under a waterline
// rectangle that its greatest section may outgrow: the section would be
// larger than its waterline beam times its draft, a midship section
// coefficient above 1 that no hull has. Such a design is not made, and the
// refusal names it; whatever is made over the start window's range fits its
// box.
TEST_F(NewDesignRange, NoDesignIsMadeWhoseGreatestSectionOverfillsItsBox)
{
    for (const int length : {400, 2000, 5000, 8000}) {
        for (const int width : {StartDesign::Narrow, StartDesign::Average, StartDesign::Wide}) {
            for (const int kg : {5, 10, 20, 30, 60}) {
                const Inputs in{length, width, kg};
                SCOPED_TRACE(describe(in));
                if (!createSaveAndOpen(in))
                    continue;
                const double box = static_cast<double>(core.coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth))
                    * core.coreNow_Int.get2(WriteReadCore::iRockMaxDrft);
                EXPECT_LE(core.coreNow_Int.get2(WriteReadCore::iCA_MaxArea), box);
            }
        }
    }
    // 20 kg in a wide 5 m hull (the start window shows its refusal with the
    // window's test). The displacements it names all make a design: the
    // rocker is 10 mm from 11 kg (10 mm for every 1/3 kg per cm² of 500 by
    // 61 cm) to 20 kg, the section (about 392 mm² a kg) outgrows the
    // 6100 mm² box from 16 kg, and the rocker reaches 500 mm beyond 518 kg.
    const QString refusal =
        StartDesign::createNew(kayak, QStringLiteral("Wide"), QString(), 5000, StartDesign::Wide, 20000);
    EXPECT_TRUE(refusal.endsWith(QStringLiteral(" A wide design 500 cm long carries 11 to 15 and 21 to 518 kg.")))
        << refusal.toStdString();
}

// A section that fills its box exactly, a midship section coefficient of 1,
// fits it. A narrow hull 5670 mm long has a seam of 530 - 1.8 * 6.7 mm,
// 518 mm to the even millimetre, a waterline 30 mm narrower, 488 mm (48 cm),
// and at 14 kg a rocker of 10 mm for every 1/3 kg per cm² of 567 by 48 cm:
// 10 mm. Its greatest section holds just the 4880 mm² of that box; Create
// makes it, and the refusal of a heavier hull of its kind names 14 kg among
// those carried, at the end of the first run.
TEST_F(NewDesignRange, ASectionThatFillsItsBoxExactlyIsCarried)
{
    const int length = 5670;
    const int waterline = 488;
    const int rocker = 10;
    ASSERT_EQ(StartDesign::createNew(kayak, QStringLiteral("Edge"), QString(), length, StartDesign::Narrow, 14000),
              QString());
    ASSERT_EQ(core.coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth), waterline);
    ASSERT_EQ(core.coreNow_Int.get2(WriteReadCore::iRockMaxDrft), rocker);
    ASSERT_EQ(core.coreNow_Int.get2(WriteReadCore::iCA_MaxArea), waterline * rocker);

    const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Tandem"), QString(), length,
                                                   StartDesign::Narrow, StartDesign::greatestDisplacement);
    static const QRegularExpression firstRun(QStringLiteral(" 567 cm long carries (\\d+) to (\\d+)[ ,]"));
    const QRegularExpressionMatch run = firstRun.match(refusal);
    ASSERT_TRUE(run.hasMatch()) << refusal.toStdString();
    EXPECT_EQ(run.captured(2).toInt(), 14) << refusal.toStdString();
}

// The deck points the shortest hull cannot hold are dropped as the deck line
// is built; the store's count follows them, so the save finds them in step.
TEST_F(NewDesignRange, AShortHullsDeckPointCountFollowsItsDeckLine)
{
    ASSERT_TRUE(StartDesign::createNew(kayak, QStringLiteral("Tiny"), QString(), 400, StartDesign::Average, 5000)
                    .isEmpty());
    EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iTotDeckPoint), core.coreNowDeck.UBound() + 1);
    EXPECT_TRUE(core.saveCurrentKayakData(folder.filePath(QStringLiteral("Tiny"))));
    EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("METHOD")).isEmpty())
        << dialogs.messages.join(QStringLiteral("|")).toStdString();
}

// The lightest and the heaviest whole kilograms Create makes a design of
// for a length and width, as its refusal of a displacement no short hull
// carries names them ("... carries 5 to 12 and 19 to 40 kg.").
std::pair<int, int> carriedEnds(Kayak& kayak, int length, int widthClass)
{
    const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Tandem"), QString(), length, widthClass,
                                                   StartDesign::greatestDisplacement);
    const qsizetype from = refusal.indexOf(QStringLiteral(" carries "));
    if (from < 0 || !refusal.endsWith(QStringLiteral(" kg.")))
        return {0, 0};
    QList<int> named;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QRegularExpressionMatch& m : number.globalMatch(refusal.mid(from)))
        named.append(m.captured().toInt());
    if (named.isEmpty())
        return {0, 0};
    return {named.first(), named.last()};
}

// The runs of kilograms a refusal names begin at the lightest the start
// window offers, 5000 cm³ (5 kg), when a hull is made whole of it, as the
// shortest hull of average width is.
TEST_F(NewDesignRange, TheCarriedKilogramsBeginAtTheLightestOffered)
{
    ASSERT_TRUE(StartDesign::createNew(kayak, QStringLiteral("Tiny"), QString(), 400, StartDesign::Average, 5000)
                    .isEmpty());
    EXPECT_EQ(carriedEnds(kayak, 400, StartDesign::Average).first, 5);
}

// Lengths off the whole centimetre under 90 cm, in each width, at the
// lightest and the heaviest kilograms Create makes of them: the
// waterline's leave Create lays out (the length less a third of the
// entry, to the nearest 10 mm) often stands less than the 10 mm before the
// stern that every design window keeps. The design is made with its leave
// where the windows keep it and holds at least the kilograms typed; nothing
// of it moves as it enters, so no box names a value the user never saw (the
// section solver's report of a hull is the design's own); saved, its file
// opens again through the door to the values it was made with, telling what
// Create told.
TEST_F(NewDesignRange, ShortDesignsAreMadeAsTheWindowsKeepThemHoldWhatWasTypedAndOpenAgainAsMade)
{
    int leftBeforeTheStern = 0;
    for (int length = 401; length < 900; length += 7) {
        for (const int width : {StartDesign::Narrow, StartDesign::Average, StartDesign::Wide}) {
            const auto [lightest, heaviest] = carriedEnds(kayak, length, width);
            ASSERT_GT(lightest, 0) << length << " mm, width " << width;
            for (const int kg : {lightest, heaviest}) {
                const Inputs in{length, width, kg};
                SCOPED_TRACE(describe(in));
                dialogs.messages.clear();
                ASSERT_EQ(StartDesign::createNew(kayak, QStringLiteral("Tandem"), QString(), length, width,
                                                 kg * 1000),
                          QString());
                // What the section solver reports of the hull is the
                // design's; no box names a value it was made with and
                // moved from as it entered.
                const QStringList toldAsMade = dialogs.messages;
                EXPECT_FALSE(toldAsMade.join('|').contains(QStringLiteral("(it was ")))
                    << toldAsMade.join('|').toStdString();
                EXPECT_GE(kayak.CA->rDisplacement, kg * 1000.0);
                const int leave = core.coreNow_Int.get2(WriteReadCore::iLeave);
                EXPECT_LE(leave, length - 10);
                leftBeforeTheStern += leave == length - 10 ? 1 : 0;
                const Stored made = storedOf(core);
                const QString file = folder.filePath(QString::fromStdString(describe(in)));
                ASSERT_TRUE(core.saveCurrentKayakData(file));
                dialogs.messages.clear();
                EXPECT_TRUE(readThroughDoor(kayak, [&](const DesignWrite& write) {
                    return core.openKayakFromDisk(write, file) == DesignOpener::Opened;
                }));
                EXPECT_EQ(dialogs.messages, toldAsMade) << "opened again";
                EXPECT_GE(kayak.CA->rDisplacement, kg * 1000.0) << "opened again";
                const Stored opened = storedOf(core);
                for (int row = 0; row <= WriteReadCore::iLastParameter; ++row) {
                    if (row != WriteReadCore::iDaysSince2010) {
                        EXPECT_EQ(opened.values.value(row), made.values.value(row))
                            << WriteReadCore::parameterName(row).toStdString();
                    }
                }
            }
        }
    }
    // The table reaches the rule: some leaves stand where the windows keep them.
    EXPECT_GT(leftBeforeTheStern, 0);
}

}  // namespace
