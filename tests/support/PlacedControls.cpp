/*
 * Checks laid-out controls against a table of rows, comparing rectangles in the body's
 * coordinates, then font size and text where a row gives them.
 */
#include "support/PlacedControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

QRect inContent(const QWidget* body, const QWidget* control)
{
    // The body must be an ancestor of the control. A control at (5, 7) in a group box at (10, 20)
    // gives (15, 27).
    return QRect(control->mapTo(body, QPoint(0, 0)), control->size());
}

void expectPlaced(const QWidget* body, std::initializer_list<PlacedControl> controls)
{
    for (const PlacedControl& c : controls) {
        EXPECT_EQ(inContent(body, c.control), c.place) << c.place.x() << "," << c.place.y();
        if (c.pixels > 0) {
            EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << c.place.x() << "," << c.place.y();
        }
        if (!c.text)
            continue;
        // Stays empty for any other kind of control, so a row giving it text fails.
        QString shown;
        if (auto* l = qobject_cast<const QLabel*>(c.control))
            shown = l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(c.control))
            shown = b->text();
        else if (auto* g = qobject_cast<const QGroupBox*>(c.control))
            shown = g->title();
        EXPECT_EQ(shown, QLatin1String(c.text));
    }
}
