/*
 * Shows the link's state through the label's text colour and turns a mouse release inside the
 * label into a browser launch. Event_Open sets the resting look and lets the owner fill in the
 * address. Exceptions raised while opening are reported here and go no further.
 */
#include "controls/widgets/StaticURL.h"

#include "controls/LinkAddress.h"
#include "core/FailureReporter.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include <exception>

const QColor StaticURL::normalColor = QColor(0, 0, 255);
const QColor StaticURL::overColor = QColor(255, 0, 255);
const QColor StaticURL::pressedColor = QColor(255, 0, 0);

namespace {

// A failure ends at the event boundary: its message with the handler's trace
// line goes to the debug log and a message box.
void reportFailure(const std::exception& failure, const QString& trace)
{
    FailureReporter::report(QString::fromUtf8(failure.what()) + QLatin1Char('\n') + trace);
}

}  // namespace

StaticURL::StaticURL(QWidget* parent)
    : QLabel(parent)
{
}

void StaticURL::setColor(const QColor& color)
{
    // Edits a copy, so the other palette roles keep their colours.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void StaticURL::Event_Open()
{
    try {
        setColor(normalColor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        emit Open();
    } catch (const std::exception& failure) {
        reportFailure(failure, QStringLiteral("StaticURL.Open"));
    }
}

void StaticURL::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setColor(overColor);
}

void StaticURL::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setColor(normalColor);
}

void StaticURL::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here too.
    event->accept();
    setColor(pressedColor);
}

void StaticURL::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    try {
        const QPoint at = event->position().toPoint();
        // The edges are excluded on all four sides: in a label 100 wide, x from 1 to 99 counts and
        // 0 does not.
        if (at.x() > 0 && at.y() > 0 && at.x() < width() && at.y() < height()) {
            const QUrl url = LinkAddress::openable(URL.isEmpty() ? text() : URL);
            // An empty result means there is nothing that may be opened, and the click ends
            // quietly.
            if (!url.isEmpty())
                openInBrowser(url);
        }
    } catch (const std::exception& failure) {
        reportFailure(failure, QStringLiteral("StaticURL.MouseUp"));
    }
    // Runs after a failure or a release outside too, so red never sticks.
    setColor(normalColor);
}

void StaticURL::openInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
