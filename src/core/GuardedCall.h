#pragma once

#include "core/FailureReporter.h"

#include <QString>

#include <exception>
#include <new>

// Runs a body whose failure is reported in the one-line form "Exception -
// CLASS: C * METHOD: M" (debug log and box) and then answered with a
// fallback, so an operation of a class can never pass a failure on to its
// caller. A machine out of memory is no failure of the class: it reaches the
// command or the handler, which puts back what it changed and tells it in
// the machine's words.
class GuardedCall {
public:
    template <typename T, typename Body>
    static T value(const QString& className, const char* method, T fallback, Body&& body)
    {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            report(className, method);
            return fallback;
        }
    }

    template <typename Body>
    static void run(const QString& className, const char* method, Body&& body)
    {
        try {
            body();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            report(className, method);
        }
    }

    // The same, the failure shown in a box only, in the short form
    // "Exception: C M".
    template <typename T, typename Body>
    static T shownValue(const QString& className, const char* method, T fallback, Body&& body)
    {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            show(className, method);
            return fallback;
        }
    }

    template <typename Body>
    static void shownRun(const QString& className, const char* method, Body&& body)
    {
        try {
            body();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            show(className, method);
        }
    }

private:
    static void show(const QString& className, const char* method)
    {
        FailureReporter::show(FailureReporter::exceptionText(className, QString::fromLatin1(method)));
    }

    static void report(const QString& className, const char* method)
    {
        FailureReporter::report(FailureReporter::classMethodText(className, QString::fromLatin1(method)));
    }
};
