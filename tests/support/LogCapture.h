/*
 * Swaps Qt's message handler for one that appends each message's text to a shared list, and puts
 * the earlier handler back on destruction.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the debug-log lines written while it lives; it starts empty.
class LogCapture {
public:
    LogCapture()
    {
        lines().clear();
        previous = qInstallMessageHandler(&LogCapture::collect);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Static, because Qt takes a plain function pointer that carries no object.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { lines().append(text); }
    QtMessageHandler previous = nullptr;
};
