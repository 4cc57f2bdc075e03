// The caution box that asks whether to save: each of its two buttons, and the
// Return key on its default, answer as the button says.

#include "app/widgets/WidgetDialogService.h"
#include "core/ModalDialogChannel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Question = DialogService::Question;

// Returns the first visible message box among the top-level windows, or nullptr when none is up.
QMessageBox* shownBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The caption must match exactly, and nullptr comes back when no button carries it.
QAbstractButton* buttonOf(QMessageBox& box, const QString& caption)
{
    for (QAbstractButton* b : box.buttons()) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

TEST(SaveOrDontSaveBox, EachButtonAnswersAsItSays)
{
    const struct {
        const char* name;
        const char* pressed;  // nullptr: Return on the default button
        bool save;
    } rows[] = {
        {"Save", "Save", true},
        {"Don't Save", "Don't Save", false},
        {"Return", nullptr, false},
    };
    WidgetDialogService boxes;
    ModalDialogChannel& channel = ModalDialogChannel::instance();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        channel.sGlobalMessage = QStringLiteral("Save the changes to the design?");
        channel.sGlobalExplanation = QStringLiteral("They are lost otherwise.");
        // Starts as the opposite of the expected answer, so a box that leaves the channel
        // untouched fails the row: for "Save" it starts false and must end true.
        channel.fGlobalBoolean = !r.save;
        bool found = false;
        // Queued before runQuestion, because that call blocks in the box's own event loop, which
        // is where this lambda runs.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownBox();
            if (!box)
                return;
            found = box->text() == channel.sGlobalMessage && box->informativeText() == channel.sGlobalExplanation;
            if (r.pressed) {
                if (QAbstractButton* b = buttonOf(*box, QString::fromUtf8(r.pressed)))
                    QTest::mouseClick(b, Qt::LeftButton);
            } else {
                // The key goes to the box rather than to a button, so the box's default decides
                // the answer.
                QTest::keyClick(box, Qt::Key_Return);
            }
            // A box that the click or key left open is closed here, otherwise runQuestion would
            // not return.
            if (box->isVisible())
                box->reject();
        });
        boxes.runQuestion(Question::SaveOrDontSave);
        EXPECT_TRUE(found);
        EXPECT_EQ(channel.fGlobalBoolean, r.save);
    }
}

}  // namespace
