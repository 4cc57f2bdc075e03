/*
 * Builds the about window as a single fixed-size widget and fills its texts while it is being
 * constructed. The controls are placed first, at absolute positions, and only then do the opening
 * handlers run, because they write through the control pointers. A handler that fails adds its
 * name to the message and passes it on to the constructor, which reports it and goes on. The link
 * takes another path: its handler runs from a signal and reports its own failures. With an empty
 * address the link is removed and the window closes up around the gap.
 */
#include "controls/widgets/AquaAboutBox.h"

#include "app/App.h"
#include "controls/widgets/StaticURL.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/PixelFont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <climits>
#include <exception>
#include <string>

// Becomes null by itself when the widget is destroyed, so it can't dangle after the window closes.
QPointer<AquaAboutBox> AquaAboutBox::single;
QString AquaAboutBox::homePageAddress = QStringLiteral("https://halvorenlt.example.org/");

namespace {

// A failure inside a handler carries on with the handler's trace line added.
[[noreturn]] void rethrowWithTrace(const std::exception& failure, const char* trace)
{
    // Whatever exception came in, a CheckedFailure goes out with the old text first, so the trace
    // grows from the inner handler to the outer one.
    throw CheckedFailure(std::string(failure.what()) + "\n" + trace);
}

void setTextColor(QWidget* w, const QColor& color)
{
    // Works on a copy of the current palette, so the other colour roles keep their values. QLabel
    // draws with WindowText, while text editors use Text.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

// The parent owns the label, so callers keep the pointer without deleting it.
QLabel* label(QWidget* parent, const QRect& place, const QFont& font, const QColor& color, bool wraps)
{
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setFont(font);
    setTextColor(l, color);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(wraps);
    return l;
}

}  // namespace

// Creates the window on first use and again after a close has deleted the last one. The caller
// still has to show it.
AquaAboutBox* AquaAboutBox::instance()
{
    if (!single)
        single = new AquaAboutBox;
    return single;
}

AquaAboutBox::AquaAboutBox()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Closing deletes the object, so it must live on the heap, and a pointer from instance() must
    // not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();

    // Each control's opening runs on its own, in the order of creation: a
    // failure in one is reported and the others still fill their texts.
    const auto open = [this](void (AquaAboutBox::*handler)()) {
        try {
            (this->*handler)();
        } catch (const std::exception& failure) {
            FailureReporter::report(QString::fromUtf8(failure.what()));
        }
    };
    open(&AquaAboutBox::name_Open);
    open(&AquaAboutBox::version_Open);
    open(&AquaAboutBox::description_Open);
    open(&AquaAboutBox::credits_Open);
    open(&AquaAboutBox::copyright_Open);
    // The link sets its colour and underline and raises Open, which
    // homePage_Open handles.
    homePage_->Event_Open();
    open(&AquaAboutBox::stReleaseDate_Open);
    open(&AquaAboutBox::Event_Open);
}

