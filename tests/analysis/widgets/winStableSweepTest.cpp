#include "StableFixture.h"
#include "support/DesignWriteFixture.h"

#include "analysis/StabilityCalc.h"
#include "analysis/StabilityRows.h"
#include "analysis/SweepRecord.h"
#include "analysis/widgets/winStabilityNote.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/cnGraph.h"
#include "controls/widgets/NoChangeSlider.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/HeldTimers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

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

// A sweep of a design named with 18 characters: the row stored for it
// carries the whole name, the result it leaves for the prior list only the
// first 12, as the list shows it once the result is archived.
TEST_F(StableFixture, ASweepsResultIsNamedByTheFirstTwelveCharactersOfTheDesignsName)
{
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    core->nowTexts(fixtureWrite()).set2(0, name);
    openReady();
    ASSERT_TRUE(sweep());
    EXPECT_EQ(newest(memory(), "Stable", "Name", "stID").toString(), name);
    ASSERT_TRUE(app.OldStable->hasCurrent());
    app.OldStable->ArchiveCurrent();
    ASSERT_EQ(app.OldStable->numPrior, 1);
    EXPECT_EQ(app.OldStable->GetNm(0), QStringLiteral("ABCDEFGHIJKL"));
    w->FillPriorListBox();
    ASSERT_EQ(w->lbPrior->topLevelItemCount(), 1);
    EXPECT_EQ(w->lbPrior->topLevelItem(0)->text(1), QStringLiteral("ABCDEFGHIJKL"));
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
    EXPECT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }, 5000));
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
    {
        const ExpectedFailureBoxes failure;
        ASSERT_TRUE(sweep());
    }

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

namespace {

// The report's lines, as written by "Create File" to a file of the test's.
QStringList reportLines(winStable* w)
{
    QTemporaryDir folder;
    ChosenSaveFile chooser;
    chooser.path = QDir(folder.path()).filePath(QStringLiteral("report.txt"));
    DesignFileChooser::install(&chooser);
    QTest::mouseClick(w->pbStableFile, Qt::LeftButton);
    DesignFileChooser::install(nullptr);
    QFile file(chooser.path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

double field(const QStringList& lines, int line, int column)
{
    return lines.value(line - 1).section(QLatin1Char('\t'), column, column).remove(QLatin1Char(',')).toDouble();
}

// Which pixels of the graph's lower left corner, where the heel read-out
// stands, are red.
QList<bool> readOutMask(const cnGraph& graph)
{
    const QImage& image = graph.image();
    QList<bool> red;
    for (int y = image.height() - 40; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            red << (image.pixelColor(x, y) == QColor(255, 0, 0));
    return red;
}

// The graph as it stood before each queued call of the sweep reached the
// window, the one with the most dot green kept: the dots drawn while the
// sweep runs, before its end draws the finished curve.
struct GraphWhileSweeping : QObject {
    explicit GraphWhileSweeping(const cnGraph& g) : graph(g) {}
    static int greens(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(0, 127, 0) ? 1 : 0;
        return n;
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall) {
            const int n = greens(graph.image());
            if (n > most) {
                most = n;
                fullest = graph.image().copy();
            }
        }
        return false;
    }
    const cnGraph& graph;
    QImage fullest;
    int most = -1;
};

// The green dots of an image, each as the rectangle its pixels fill.
QList<QRect> greenDots(const QImage& image)
{
    QList<QRect> dots;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixelColor(x, y) != QColor(0, 127, 0))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> open{QPoint(x, y)};
            seen[y * image.width() + x] = true;
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()]
                        || image.pixelColor(q) != QColor(0, 127, 0))
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    open << q;
                }
            }
            dots << box;
        }
    return dots;
}

}  // namespace

// While the sweep runs, every third degree from 0 to 90 leaves a green dot
// of radius 3 (six pixels across) on the graph, where the finished curve
// passes: at the righting arm in centimetres.
TEST_F(StableFixture, TheSweepDotsEveryThirdDegreeOnItsCurve)
{
    openReady();
    GraphWhileSweeping watch(*w->cnStableGraph);
    qApp->installEventFilter(&watch);
    const bool ended = sweep();
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(ended);
    const QList<QRect> dots = greenDots(watch.fullest);
    EXPECT_EQ(dots.size(), 31);
    const QImage& finished = w->cnStableGraph->image();
    for (const QRect& dot : dots) {
        // The dot of 90 degrees stands on the right edge, which cuts it.
        if (dot.right() < finished.width() - 1)
            EXPECT_EQ(dot.width(), 6) << dot.x() << "," << dot.y();
        // The finished curve runs through the dot.
        bool onCurve = false;
        for (int y = dot.top() - 1; y <= dot.bottom() + 1; ++y)
            for (int x = dot.left(); x <= dot.right(); ++x)
                onCurve = onCurve || finished.pixelColor(x, y) == QColor(Qt::black);
        EXPECT_TRUE(onCurve) << "dot at " << dot.x() << "," << dot.y();
    }
}

