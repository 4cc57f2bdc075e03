/*
 * Drives the link widget, and the about window that carries one, with Qt events and the window's
 * own accessors. The link's fixture overrides the hand-over to the browser with a list, so a click
 * is judged by what the list holds and by the colour in the palette. The about window's tests
 * compare positions with one table of tops. Version and home page address are process-wide, so the
 * fixture puts them back after a test. The window's accessor returns the same object while that
 * lives, so each test ends its window before the next asks for one.
 */
#include "app/App.h"
#include "controls/widgets/AquaAboutBox.h"
#include "controls/widgets/StaticURL.h"
#include "core/CheckedFailure.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A link that records what it would hand to the browser.
class RecordingLink : public StaticURL {
public:
    QList<QUrl> opened;

protected:
    // Replaces the hand-over alone, so no browser starts in a test run while the choice of what to
    // open stays with the base class.
    void openInBrowser(const QUrl& url) override { opened.append(url); }
};

// Reads the palette's WindowText role, not painted pixels: the link shows its state there, and the
// version label its grey.
QColor colorOf(const QWidget& w)
{
    return w.palette().color(QPalette::WindowText);
}

// Sent straight to the widget, so the real pointer's place plays no part, and handled before the
// call returns.
void enter(QWidget& w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&w, &event);
}

void leave(QWidget& w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&w, &event);
}

// A link taken through its opening as a window would do it; each test starts from the opened
// state, with a caption and an address set.
struct Link : ::testing::Test {
    RecordingLink link;
    int opens = 0;

    Link()
    {
        link.setGeometry(0, 0, 200, 14);
        // Green is none of the link's own colours, so blue after the opening shows that Event_Open
        // set it.
        QPalette p = link.palette();
        p.setColor(QPalette::WindowText, Qt::darkGreen);
        link.setPalette(p);
        // Connected before Event_Open, which raises Open: connected later, the count would stay 0
        // and the address unset.
        QObject::connect(&link, &StaticURL::Open, &link, [this] {
            ++opens;
            link.setText(QStringLiteral("HalvorenLT"));
            link.URL = QStringLiteral("https://halvorenlt.example.org/manual");
        });
        link.Event_Open();
        link.show();
    }

    // Both points are in the link's own coordinates. The pressed colour is checked between the two
    // events, while the button is still down.
    void clickAt(QPoint press, QPoint release)
    {
        QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, press);
        EXPECT_EQ(colorOf(link), StaticURL::pressedColor);
        QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, release);
    }
};

}  // namespace

TEST_F(Link, OpensBlueAndUnderlinedThenTellsTheWindow)
{
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(colorOf(link), StaticURL::normalColor);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.text(), QStringLiteral("HalvorenLT"));
}

// The colour of each state, as the link's table gives it.
TEST_F(Link, EachStateShowsItsOwnColour)
{
    // Written out rather than taken from the class's constants, so a changed constant fails here,
    // where the tests that compare with the constants would follow it.
    const QColor blue(0, 0, 255);
    const QColor magenta(255, 0, 255);
    const QColor red(255, 0, 0);
    EXPECT_EQ(colorOf(link), blue) << "opened";
    enter(link);
    EXPECT_EQ(colorOf(link), magenta) << "pointer over it";
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    EXPECT_EQ(colorOf(link), red) << "button held on it";
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    EXPECT_EQ(colorOf(link), blue) << "released";
    // The release left the link blue under the pointer; without a second enter the leave would
    // start from blue and show nothing.
    enter(link);
    leave(link);
    EXPECT_EQ(colorOf(link), blue) << "pointer gone";
}

TEST_F(Link, ColoursFollowThePointerAndTheButton)
{
    enter(link);
    EXPECT_EQ(colorOf(link), StaticURL::overColor);
    clickAt(QPoint(10, 7), QPoint(10, 7));
    // Blue again after the click, with the pointer still over the link.
    EXPECT_EQ(colorOf(link), StaticURL::normalColor);
    leave(link);
    EXPECT_EQ(colorOf(link), StaticURL::normalColor);
    enter(link);
    EXPECT_EQ(colorOf(link), StaticURL::overColor);
}

