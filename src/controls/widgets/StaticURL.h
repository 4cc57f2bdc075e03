#pragma once

#include <QColor>
#include <QLabel>

class QUrl;

// A label that works as a web link: blue and underlined, magenta while the
// pointer is over it, red while the mouse button is held on it. A release
// inside opens URL (or, when URL is empty, the caption) in the web browser;
// only http and https addresses are ever opened.
//
// The placing window connects Open and then calls Event_Open, which sets the
// colour and underline and raises Open so the window can fill caption and URL.
class StaticURL : public QLabel {
    Q_OBJECT
public:
    explicit StaticURL(QWidget* parent = nullptr);

    // The address to open; empty opens the caption.
    QString URL;

    void Event_Open();

    static const QColor normalColor;
    static const QColor overColor;
    static const QColor pressedColor;

signals:
    void Open();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

    // Hands an address to the web browser; it is always http or https.
    virtual void openInBrowser(const QUrl& url);

private:
    void setColor(const QColor& color);
};
