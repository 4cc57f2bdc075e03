#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Room a push button keeps around its caption for the frame.
constexpr int ButtonFramePixels = 6;

QString plainText(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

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

bool labelFits(const QLabel* label, QString& complaint)
{
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
        return true;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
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

bool captionFits(const QWidget* control, const QString& caption, QString& complaint)
{
    if (caption.isEmpty())
        return true;
    const int needed = neededWidth(control, caption);
    if (needed <= control->width())
        return true;
    complaint = QStringLiteral("%1: needs %2 px, has %3").arg(plainText(caption)).arg(needed).arg(control->width());
    return false;
}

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
