#pragma once

#include <QString>
#include <QUrl>

// Which addresses a link may hand to the web browser: only complete http and
// https addresses, never a local file, a program's scheme or a fragment.
class LinkAddress {
public:
    static bool isOpenable(const QString& address);
    // The address as a URL when it is openable, else an empty URL.
    static QUrl openable(const QString& address);
};
