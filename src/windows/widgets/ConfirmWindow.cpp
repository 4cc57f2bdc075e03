/*
 * Puts an unsaved-changes question and hands the answer back through the application's channel
 * instead of the dialog result. The constructor takes the message from that channel, fills the
 * list by comparing the "start" and "now" designs, and wires the three buttons to one method that
 * stores a code and accepts. Since every button accepts, only the channel's integer tells the
 * answers apart. When the window grows, the list stretches and the controls below it shift by the
 * same amount.
 */
#include "windows/widgets/ConfirmWindow.h"

#include "app/App.h"
#include "core/FailureReporter.h"
#include "design/WriteReadCore.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>

#include <exception>

namespace {

// The window's design size; controls held to the right and bottom edges keep
// their distance from them.
constexpr int designWidth = 800;
constexpr int designHeight = 500;

}  // namespace

ConfirmWindow::ConfirmWindow(const QString& className, const QString& title, const QString& instruction,
                             const QString& noSaveName, const QString& saveName, int noSaveLeft)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , className(className)
{
    // The labels' text is 13 pixels high, the buttons' 12.
    const auto sized = [this](int pixels) {
        QFont f = font();
        f.setPixelSize(pixels);
        return f;
    };
    setModal(true);
    setWindowTitle(title);
    resize(designWidth, designHeight);
    setMinimumSize(designWidth, designHeight);
    // The width may grow freely but the height stops at 2000 pixels. With the design size as the
    // minimum, the offsets worked out in resizeEvent do not go negative.
    setMaximumSize(QWIDGETSIZE_MAX, 2000);

    m_cnCaution = new QLabel(this);
    m_cnCaution->setObjectName(QStringLiteral("cnCaution"));
    m_cnCaution->setGeometry(19, 14, 55, 49);
    static_cast<QLabel*>(m_cnCaution)->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    m_stMessage = new QLabel(this);
    m_stMessage->setObjectName(QStringLiteral("stMessage"));
    m_stMessage->setGeometry(173, 14, 453, 49);
    m_stMessage->setTextFormat(Qt::PlainText);
    m_stMessage->setWordWrap(true);
    m_stMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_stMessage->setFont(sized(13));
    // Read once, here, so the channel must hold the message before the window is constructed.
    m_stMessage->setText(App::instance().channel.sGlobalMessage);

    m_lbChange = new QTreeWidget(this);
    m_lbChange->setObjectName(QStringLiteral("lbChange"));
    m_lbChange->setGeometry(19, 80, 761, 330);
    m_lbChange->setColumnCount(3);
    m_lbChange->setHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Original"), QStringLiteral("Current")});
    m_lbChange->setRootIsDecorated(false);
    m_lbChange->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lbChange->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lbChange->header()->setSectionResizeMode(QHeaderView::Stretch);
    fillChanges();

    m_stInstruction = new QLabel(instruction, this);
    m_stInstruction->setObjectName(QStringLiteral("stInstruction"));
    m_stInstruction->setGeometry(141, 422, 469, 26);
    m_stInstruction->setAlignment(Qt::AlignCenter);
    m_stInstruction->setFont(sized(13));

    m_pbNoSave = new QPushButton(QStringLiteral("Don't Save"), this);
    m_pbNoSave->setObjectName(noSaveName);
    m_pbNoSave->setGeometry(noSaveLeft, 460, 100, 20);
    m_pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbCancel->setGeometry(630, 460, 69, 20);
    m_pbSave = new QPushButton(QStringLiteral("Save"), this);
    m_pbSave->setObjectName(saveName);
    m_pbSave->setGeometry(711, 460, 69, 20);
    for (QPushButton* button : {m_pbNoSave, m_pbCancel, m_pbSave}) {
        // An auto-default button would take Return over from Save while it has the focus.
        button->setAutoDefault(false);
        button->setFont(sized(12));
    }
    m_pbSave->setDefault(true);

    setTabOrder(m_pbNoSave, m_pbCancel);
    setTabOrder(m_pbCancel, m_pbSave);
    setTabOrder(m_pbSave, m_lbChange);

    connect(m_pbNoSave, &QPushButton::clicked, this, [this] { answer(2); });
    connect(m_pbCancel, &QPushButton::clicked, this, [this] { answer(0); });
    connect(m_pbSave, &QPushButton::clicked, this, [this] { answer(1); });
}

void ConfirmWindow::fillChanges()
{
    // A failure while comparing is logged and shown but does not stop the window from opening: the
    // list keeps the rows added so far and the three answers still work.
    try {
        QStringList parameters;
        QStringList original;
        QStringList current;
        App::instance().Vorn->kayakCore->fillArrayCoreDifference(parameters, original, current,
                                                                 QStringLiteral("start"), QStringLiteral("now"));
        // The three lists run in parallel. The names set the number of rows, and value(i) gives an
        // empty text where one of the other two lists is shorter.
        for (qsizetype i = 0; i < parameters.size(); ++i)
            m_lbChange->addTopLevelItem(new QTreeWidgetItem(QStringList{parameters[i], original.value(i), current.value(i)}));
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: %1 lbChange Open").arg(className));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: %1 * CONTROL: lbChange * EVENT: Open").arg(className));
    }
}

void ConfirmWindow::answer(int code)
{
    // Set before accepting, so that a later reject leaves the stored code as it is.
    answered = true;
    App::instance().channel.iGlobalInteger = code;
    accept();
}

void ConfirmWindow::reject()
{
    // Escape comes here without an answer and stores 0, the same code as Cancel.
    if (!answered)
        App::instance().channel.iGlobalInteger = 0;
    QDialog::reject();
}

void ConfirmWindow::resizeEvent(QResizeEvent* event)
{
    // At 900 by 550 dx is 100 and dy is 50: the list becomes 861 by 380 and a button designed at
    // (711, 460) moves to (811, 510).
    const int dx = width() - designWidth;
    const int dy = height() - designHeight;
    m_lbChange->resize(761 + dx, 330 + dy);
    for (QWidget* control : {static_cast<QWidget*>(m_stInstruction), static_cast<QWidget*>(m_pbNoSave),
                             static_cast<QWidget*>(m_pbCancel), static_cast<QWidget*>(m_pbSave)}) {
        // The first resize event records where the constructor put the control. Each later move
        // starts from that fixed place, because adding dx and dy to the current position would
        // pile up from one event to the next.
        if (!control->property("designedAt").isValid())
            control->setProperty("designedAt", control->pos());
        const QPoint base = control->property("designedAt").toPoint();
        control->move(base.x() + dx, base.y() + dy);
    }
    QDialog::resizeEvent(event);
}
