#pragma once

#include "core/FailureReporter.h"
#include "persistence/SqlStatement.h"

#include <exception>

// How a statement builder answers a failure while it joins its text (which
// can only happen when memory runs out): most report it and hand back an
// empty statement, with nothing to bind; the builders of the design history
// and of most stability statements let it reach their caller.
namespace SQL_Strings::BuilderFailure {

enum class Form { Box, LogAndBox };

template <typename Build>
SqlStatement guarded(Form form, const char* message, Build build)
{
    try {
        return build();
    } catch (const std::exception&) {
        const QString text = QString::fromLatin1(message);
        if (form == Form::LogAndBox)
            FailureReporter::report(text);
        else
            FailureReporter::show(text);
        return SqlStatement();
    }
}

}  // namespace SQL_Strings::BuilderFailure
