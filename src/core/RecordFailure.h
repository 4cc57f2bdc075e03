#pragma once

#include <QString>

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <new>

// How a record container answers a failure inside one of its operations (an
// index outside the rows, a size below -1, a dump file that cannot be written).
// The containers differ on purpose, operation by operation: some pass the
// failure on to their caller, some show a box, some also log, some stay quiet.
// Memory running out is passed on under every policy.
// A policy names the convention and the text; the text is built only when a
// failure happens, so the guarded reads cost nothing in the normal case.
class RecordFailure {
public:
    enum class Mode {
        PassOn,  // not caught: the CheckedFailure reaches the caller
        Show,    // message box only
        Report,  // debug log and message box
        Quiet,   // caught, nothing shown or logged
    };

    enum class Form {
        Spaced,       // "Exception: CLASS METHOD"
        ClassMethod,  // "Exception - CLASS: CLASS * METHOD: METHOD"
        Packed,       // "Exception:CLASS:METHOD"
        // The block of four lines "--- Exception ---", "CLASS: CLASS",
        // "METHOD: METHOD" (or the method line, where given) and
        // "CLASS.METHOD"; its debug-log line is "Exception - CLASS.METHOD".
        Block,
    };

    struct Policy {
        Mode mode;
        Form form;
        const char* className;
        const char* method;
        // Block form only: what the METHOD line names, when it differs from
        // the method.
        const char* methodLine = nullptr;

        // The text shown (and, except for the block form, logged).
        QString text() const;
        // The debug-log line.
        QString logLine() const;
    };

    // The "no value" marker of the integer reads that failed.
    static constexpr int noValue = -99999;
    // The result of an index-returning operation that failed. It is no row
    // index, not the "none" answer -1 and none of the search codes -2 to 2, so
    // no caller can take a failure for a row or for an exact match.
    static constexpr int failedIndex = -3;

    // Shows and logs as the policy says; a PassOn policy throws CheckedFailure
    // with the policy's text.
    static void handle(const Policy& policy);

    // Runs the body under the policy: a failure is handled and the operation
    // returns normally (with the fallback, where it has a result), except under
    // PassOn, where it reaches the caller.
    template <typename Body>
    static void attempt(const Policy& policy, Body&& body)
    {
        if (policy.mode == Mode::PassOn) {
            body();
            return;
        }
        try {
            body();
        } catch (const std::bad_alloc&) {
            // A machine out of memory is no fault of the records: it reaches
            // the command or the entry, which refuses in its words, where a
            // box here would leave the operation half done as if it had run.
            throw;
        } catch (const std::exception&) {
            handle(policy);
        }
    }

    // The cell setters set1, set2, ... of a container: writes cell C of row
    // i, and a row that does not exist shows "Exception:CLASS:setN" (N = C + 1)
    // and changes nothing.
    template <std::size_t C, typename Columns>
    static void setCellShown(const char* className, Columns& rows, int i,
                             const typename Columns::template Cell<C>& value)
    {
        static constexpr const char* setters[] = {"set1", "set2", "set3", "set4", "set5", "set6"};
        static_assert(C < std::size(setters));
        try {
            rows.template setCell<C>(i, value);
        } catch (const std::exception&) {
            // The policy is only built here, so a write that succeeds costs
            // no more than the cell write.
            handle(Policy{Mode::Show, Form::Packed, className, setters[C]});
        }
    }

    // A swap with a row that does not exist: each cell read and write that
    // would touch it reports in its own words, once per index, and nothing is
    // written, so the row that exists keeps its values.
    template <typename Columns>
    static void reportSwapCells(const Columns& rows, int a, int b, std::initializer_list<Policy> cellPolicies)
    {
        for (const Policy& policy : cellPolicies) {
            for (int i : {a, b}) {
                if (!rows.hasRow(i))
                    handle(policy);
            }
        }
    }

    // The cell of column `number` (from 1) of row i, the row's failure handled
    // under the policy; a number outside the columns is no failure and gives
    // the empty value, as a failed read does.
    template <typename Columns>
    static auto readColumn(const Policy& policy, const Columns& rows, int number, int i)
    {
        using Value = typename Columns::template Cell<0>;
        if (!Columns::isColumnNumber(number))
            return Value{};
        return attempt(policy, Value{}, [&] { return rows.cellOf(number, i); });
    }

    // Exchanges rows a and b; when either does not exist, reports as
    // reportSwapCells does and changes nothing.
    template <typename Columns>
    static void swapOrReport(Columns& rows, int a, int b, std::initializer_list<Policy> cellPolicies)
    {
        if (rows.hasRow(a) && rows.hasRow(b))
            rows.exchangeRows(a, b);
        else
            reportSwapCells(rows, a, b, cellPolicies);
    }

    // Exchanges rows a and b; when either does not exist, reports the policy
    // once and changes nothing.
    template <typename Columns>
    static void swapOrReportOnce(Columns& rows, int a, int b, const Policy& policy)
    {
        if (rows.hasRow(a) && rows.hasRow(b))
            rows.exchangeRows(a, b);
        else
            handle(policy);
    }

    template <typename R, typename Body>
    static R attempt(const Policy& policy, R fallback, Body&& body)
    {
        if (policy.mode == Mode::PassOn)
            return body();
        try {
            return body();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            handle(policy);
            return fallback;
        }
    }
};
