// A design enters by one set of rules, however it comes: Create's design is
// made with its stations where the design windows keep them, as a file's
// are, holds the kilograms typed, tells nothing, and saved it opens again as
// it was made; the entry's one box tells the stations the rule moved first,
// and each other change once, by the rule that made it; and a design counts
// as changed after its entry exactly when its file would not open as the
// design is held.

#include "DesignRoundTrip.h"
#include "FileOpeningFixture.h"

#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/DesignState.h"
#include "windows/StartDesign.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "windows/widgets/winBegin.h"
#include "controls/widgets/ArrowLimited.h"
#include "windows/widgets/winCurveArea.h"

#include <QGuiApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ReadCheck;

class EntryTellsAll : public FileOpeningFixture {
protected:
    bool saveOffered()
    {
        Menu::EnableMenuItems();
        return app.menuItem(QStringLiteral("FileSave"))->isEnabled();
    }

    // Quitting asks about unsaved changes, or does not; an asked question is
    // cancelled, so the program goes on.
    bool quitAsks()
    {
        const qsizetype asked = dialogs.questions.size();
        dialogs.answerNextConfirmation(0);
        shell.QuitRequestedByUser();
        settle();
        return dialogs.questions.size() > asked;
    }

    WriteReadCore& core() { return *app.Vorn->kayakCore; }

    // The design written as File > Save writes it, then read by File > Open
    // from the window in front: no question (the design counts as
    // unchanged), no box, and the design as it was.
    void expectSavedCopyOpensAsItIs(const std::string& what)
    {
        const WriteReadCore::CopyParts held = core().keepNow();
        const QString saved = folder.filePath(core().coreNow_Str.get2(0) + QStringLiteral("Saved"));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        const qsizetype boxes = dialogs.boxes.size();
        const qsizetype asked = dialogs.questions.size();
        fileOpen(saved);
        EXPECT_EQ(dialogs.questions.size(), asked) << what << ": opening asked about unsaved changes";
        EXPECT_EQ(dialogs.texts(boxes), QStringList()) << what << ": its saved copy opens with a box";
        DesignRoundTrip::expectSame(core().keepNow(), held, what + ", opened again");
    }
};

// ---- Create ---------------------------------------------------------------

struct Made {
    const char* length;
    // 1 narrow, 2 average, 3 wide, as the start window's buttons.
    int width;
    const char* kg;
};

// Lengths off the whole centimetre under 90 cm: the waterline's leave Create
// sets (the length less a third of the entry, to the nearest 10 mm) stands
// less than 10 mm before the stern on most of them.
const Made made[] = {
    {"40.1", 2, "10"}, {"40.1", 1, "10"}, {"40.1", 3, "10"}, {"40.5", 2, "10"}, {"40.9", 2, "8"},
    {"41.3", 3, "12"}, {"44.6", 1, "10"}, {"50.7", 2, "15"}, {"55.5", 3, "20"}, {"62.4", 1, "12"},
    {"68.9", 2, "25"}, {"73.6", 3, "30"}, {"81.2", 2, "20"}, {"89.9", 1, "30"}, {"89.7", 3, "40"},
};