TEST_F(Link, AReleaseStrictlyInsideOpensTheAddress)
{
    clickAt(QPoint(10, 7), QPoint(10, 7));
    ASSERT_EQ(link.opened.size(), 1);
    EXPECT_EQ(link.opened[0], QUrl(QStringLiteral("https://halvorenlt.example.org/manual")));

    // The link is 200 by 14, and its borders count as outside: a release at x = 0, y = 0, x = 200
    // or y = 14 opens nothing, nor does (250, 30), clear of it.
    const QPoint outside[] = {{0, 7}, {10, 0}, {200, 7}, {10, 14}, {250, 30}};
    for (const QPoint at : outside) {
        clickAt(QPoint(10, 7), at);
        EXPECT_EQ(colorOf(link), StaticURL::normalColor);
    }
    // Still the one address of the first click; the five releases outside added none.
    EXPECT_EQ(link.opened.size(), 1);
}

TEST_F(Link, OpensTheCaptionWithoutAnAddressButOnlyWebAddresses)
{
    link.URL.clear();
    link.setText(QStringLiteral("http://example.org/halvorenlt"));
    clickAt(QPoint(10, 7), QPoint(10, 7));
    ASSERT_EQ(link.opened.size(), 1);
    EXPECT_EQ(link.opened[0], QUrl(QStringLiteral("http://example.org/halvorenlt")));

    // Two other schemes, a bare path and an empty address. The caption set with them is no web
    // address either, so the fallback to it for the empty one opens nothing.
    for (const char* address : {"file:///etc/passwd", "javascript:void(0)", "/usr/bin/xterm", ""}) {
        link.URL = QString::fromLatin1(address);
        link.setText(QStringLiteral("HalvorenLT"));
        clickAt(QPoint(10, 7), QPoint(10, 7));
        EXPECT_EQ(colorOf(link), StaticURL::normalColor) << address;
    }
    EXPECT_EQ(link.opened.size(), 1);
}

namespace {

struct About : ::testing::Test {
    App app;
    // Member initialisers run before the constructor's body, so this holds the version from before
    // the test's own is set.
    QString savedVersion = QCoreApplication::applicationVersion();
    QString savedAddress = AquaAboutBox::homePageAddress;

    About() { QCoreApplication::setApplicationVersion(QStringLiteral("1.3b2")); }
    ~About() override
    {
        QCoreApplication::setApplicationVersion(savedVersion);
        AquaAboutBox::homePageAddress = savedAddress;
    }

    // Every control's top, in the order of creation.
    static QList<int> tops(const AquaAboutBox& box)
    {
        return {box.Icon32()->y(),    box.name()->y(),      box.version()->y(),  box.description()->y(),
                box.credits()->y(),   box.copyright()->y(), box.homePage()->y(), box.stReleaseDate()->y()};
    }
};

const QList<int> layoutTops = {20, 84, 111, 131, 182, 326, 343, 294};

}  // namespace

TEST_F(About, OneWindowWithTheLayoutAndTexts)
{
    // The test owns the window and deletes it at its end. The second call below returns the same
    // one, so it must not get an owner of its own.
    std::unique_ptr<AquaAboutBox> box(AquaAboutBox::instance());
    EXPECT_EQ(AquaAboutBox::instance(), box.get());
    EXPECT_EQ(box->size(), QSize(315, 377));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_EQ(tops(*box), layoutTops);
    EXPECT_EQ(box->credits()->geometry(), QRect(24, 182, 267, 96));
    EXPECT_EQ(box->Icon32()->geometry(), QRect(130, 20, 48, 48));

    EXPECT_EQ(box->name()->text(), QStringLiteral("HalvorenLT"));
    EXPECT_TRUE(box->name()->font().bold());
    EXPECT_EQ(box->version()->text(), QStringLiteral("1.3b2"));
    EXPECT_EQ(colorOf(*box->version()), QColor(153, 153, 153));
    EXPECT_EQ(box->description()->text(), QStringLiteral("Kayak Design Software"));
    EXPECT_EQ(box->stReleaseDate()->text(), QStringLiteral("Release Date: Feb 05, 2012"));
    EXPECT_EQ(box->homePage()->text(), QStringLiteral("HalvorenLT"));
    EXPECT_FALSE(box->homePage()->URL.isEmpty());
    EXPECT_EQ(colorOf(*box->homePage()), StaticURL::normalColor);
    EXPECT_FALSE(box->homePage()->isHidden());

    // The text begins with an empty line, so the first piece of the split is empty and the words
    // start at index 1.
    const QStringList paragraphs = box->credits()->toPlainText().split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].isEmpty());
    EXPECT_EQ(paragraphs[2], QStringLiteral("Keep an eye out for updates (planned for about once a month)"));
    EXPECT_FALSE(paragraphs[1].contains(QLatin1Char('@')));
    EXPECT_TRUE(box->credits()->isReadOnly());
    EXPECT_EQ(box->credits()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->credits()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(box->copyright()->text().startsWith(QChar(0x00A9)));
    EXPECT_EQ(textsWiderThanControls(box.get()), QStringList());
}