void AquaAboutBox::Layout()
{
    setWindowTitle(QString());
    setFixedSize(315, 377);
    // The size must be set before this, since rect() gives the offset: 315 by 377 has its centre
    // at (157, 188), so a screen centre of (959, 519) puts the corner at (802, 331). Without a
    // primary screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AquaAboutBox::CreateControls()
{
    const QFont small = PixelFont::system(11);
    const QColor black(0, 0, 0);

    icon32_ = new QWidget(this);
    icon32_->setGeometry(130, 20, 48, 48);

    // Left 24 plus width 267 leaves 24 on the right of the 315-wide window; the other texts share
    // this column.
    name_ = label(this, QRect(24, 84, 267, 19), PixelFont::system(PixelFont::SystemPixels, true), black, false);
    version_ = label(this, QRect(24, 111, 267, 14), small, QColor(153, 153, 153), false);
    description_ = label(this, QRect(24, 131, 267, 39), small, black, true);

    credits_ = new QPlainTextEdit(this);
    credits_->setGeometry(24, 182, 267, 96);
    credits_->setFont(small);
    credits_->setReadOnly(true);
    credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    credits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credits_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette p = credits_->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    p.setColor(QPalette::Text, black);
    credits_->setPalette(p);

    copyright_ = label(this, QRect(24, 326, 267, 14), small, black, true);

    homePage_ = new StaticURL(this);
    homePage_->setGeometry(24, 343, 267, 14);
    homePage_->setFont(small);
    homePage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Must be connected before the constructor calls the link's Event_Open, or the Open signal
    // would find no handler and the link would stay without text and address.
    connect(homePage_, &StaticURL::Open, this, &AquaAboutBox::homePage_Open);

    stReleaseDate_ = label(this, QRect(24, 294, 267, 20), small, black, false);

    controls = {icon32_, name_, version_, description_, credits_, copyright_, homePage_, stReleaseDate_};
}

void AquaAboutBox::name_Open()
{
    try {
        name_->setText(QStringLiteral("HalvorenLT"));
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.Name.Open");
    }
}

void AquaAboutBox::version_Open()
{
    try {
        version_->setText(App::instance().ShortVersion());
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.Version.Open");
    }
}

void AquaAboutBox::description_Open()
{
    try {
        description_->setText(QStringLiteral("Kayak Design Software"));
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.Description.Open");
    }
}

void AquaAboutBox::credits_Open()
{
    try {
        const QStringList paragraphs = {
            QString(),
            QStringLiteral("Please send your comments and descriptions of any faults you find to the HalvorenLT "
                           "project through its web site."),
            QStringLiteral("Keep an eye out for updates (planned for about once a month)"),
            QStringLiteral("A manual is available on the web site. Click on the HalvorenLT link below.")};
        credits_->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.Credits.Open");
    }
}

void AquaAboutBox::copyright_Open()
{
    try {
        copyright_->setText(QStringLiteral("\u00A9 2012 The HalvorenLT Project"));
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.Copyright.Open");
    }
}

void AquaAboutBox::homePage_Open()
{
    // Runs from the link's Open signal: the failure ends here, with the trace
    // lines of this handler and of the link's opening.
    try {
        homePage_->setText(QStringLiteral("HalvorenLT"));
        // The address is read each time Open is raised, so a later change to the static does not
        // reach a link already opened.
        homePage_->URL = homePageAddress;
        if (homePage_->URL.isEmpty())
            hideControl(homePage_);
    } catch (const std::exception& failure) {
        // If hideControl failed, its own trace line already stands before these two.
        FailureReporter::report(QString::fromUtf8(failure.what())
                                + QStringLiteral("\nAquaAboutBox.HomePage.Open\nStaticURL.Open"));
    }
}

void AquaAboutBox::stReleaseDate_Open()
{
    try {
        stReleaseDate_->setText(QStringLiteral("Release Date: Feb 05, 2012"));
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.StReleaseDate.Open");
    }
}

void AquaAboutBox::Event_Open()
{
}

// Removes a control and closes the space it took. Hiding the description (top 131) with the
// credits next at 182 gives a gap of 51: all lower controls move up by 51 and the window gets 51
// shorter.
void AquaAboutBox::hideControl(QWidget* control)
{
    try {
        // A null or unlisted control fails here, before any geometry has changed.
        if (!control || !controls.contains(control))
            throw CheckedFailure("not a control of the about window");
        // A second call for the same control must not shrink the window again.
        if (control->isHidden())
            return;
        const int top = control->y();
        // INT_MAX stands for no control below; otherwise this ends as the nearest top under the
        // control.
        int nextTop = INT_MAX;
        for (const QWidget* other : std::as_const(controls)) {
            if (other != control && other->y() > top && other->y() < nextTop)
                nextTop = other->y();
        }
        int gap = 0;
        if (nextTop != INT_MAX) {
            gap = nextTop - top;
        } else {
            // Nothing below: the control and the space above it go, so the
            // window keeps its bottom margin.
            int aboveBottom = 0;
            for (const QWidget* other : std::as_const(controls)) {
                if (other != control && !other->isHidden() && other->y() < top)
                    aboveBottom = qMax(aboveBottom, other->y() + other->height());
            }
            gap = qMax(0, top + control->height() - aboveBottom);
        }
        control->hide();
        for (QWidget* other : std::as_const(controls)) {
            // Controls level with the hidden one stay where they are.
            if (other->y() > top)
                other->move(other->x(), other->y() - gap);
        }
        setFixedSize(width(), height() - gap);
    } catch (const std::exception& failure) {
        rethrowWithTrace(failure, "AquaAboutBox.HideControl");
    }
}
