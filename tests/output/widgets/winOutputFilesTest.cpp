// The output window's file groups: the grid and print files through the save
// dialog, the paper scale, the imperial labels and the DXF settings.
#include "OutputFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "output/DXF.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ImperialReadBack.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

// Uses real mouse clicks on the arrow halves, so modifier keys and limits are exercised as a user
// meets them.
void press(ArrowLimited* arrows, bool up, int times = 1, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
}

// Returns an empty list when the file can't be opened, so callers assert the size before they
// index. The file is read as bytes: a carriage return would stay in its line, and a final newline
// gives one empty last entry.
QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

}  // namespace

TEST_F(OutputWindow, PaperScaleStepsShowTheLengthOnPaper)
{
    // Set ahead of open(), so the read-outs are already filled in this form: 500 / 2.54 = 196.85
    // inches, which is 16 feet 4.85 inches and rounds to 16' 5".
    app.Prefer->Imperial = 1;
    open();
    EXPECT_EQ(w->stScaleLength->text(), "Length: 500 cm      16' 5\"");
    // Nine steps down from the life size value, 10, leave 1, the sixteenth: 500 / 16 = 31.25 cm,
    // shown as 31.3, and 31.25 / 2.54 = 12.30 inches.
    press(w->laScale, false, 9);
    EXPECT_EQ(w->stScale->text(), "1/16 Size");
    EXPECT_EQ(w->stScaleLength->text(), "Length: 31.3 cm      12.3\"");
    EXPECT_TRUE(w->pbLifesize->isEnabled());
    press(w->laScale, true, 1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->laScale->value(), 4);
    w->pbLifesize->click();
    EXPECT_EQ(w->stScale->text(), "Lifesize");
    EXPECT_EQ(w->laScale->value(), 10);
    // The button is enabled only away from life size, so it goes dead again after its own click.
    EXPECT_FALSE(w->pbLifesize->isEnabled());
    EXPECT_EQ(w->stScaleLength->text(), "Length: 500 cm      16' 5\"");
}

TEST_F(OutputWindow, ImperialLabelsShowForAMomentThenAllHide)
{
    app.Prefer->Imperial = 1;
    open();
    // One step down from the opening 10 mm.
    press(w->laGridX, false);
    EXPECT_EQ(w->stGridX_->text(), "9 mm");
    // One step up from the opening 30 cm; 31 / 2.54 = 12.20 inches.
    press(w->laProfileLength, true);
    EXPECT_EQ(w->stProfileLength_->text(), "31 cm");
    // The first twin must still be showing after the second stepper was used, since both wait for
    // the same timer.
    EXPECT_TRUE(w->stGridX_Imp->isVisible());
    EXPECT_TRUE(w->stProfileLengthImp->isVisible());
    EXPECT_EQ(w->stProfileLengthImp->text(), "12.2\"");
    EXPECT_TRUE(w->tiImpVisible->isActive());
    // Calls the timer's action directly instead of waiting for it; one run has to hide both twins.
    w->tiImpVisible_Action();
    EXPECT_FALSE(w->stGridX_Imp->isVisible());
    EXPECT_FALSE(w->stProfileLengthImp->isVisible());
}

