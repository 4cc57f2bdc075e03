#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The colour square beside a drawn element: shows myColor with a raised edge.
// Option-click (Alt or Ctrl) opens the colour picker, Shift-click brings back
// defaultColor. The owner sets the colours, reads myColor when it draws and
// handles mouseUp once for every click the square handled: at the release,
// or at once after a pick, whose release the modal picker takes.
class squColor : public QWidget {
    Q_OBJECT
public:
    // The colour picker: the starting colour and the prompt; nothing when the
    // user cancels. Tests replace it so no dialog blocks.
    using Picker = std::function<std::optional<QColor>(const QColor& start, const QString& prompt)>;
    static Picker& colorPicker();

    explicit squColor(QWidget* parent = nullptr);

    QColor myColor = QColor(0, 0, 0);
    QColor defaultColor = QColor(0, 0, 0);
    bool showing = false;

    // Repaints the face when myColor or the size changed since it was last
    // painted; the paint event then shows it.
    void Event_Paint();
    // Reads the keyboard state of the moment; true when it finished.
    bool Event_MouseDown(int x, int y);
    void turnMyColor();
    void restoreDefaultColor();

    const QImage& image() const { return face; }

signals:
    void mouseUp(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Press { Failed, Handled, Picked };
    Press mouseDown(Qt::KeyboardModifiers modifiers);
    // Paints myColor with the raised edge into the face image.
    void paintFace();
    QSize faceSize() const { return size().expandedTo(QSize(1, 1)); }

    QImage face;
    QColor faceColor;
    bool handledPress = false;
};
