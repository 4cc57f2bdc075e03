/*
 * Runs one set of checks on two question windows, with a WindowKind supplying the constructor,
 * object names and expectations for each. A question travels through the shared
 * ModalDialogChannel: the fixture writes message, default-button code, title and a previous answer
 * there, and only then builds the window, which takes its texts from the channel as it is
 * constructed. The answer comes back in the channel's fGlobalBoolean, so it can still be read once
 * the window has closed. The last test leaves the fixture aside and goes through the public asking
 * functions and the installed dialog service instead.
 */
#include "core/widgets/WinYesNo.h"
#include "core/widgets/winOKCancel.h"
#include "support/TextFit.h"

#include "app/App.h"
#include "app/widgets/WidgetDialogService.h"
#include "core/ModalDialogChannel.h"
#include "core/general/Questions.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// What the two twin windows have in common, so every test runs on both.
struct WindowKind {
    // Compared with the Qt meta-object name and also used as the suffix of the test name, so it
    // may hold only characters that GoogleTest accepts there.
    const char* className;
    // Returns a new window that the caller owns; the fixture puts it into its unique_ptr.
    std::function<QDialog*()> make;
    // Object names for findChild(), not the captions the user sees.
    const char* affirmative;
    const char* negative;
    QString affirmativeCaption;
    QString negativeCaption;
    // The title that must not show through when the channel's title is empty.
    QString designTitle;
    bool resizable;
    QStringList creationOrder;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a parameter as its class
// name; without it a failure would show only a pointer value.
void PrintTo(const WindowKind* kind, std::ostream* out)
{
    *out << kind->className;
}

const WindowKind& yesNo()
{
    // The test parameter is just a pointer to this object, so it has to be a static that keeps its
    // address until the program ends.
    static const WindowKind kind{
        "WinYesNo", [] { return new WinYesNo; }, "pbYes", "pbNo", QStringLiteral("Yes"), QStringLiteral("No"),
        QStringLiteral("Yes or No?"), true,
        QStringList{QStringLiteral("cnCaution"), QStringLiteral("stMessage"), QStringLiteral("pbYes"),
                    QStringLiteral("pbNo")}};
    return kind;
}

const WindowKind& okCancel()
{
    // Unlike its twin, this window has a fixed size and creates its buttons before the message and
    // the canvas, which changes the tab order.
    static const WindowKind kind{
        "winOKCancel", [] { return new winOKCancel; }, "pbOK", "pbCancel", QStringLiteral("OK"),
        QStringLiteral("Cancel"), QStringLiteral("OK or Cancel"), false,
        QStringList{QStringLiteral("pbOK"), QStringLiteral("pbCancel"), QStringLiteral("stMessage"),
                    QStringLiteral("cnCaution")}};
    return kind;
}

class QuestionWindowTest : public ::testing::TestWithParam<const WindowKind*> {
protected:
    // Fills the channel first and then builds the window; the other way round the window would
    // show the texts of the question before. Every call replaces the window, so control pointers
    // fetched earlier are no longer valid.
    void ask(const QString& message, int code, const QString& title, bool previousAnswer)
    {
        ModalDialogChannel& channel = ModalDialogChannel::instance();
        channel.sGlobalMessage = message;
        channel.iGlobalInteger = code;
        channel.sGlobalWindowTitle = title;
        // The answer is written to this same field. Tests seed it with the opposite of what they
        // expect, so that an answer nobody wrote cannot pass for a correct one.
        channel.fGlobalBoolean = previousAnswer;
        window.reset(GetParam()->make());
    }

