#include "StableFixture.h"

#include "analysis/StabilityCalc.h"
#include "analysis/StabilityRows.h"
#include "analysis/SweepRecord.h"
#include "analysis/widgets/winStabilityNote.h"
#include "controls/cnGraph.h"
#include "controls/widgets/NoChangeSlider.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QVariant newest(const MemoryDatabase& memory, const QString& table, const QString& column, const QString& key)
{
    QSqlQuery q(memory.rsqlDB());
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 DESC LIMIT 1").arg(column, table, key));
    return q.next() ? q.value(0) : QVariant();
}

}  // namespace

TEST_F(StableFixture, ASweepStoresOneRowPerTableAndARepeatNone)
{
    openReady();
    const int weight = w->laTestWt->value();
    ASSERT_TRUE(sweep());
    EXPECT_TRUE(w->StabilityGraphInfoKnown);
    EXPECT_EQ(rows("Stable"), 1);
    EXPECT_EQ(rows("CB_Velo"), 1);
    EXPECT_EQ(rows("Friction"), 1);
    EXPECT_EQ(w->RembrWt, QList<int>{weight});
    EXPECT_GT(w->lastInsertedRow, 0);
    EXPECT_EQ(w->laHeel->value(), 0);
    EXPECT_EQ(w->stHeel_->text(), QStringLiteral("0"));
    EXPECT_EQ(w->slAngleChoose->value(), 0);
    // The tutor rights itself at small angles.
    EXPECT_NEAR(w->akCentXCentY_WL_GZ.get4(0), 0.0, 0.5);
    EXPECT_GT(w->akCentXCentY_WL_GZ.get4(20), 0.0f);
    EXPECT_EQ(newest(memory(), "Stable", "A20", "stID").toInt(),
              SweepRecord::thousandths(w->akCentXCentY_WL_GZ.get4(20)));
    EXPECT_TRUE(app.OldStable->hasCurrent());
    // The curve is drawn in black over the grey axes.
    const QImage& graph = w->cnStableGraph->image();
    int black = 0;
    for (int y = 0; y < graph.height(); ++y)
        for (int x = 0; x < graph.width(); ++x)
            black += graph.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(black, 100);
    const int first = w->lastInsertedRow;

    // The same conditions again: the arrows make a new sweep possible.
    setHeight(251);
    setHeight(250);
    ASSERT_TRUE(w->pbGraph->isEnabled());
    ASSERT_TRUE(sweep());
    EXPECT_EQ(rows("Stable"), 1);
    EXPECT_EQ(rows("CB_Velo"), 1);
    EXPECT_EQ(rows("Friction"), 1);
    EXPECT_EQ(w->lastInsertedRow, first);
    // The first result joined the archive when the second was recorded.
    EXPECT_EQ(app.OldStable->numPrior, 1);
    EXPECT_TRUE(w->pbStableNote->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, AClickOrResizeDuringASweepLeavesItsTable)
{
    openReady();
    ASSERT_TRUE(sweep());
    // The repeat of a remembered weight, undisturbed.
    setHeight(260);
    setHeight(250);
    ASSERT_TRUE(sweep());
    const Sing4Array undisturbed = w->akCentXCentY_WL_GZ;

    setHeight(260);
    setHeight(250);
    QTest::mouseClick(w->pbGraph, Qt::LeftButton);
    ASSERT_TRUE(w->isSweeping());
    // A second press, the design-weight label, a unit and a resize meanwhile.
    QTest::mouseClick(w->pbGraph, Qt::LeftButton);
    QTest::mouseClick(w->stDesignWt, Qt::LeftButton);
    w->puUnit->setCurrentIndex(2);
    w->resize(w->width() + 40, w->height() + 40);
    w->tiRefresh_Action();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isSweeping(); }, 20000));
    for (int a = 0; a <= 90; ++a)
        ASSERT_EQ(w->akCentXCentY_WL_GZ.get4(a), undisturbed.get4(a)) << a;
    EXPECT_EQ(w->RembrWt.size(), 1);
}

