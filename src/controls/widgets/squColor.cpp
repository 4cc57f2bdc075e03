#include "controls/widgets/squColor.h"

#include "core/FailureReporter.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <exception>

squColor::Picker& squColor::colorPicker()
{
    static Picker picker = [](const QColor& start, const QString& prompt) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, nullptr, prompt);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    return picker;
}

squColor::squColor(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void squColor::Event_Paint()
{
    try {
        if (face.size() != faceSize() || faceColor != myColor)
            paintFace();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: squColor squColor: Paint"));
    }
}

void squColor::turnMyColor()
{
    try {
        paintFace();
        update();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: squColor turnMyColor"));
    }
}

void squColor::paintFace()
{
    const int w = width();
    const int h = height();
    if (face.size() != faceSize())
        face = QImage(faceSize(), QImage::Format_ARGB32);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, w, h), myColor);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawLine(w - 1, h - 1, 0, h - 1);
    p.drawLine(w - 1, h - 1, w - 1, 0);
    // The light edges last, so they cover the dark ones where they meet.
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.drawLine(0, 0, 0, h);
    p.drawLine(0, 0, w, 0);
    faceColor = myColor;
}

void squColor::restoreDefaultColor()
{
    try {
        myColor = defaultColor;
        turnMyColor();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: squColor RestoreDefaultColor"));
    }
}

bool squColor::Event_MouseDown(int /*x*/, int /*y*/)
{
    return mouseDown(QGuiApplication::queryKeyboardModifiers()) != Press::Failed;
}

squColor::Press squColor::mouseDown(Qt::KeyboardModifiers modifiers)
{
    try {
        const bool picking = modifiers & (Qt::AltModifier | Qt::ControlModifier);
        if (picking) {
            const std::optional<QColor> chosen = colorPicker()(myColor, QStringLiteral("Pick Color"));
            if (chosen && chosen->isValid()) {
                myColor = QColor(chosen->red(), chosen->green(), chosen->blue());
                turnMyColor();
            }
        }
        if (modifiers & Qt::ShiftModifier) {
            myColor = defaultColor;
            turnMyColor();
        }
        return picking ? Press::Picked : Press::Handled;
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: squColor squColor: MouseDown"));
        return Press::Failed;
    }
}

void squColor::paintEvent(QPaintEvent* /*event*/)
{
    // A colour set from outside shows at the next paint; the paint only
    // brings the face up to date and never asks for another.
    Event_Paint();
    QPainter painter(this);
    painter.drawImage(0, 0, face);
}

void squColor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    turnMyColor();
}

void squColor::mousePressEvent(QMouseEvent* event)
{
    const Press press = mouseDown(event->modifiers());
    handledPress = press == Press::Handled;
    // The picker is modal: the button comes up while it is open, so its
    // release never reaches the square. A pick's click ends with the pick.
    if (press == Press::Picked)
        emit mouseUp(event->position().toPoint());
}

void squColor::mouseReleaseEvent(QMouseEvent* event)
{
    if (handledPress)
        emit mouseUp(event->position().toPoint());
    handledPress = false;
}