// The grid steppers run from 1 mm to their greatest, the X interval's 20 and
// the skin thickness's 35, from the opening values 10 and 1: the quickest
// step (Shift and Control, 5 mm) stops there and at 1 mm, the label with it.
TEST_F(OutputWindow, TheGridSteppersStopAtTheirLimits)
{
    open();
    // The skin stepper has to be showing before it can be clicked, and checking the box brings up
    // a warning, which is cleared so that the last check sees only messages from the stepping.
    w->cbGridSkin->click();
    dialogs.messages.clear();
    const struct {
        const char* name;
        ArrowLimited* arrows;
        QLabel* label;
        int opening;
        int greatest;
    } steppers[] = {
        {"X interval", w->laGridX, w->stGridX_, 10, 20},
        {"skin thickness", w->laGridSkin, w->stGridSkin_, 1, 35},
    };
    const Qt::KeyboardModifiers quickest = Qt::ShiftModifier | Qt::ControlModifier;
    for (const auto& s : steppers) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.arrows->isVisible());
        EXPECT_EQ(s.arrows->value(), s.opening);
        // Ten steps of 5 mm overshoot both ranges. The X interval goes 10, 15, 20 and stays; the
        // skin goes 1, 6, 11 and so on to 31, and the seventh step is cut from 36 to 35.
        press(s.arrows, true, 10, quickest);
        EXPECT_EQ(s.arrows->value(), s.greatest);
        EXPECT_EQ(s.label->text(), QStringLiteral("%1 mm").arg(s.greatest));
        press(s.arrows, true, 1);
        EXPECT_EQ(s.arrows->value(), s.greatest) << "a plain step stops there too";
        // Downwards the steps don't land on 1 either: from 20 they pass 5 and from 35 they also
        // reach 5, where the next would give 0 and is held at 1.
        press(s.arrows, false, 10, quickest);
        EXPECT_EQ(s.arrows->value(), 1);
        EXPECT_EQ(s.label->text(), QStringLiteral("1 mm"));
    }
    // Running into a limit must stay silent.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Each stepper's imperial twin, in each form the preference offers, as the
// steps move the four values apart: the twin read back is its own stepper's
// millimetres (the profile length's are ten times its centimetres) within
// half its last figure, so a twin showing another stepper's value, or a unit
// turned over, shows.
TEST_F(OutputWindow, EachStepperTwinShowsItsOwnValueInEveryForm)
{
    // As the expected texts in these tests show, 0 leaves the twins empty, 1 gives the profile
    // length in inches and 2 gives it in decimal feet.
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "form " << mode);
        app.Prefer->Imperial = mode;
        open();
        w->cbGridSkin->click();
        w->cbPaperSkin->click();
        // Checking the grid skin box warns each time the window is opened, so the messages are
        // dropped before the stepping.
        dialogs.messages.clear();
        // Built anew in each round, because the pointers belong to the window that this round
        // opened.
        const struct {
            const char* name;
            ArrowLimited* arrows;
            QLabel* twin;
            int mmPerStep;  // the stepper's unit
            bool up;
        } steppers[] = {
            {"grid X interval", w->laGridX, w->stGridX_Imp, 1, false},
            {"grid skin", w->laGridSkin, w->stGridSkinImp, 1, true},
            {"paper skin", w->laPaperSkin, w->stPaperSkinImp, 1, true},
            {"profile length", w->laProfileLength, w->stProfileLengthImp, 10, true},
        };
        // Eight rounds keep clear of the known limits: the X interval falls from 10 to 2, the grid
        // skin rises from 1 to 17 and the profile length from 30 to 62 cm. A stepper stuck at its
        // limit would no longer test a new value.
        for (int step = 0; step < 8; ++step) {
            for (const auto& s : steppers) {
                // Each moves by its own count of steps, so no two agree.
                press(s.arrows, s.up, 1 + int(&s - steppers));
                // Brings the profile length, counted in centimetres, to the unit of the others: 34
                // cm becomes 340 mm.
                const double mm = s.arrows->value() * s.mmPerStep;
                SCOPED_TRACE(testing::Message() << s.name << " " << mm << " mm, shown " << s.twin->text().toStdString());
                if (mode == 0) {
                    EXPECT_EQ(s.twin->text(), QString());
                    continue;
                }
                // The text is turned back into millimetres along with the error its rounding
                // allows. The assertion that follows guards the dereference when the text can't be
                // read.
                const std::optional<ReadBack> shown = readBack(s.twin->text());
                ASSERT_TRUE(shown.has_value());
                // A length of 310 mm shown as 12.2" reads back as 309.88 mm, well inside half of
                // 0.1 inch, which is 1.27 mm. The small addend absorbs floating-point error at the
                // very edge.
                EXPECT_NEAR(shown->value, mm, shown->within + 1e-6);
            }
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        w->close();
        // processEvents() in the next open() would not carry out a deletion posted by the close,
        // so it is done here before the next form starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OutputWindow, GridSkinWarnsAndHidesTheXYZChoice)
{
    open();
    // XYZ is chosen first so that checking Skin has to move the choice elsewhere, not merely hide
    // an unused button.
    w->rbXYZ->click();
    w->cbGridSkin->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("WARNING\r\rFor most purposes"));
    EXPECT_TRUE(w->rbXY_Pair->isChecked());
    // isVisibleTo(w) asks whether the control itself is hidden within the window, whatever the
    // state of the window.
    EXPECT_FALSE(w->rbXYZ->isVisibleTo(w));
    EXPECT_TRUE(w->laGridSkin->isVisibleTo(w));
    // Hides the twin first, so that its showing below can only come from the click on the
    // millimetre read-out.
    w->tiImpVisible_Action();
    QTest::mouseClick(w->stGridSkin_, Qt::LeftButton);
    EXPECT_TRUE(w->stGridSkinImp->isVisible());
    EXPECT_TRUE(w->tiImpVisible->isActive());
    // Unchecking gives no second warning. XYZ is offered again, but the choice stays on XY pairs
    // and doesn't jump back.
    w->cbGridSkin->click();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(w->rbXYZ->isVisibleTo(w));
    EXPECT_TRUE(w->rbXY_Pair->isChecked());
}

