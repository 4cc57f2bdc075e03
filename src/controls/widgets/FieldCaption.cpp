#include "controls/widgets/FieldCaption.h"

#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/EntryLineEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <limits>

namespace {

// How far a caption may stand from its field: just before it on its row,
// further before it (naming it only without a head over it), and over it;
// and how far a read-out of the field's value in another unit stands
// before it.
constexpr int nearGap = 40;
constexpr int rowGap = 80;
constexpr int columnGap = 24;
constexpr int twinGap = 16;

struct Caption {
    QRect at;
    QString text;
    // A figure the window fills in (a value in another unit, a result):
    // never a field's caption, though it may stand between the two.
    bool readOut = false;
};

bool readsAsFigure(const QString& text)
{
    const auto digitAt = [&text](qsizetype i) { return i < text.size() && text.at(i).isDigit(); };
    return digitAt(0) || ((text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('.'))) && digitAt(1));
}

// Whether the caption stands on the field's row.
bool onRow(const QRect& caption, const QRect& field)
{
    const int middle = caption.center().y();
    return middle >= field.top() && middle <= field.bottom();
}

QRect inWindow(const QWidget& control)
{
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
}

// The texts the window shows that can be a caption.
QList<Caption> captionsOf(const QWidget& window)
{
    QList<Caption> out;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        bool label = false;
        if (const auto* shown = qobject_cast<const QLabel*>(control)) {
            text = shown->text();
            label = true;
        } else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
            text = static_cast<const QAbstractButton*>(control)->text();
        }
        text = text.simplified();
        if (!text.isEmpty())
            out.append({inWindow(*control), text, label && readsAsFigure(text)});
    }
    return out;
}

// The caption that ends nearest short of `start` on the field's row, with
// its distance; a read-out just before `start` (the field's value in
// another unit) is passed over, and the caption sought before it, its
// distance counted from the read-out.
const Caption* before(const QRect& field, int start, const QList<Caption>& captions, int& distance)
{
    const Caption* found = nullptr;
    const Caption* twin = nullptr;
    distance = std::numeric_limits<int>::max();
    for (const Caption& c : captions) {
        const int gap = start - (c.at.right() + 1);
        if (!onRow(c.at, field) || gap < -2 || c.at.left() >= start)
            continue;
        if (c.readOut) {
            if (gap <= twinGap && (!twin || c.at.right() > twin->at.right()))
                twin = &c;
        } else if (gap <= rowGap && gap < distance) {
            found = &c;
            distance = gap;
        }
    }
    // A caption between the read-out and the field is the field's own.
    if (twin && (!found || found->at.right() < twin->at.left())) {
        int further = 0;
        if (const Caption* beyond = before(field, twin->at.left(), captions, further)) {
            distance = further;
            return beyond;
        }
    }
    return found;
}

// The caption the field at `field` stands by, by where each is drawn: the
// one just before it on its row, else a column's head over it, else one
// further before it on its row.
QString nearest(const QRect& field, const QList<Caption>& captions)
{
    int beforeGap = 0;
    const Caption* onItsRow = before(field, field.left(), captions, beforeGap);
    // Over it: a head centred over the field, ending just above it.
    const Caption* over = nullptr;
    int overGap = std::numeric_limits<int>::max();
    for (const Caption& c : captions) {
        const int drop = field.top() - (c.at.bottom() + 1);
        const int centre = c.at.center().x();
        if (!c.readOut && centre >= field.left() && centre <= field.right() && drop >= -2 && drop <= columnGap
            && drop < overGap) {
            over = &c;
            overGap = drop;
        }
    }
    if (onItsRow && (!over || beforeGap <= nearGap))
        return onItsRow->text;
    return over ? over->text : QString();
}

bool isField(const QWidget* control)
{
    return qobject_cast<const EntryLineEdit*>(control) || qobject_cast<const Ef_OnlyCopy*>(control);
}

// The group the field stands in, if any.
const QGroupBox* groupOf(const QWidget& field)
{
    for (const QWidget* up = field.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(up))
            return group;
    }
    return nullptr;
}

// The window's other shown fields.
QList<const QWidget*> othersOf(const QWidget& field, const QWidget& window)
{
    QList<const QWidget*> out;
    for (const QWidget* other : window.findChildren<QWidget*>()) {
        if (other != &field && isField(other) && other->isVisibleTo(&window))
            out.append(other);
    }
    return out;
}

}  // namespace

QString FieldCaption::of(const QWidget& field)
{
    const QWidget& window = *field.window();
    const QList<Caption> captions = captionsOf(window);
    const QString own = nearest(inWindow(field), captions);
    const QGroupBox* group = groupOf(field);
    const QString title = group ? group->title().simplified() : QString();
    const QList<const QWidget*> others = othersOf(field, window);
    if (own.isEmpty()) {
        // A field alone in its group, with no caption of its own, goes by
        // the group's title.
        for (const QWidget* other : others) {
            if (groupOf(*other) == group)
                return QString();
        }
        return title;
    }
    // Another field of the window standing by the same words: the group
    // tells them apart.
    for (const QWidget* other : others) {
        if (nearest(inWindow(*other), captions) == own)
            return title.isEmpty() ? own : title + QStringLiteral(": ") + own;
    }
    return own;
}
