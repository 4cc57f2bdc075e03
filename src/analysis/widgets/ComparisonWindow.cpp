/*
 * Builds a resizable window around a content widget, restores and records its size, and ties a
 * note editor to the chosen row. Resize events of the content reach eventFilter, which passes the
 * new size to layout_. Sizes are exchanged without the menu bar: rememberSize leaves it out and
 * openAt adds it again. For notes, noteTimer waits until the selection settles before running its
 * work, showChosenNote fills the editor and storeNote writes it back.
 */
#include "analysis/widgets/ComparisonWindow.h"

#include "analysis/StabilityNotes.h"
#include "analysis/widgets/CurveComparison.h"
#include "app/App.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/general/TextCleanup.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/MemoryDatabase.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ComparisonWindow::ComparisonWindow(int code, const QString& title, QSize size)
    : ShellWindow(code, title, Title::Fixed, true)
    , designSize(size)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(titleText());
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->resize(designSize);
    // The cast is unchecked, so the base window must already have a QVBoxLayout; stretch 1 gives
    // the content the spare height.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertWidget(0, content, 1);
    content->installEventFilter(this);
    const int bar = WindowLayout::menuBarHeight(this);
    setMinimumSize(designSize.width(), designSize.height() + bar);
    setMaximumSize(3000, 2000 + bar);
    resize(designSize.width(), designSize.height() + bar);
    layout_ = std::make_unique<WindowLayout>(content);
}

// Defined here because unique_ptr needs the complete WindowLayout type, which the header only
// declares.
ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::openAt(int width, int height, int leastHeight)
{
    const int bar = WindowLayout::menuBarHeight(this);
    // The limits come before resize, which clamps to them. With a design width of 700, a least
    // height of 500 and a bar of 20, the window stays between 700 x 520 and 2100 x 1020.
    setMinimumSize(designSize.width(), leastHeight + bar);
    setMaximumSize(3 * designSize.width(), 2 * leastHeight + bar);
    resize(width, height + bar);
    move(1, 44);
}

void ComparisonWindow::rememberSize()
{
    App::instance().WM->rememberSize(windowCode(), content->size(), CurveComparison::availableScreenSize()());
}

QTimer* ComparisonWindow::noteTimer(const CurveComparison* comparison, const std::function<void()>& work)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(300);
    timer->start();
    connect(timer, &QTimer::timeout, this, work);
    // Each change restarts the countdown, so selections at 0, 100 and 200 ms cause one run, at
    // about 500 ms.
    connect(comparison, &CurveComparison::selectionChanged, timer, qOverload<>(&QTimer::start));
    return timer;
}

int ComparisonWindow::showChosenNote(const CurveComparison& comparison, const NoteArea& area,
                                     const std::function<void(int key, QString& note)>& read)
{
    const int key = comparison.chosenKey();
    if (key == 0) {
        area.text->clear();
        area.text->hide();
        area.caption->hide();
        area.save->hide();
        return 0;
    }
    area.text->show();
    area.caption->show();
    area.save->show();
    QString note;
    read(key, note);
    area.text->setPlainText(StabilityNotes::forShowing(note));
    return key;
}

std::optional<QString> ComparisonWindow::storeNote(
    QPlainTextEdit* text, const std::function<bool(const MemoryDatabase&, const QString&)>& save,
    const QString& failure)
{
    const MemoryDatabase& memory = App::instance().Vorn->kayakCore->rsqlDB;
    if (!memory.hasDatabaseFile())
        return std::nullopt;
    const QString note = StabilityNotes::forStoring(text->toPlainText());
    // The stored form is put back before saving, so it stays in the editor even when the save
    // fails.
    text->setPlainText(StabilityNotes::forShowing(note));
    if (!save(memory, note)) {
        FailureReporter::show(failure);
        return std::nullopt;
    }
    return GeneralMethods::rxReturnToPipes(note);
}

bool ComparisonWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content && event->type() == QEvent::Resize)
        layout_->resized(content->size());
    return ShellWindow::eventFilter(watched, event);
}