TEST_F(EntryTellsAll, CreatesShortDesignsAsTheWindowsKeepThemAndTheyOpenAgainAsMade)
{
    for (const Made& m : made) {
        const std::string what = std::string(m.length) + " cm, width " + std::to_string(m.width) + ", " + m.kg + " kg";
        SCOPED_TRACE(what);
        winBegin* start = startWindow();
        WindowDrive::activate(start);
        QRadioButton* width[] = {start->rbThin, start->rbAve, start->rbFat};
        QTest::mouseClick(width[m.width - 1], Qt::LeftButton);
        WindowDrive::type(start, start->efName, QStringLiteral("Tiny"));
        // The length field takes whole centimetres from the keys and from a
        // paste alike; a length in tenths of a centimetre is written into it
        // as the program's code writes a text, and read as it is left.
        WindowDrive::activate(start);
        start->tfLength->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([start] { return start->tfLength->hasFocus(); }, 1000));
        start->tfLength->setText(QLatin1String(m.length));
        ASSERT_EQ(start->tfLength->text(), QLatin1String(m.length));
        QTest::keyClick(start->tfLength, Qt::Key_Tab);
        WindowDrive::type(start, start->tfDisplacement, QLatin1String(m.kg));
        const qsizetype boxes = dialogs.boxes.size();
        QTest::mouseClick(start->pbNew, Qt::LeftButton);
        settle();
        ASSERT_EQ(app.designName(), QStringLiteral("Tiny")) << dialogs.texts(boxes).join('|').toStdString();
        EXPECT_EQ(dialogs.failures(boxes), QStringList());
        // Made with its stations where the windows keep them, nothing of it
        // moves as it enters: no box names a value of a design never shown.
        EXPECT_EQ(dialogs.texts(boxes), QStringList());
        // Every design window keeps the leave at least 1 cm before the stern.
        const int length = stored(DesignStore::iLength);
        EXPECT_EQ(length, qRound(QString::fromLatin1(m.length).toDouble() * 10));
        EXPECT_LE(stored(DesignStore::iLeave), length - 10);
        EXPECT_FALSE(saveOffered());

        // The plan view shown and left moves nothing and tells nothing.
        const DesignState madeState = DesignState::of(core());
        const qsizetype afterMade = dialogs.boxes.size();
        show("DesignBirdview");
        show("DesignCurveOfAreas");
        EXPECT_TRUE(DesignState::of(core()) == madeState) << "leaving the plan view changed the design";
        // It holds at least the kilograms typed, as the curve of areas shows
        // them.
        const int kg = QString::fromLatin1(m.kg).toInt();
        EXPECT_GE(winCurveArea::instance()->tfDisplacement->value, kg * 1000);
        EXPECT_GE(winCurveArea::instance()->laDisplacement->value(), kg);
        EXPECT_EQ(dialogs.texts(afterMade), QStringList());

        expectSavedCopyOpensAsItIs(what);
        closeEveryWindow();
    }
}

// ---- the entry's box --------------------------------------------------------

struct MovedFile {
    const char* what;
    int row;
    int inFile;
    // The station the windows keep it at: the middle of the tutor's 500 cm
    // hull, rounded down to 1 cm.
    int kept;
    const char* station;
};

const MovedFile movedFiles[] = {
    {"the seam's greatest width 5 mm before the stern", DesignStore::iSeamLocMaxWth, 4995, 2500,
     "the station of the seam's greatest width at 250 cm (it was 499.5 cm)"},
    {"the seam's lowest station 5 mm before the stern", DesignStore::iSeamLocHtLow, 4995, 2500,
     "the station of the lowest seam height at 250 cm (it was 499.5 cm)"},
};

QString centimetres(int mm)
{
    return QString::number(mm / 10.0) + QStringLiteral(" cm");
}

