// A window takes the focus to itself as a field it holds commits (so that a
// field still being typed in commits first). When the user leaves the field
// for another control, by a click or Tab, that control keeps the focus the
// user gave it, and the next key typed, as the platform delivers it to the
// window, goes there.

#include "FieldHarness.h"

#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(CommitTakingTheFocus, TheControlTheUserMovesToKeepsTheFocus)
{
    const struct {
        const char* name;
        bool byClick;
    } ways[] = {{"a click into the other field", true}, {"Tab", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        FieldHarness<EditField_PosIntegerMemory> h;
        h.control->maxAllow = 999;
        QObject::connect(h.control, &EditField_PosIntegerMemory::TellWindowLostFocus, &h.window,
                         [&h] { h.window.setFocus(Qt::OtherFocusReason); });
        ASSERT_TRUE(h.focusControl());
        h.selectAll();
        QTest::keyClicks(h.control, QStringLiteral("12"));
        if (way.byClick)
            QTest::mouseClick(h.other, Qt::LeftButton);
        else
            QTest::keyClick(h.window.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(h.control->value, 12) << "the field did not commit";
        EXPECT_TRUE(h.other->hasFocus()) << "the commit took the focus from the control the user moved to";
        QTest::keyClick(h.window.windowHandle(), Qt::Key_7);
        EXPECT_EQ(h.other->text(), QStringLiteral("7")) << "the key typed next was lost";
    }
}

}  // namespace
