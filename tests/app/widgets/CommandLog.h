#pragma once

#include "support/ScriptedDialogService.h"

#include <QString>
#include <QStringList>

#include <functional>

// Runs a window's commands one after another and files every message box
// shown under the command during which it came (a box shown later by a timer
// is filed under the command running then, or under "settling").
class CommandLog {
public:
    explicit CommandLog(ScriptedDialogService& dialogs)
        : dialogs(dialogs)
    {
    }

    void run(const QString& command, const std::function<void()>& act)
    {
        file();
        current = command;
        act();
        file();
        current = QStringLiteral("settling after ") + command;
    }

    // Files the boxes shown since the last call.
    void file()
    {
        for (; seen < dialogs.messages.size(); ++seen)
            filed.append(current + QStringLiteral(": ") + dialogs.messages[seen]);
    }

    // The boxes that report a caught failure: every "Exception" text, in
    // whatever letter case a window spells it.
    QStringList failures()
    {
        file();
        return filed.filter(QStringLiteral("exception"), Qt::CaseInsensitive);
    }

    // Drops what was filed so far: a case's preparation is no command of
    // its own.
    void forget()
    {
        seen = dialogs.messages.size();
        filed.clear();
        current = QStringLiteral("opening");
    }

    // Every box shown, with its command.
    QStringList all()
    {
        file();
        return filed;
    }

private:
    ScriptedDialogService& dialogs;
    QString current = QStringLiteral("opening");
    QStringList filed;
    qsizetype seen = 0;
};