// Every control's whole rectangle, as the layout table gives it.
TEST_F(About, EveryControlStandsInItsRectangle)
{
    std::unique_ptr<AquaAboutBox> box(AquaAboutBox::instance());
    const struct {
        const char* name;
        const QWidget* control;
        QRect place;
    } rows[] = {
        {"Icon32", box->Icon32(), QRect(130, 20, 48, 48)},
        {"name", box->name(), QRect(24, 84, 267, 19)},
        {"version", box->version(), QRect(24, 111, 267, 14)},
        {"description", box->description(), QRect(24, 131, 267, 39)},
        {"credits", box->credits(), QRect(24, 182, 267, 96)},
        {"copyright", box->copyright(), QRect(24, 326, 267, 14)},
        {"homePage", box->homePage(), QRect(24, 343, 267, 14)},
        {"stReleaseDate", box->stReleaseDate(), QRect(24, 294, 267, 20)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
}

TEST_F(About, ClosingEndsTheWindowAndTheNextRequestBuildsItAnew)
{
    // Turns null when the window is destroyed. That may come from the event loop after close() has
    // returned, so the wait below keeps events running for up to a second.
    QPointer<AquaAboutBox> first = AquaAboutBox::instance();
    first->show();
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 1000));
    std::unique_ptr<AquaAboutBox> second(AquaAboutBox::instance());
    EXPECT_EQ(second->version()->text(), QStringLiteral("1.3b2"));
}

TEST_F(About, HidingAControlClosesItsGap)
{
    // A gap is the distance from the control's top to the next one's: 182 - 131 = 51 for the
    // description, 294 - 182 = 112 for the credits. The indices are those of the controls below,
    // which move up by it.
    const struct {
        QWidget* (*control)(const AquaAboutBox&);
        int gap;
        QList<int> movedIndices;
    } cases[] = {
        {[](const AquaAboutBox& b) -> QWidget* { return b.description(); }, 51, {4, 5, 6, 7}},
        {[](const AquaAboutBox& b) -> QWidget* { return b.credits(); }, 112, {5, 6, 7}},
    };
    for (const auto& c : cases) {
        // A new window for each row: the last one was deleted at the end of its pass, so its
        // hidden control does not carry over.
        std::unique_ptr<AquaAboutBox> box(AquaAboutBox::instance());
        QWidget* control = c.control(*box);
        box->hideControl(control);
        EXPECT_TRUE(control->isHidden());
        EXPECT_EQ(box->height(), 377 - c.gap);
        QList<int> expected = layoutTops;
        for (int i : c.movedIndices)
            expected[i] -= c.gap;
        EXPECT_EQ(tops(*box), expected);

        // A hidden control hides no further.
        box->hideControl(control);
        EXPECT_EQ(box->height(), 377 - c.gap);
        EXPECT_EQ(tops(*box), expected);
    }
}

TEST_F(About, WithoutAHomePageTheLinkIsHidden)
{
    // Cleared before the window is asked for; the fixture's destructor puts it back.
    AquaAboutBox::homePageAddress.clear();
    std::unique_ptr<AquaAboutBox> box(AquaAboutBox::instance());
    EXPECT_TRUE(box->homePage()->isHidden());
    EXPECT_LT(box->height(), 377);
    EXPECT_EQ(box->height(), 360);  // the link and the space above it
    EXPECT_EQ(tops(*box), layoutTops);
}

// The window hides its own controls only: a widget of another window, or
// none, is refused, and the window keeps its size, its layout and the
// other widget as they were.
TEST_F(About, HidingAWidgetNotOfTheWindowIsRefusedAndMovesNothing)
{
    std::unique_ptr<AquaAboutBox> box(AquaAboutBox::instance());
    QWidget elsewhere;
    auto* stranger = new QLabel(QStringLiteral("Elsewhere"), &elsewhere);
    stranger->setGeometry(24, 150, 267, 20);  // between two of the window's controls
    for (QWidget* widget : {static_cast<QWidget*>(stranger), static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(widget ? "another window's label" : "no widget");
        EXPECT_THROW(box->hideControl(widget), CheckedFailure);
        EXPECT_EQ(box->height(), 377);
        EXPECT_EQ(tops(*box), layoutTops);
    }
    // The label was never shown, yet a child counts as hidden only once it is hidden itself, so
    // this would catch a hide that came before the refusal.
    EXPECT_FALSE(stranger->isHidden());
    EXPECT_EQ(stranger->geometry(), QRect(24, 150, 267, 20));
}