TEST_F(OutputWindow, GridFileIsWrittenWhereTheUserChoseAndNamedInTheMessage)
{
    // The time goes into both the suggested name and the file's heading, so it is fixed to make
    // them comparable.
    DesignClock::set(QDateTime(QDate(2024, 3, 3), QTime(14, 5)));
    open();
    w->rbComma->click();
    chooser.answer = pathOf("grid");
    w->pbGridFile->click();
    // The real clock is restored before the first assertion that could leave the test, so a
    // failure can't carry the fixed time into other tests.
    DesignClock::set(QDateTime());
    ASSERT_EQ(chooser.asked, QStringList{"Saving XY Pairs File (Grid Data)"});
    // Date, underscore and time, then the type's prefix and the design name.
    EXPECT_EQ(chooser.suggestions, QStringList{"240303_1405XYP_RazivEvoza"});
    const QStringList lines = linesOf(chooser.answer);
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[2], "File Name: grid");
    EXPECT_EQ(lines[3], "COMMA Delimited File");
    EXPECT_EQ(lines[4], "Created: 03/03/24  14:05");
    // The station opened at 2500 mm appears in the file in centimetres, as 250, with exactly one
    // deck and one hull line.
    EXPECT_EQ(lines.filter(QRegularExpression("^DECK,250,")).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression("^HULL,250,")).size(), 1);
    EXPECT_EQ(dialogs.messages,
              QStringList{"Data on this kayak saved as a text file, grid\r\rThis file may be examined with programs "
                          "such as a spreadsheet or a word processor."});
    // The window's content must be usable again once the file is written.
    EXPECT_TRUE(w->body->isEnabled());
}