// A curve swept at a heavier test weight stays the shown one when "Design
// Weight" is clicked; its report and its heel-0 read-out describe that sweep
// alone: its weight, its draft, and the upright hull floating at its
// waterline, which a one-degree heel barely moves.
TEST_F(StableFixture, TheReportDescribesTheCurveSweptWhateverTheWeightNow)
{
    openReady();
    const int designKg = w->laTestWt->value();
    ASSERT_TRUE(sweep());
    const QList<bool> designReadOut = readOutMask(*w->cnStableGraph);
    const QStringList atDesign = reportLines(w);
    ASSERT_GE(atDesign.size(), 124);

    const int heavyKg = designKg + 40;
    setTestWeight(heavyKg);
    ASSERT_TRUE(sweep());
    const QList<bool> heavyReadOut = readOutMask(*w->cnStableGraph);
    QTest::mouseClick(w->stDesignWt, Qt::LeftButton);
    HeldTimers::fire(w->tiHeavyLight);
    ASSERT_EQ(w->laTestWt->value(), designKg);
    ASSERT_TRUE(w->pbStableFile->isEnabled());
    const QStringList heavy = reportLines(w);
    ASSERT_GE(heavy.size(), 124);

    EXPECT_EQ(heavy[23], QStringLiteral("Test Weight(kg)\t%1.0").arg(heavyKg));
    // The tutor's 130 kg float 14.0 cm deep; 170 kg raise the water 2.2988 cm.
    ASSERT_EQ(designKg, 130);
    EXPECT_NEAR(field(heavy, 34, 6), 2.2988, 0.0005);
    EXPECT_EQ(heavy[24], QStringLiteral("Test Draft(cm)\t16.3"));
    for (const QStringList& report : {atDesign, heavy}) {
        SCOPED_TRACE(report[23].toStdString());
        const double designDraftCm = field(report, 7, 1);
        const double testDraftCm = field(report, 25, 1);
        const double upright = field(report, 34, 6);
        const double heel1 = field(report, 35, 6);
        EXPECT_NEAR(testDraftCm, designDraftCm + upright, 0.051) << "the test draft is the heel-0 waterline's";
        EXPECT_NEAR(upright, heel1, 0.05) << "heel 0 and heel 1 waterline variance";
        EXPECT_NEAR(field(report, 34, 3), field(report, 35, 3), 0.05) << "heel 0 and heel 1 yCB";
    }
    EXPECT_GT(field(heavy, 25, 1), field(atDesign, 25, 1) + 1.0) << "the heavier hull floats deeper";
    EXPECT_NE(heavyReadOut, designReadOut) << "the heel-0 read-out shows the heavier sweep's centre of buoyancy";
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Draw pressed at once after the weight changed, before the pause that finds
// the new waterline: the sweep still describes the new weight. The tutor
// settled at 130 kg, one press up to 170 kg: its stored draft and its
// heel-0 row are those of a sweep of 170 kg started after the pause, and lie
// in the span that 168 to 176 kg give (draft 161.873 to 166.320 mm, heel-0
// yCB -36.269 to -33.524 mm; 130 kg give 140.077 mm and -50.072 mm).
TEST_F(StableFixture, DrawPressedRightAfterAWeightChangeSweepsTheNewWeight)
{
    constexpr int heavyKg = 170;
    openReady();
    ASSERT_EQ(w->laTestWt->value(), 130);
    w->laTestWt->setValue(heavyKg - 1);
    press(w->laTestWt, true);
    ASSERT_EQ(w->laTestWt->value(), heavyKg);
    ASSERT_TRUE(w->tiHeavyLight->isActive());
    EXPECT_TRUE(w->pbGraph->isEnabled()) << "Draw stays enabled while the waterline is pending";
    ASSERT_TRUE(sweep());
    ASSERT_EQ(rows("Stable"), 1);
    EXPECT_EQ(newest(memory(), "Stable", "TestWt", "stID").toInt(), heavyKg * 1000);
    const int quickDraftUM = newest(memory(), "Stable", "TestDft", "stID").toInt();
    const float quickYCB = w->akCentXCentY_WL_GZ.get2(0);
    const float quickWaterline = w->akCentXCentY_WL_GZ.get3(0);
    EXPECT_GE(quickDraftUM, 161873);
    EXPECT_LE(quickDraftUM, 166320);
    EXPECT_GE(quickYCB, -36.269f);
    EXPECT_LE(quickYCB, -33.524f);

    // The same weight swept after the pause, in a window opened anew.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }, 3000));
    openReady();
    setTestWeight(heavyKg);
    ASSERT_TRUE(sweep());
    const int settledDraftUM = SweepRecord::thousandths(w->shownSweep.rockMaxDrft + w->shownSweep.allWaterline);
    // Both sweeps run the same steps: equal to the micrometre the row keeps.
    EXPECT_NEAR(quickDraftUM, settledDraftUM, 1);
    EXPECT_NEAR(quickYCB, w->akCentXCentY_WL_GZ.get2(0), 0.001);
    EXPECT_NEAR(quickWaterline, w->akCentXCentY_WL_GZ.get3(0), 0.001);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StableFixture, TheSweepDrawsEachHeeledOutlineClosedOnItsFirstPoint)
{
    openReady();
    // Few stations (those a whole number of intervals from the start, before
    // it too: 50, 150 and 250 cm), so that the line closing the widest
    // outline runs clear of the others.
    typeAndLeave(w->efInterval, 100);
    typeAndLeave(w->efStart, 250);
    typeAndLeave(w->efStop, 250);
    ASSERT_EQ(w->laInterval->value(), 100);
    ASSERT_EQ(w->laStart->value(), 250);
    ASSERT_EQ(w->laStop->value(), 250);
    // The section picture takes its world box when its refresh comes.
    HeldTimers::fire(w->tiRefresh);

    // Each heeled picture as the canvas shows it once the window has drawn
    // it: along the line from each outline's last point back to its first,
    // every pixel clear of the picture's other lines and marks is black.
    int checked = 0;
    QStringList open;
    QObject watcher;
    QObject::connect(
        w->StabilityCalcInstance, &StabilityCalc::pictureReady, &watcher, [&](const HeelSweep::Picture& picture) {
            const cnIsotropic& canvas = *w->cnTilt;
            const auto pixel = [&](const QPointF& p) {
                return QPointF(p.x() * canvas.xToPixel + canvas.xZeroPix, p.y() * canvas.yToPixel + canvas.yZeroPix);
            };
            const auto distance = [](const QPointF& p, const QPointF& a, const QPointF& b) {
                const QPointF ab = b - a;
                const double length2 = QPointF::dotProduct(ab, ab);
                const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
                const QPointF d = p - (a + t * ab);
                return std::hypot(d.x(), d.y());
            };
            // The marks: the zero lines and the two centroids.
            const QPointF zero = pixel(QPointF(0, 0));
            const QPointF centroids[] = {pixel(QPointF(picture.xB, picture.yB)), pixel(QPointF(picture.xG, picture.yG))};
            const QImage& shown = canvas.image();
            for (int k = 0; k < picture.outlines.size(); ++k) {
                const QPolygonF& outline = picture.outlines.at(k);
                ASSERT_FALSE(outline.isEmpty()) << k;
                const QPointF from = pixel(outline.last());
                const QPointF to = pixel(outline.first());
                for (double t = 0.1; t < 0.95; t += 0.1) {
                    const QPointF at = from + t * (to - from);
                    bool clear = std::abs(at.x() - zero.x()) > 3 && std::abs(at.y() - zero.y()) > 3;
                    for (const QPointF& c : centroids)
                        clear = clear && std::hypot(at.x() - c.x(), at.y() - c.y()) > picture.marker + 3;
                    for (int j = 0; j < picture.outlines.size() && clear; ++j) {
                        const QPolygonF& other = picture.outlines.at(j);
                        for (int i = 1; i < other.size() && clear; ++i)
                            clear = distance(at, pixel(other.at(i - 1)), pixel(other.at(i))) > 3;
                        if (j != k)
                            clear = clear && distance(at, pixel(other.last()), pixel(other.first())) > 3;
                    }
                    if (!clear)
                        continue;
                    const QPoint p = at.toPoint();
                    bool black = false;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            black = black || shown.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::black);
                    if (!black)
                        open << QStringLiteral("%1 degrees, outline %2 at %3").arg(picture.angle).arg(k).arg(t);
                    ++checked;
                }
            }
        });
    ASSERT_TRUE(sweep());
    EXPECT_GT(checked, 20);
    EXPECT_EQ(open, QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
