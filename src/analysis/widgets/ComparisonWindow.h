#pragma once

#include "design/widgets/ShellWindow.h"

#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class CurveComparison;
class MemoryDatabase;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class WindowLayout;

// What the comparison windows share around their lists and graph: an
// ordinary resizable window without a close box whose content area, watched
// by the window, starts at the size its layout was drawn for, grows to
// 3000 x 2000 and is remembered on closing; and, for the windows that keep a
// note per stored row, the note area that follows the chosen row.
class ComparisonWindow : public ShellWindow {
    Q_OBJECT
public:
    ~ComparisonWindow() override;

protected:
    // The controls of a note area: the text, its caption and its Save button.
    struct NoteArea {
        QPlainTextEdit* text = nullptr;
        QLabel* caption = nullptr;
        QPushButton* save = nullptr;
    };

    // Titles the window and puts the content area under its menu bar.
    ComparisonWindow(int code, const QString& title, QSize designSize);

    // The opening size: the remembered content size, kept between the
    // layout's width by the least height and three times that width by
    // twice that height; the window stands at the screen's top left.
    void openAt(int width, int height, int leastHeight);
    // The content size, kept within the screen, for the next opening.
    void rememberSize();
    // A single-shot timer, started now, that runs the work 300 ms after the
    // comparison's selection last changed (and once after opening).
    QTimer* noteTimer(const CurveComparison* comparison, const std::function<void()>& work);
    // Shows the note area with the chosen row's note, read by its key; with
    // no single row chosen the area empties and hides. Gives the key, 0 for
    // none.
    static int showChosenNote(const CurveComparison& comparison, const NoteArea& area,
                              const std::function<void(int key, QString& note)>& read);

    // Stores the note typed in the text under the chosen row and shows it
    // back as stored; gives the stored note as one line of the reserve list.
    // Nothing without a database file, and nothing (after the failure
    // message) when the store refuses it.
    static std::optional<QString> storeNote(QPlainTextEdit* text,
                                            const std::function<bool(const MemoryDatabase&, const QString&)>& save,
                                            const QString& failure);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* content = nullptr;
    std::unique_ptr<WindowLayout> layout_;

private:
    QSize designSize;
};