// The grid types and the delimiters are two sets: a click on the chosen grid
// type keeps it and the delimiter, and Create File then writes that type.
TEST_F(OutputWindow, ClickingTheChosenGridTypeKeepsItAndCreateFileWrites)
{
    open();
    const struct {
        QRadioButton* type;
        const char* dialogTitle;
        QRadioButton* delimiter;
        QChar separator;
    } cases[] = {
        {w->rbXY_Pair, "Saving XY Pairs File (Grid Data)", w->rbTab, '\t'},
        {w->rbY_XColumn, "Saving YXColumn File (Grid Data)", w->rbComma, ','},
        {w->rbXYZ, "Saving XYZ File (Grid Data)", w->rbTab, '\t'},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.type->text()));
        // The delimiter is clicked before the type: if the five buttons formed one exclusive set,
        // the second click would clear the first.
        QTest::mouseClick(c.delimiter, Qt::LeftButton);
        QTest::mouseClick(c.type, Qt::LeftButton);
        // Clicks both buttons while they are already chosen, twice over, so that a toggle which
        // cancels itself after two clicks isn't the only thing tried; the clicks above already
        // made the choice.
        for (int again = 0; again < 2; ++again) {
            QTest::mouseClick(c.type, Qt::LeftButton);
            QTest::mouseClick(c.delimiter, Qt::LeftButton);
        }
        EXPECT_TRUE(c.type->isChecked());
        EXPECT_TRUE(c.delimiter->isChecked());
        // Within each set the other buttons have to be off, which leaves two checked out of five.
        for (QRadioButton* other : {w->rbXY_Pair, w->rbY_XColumn, w->rbXYZ, w->rbTab, w->rbComma}) {
            if (other != c.type && other != c.delimiter) {
                EXPECT_FALSE(other->isChecked()) << qPrintable(other->text());
            }
        }
        // Cleared in each round, so the comparison below sees the title of this round's dialog
        // alone.
        chooser.asked.clear();
        dialogs.messages.clear();
        // A separate file for each type, grid1 to grid3, so one round can't pass on lines written
        // by another.
        chooser.answer = pathOf(QStringLiteral("grid%1").arg(++n));
        QTest::mouseClick(w->pbGridFile, Qt::LeftButton);
        EXPECT_EQ(chooser.asked, QStringList{QLatin1String(c.dialogTitle)});
        const QStringList lines = linesOf(chooser.answer);
        ASSERT_GT(lines.size(), 20);
        // The values of the one station, separated as chosen.
        EXPECT_GE(lines.filter(c.separator).size(), 5);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith("Data on this kayak saved as a text file"));
    }
}