    void showActive()
    {
        // Key presses go to the focus widget, which exists only while a window of the application
        // is active, hence the wait. A failed ASSERT here leaves this helper, not the test that
        // called it.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key as the user types it: to the widget with the focus.
    void type(Qt::Key key)
    {
        // With nothing focused the key goes to the dialog itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key);
    }

    // The lookups run afresh on each call and give null for a missing name, so they follow the
    // window that ask() built last.
    QPushButton* affirmative() const { return window->findChild<QPushButton*>(GetParam()->affirmative); }
    QPushButton* negative() const { return window->findChild<QPushButton*>(GetParam()->negative); }
    QLabel* message() const { return window->findChild<QLabel*>(QStringLiteral("stMessage")); }
    QWidget* canvas() const { return window->findChild<QWidget*>(QStringLiteral("cnCaution")); }
    static bool answer() { return ModalDialogChannel::instance().fGlobalBoolean; }

    std::unique_ptr<QDialog> window;
};

}  // namespace

TEST_P(QuestionWindowTest, HasTheControlsInTheirPlacesAndOrder)
{
    const WindowKind& kind = *GetParam();
    ask(QStringLiteral("Q"), 0, QStringLiteral("T"), false);
    ASSERT_TRUE(window->inherits(kind.className));
    // Checked before the geometry, because the lines below dereference all four.
    ASSERT_TRUE(affirmative() && negative() && message() && canvas());

    EXPECT_EQ(window->size(), QSize(400, 250));
    EXPECT_EQ(canvas()->geometry(), QRect(15, 14, 55, 49));
    EXPECT_EQ(message()->geometry(), QRect(95, 45, 280, 130));
    EXPECT_EQ(affirmative()->geometry(), QRect(310, 197, 69, 20));
    // The negative button is on the left: it ends at 229 + 69 = 298, twelve pixels before the
    // affirmative one.
    EXPECT_EQ(negative()->geometry(), QRect(229, 197, 69, 20));
    EXPECT_EQ(affirmative()->text(), kind.affirmativeCaption);
    EXPECT_EQ(negative()->text(), kind.negativeCaption);
    EXPECT_EQ(canvas()->focusPolicy(), Qt::NoFocus);

    EXPECT_TRUE(message()->wordWrap());
    EXPECT_TRUE(message()->font().bold());
    EXPECT_EQ(message()->font().pixelSize(), 13);
    EXPECT_EQ(message()->palette().color(QPalette::WindowText), QColor(Qt::black));
    for (QPushButton* button : {affirmative(), negative()}) {
        EXPECT_FALSE(button->font().bold());
        EXPECT_EQ(button->font().pixelSize(), 12);
    }

    // Creation order is the tab order.
    QStringList order;
    // The chain is a ring through the window and its children, so the walk ends on coming back to
    // the window. It holds widgets whatever their focus policy, which is why the label and the
    // canvas are in the expected order too.
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        order.append(w->objectName());
    EXPECT_EQ(order, kind.creationOrder);
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(textsWiderThanControls(window.get()), QStringList());
}

TEST_P(QuestionWindowTest, ResizingMovesNoControlAndOnlyTheYesNoWindowResizes)
{
    const WindowKind& kind = *GetParam();
    ask(QStringLiteral("Q"), 0, QStringLiteral("T"), false);
    if (kind.resizable) {
        EXPECT_EQ(window->minimumSize(), QSize(64, 64));
        EXPECT_EQ(window->maximumSize(), QSize(32000, 32000));
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    } else {
        // Equal minimum and maximum sizes fix the window, so Qt clamps the resize to 700 by 500
        // below back to 400 by 250.
        EXPECT_EQ(window->minimumSize(), QSize(400, 250));
        EXPECT_EQ(window->maximumSize(), QSize(400, 250));
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    showActive();
    window->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), kind.resizable ? QSize(700, 500) : QSize(400, 250));
    // The same numbers as at the opening size: the controls do not follow the window, even where
    // it can grow.
    EXPECT_EQ(message()->geometry(), QRect(95, 45, 280, 130));
    EXPECT_EQ(affirmative()->geometry(), QRect(310, 197, 69, 20));
}

