/*
 * Measures texts with the fonts of the widgets that show them and reports those that need more
 * room than the widgets have. The checks of a whole window walk its child widgets, pass over
 * hidden ones and compare the needed size with the present geometry, so the layout must be settled
 * before they are called. Labels, captions and table cells each have their own rule for the room
 * around a text, while the check for labels running together works out where the texts are drawn
 * and compares them in pairs. Nothing is changed in the widgets, and an empty list means no
 * complaint.
 */
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Room a push button keeps around its caption for the frame.
constexpr int ButtonFramePixels = 6;
// The least blank between two texts of one row that reads as a gap.
constexpr int LeastGapPixels = 2;

// Drops the ampersands that mark shortcut keys, which take no room on screen. An ampersand
// followed by another is kept and the second one removed, so "Bow && &Stern" is measured as "Bow &
// Stern".
QString plainText(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain;
}

// Line breaks split the text, since only the longest line decides the width; an empty text gives
// 0.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width of the whole control, not of its text alone: a tick box or radio button adds its
// indicator and the spacing after it, as the control's own style gives them. A push button or
// group box adds the frame on both sides, so a caption of 80 px needs 92. Labels and other
// controls need just the text.
int neededWidth(const QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    const int textWidth = widestLine(metrics, plainText(text));
    const QStyle* style = control->style();
    if (qobject_cast<const QCheckBox*>(control))
        return textWidth + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    if (qobject_cast<const QRadioButton*>(control))
        return textWidth + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    if (qobject_cast<const QPushButton*>(control))
        return textWidth + 2 * ButtonFramePixels;
    if (qobject_cast<const QGroupBox*>(control))
        return textWidth + 2 * ButtonFramePixels;
    return textWidth;
}

// The room a label's text has: its contents less its indent or margin.
QRect textRoom(const QLabel* label)
{
    // A negative indent, which is Qt's default, counts as none. The indent comes off the side the
    // text is aligned to, and a centred text loses nothing to it. A left-aligned label with
    // contents 100 px wide, a margin of 2 and an indent of 5 has 91 px left.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int indent = label->indent() < 0 ? 0 : label->indent();
    if (label->alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    else if (!(label->alignment() & Qt::AlignHCenter))
        room.setLeft(room.left() + indent);
    return room;
}

// Judges the text the label holds now. Rich text and pictures pass unmeasured, because plain font
// metrics say nothing about their size. The complaint is written only when the answer is false.
bool labelFits(const QLabel* label, QString& complaint)
{
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
        return true;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        // A wrapping label grows downwards, so its height is what can run short; QLabel itself
        // works out the height for this width.
        const int needed = label->heightForWidth(room.width());
        if (needed <= room.height())
            return true;
        complaint = QStringLiteral("%1: needs %2 px high, has %3").arg(label->text()).arg(needed).arg(room.height());
        return false;
    }
    const int needed = neededWidth(label, label->text());
    if (needed <= room.width())
        return true;
    complaint = QStringLiteral("%1: needs %2 px, has %3").arg(label->text()).arg(needed).arg(room.width());
    return false;
}

// A text the label is to show at run time, within the room its indent and
// margin leave; a wrapping label breaks it at words.
bool valueFits(const QLabel* label, const QString& text, QString& complaint)
{
    const QRect room = textRoom(label);
    if (label->wordWrap()) {
        // The rectangle is given far more height than any label has, so only the width governs the
        // wrapping. The width is checked as well, because a single word wider than the room cannot
        // be broken and sticks out sideways.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            return true;
        complaint = QStringLiteral("%1: needs %2 px high, has %3").arg(text).arg(needed.height()).arg(room.height());
        return false;
    }
    const int needed = neededWidth(label, text);
    if (needed <= room.width())
        return true;
    complaint = QStringLiteral("%1: needs %2 px, has %3").arg(text).arg(needed).arg(room.width());
    return false;
}

// Where a label draws a one-line text, in its parent's coordinates.
QRect drawnText(const QLabel* label, const QString& text)
{
    const QRect room = textRoom(label);
    // A text too long for its room is taken to fill it and no more, so the place never reaches
    // outside the label's own room.
    const int width = std::min(widestLine(QFontMetrics(label->font()), text), room.width());
    int left = room.left();
    if (label->alignment() & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    // Mapped to the window, so that labels sitting in different parents can be compared with each
    // other.
    return QRect(label->mapTo(label->window(), QPoint(left, room.top())), QSize(width, room.height()));
}

bool captionFits(const QWidget* control, const QString& caption, QString& complaint)
{
    if (caption.isEmpty())
        return true;
    // Compared with the full width of the control, since the needed width already includes the
    // indicator or frame.
    const int needed = neededWidth(control, caption);
    if (needed <= control->width())
        return true;
    complaint = QStringLiteral("%1: needs %2 px, has %3").arg(plainText(caption)).arg(needed).arg(control->width());
    return false;
}

// Asks whether the control or a parent below the window was itself hidden, not whether it can be
// seen, so a window that has not been shown yet can still be measured. The window is left out of
// the walk for the same reason.
bool hiddenByWindow(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control; w && w != window; w = w->parentWidget()) {
        if (w->isHidden())
            return true;
    }
    return false;
}

}  // namespace

