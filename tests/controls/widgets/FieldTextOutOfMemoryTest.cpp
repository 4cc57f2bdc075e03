#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/EditField_PosInteger.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>


// A field's text set runs through the toolkit's own work on it (its
// accessibility cache, its signals): a failure for want of memory there
// came out through that work, which it leaves half made, so the program
// says so in the machine's words and ends, rather than run on over it.
TEST(FieldTextOutOfMemory, ATextSetThatRunsOutOfMemoryInTheToolkitEndsTheProgramInWords)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void()> shows[] = {
        [] {
            TfPosDotOneCmMm field;
            field.value = 1234;
            QObject::connect(&field, &QLineEdit::textChanged, &field, [] { throw std::bad_alloc(); });
            field.value2Text();
        },
        [] {
            EditField_PosInteger field;
            field.value = 1234;
            QObject::connect(&field, &QLineEdit::textChanged, &field, [] { throw std::bad_alloc(); });
            field.value2Text();
        },
    };
    for (const auto& show : shows) {
        EXPECT_EXIT(
            {
                try {
                    show();
                } catch (...) {
                    std::fputs("the failure came back out of the toolkit\n", stderr);
                    std::_Exit(3);
                }
                std::fputs("ran on\n", stderr);
                std::_Exit(0);
            },
            testing::ExitedWithCode(1), "HalvorenLT ran out of memory and has to close");
    }
}
