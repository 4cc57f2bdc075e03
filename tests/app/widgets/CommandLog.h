#pragma once

#include "core/DialogService.h"
#include "support/ScriptedDialogService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Runs a window's commands one after another and files every message box
// shown under the command during which it came (a box shown later by a timer
// is filed under the command running then, or under "settling"), with the
// kind the program gave it.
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
        for (; seen < dialogs.boxes.size(); ++seen) {
            const DialogService::Message& box = dialogs.boxes[seen];
            filed.append({current + QStringLiteral(": ") + box.text, box.kind, current, box.text});
        }
    }

    // The boxes that report a caught failure, whatever their words.
    QStringList failures() { return filedOf({DialogService::MessageKind::Failure}); }

    // The boxes filed from the index `from` of all() on that can say why a
    // command did nothing: notices and failures. The section solver's report
    // says nothing about a file that was not written.
    QStringList reasonsSince(qsizetype from)
    {
        return filedOf({DialogService::MessageKind::Notice, DialogService::MessageKind::Failure}, from);
    }

    // Drops what was filed so far: a case's preparation is no command of
    // its own.
    void forget()
    {
        seen = dialogs.boxes.size();
        filed.clear();
        current = QStringLiteral("opening");
    }

    // Every box shown, with its command.
    QStringList all() { return filedOf({}); }

    struct Filed {
        QString line;
        DialogService::MessageKind kind;
        // The command it was filed under, and the box's own text.
        QString command;
        QString text;
    };
    // Every box filed so far, in order.
    QList<Filed> boxes()
    {
        file();
        return filed;
    }

private:

    // The filed boxes of the kinds (every kind when none is named), from the
    // index `from` on.
    QStringList filedOf(const QList<DialogService::MessageKind>& kinds, qsizetype from = 0)
    {
        file();
        QStringList lines;
        for (qsizetype i = from; i < filed.size(); ++i) {
            if (kinds.isEmpty() || kinds.contains(filed[i].kind))
                lines.append(filed[i].line);
        }
        return lines;
    }

    ScriptedDialogService& dialogs;
    QString current = QStringLiteral("opening");
    QList<Filed> filed;
    qsizetype seen = 0;
};
