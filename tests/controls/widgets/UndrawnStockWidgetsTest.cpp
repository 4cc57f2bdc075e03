// While stock widgets go undrawn, only Qt's own drawing-only widgets of
// exactly their class miss their paint events: a subclass of a stock
// widget, a field and a control of the program's own still paint each time
// they are drawn, and once the filter is gone every widget paints again.

#include "controls/widgets/squColor.h"
#include "support/UndrawnStockWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the paint events that reach the widget it watches.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A label of a class of its own, as the program's are.
class OwnLabel final : public QLabel {
public:
    using QLabel::QLabel;
};

}  // namespace

TEST(UndrawnStockWidgets, OnlyQtsOwnDrawingWidgetsMissTheirPaints)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("12.5 cm"));
    auto* button = new QPushButton(QStringLiteral("Refresh"));
    auto* check = new QCheckBox(QStringLiteral("Ruler"));
    auto* own = new OwnLabel(QStringLiteral("3.4 kg"));
    auto* field = new QLineEdit(QStringLiteral("475"));
    auto* square = new squColor;
    square->setMinimumSize(20, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{label, button, check, own, field, square})
        layout->addWidget(w);
    PaintCount labelPaints(label), buttonPaints(button), checkPaints(check), ownPaints(own), fieldPaints(field),
        squarePaints(square);

    auto undrawn = std::make_unique<UndrawnStockWidgets>();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    EXPECT_EQ(labelPaints.paints, 0);
    EXPECT_EQ(buttonPaints.paints, 0);
    EXPECT_EQ(checkPaints.paints, 0);
    EXPECT_GT(ownPaints.paints, 0) << "a subclass of a stock widget";
    EXPECT_GT(fieldPaints.paints, 0) << "a field";
    EXPECT_GT(squarePaints.paints, 0) << "a control of the program's own";

    undrawn.reset();
    window.repaint();
    EXPECT_GT(labelPaints.paints, 0);
    EXPECT_GT(buttonPaints.paints, 0);
    EXPECT_GT(checkPaints.paints, 0);
}