// The station rule's sentence comes first and names the station it moved;
// what other rules changed as the design entered each tells in its own
// words, once: the waterline narrowed to stay inside the seam the moved
// station gives, by the waterline's rule, and the points of the deck the
// profile's build raised clear of the seam, by the deck's sentence, no
// station's move. What the box told counts as unsaved: Save is offered, and
// the design saved opens again as it was held, telling nothing.
TEST_F(EntryTellsAll, TheEntrysBoxTellsEachChangeOnceByTheRuleThatMadeIt)
{
    bool narrowed = false;
    bool raised = false;
    for (const MovedFile& file : movedFiles) {
        SCOPED_TRACE(file.what);
        startWindow();
        Design tern = DesignFixtures::tutor();
        tern.name = QStringLiteral("Tern");
        openDesignFromTheStartWindow(fileOf(tern));
        ASSERT_EQ(app.designName(), QStringLiteral("Tern"));
        // The deck the tutor's file opens with, its stations where the
        // windows keep them.
        const TwoIntArray opened = core().coreNowDeck;
        show("DesignBirdview");

        Design d = DesignFixtures::tutor();
        d.name = QStringLiteral("Petrel");
        d.values[static_cast<size_t>(file.row)] = file.inFile;
        const QString path = fileOf(d);
        const qsizetype boxes = dialogs.boxes.size();
        fileOpen(path);
        ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.texts(boxes).join('|').toStdString();
        EXPECT_EQ(stored(file.row), file.kept);
        const QStringList told = dialogs.texts(boxes);
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        const QString box = told[0];
        const QStringList said = box.split(QStringLiteral("\n\n"));
        EXPECT_EQ(said.first(), QStringLiteral("The design windows keep the design's stations inside its hull and its "
                                               "waterline, so it opens with %1.")
                                    .arg(QLatin1String(file.station)))
            << box.toStdString();

        // The waterline narrowed to stay inside the seam, told once, by its
        // own rule.
        const int width = stored(DesignStore::iWtrLnMaxWth);
        const int widthInFile = d.values[DesignStore::iWtrLnMaxWth];
        EXPECT_LE(width, widthInFile);
        const QString narrowing = QStringLiteral("The waterline was wider than the seam line, so its greatest width "
                                                 "was narrowed from %1 to %2.")
                                      .arg(centimetres(widthInFile), centimetres(width));
        EXPECT_EQ(box.count(narrowing), width != widthInFile ? 1 : 0) << box.toStdString();
        narrowed = narrowed || width != widthInFile;
        // No deck point is named by the station rule; the deck keeps every
        // point along the hull where the tutor's file opens with it.
        EXPECT_FALSE(said.first().contains(QStringLiteral("deck point"))) << box.toStdString();
        const TwoIntArray& deck = core().coreNowDeck;
        ASSERT_EQ(deck.UBound(), opened.UBound()) << DesignRoundTrip::deckText(deck) << "\n" << box.toStdString();
        for (int i = 0; i <= deck.UBound(); ++i) {
            EXPECT_EQ(deck.get1(i), opened.get1(i)) << "deck point " << i + 1 << " moved along the hull";
            raised = raised || deck.get2(i) > opened.get2(i);
        }

        // What the box told is a change from the file: Save is offered.
        EXPECT_TRUE(saveOffered());
        // Saved, the design opens again as it was held, telling nothing and
        // asking nothing.
        const WriteReadCore::CopyParts entered = core().keepNow();
        const QString saved = folder.filePath(QStringLiteral("Petrel saved"));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        core().UpdateSnapAndStartAfterSave();
        EXPECT_FALSE(saveOffered());
        const qsizetype again = dialogs.boxes.size();
        const qsizetype asked = dialogs.questions.size();
        fileOpen(saved);
        EXPECT_EQ(dialogs.questions.size(), asked) << "opening asked about unsaved changes";
        EXPECT_EQ(dialogs.texts(again), QStringList());
        DesignRoundTrip::expectSame(core().keepNow(), entered, "the save opened");
        EXPECT_FALSE(quitAsks());
        closeEveryWindow();
    }
    // The table reaches what it is about.
    EXPECT_TRUE(narrowed);
    EXPECT_TRUE(raised);
}

// A file whose own waterline stands outside its seam, no station moved,
// opens narrowed and told as before, and counts as changed as before: only a
// narrowing that follows a station the entry moved is the design as loaded.
TEST_F(EntryTellsAll, AFileNarrowedForItsOwnWaterlineCountsAsChanged)
{
    startWindow();
    Design d = DesignFixtures::tutor();
    d.name = QStringLiteral("Petrel");
    d.values[DesignStore::iSeamMaxWth] = 450;
    const qsizetype boxes = dialogs.boxes.size();
    openDesignFromTheStartWindow(fileOf(d));
    ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.texts(boxes).join('|').toStdString();
    ASSERT_LT(stored(DesignStore::iWtrLnMaxWth), 530);
    EXPECT_EQ(dialogs.texts(boxes).filter(QStringLiteral("narrowed from 53 cm")).size(), 1)
        << dialogs.texts(boxes).join('|').toStdString();
    EXPECT_TRUE(saveOffered());
    EXPECT_TRUE(quitAsks());
}

}  // namespace
