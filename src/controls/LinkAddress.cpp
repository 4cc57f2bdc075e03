/*
 * Parses an address strictly and lets it through only with a host and a web scheme.
 */
#include "controls/LinkAddress.h"

QUrl LinkAddress::openable(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    // QUrl gives the scheme in lower case, so "HTTP" matches too.
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QUrl();
    return url;
}

bool LinkAddress::isOpenable(const QString& address)
{
    return !openable(address).isEmpty();
}