QStringList textsWiderThanControls(const QWidget* window)
{
    QStringList complaints;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (hiddenByWindow(control, window))
            continue;
        QString complaint;
        // Stays true for widgets of other kinds, which are passed without measuring. Check boxes,
        // radio buttons and push buttons all come through the QAbstractButton branch and are told
        // apart later by neededWidth.
        bool fits = true;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            fits = labelFits(label, complaint);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            fits = captionFits(button, button->text(), complaint);
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            fits = captionFits(group, group->title(), complaint);
        if (!fits)
            complaints << complaint;
    }
    return complaints;
}

// Each label must exist and have its final size; the text it holds at the moment plays no part.
QStringList valuesWiderThanLabels(std::initializer_list<LabelValue> values)
{
    QStringList complaints;
    for (const LabelValue& v : values) {
        QString complaint;
        if (!valueFits(v.label, v.longest, complaint))
            complaints << complaint;
    }
    return complaints;
}

namespace {

// Works on the model and header that trees and tables have in common, so both public overloads
// share it. Hidden columns are skipped, and only rows at the top level are read, not the children
// of a tree's rows.
QStringList cellsWiderThanColumns(const QAbstractItemView* list, const QHeaderView* header)
{
    QStringList complaints;
    const QStyle* style = list->style();
    // A cell's text keeps the focus frame's margin and a pixel on each side.
    const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int headerMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int tickRoom = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list)
                         + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, list);
    const QAbstractItemModel* model = list->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const int has = header->sectionSize(c);
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int titleNeeds = QFontMetrics(header->font()).horizontalAdvance(title) + headerMargin;
        // A blank heading has nothing to cut off, so a column without a title is never reported
        // for it.
        if (!title.trimmed().isEmpty() && titleNeeds > has)
            complaints << QStringLiteral("%1: needs %2 px, has %3").arg(title).arg(titleNeeds).arg(has);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data().toString();
            if (text.isEmpty())
                continue;
            // A cell may bring its own font, such as a bold one, which can need more width than
            // the list's.
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list->font());
            // An unticked box also gives a valid value here, and it takes the same room as a
            // ticked one.
            const bool ticked = cell.data(Qt::CheckStateRole).isValid();
            const int needs = metrics.horizontalAdvance(text) + cellMargin + (ticked ? tickRoom : 0);
            if (needs > has)
                complaints << QStringLiteral("%1 %2: needs %3 px, has %4").arg(title, text).arg(needs).arg(has);
        }
    }
    return complaints;
}

}  // namespace

QStringList cellsWiderThanColumns(const QTreeWidget* list)
{
    return cellsWiderThanColumns(list, list->header());
}

QStringList cellsWiderThanColumns(const QTableWidget* table)
{
    return cellsWiderThanColumns(table, table->horizontalHeader());
}

QStringList labelsRunningTogether(const QWidget* window, std::initializer_list<LabelValue> values)
{
    struct Drawn {
        QString text;
        QRect place;
    };
    QList<Drawn> drawn;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (hiddenByWindow(label, window) || label->wordWrap() || !label->pixmap().isNull())
            continue;
        QString text = label->text();
        // A value given for the label replaces its present text; if the label is listed twice, the
        // last value counts.
        for (const LabelValue& v : values)
            if (v.label == label)
                text = v.longest;
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            continue;
        drawn.append({text, drawnText(label, text)});
    }
    QStringList complaints;
    for (const Drawn& a : drawn) {
        for (const Drawn& b : drawn) {
            // Each pair is met in both orders, and this keeps the one where a starts no further
            // right than b. Equal left edges pass in both orders, and the comparison of right
            // edges below then lets through at most one.
            if (&a == &b || a.place.left() > b.place.left())
                continue;
            // The difference is negative when the rows are apart. Two labels 16 px high with tops
            // at 10 and 20 give 25 - 20 = 5, under the half height of 8, and are skipped; with
            // tops at 10 and 12 they give 13 and count as one row.
            const int overlapTop = std::max(a.place.top(), b.place.top());
            const int overlapBottom = std::min(a.place.bottom(), b.place.bottom());
            // Rows that share less than half a line are not one row.
            if (overlapBottom - overlapTop < std::min(a.place.height(), b.place.height()) / 2)
                continue;
            // Blank pixels between the two: a text ending at pixel 49 and one starting at 50 are 0
            // apart and reported, while a start at 52 gives 2 and passes. A negative number means
            // they overlap.
            const int apart = b.place.left() - (a.place.right() + 1);
            if (apart < LeastGapPixels && a.place.right() < b.place.right())
                complaints << QStringLiteral("%1|%2: %3 px apart").arg(a.text, b.text).arg(apart);
        }
    }
    return complaints;
}