TEST_F(StableFixture, ClosingDuringASweepKeepsNothingOfIt)
{
    openReady();
    QTest::mouseClick(w->pbGraph, Qt::LeftButton);
    ASSERT_TRUE(w->isSweeping());
    EXPECT_EQ(app.WM->menuEnableStatus.load(), -1);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(rows("Stable"), 0);
    EXPECT_EQ(rows("CB_Velo"), 0);
    EXPECT_FALSE(app.OldStable->hasCurrent());
    EXPECT_EQ(app.OldStable->numPrior, 0);
    EXPECT_EQ(app.WM->menuEnableStatus.load(), 0);
    EXPECT_EQ(app.Vorn->PolyVorn->polyNum, -1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, ARememberedWeightIsReusedAndItsOwnShiftsStored)
{
    openReady();
    setTestWeight(80);
    ASSERT_TRUE(sweep());
    const int shift10 = newest(memory(), "CB_Velo", "A10", "cbID").toInt();
    setTestWeight(90);
    ASSERT_TRUE(sweep());
    EXPECT_EQ(w->RembrWt, (QList<int>{80, 90}));

    // With the stored shifts gone, the repeat of 80 kg stores its own again.
    QSqlQuery wipe(memory().rsqlDB());
    ASSERT_TRUE(wipe.exec(QStringLiteral("DELETE FROM CB_Velo")));
    setTestWeight(80);
    ASSERT_TRUE(sweep());
    EXPECT_EQ(w->RembrWt, (QList<int>{80, 90}));
    EXPECT_EQ(rows("CB_Velo"), 1);
    EXPECT_EQ(newest(memory(), "CB_Velo", "TestWt", "cbID").toInt(), 80000);
    EXPECT_EQ(newest(memory(), "CB_Velo", "A10", "cbID").toInt(), shift10);
    EXPECT_EQ(StabilityRows::lateralShifts(w->akCentXCentY_WL_GZ)[10], shift10);
}

TEST_F(StableFixture, TheNoteGoesOnlyToItsOwnRow)
{
    openReady();
    ASSERT_TRUE(sweep());
    const int row = w->lastInsertedRow;
    const auto typeNote = [this](const QString& text, bool save) {
        QTimer::singleShot(0, [text, save] {
            auto* note = qobject_cast<winStabilityNote*>(QApplication::activeModalWidget());
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->windowTitle(), QStringLiteral("Stability Note"));
            note->efStabilityNote->setPlainText(text);
            QTest::mouseClick(save ? note->pbSaveStabilityNote : note->pbCancel, Qt::LeftButton);
        });
        QTest::mouseClick(w->pbStableNote, Qt::LeftButton);
    };
    typeNote(QStringLiteral("\tabc\tdef  "), true);
    const auto storedNote = [this](int stID) {
        QSqlQuery q(memory().rsqlDB());
        q.exec(QStringLiteral("SELECT StblNote FROM Stable WHERE stID = %1").arg(stID));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    };
    EXPECT_EQ(storedNote(row), QStringLiteral("abc\tdef"));
    EXPECT_EQ(w->stabilityNote, QStringLiteral("abc\tdef"));

    typeNote(QStringLiteral("not kept"), false);
    EXPECT_EQ(storedNote(row), QStringLiteral("abc\tdef"));
    EXPECT_EQ(w->stabilityNote, QStringLiteral("abc\tdef"));

    // Another test condition: a new row, with an empty note.
    setHeight(300);
    ASSERT_TRUE(sweep());
    ASSERT_NE(w->lastInsertedRow, row);
    EXPECT_EQ(storedNote(w->lastInsertedRow), QString());
    EXPECT_TRUE(w->stabilityNote.isEmpty());
}

TEST_F(StableFixture, AFailedInsertLeavesTheNoteButtonDisabled)
{
    openReady();
    StoredCurveSeed::makeReadOnly(memory());
    ASSERT_TRUE(sweep());
    EXPECT_TRUE(w->StabilityGraphInfoKnown);
    EXPECT_FALSE(w->pbStableNote->isEnabled());
    EXPECT_TRUE(w->pbStableFile->isEnabled());
    EXPECT_EQ(w->lastInsertedRow, 0);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("Insertion failed - method: StoreStabilityIntoDatabase"));
}

TEST_F(StableFixture, TheReportNamesTheFileChosen)
{
    openReady();
    ASSERT_TRUE(sweep());
    QTemporaryDir folder;
    ChosenSaveFile chooser;
    chooser.path = QDir(folder.path()).filePath(QStringLiteral("mine.txt"));
    DesignFileChooser::install(&chooser);
    dialogs.messages.clear();
    QTest::mouseClick(w->pbStableFile, Qt::LeftButton);
    DesignFileChooser::install(nullptr);

    EXPECT_TRUE(chooser.suggested.endsWith(QStringLiteral("RazivEvoza_Stbl")));
    EXPECT_EQ(chooser.suggested.size(), 26);
    QFile file(chooser.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\r'));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(QString::fromUtf8(bytes).count(QLatin1Char('\n')), 124);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("File Name\tmine.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("\n\nmine.txt\n\n")));

    // Cancelled: no file, no message.
    dialogs.messages.clear();
    ChosenSaveFile cancelling;
    DesignFileChooser::install(&cancelling);
    QTest::mouseClick(w->pbStableFile, Qt::LeftButton);
    DesignFileChooser::install(nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
