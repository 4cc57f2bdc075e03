/*
 * Builds a modal list window in two steps and lets a derived class fill it. The constructor sets
 * up the frame and the resizing helper first, then the controls, which are registered with that
 * helper. fill() takes its number of columns from the list as built, so the shape given at
 * construction decides how many values are asked for per row. Later resize events are passed on to
 * the helper.
 */
#include "core/widgets/ArrayListWindow.h"

#include "core/NumberFormat.h"
#include "core/PixelFont.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

ArrayListWindow::ArrayListWindow(const Shape& shape, QWidget* parent)
    : QDialog(parent)
{
    // The order matters: CreateControls() ends by locking the controls through the layout object
    // that Layout() makes.
    Layout(shape);
    CreateControls(shape);
}

void ArrayListWindow::Layout(const Shape& shape)
{
    // CustomizeWindowHint drops the default title bar buttons, so only those listed here are asked
    // for; there is no maximize button.
    Qt::WindowFlags flags = (shape.dialogFrame ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setModal(true);
    setWindowTitle(shape.title);
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    layout = std::make_unique<WindowLayout>(this);
}

void ArrayListWindow::CreateControls(const Shape& shape)
{
    // Created in tab order.
    m_lbArray = WindowLayout::make<QTreeWidget>(this, nullptr, PixelFont::SystemPixels, 20, 14, 560, 323);
    m_lbArray->setObjectName(QStringLiteral("lbArray"));
    m_lbArray->setRootIsDecorated(false);
    m_lbArray->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lbArray->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lbArray->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lbArray->setHeaderHidden(true);
    // One more than the values, for the index in column 0.
    m_lbArray->setColumnCount(shape.valueColumns + 1);
    m_lbArray->header()->setSectionsMovable(false);
    m_lbArray->header()->setStretchLastSection(false);

    m_pbOK = WindowLayout::button(this, nullptr, QStringLiteral("OK"), PixelFont::SystemPixels, 500,
                                  shape.bottomRowTop, 80, 20);
    m_pbOK->setObjectName(QStringLiteral("pbOK"));
    m_pbOK->setDefault(true);
    m_pbOK->setAutoDefault(true);
    connect(m_pbOK, &QPushButton::clicked, this, &ArrayListWindow::pbOK_Action);

    m_stInfo = WindowLayout::label(this, nullptr, QStringLiteral("Untitled"), PixelFont::SystemPixels, 20,
                                   shape.bottomRowTop, 466, 20);
    m_stInfo->setObjectName(QStringLiteral("stInfo"));
    // Plain text shows a debug name with angle brackets as it is, not as markup.
    m_stInfo->setTextFormat(Qt::PlainText);
    WindowLayout::setTextColor(m_stInfo, Qt::black);

    layout->lock(m_lbArray, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    layout->lock(m_pbOK, WindowLayout::Right | WindowLayout::Bottom);
    layout->lock(m_stInfo, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);
}

void ArrayListWindow::fill(int lastRow, const std::function<double(int, int)>& value, const QString& debugName)
{
    // With three columns the headings are Index, Array 1 and Array 2, and value() is asked for
    // columns 1 and 2.
    const int columns = m_lbArray->columnCount();
    m_lbArray->setHeaderHidden(false);
    QStringList headings{QStringLiteral("Index")};
    for (int k = 1; k < columns; ++k)
        headings.append(QStringLiteral("Array %1").arg(k));
    m_lbArray->setHeaderLabels(headings);
    m_lbArray->headerItem()->setTextAlignment(0, Qt::AlignLeft);
    for (int k = 1; k < columns; ++k)
        m_lbArray->headerItem()->setTextAlignment(k, Qt::AlignRight);

    QList<QTreeWidgetItem*> items;
    // lastRow is included: 4 lists five rows, and -1 lists none.
    for (int i = 0; i <= lastRow; ++i) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, NumberFormat::format(i, QStringLiteral("000")));
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 1; k < columns; ++k) {
            item->setText(k, NumberFormat::format(value(k, i), QStringLiteral("-0000.000")));
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        }
        items.append(item);
    }
    // The tree takes ownership of the items here. They are appended, so a second fill() would list
    // its rows below the first ones.
    m_lbArray->addTopLevelItems(items);
    m_stInfo->setText(debugName);
}

void ArrayListWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The pointer is null until the end of Layout(); a resize before that has no controls to move.
    if (layout)
        layout->resized(event->size());
}

void ArrayListWindow::pbOK_Action()
{
    // QDialog turns a close into a rejection, so exec() returns Rejected after OK as well.
    close();
}