TEST_F(OutputWindow, CancelledSaveDialogsWriteAndShowNothing)
{
    open();
    // The profile button is enabled only while an end is checked, and a click on a disabled button
    // does nothing, so without this only two dialogs would be asked.
    w->cbBow->click();
    EXPECT_TRUE(w->pbPrintProfile->isEnabled());
    // The chooser's answer was never set, which stands for a cancelled dialog.
    for (QPushButton* b : {w->pbGridFile, w->pbPrintFile, w->pbPrintProfile})
        b->click();
    EXPECT_EQ(chooser.asked.size(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // The profile group is reset all the same.
    EXPECT_FALSE(w->cbBow->isChecked());
    EXPECT_FALSE(w->pbPrintProfile->isEnabled());
}

// A design name of the longest kind, 18 characters, is cut in each
// suggested file name: to 15 characters in the grid files' names, after
// their prefixes, and to 13 in the print files', before their tags.
TEST_F(OutputWindow, EachSuggestedFileNameCutsALongNameToItsOwnLength)
{
    // Written into the design before open(), so the window works with the long name from the
    // start.
    k.kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    DesignClock::set(QDateTime(QDate(2024, 3, 3), QTime(14, 5)));
    open();
    // The rows share one stamp, and only the place and length of the name differ: A to O are 15
    // letters, A to M are 13. The print rows have no type button, hence the nullptr.
    const struct {
        QRadioButton* type;
        QPushButton* button;
        const char* suggested;
    } cases[] = {
        {w->rbXY_Pair, w->pbGridFile, "240303_1405XYP_ABCDEFGHIJKLMNO"},
        {w->rbY_XColumn, w->pbGridFile, "240303_1405YXCo_ABCDEFGHIJKLMNO"},
        {w->rbXYZ, w->pbGridFile, "240303_1405XYZ_ABCDEFGHIJKLMNO"},
        {nullptr, w->pbPrintFile, "240303_1405ABCDEFGHIJKLM_xsHVPF"},
        {nullptr, w->pbPrintProfile, "240303_1405ABCDEFGHIJKLM_pfHVPF"},
    };
    for (const auto& c : cases) {
        if (c.type)
            QTest::mouseClick(c.type, Qt::LeftButton);
        // Checks the bow for the last row alone, to enable its button.
        if (c.button == w->pbPrintProfile)
            w->cbBow->click();
        chooser.suggestions.clear();
        c.button->click();
        EXPECT_EQ(chooser.suggestions, QStringList{QLatin1String(c.suggested)});
    }
    DesignClock::set(QDateTime());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "every dialog was cancelled";
}

TEST_F(OutputWindow, PrintFileNamesTheSectionItWrote)
{
    // Single-digit month, hour and minute show that the stamp pads with zeros: 240131_0905.
    DesignClock::set(QDateTime(QDate(2024, 1, 31), QTime(9, 5)));
    open();
    chooser.answer = pathOf("print");
    w->pbPrintFile->click();
    DesignClock::set(QDateTime());
    EXPECT_EQ(chooser.suggestions, QStringList{"240131_0905RazivEvoza_xsHVPF"});
    const QStringList lines = linesOf(chooser.answer);
    // Guards the indexes up to 13 used below.
    ASSERT_GT(lines.size(), 14);
    EXPECT_EQ(lines[0], "xsHVPF - Halvoren Print File");
    // Station 2500 mm in centimetres, also at the end of the point's heading and in the message.
    EXPECT_EQ(lines[12], "250");
    EXPECT_EQ(lines[13], "POINT250");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Data on the cross-section at position 250 saved as a text file "));
}

TEST_F(OutputWindow, ProfileEndsArmThePrintButtonAndTheLocatorBlocks)
{
    app.Prefer->Imperial = 2;
    open();
    EXPECT_EQ(w->laProfileLength->minAllow(), 15);
    EXPECT_EQ(w->laProfileLength->maxAllow(), 99);
    EXPECT_EQ(w->laProfileLength->value(), 30);
    // Follows the two boxes through bow, both, stern, none: the button has to stay enabled until
    // the last one is cleared.
    w->cbBow->click();
    EXPECT_TRUE(w->pbPrintProfile->isEnabled());
    EXPECT_TRUE(w->stProfileLengthImp->isVisible());
    // 30 cm / 30.48 = 0.984 feet.
    EXPECT_EQ(w->stProfileLengthImp->text(), "0.98'");
    w->cbStern->click();
    w->cbBow->click();
    EXPECT_TRUE(w->pbPrintProfile->isEnabled());
    w->cbStern->click();
    EXPECT_FALSE(w->pbPrintProfile->isEnabled());
    // The locator isn't redrawn on the click itself; the timer collects the change, and its action
    // is called by hand further down.
    EXPECT_TRUE(w->tiRedrawSection->isActive());

    // The bow block spans the profile length on the locator.
    const QColor block(10, 200, 10);
    // Gives the block a colour of its own, so that a matching pixel on the locator can be taken
    // for the block.
    w->cnProfile->myColor = block;
    w->cbBow->click();
    w->tiRedrawSection_Action();
    // Turns a position in mm into a pixel column with the locator's own scale and zero point, then
    // searches that column from top to bottom for the block's colour.
    auto holds = [this, &block](double x) {
        const int column = static_cast<int>(std::lround(x * w->cnSection->xToPixel)) + w->cnSection->xZeroPix;
        for (int row = 0; row < w->cnSection->image().height(); ++row)
            if (w->cnSection->image().pixelColor(column, row) == block)
                return true;
        return false;
    };
    // The block is 30 cm, or 300 mm, long: 150 lies in its middle and 600 well past its end.
    EXPECT_TRUE(holds(150));
    EXPECT_FALSE(holds(600));
}

TEST_F(OutputWindow, AccuracySliderSetsTheMeshAccuracies)
{
    open();
    const struct {
        int value;
        double section;
        // The accuracy is a distance that shrinks as the slider moves right, and the profile's is
        // half the section's, as in 30.1 and 15.05.
        double profile;
    } cases[] = {{0, 30.1, 15.05}, {25, 15.1, 7.55}, {50, 8.887, 4.443}, {100, 0.1, 0.05}};
    for (const auto& c : cases) {
        // Moves to another value first, so that the second call is a real change even if the
        // slider already stood at the wanted value.
        w->slDXF_Accurate->setValue(c.value == 50 ? 51 : 50);
        w->slDXF_Accurate->setValue(c.value);
        EXPECT_NEAR(w->TheDXF->GetAccuracyXS(), c.section, 0.001) << c.value;
        EXPECT_NEAR(w->TheDXF->GetAccuracyProfileReal(), c.profile, 0.001) << c.value;
    }
    w->cbBothSide->click();
    EXPECT_TRUE(w->TheDXF->GetBothSides());
}

TEST_F(OutputWindow, CreateDXFCancelledLeavesNoFileAndHidesTheBar)
{
    open();
    // Both start at values the checks below reject, so the test also fails if the callback never
    // runs.
    bool enabledDuring = true;
    int progressDuring = 0;
    // Runs inside the dialog call, while the click on Create DXF is still in progress, and reads
    // the state that a user would see behind the dialog.
    chooser.during = [&] {
        enabledDuring = w->body->isEnabled();
        progressDuring = w->prbDXF->value();
    };
    w->pbDXF_File->click();
    EXPECT_FALSE(enabledDuring);
    // The bar already stands at 90 when the place is asked for, so a cancel comes late in the work
    // and the bar still has to be put away.
    EXPECT_EQ(progressDuring, 90);
    EXPECT_EQ(chooser.asked, QStringList{"Saving DXF File"});
    EXPECT_FALSE(w->prbDXF->isVisibleTo(w));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(w->body->isEnabled());
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(OutputWindow, FolderPrintFileNeverReplacesAnother)
{
    DesignClock::set(QDateTime(QDate(2024, 1, 31), QTime(9, 5)));
    open();
    // Called directly: this path asks no dialog and writes under a name built from the time and
    // the design, here without an underscore between date and time.
    w->FilePrintXS_Skin_();
    const QString path =
        QDir(AppFolders::dataSubfolder("HalvorenPrint")).filePath("2401310905RazivEvoza_HVPF");
    const QStringList first = linesOf(path);
    ASSERT_GT(first.size(), 9);
    EXPECT_EQ(first[0], "HVPF - Halvoren Print File");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith("this file can be used by HalvorenPrint or HalvorenPrintMacPC to print "
                                             "out a paper cross-section."));
    // The clock still stands at the same minute, so the second call arrives at the same name, now
    // with a different skin thickness set.
    w->laPaperSkin->setValue(7);
    {
        // The scope ends right after the call, so the failure is expected there and nowhere else.
        const ExpectedFailureBoxes failure;
        w->FilePrintXS_Skin_();
    }

    DesignClock::set(QDateTime());
    // The first file has to be unchanged line for line, and the refusal reported in one more
    // message.
    EXPECT_EQ(linesOf(path), first);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1], "Exception: winOutput FilePrintXS_Skin_");
    // The file was written to the application's data folder, not the fixture's temporary one, so
    // the test removes it itself.
    QFile::remove(path);
}

// Guards against state left over from the first build, such as points added twice, and against
// anything in the file that depends on its name.
TEST_F(OutputWindow, TwoDXFBuildsInARowWriteTheSameFile)
{
    open();
    QByteArray files[2];
    for (int i = 0; i < 2; ++i) {
        // Different names, hull0.dxf and hull1.dxf, so the second build can't pass by leaving the
        // first file in place.
        chooser.answer = pathOf(QStringLiteral("hull%1.dxf").arg(i));
        w->pbDXF_File->click();
        QFile f(chooser.answer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        files[i] = f.readAll();
    }
    EXPECT_FALSE(files[0].isEmpty());
    EXPECT_EQ(files[0], files[1]);
    // One message for each build, with no extra one from the repeat.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Data (DXF format) on this design saved."));
    EXPECT_FALSE(w->prbDXF->isVisibleTo(w));
}
