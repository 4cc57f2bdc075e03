// The heel read-out in the stability graph's lower left corner, read as the
// user reads it: in each unit of the pop-up, at several heels, for hulls of
// each side and deck family, against the righting arm the sweep stored in
// millimetres converted here.

#include "StableFixture.h"

#include "controls/cnGraph.h"

#include <QImage>

#include <cmath>

namespace {

const QColor red(255, 0, 0);

// A number as the read-outs' patterns write it: digits grouped by three
// with commas, the given decimals, no leading zero before the point, a minus
// sign for a negative value.
QString patterned(double value, int decimals)
{
    QString digits = QString::number(std::abs(value), 'f', decimals);
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = digits.section(QLatin1Char('.'), 1, 1);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    if (whole == QLatin1String("0"))
        whole.clear();
    return (value < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + fraction;
}

// Which pixels are wholly the read-out's red. Smoothed text blends its
// edges with what lies under it, but a pixel the text covers wholly is the
// pure colour on any ground, and nothing else on the graph is that red.
QList<bool> redPixels(const QImage& image)
{
    QList<bool> mask;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask << (image.pixelColor(x, y) == red);
    return mask;
}

// The pixels the text would leave in the corner of a blank graph of the size.
QList<bool> textAlone(const QSize& size, const QString& text)
{
    cnGraph blank;
    blank.setImageSize(size);
    blank.WhiteBackground();
    blank.DrawTextLeftLowerCorner(QStringLiteral("System"), 13, red, text);
    return redPixels(blank.image());
}

class StableReadOut : public StableFixture {
protected:
    void setHeel(int degrees)
    {
        w->laHeel->setValue(degrees + 1);
        press(w->laHeel, false);
        ASSERT_EQ(w->laHeel->value(), degrees);
    }
};

}  // namespace

TEST_F(StableReadOut, TheHeelReadOutInEveryUnitForEveryFamily)
{
    const Family families[] = {
        {"the tutor", -1, -1},
        {"side 0", 0, -1},
        {"side 1", 1, -1},
        {"side 2", 2, -1},
        {"side 3", 3, -1},
        {"side 4", 4, -1},
        {"deck 0", -1, 0},
        {"deck 1", -1, 1},
        {"deck 2", -1, 2},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        takeFamily(family);
        dialogs.messages.clear();
        openReady();
        ASSERT_TRUE(sweep());
        const double kg = w->laTestWt->value();
        const QSize size = w->cnStableGraph->image().size();
        for (const int unit : {0, 1, 2, 3}) {
            SCOPED_TRACE(unit);
            w->puUnit->setCurrentIndex(unit);
            for (const int heel : {1, 10, 35, 60}) {
                SCOPED_TRACE(heel);
                setHeel(heel);
                const double cm = w->akCentXCentY_WL_GZ.get4(heel) / 10.0;
                QString figure;
                switch (unit) {
                case 0: figure = QStringLiteral(" GZ: ") + patterned(cm, 2); break;
                case 1: figure = QStringLiteral(" GZ: ") + patterned(cm / 2.54, 2); break;
                case 2: figure = QStringLiteral(" RM: ") + patterned(kg * cm / 100, 2); break;
                default:
                    figure = QStringLiteral(" RM: ") + patterned(std::round(kg * 2.2046226 * cm / 30.48), 1);
                    break;
                }
                const QString expected = QStringLiteral("Angle: %1").arg(heel) + figure;
                ASSERT_TRUE(textAlone(size, expected).contains(true));
                EXPECT_TRUE(redPixels(w->cnStableGraph->image()) == textAlone(size, expected))
                    << expected.toStdString();
            }
            // Upright, the read-out gives the hull's centre of buoyancy
            // height instead, in centimetres in every unit.
            setHeel(0);
            const QString upright =
                QStringLiteral("Angle: 0 GZ: 0 yCB(cm): ") + patterned(w->shownSweep.flatCentroidY / 10.0, 2);
            EXPECT_TRUE(redPixels(w->cnStableGraph->image()) == textAlone(size, upright)) << upright.toStdString();
        }
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
        closeAllWindows();
    }
}
