/*
 * Runs one parameterised test over the cell setters of three record containers. Each entry in the
 * table at the end pairs a write with the matching read and the text expected when the row does
 * not exist. The test body writes to a row inside the list and then to one past its end, and the
 * dialog service collects the box that the second write shows. GoogleTest builds a new fixture for
 * each entry, so no setter sees a cell written by another.
 */
#include "core/EightDoubleArray.h"
#include "core/OneIntFiveDou.h"
#include "core/Sing4Array.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// The containers whose cell setters share one write, each of rows 0 to 2.
struct Containers {
    // The argument is the last index, not the number of rows: 2 gives rows 0, 1 and 2, which makes
    // row 3 the first that does not exist.
    Sing4Array four{2};
    OneIntFiveDou five{2};
    EightDoubleArray eight{2};
};

// One cell setter: write puts 7 into the row, read gives the cell back.
struct SetterCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The containers come in as a parameter, not a capture, because the table is built before any
    // fixture exists.
    std::function<void(Containers&, int row)> write;
    // Returning double lets one signature serve integer and floating cells; 7 is exact in both, so
    // the test can compare with EXPECT_EQ.
    std::function<double(const Containers&, int row)> read;
    const char* failure;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of
// SetterCase; a failing case is then printed by its name.
void PrintTo(const SetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordCellSetters : public testing::TestWithParam<SetterCase> {
protected:
    Containers held;
};

TEST_P(RecordCellSetters, WriteARowThatExistsAndShowTheirOwnTextForOneThatDoesNot)
{
    const SetterCase& c = GetParam();
    // Stands before both writes, so a box shown by the valid write would also be collected and
    // would break the one-entry comparison below.
    ScriptedDialogService dialogs;
    c.write(held, 1);
    EXPECT_EQ(c.read(held, 1), 7.0);
    // Row 0 still holding 0 shows that the write reached its own row and did not spill into the
    // one before.
    EXPECT_EQ(c.read(held, 0), 0.0);
    c.write(held, 3);
    EXPECT_EQ(dialogs.messages, QStringList({QString::fromLatin1(c.failure)}));
    // A failed write must not grow the list to make room for row 3.
    EXPECT_EQ(held.four.uBound(), 2);
    EXPECT_EQ(held.five.uBound(), 2);
    EXPECT_EQ(held.eight.uBound(), 2);
}

// A setter is tested only if it has an entry here. The lambda that closes the call names the
// cases, for instance Sing4Set1.
INSTANTIATE_TEST_SUITE_P(
    Containers, RecordCellSetters,
    testing::Values(
        SetterCase{"Sing4Set1", [](Containers& h, int r) { h.four.set1(r, 7); }, [](const Containers& h, int r) { return h.four.get1(r); },
                   "Exception:Sing4Array:set1"},
        SetterCase{"Sing4Set2", [](Containers& h, int r) { h.four.set2(r, 7); }, [](const Containers& h, int r) { return h.four.get2(r); },
                   "Exception:Sing4Array:set2"},
        SetterCase{"Sing4Set3", [](Containers& h, int r) { h.four.set3(r, 7); }, [](const Containers& h, int r) { return h.four.get3(r); },
                   "Exception:Sing4Array:set3"},
        SetterCase{"Sing4Set4", [](Containers& h, int r) { h.four.set4(r, 7); }, [](const Containers& h, int r) { return h.four.get4(r); },
                   "Exception:Sing4Array:set4"},
        SetterCase{"OneIntFiveDouSet1", [](Containers& h, int r) { h.five.set1(r, 7); }, [](const Containers& h, int r) { return h.five.get1(r); },
                   "Exception:OneIntFiveDou:set1"},
        SetterCase{"OneIntFiveDouSet2", [](Containers& h, int r) { h.five.set2(r, 7); }, [](const Containers& h, int r) { return h.five.get2(r); },
                   "Exception:OneIntFiveDou:set2"},
        SetterCase{"OneIntFiveDouSet3", [](Containers& h, int r) { h.five.set3(r, 7); }, [](const Containers& h, int r) { return h.five.get3(r); },
                   "Exception:OneIntFiveDou:set3"},
        SetterCase{"OneIntFiveDouSet4", [](Containers& h, int r) { h.five.set4(r, 7); }, [](const Containers& h, int r) { return h.five.get4(r); },
                   "Exception:OneIntFiveDou:set4"},
        SetterCase{"OneIntFiveDouSet5", [](Containers& h, int r) { h.five.set5(r, 7); }, [](const Containers& h, int r) { return h.five.get5(r); },
                   "Exception:OneIntFiveDou:set5"},
        SetterCase{"OneIntFiveDouSet6", [](Containers& h, int r) { h.five.set6(r, 7); }, [](const Containers& h, int r) { return h.five.get6(r); },
                   "Exception:OneIntFiveDou:set6"},
        SetterCase{"EightDoubleSet1", [](Containers& h, int r) { h.eight.set1(r, 7); }, [](const Containers& h, int r) { return h.eight.get1(r); },
                   "Exception:EightDoubleArray:set1"},
        SetterCase{"EightDoubleSet2", [](Containers& h, int r) { h.eight.set2(r, 7); }, [](const Containers& h, int r) { return h.eight.get2(r); },
                   "Exception:EightDoubleArray:set2"},
        SetterCase{"EightDoubleSet3", [](Containers& h, int r) { h.eight.set3(r, 7); }, [](const Containers& h, int r) { return h.eight.get3(r); },
                   "Exception:EightDoubleArray:set3"},
        SetterCase{"EightDoubleSet4", [](Containers& h, int r) { h.eight.set4(r, 7); }, [](const Containers& h, int r) { return h.eight.get4(r); },
                   "Exception:EightDoubleArray:set4"},
        SetterCase{"EightDoubleSet5", [](Containers& h, int r) { h.eight.set5(r, 7); }, [](const Containers& h, int r) { return h.eight.get5(r); },
                   "Exception:EightDoubleArray:set5"},
        SetterCase{"EightDoubleSet6", [](Containers& h, int r) { h.eight.set6(r, 7); }, [](const Containers& h, int r) { return h.eight.get6(r); },
                   "Exception:EightDoubleArray:set6"},
        SetterCase{"EightDoubleSet7", [](Containers& h, int r) { h.eight.set7(r, 7); }, [](const Containers& h, int r) { return h.eight.get7(r); },
                   "Exception:EightDoubleArray:set7"},
        SetterCase{"EightDoubleSet8", [](Containers& h, int r) { h.eight.set8(r, 7); }, [](const Containers& h, int r) { return h.eight.get8(r); },
                   "Exception:EightDoubleArray:set8"}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

}  // namespace
