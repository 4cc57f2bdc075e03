/*
 * Lays out a list window whose derived classes turn a row into a file. A double click asks
 * fileOfRow for the file, leaves it in the application object and closes the window, and
 * Event_Close then brings the start window back. The controls are registered with the layout
 * anchors as they are built, and resizeEvent passes each new size to those anchors.
 */
#include "windows/widgets/FolderListWindow.h"

#include "app/App.h"
#include "core/FailureReporter.h"
#include "core/PixelFont.h"
#include "core/WindowManager.h"
#include "windows/widgets/winBegin.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <exception>

namespace {

// Paints the row tint under each cell; the list then draws the cell itself.
class RowTintDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The tint has to go down first: filled after the base class had drawn, it would cover the
    // text. The colour follows the row's present position, so the stripes keep alternating after
    // the rows are sorted.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, FolderListWindow::rowTint(index.row()));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

}  // namespace

QColor FolderListWindow::rowTint(int row)
{
    return row % 2 == 0 ? QColor(255, 255, 240) : QColor(240, 255, 240);
}

FolderListWindow::FolderListWindow(const QString& title, const QString& listName, const QStringList& headings,
                                   int listHeight, int hintWidth)
    : ShellWindow(WindowManager::SnapshotOrDesignFolder, title, Title::Fixed, false)
{
    setWindowTitle(title);
    resize(800, 600);
    setMinimumSize(800, 600);
    // Created before the controls, since each lock call below goes through it.
    anchors = std::make_unique<WindowLayout>(this);

    pbDone = WindowLayout::button(this, nullptr, QStringLiteral("Done"), PixelFont::SystemPixels, 700, 560, 80, 20);
    // Exceptions are caught inside the slot because Qt does not support throwing them through a
    // signal's emission.
    connect(pbDone, &QPushButton::clicked, this, [this] {
        try {
            close();
        } catch (const std::exception&) {
            reportControlFailure(QStringLiteral("pbDone"), QStringLiteral("Action"));
        }
    });
    anchors->lock(pbDone, WindowLayout::Right | WindowLayout::Bottom);

    listControl = new QTreeWidget(this);
    listControl->setObjectName(listName);
    listControl->setFont(PixelFont::system(PixelFont::SystemPixels));
    WindowLayout::place(listControl, nullptr, 20, 14, 760, listHeight);
    listControl->setColumnCount(headings.size());
    listControl->setHeaderLabels(headings);
    listControl->setRootIsDecorated(false);
    // Lets the view measure one row and use its height for the whole list, which requires that the
    // rows really are equally high.
    listControl->setUniformRowHeights(true);
    listControl->setSelectionMode(QAbstractItemView::SingleSelection);
    listControl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listControl->setItemDelegate(new RowTintDelegate(listControl));
    listControl->header()->setSectionsClickable(true);
    anchors->lock(listControl, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    connect(listControl, &QTreeWidget::itemDoubleClicked, this, &FolderListWindow::retrieve);

    lzDebug = WindowLayout::label(this, nullptr, QStringLiteral("Double-click on an entry to retrieve it"), 10, 20, 561,
                                  hintWidth, 20);
    WindowLayout::setTextColor(lzDebug, QColor(128, 64, 0));
    anchors->lock(lzDebug, WindowLayout::Left | WindowLayout::Bottom);
    setTabOrder(pbDone, listControl);
}

void FolderListWindow::retrieve(QTreeWidgetItem* row)
{
    // A double click between rows reaches no row and does nothing.
    if (!row)
        return;
    try {
        const QString file = fileOfRow(*row);
        // Without a file the window stays open, so the user can pick another row.
        if (file.isEmpty())
            return;
        // Stored before closing, because closing brings up the start window that the file is meant
        // for.
        App::instance().fiKayakReadyToGo = file;
        close();
    } catch (const std::exception&) {
        reportControlFailure(listControl->objectName(), QStringLiteral("DoubleClick"));
    }
}

void FolderListWindow::reportControlFailure(const QString& control, const QString& event)
{
    // The handler's name joins window, control and event with dots, so the Done button's ends in
    // ".pbDone.Action".
    const QString handler = windowName() + QLatin1Char('.') + control + QLatin1Char('.') + event;
    FailureReporter::reportControl(classWord(), control, event, handler);
}

void FolderListWindow::Event_Close()
{
    ShellWindow::Event_Close();
    winBegin::instance()->show();
}

void FolderListWindow::resizeEvent(QResizeEvent* event)
{
    ShellWindow::resizeEvent(event);
    // A resize event that arrives before the constructor has made the anchors finds a null pointer
    // here and is left to the base class.
    if (anchors)
        anchors->resized(size());
}