TEST_P(QuestionWindowTest, TextsAndTitleComeFromTheChannel)
{
    const WindowKind& kind = *GetParam();
    ask(QStringLiteral("Would you like a second chance?"), 1, QStringLiteral("Loosen Restrictions on Files"), false);
    EXPECT_EQ(message()->text(), QStringLiteral("Would you like a second chance?"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Loosen Restrictions on Files"));

    // Empty texts stay empty: the design-time texts are never shown.
    ask(QString(), 1, QString(), false);
    showActive();
    EXPECT_EQ(message()->text(), QString());
    EXPECT_EQ(window->windowTitle(), QString());
    EXPECT_NE(window->windowTitle(), kind.designTitle);

    // A long message wraps inside the label, which keeps its size.
    ask(QString(60, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("word ")), 1, QString(), false);
    showActive();
    // Each of the 60 spaces was replaced by a five-character word, making a message of 300
    // characters.
    EXPECT_EQ(message()->size(), QSize(280, 130));
    EXPECT_EQ(window->size(), QSize(400, 250));
}

TEST_P(QuestionWindowTest, DefaultButtonCodeDecidesWhatReturnAnswers)
{
    // Where closes is false, Return must do nothing, and answer then only decides the seed. For
    // code 0 the seed is true, and it must still be true after the key press.
    struct Case {
        int code;
        bool affirmativeDefault;
        bool negativeDefault;
        bool closes;
        bool answer;
    };
    // Code 1 makes the affirmative button the default and 2 the negative one; the other values
    // tried, among them a negative number, leave the window without a default.
    const Case cases[] = {
        {1, true, false, true, true},
        {2, false, true, true, false},
        {0, false, false, false, false},
        {3, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The previous answer is the opposite of the expected one, so only a
        // press of the right button can produce it.
        ask(QStringLiteral("Q"), c.code, QStringLiteral("T"), !c.answer);
        EXPECT_EQ(affirmative()->isDefault(), c.affirmativeDefault);
        EXPECT_EQ(negative()->isDefault(), c.negativeDefault);

        showActive();
        type(Qt::Key_Return);
        EXPECT_EQ(window->isVisible(), !c.closes);
        EXPECT_EQ(answer(), c.closes ? c.answer : !c.answer);
    }
}

TEST_P(QuestionWindowTest, EachButtonWritesItsAnswerAndCloses)
{
    for (bool affirmativeButton : {true, false}) {
        SCOPED_TRACE(affirmativeButton);
        // Code 0 sets no default button, and the seed is the opposite answer, so only the click
        // can bring the expected one.
        ask(QStringLiteral("Q"), 0, QStringLiteral("T"), !affirmativeButton);
        showActive();
        QTest::mouseClick(affirmativeButton ? affirmative() : negative(), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(answer(), affirmativeButton);
        // The dialog result has to agree with the answer in the channel.
        EXPECT_EQ(window->result(), affirmativeButton ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_P(QuestionWindowTest, CloseAndEscapeGiveTheNegativeAnswer)
{
    // Code 1 makes the affirmative button the default, and Escape or closing must still answer
    // false. The seed is true, so leaving the channel untouched would fail.
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        ask(QStringLiteral("Q"), code, QStringLiteral("T"), true);
        showActive();
        type(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(answer());

        ask(QStringLiteral("Q"), code, QStringLiteral("T"), true);
        showActive();
        // close() returns true only if the window accepted the close event.
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(answer());
    }
}

TEST_P(QuestionWindowTest, CautionCanvasShowsAnIcon)
{
    ask(QStringLiteral("Q"), 0, QStringLiteral("T"), false);
    showActive();
    const QImage image = canvas()->grab().toImage();
    // Takes the bottom right pixel as background, which holds as long as the icon leaves that
    // corner free.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int drawn = 0;
    // Adds one for every pixel that differs from the background. Of the 55 by 49 canvas more than
    // 50 must differ, so a stray dot is not enough.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background;
    EXPECT_GT(drawn, 50);
}

// The lambda turns the numeric suffix into the class name, as in
// HasTheControlsInTheirPlacesAndOrder/WinYesNo. The names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Twins, QuestionWindowTest, ::testing::Values(&yesNo(), &okCancel()),
                         [](const auto& info) { return std::string(info.param->className); });

// The whole path: the asking function, the dialog service and the modal window
// running in exec().
TEST(QuestionDialogService, AsksThroughTheRightModalWindow)
{
    App app;
    WidgetDialogService service;
    // The service is installed by address and taken out again at the end of the test, before it is
    // destroyed.
    DialogService::install(&service);

    struct Case {
        bool (*ask)(const QString&, int, const QString&);
        const char* className;
        const char* button;  // nullptr: Escape
        bool previous;
        bool expected;
    };
    const Case cases[] = {
        {&GeneralMethods::fYesNo, "WinYesNo", "pbYes", false, true},
        {&GeneralMethods::fYesNo, "WinYesNo", "pbNo", true, false},
        {&GeneralMethods::fYesNo, "WinYesNo", nullptr, true, false},
        {&GeneralMethods::fOKCancel, "winOKCancel", "pbOK", false, true},
        {&GeneralMethods::fOKCancel, "winOKCancel", "pbCancel", true, false},
        {&GeneralMethods::fOKCancel, "winOKCancel", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + (c.button ? c.button : "Escape"));
        // The opposite of the expected answer, so a call that only handed back the old value would
        // fail.
        app.channel.fGlobalBoolean = c.previous;
        QString seenClass, seenTitle, seenMessage;
        bool seenModal = false;
        // Set before the question is asked, because asking blocks in exec() until the window
        // closes. Capturing by reference works since the callback runs while that call is still on
        // the stack.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Leaves seenModal false, which the ASSERT after the call reports.
            if (!modal)
                return;
            // Class, title and message are copied while the window is open, as it need not exist
            // once the call returns.
            seenClass = QString::fromLatin1(modal->metaObject()->className());
            seenTitle = modal->windowTitle();
            seenMessage = modal->findChild<QLabel*>(QStringLiteral("stMessage"))->text();
            seenModal = true;
            if (c.button)
                modal->findChild<QPushButton*>(QLatin1String(c.button))->click();
            else
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Code 2 makes the negative button the default, so the affirmative answers depend on the
        // right button being clicked.
        EXPECT_EQ(c.ask(QStringLiteral("Restore?"), 2, QStringLiteral("Decide")), c.expected);
        ASSERT_TRUE(seenModal);
        EXPECT_EQ(seenClass, QLatin1String(c.className));
        EXPECT_EQ(seenTitle, QStringLiteral("Decide"));
        EXPECT_EQ(seenMessage, QStringLiteral("Restore?"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    DialogService::install(nullptr);
}
