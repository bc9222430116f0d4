/*
 * Builds the HTML for a partner's name from a conversation row. The two public functions differ
 * only in the columns they hand to profileLink, which asks profileAddress for the platform's
 * address and wraps the name in a link when there is one. Hosts come from the configured service
 * endpoints, with a fixed host as fallback.
 */
#include "ProfileLinks.h"

#include "ServiceEndpoints.h"

#include <QUrl>

namespace {

QString webHost(const char *endpoint, const char *fallback)
{
    // Only the host is taken over: scheme, port and path of the endpoint do not reach the link. An
    // endpoint without a host leads to the fallback.
    const QString host = QUrl(ServiceEndpoints::instance().url(QLatin1String(endpoint))).host();
    return host.isEmpty() ? QLatin1String(fallback) : host;
}

// Profile path of a user on a platform, or an empty text when the platform
// links no profiles.
QString profileAddress(const QString &platform, const QString &userId)
{
    // Encoding keeps the id within its place in the address: "a/b" becomes "a%2Fb". The result is
    // plain ASCII, so fromLatin1 loses nothing.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(userId));
    const QString lower = platform.toLower();
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return QStringLiteral("https://") + webHost("ebayklweb", "www.kleinanzeigen.de")
               + QStringLiteral("/s-bestandsliste.html?userId=") + id;
    if (lower == QLatin1String("markt.de"))
        return QStringLiteral("https://") + webHost("marktdeweb", "www.markt.de")
               + QStringLiteral("/x/userId,") + id + QStringLiteral("/profile.htm");
    if (lower == QLatin1String("gebraucht.de"))
        return QStringLiteral("https://") + webHost("gebrauchtweb", "www.gebraucht.de")
               + QStringLiteral("/user/") + id;
    if (lower == QLatin1String("shpock"))
        return QStringLiteral("https://") + webHost("shpockweb", "www.shpock.com")
               + QStringLiteral("/u/") + id + QStringLiteral("/");
    return QString();
}

QString profileLink(const QVariantMap &row, const QString &nameColumn, const QString &idColumn)
{
    const QString platform = row.value(QStringLiteral("platform")).toString();
    // This platform gets no link, and the name is read from "sellername" whichever column the
    // caller passed.
    if (platform.toLower() == QLatin1String("willhaben.at"))
        return row.value(QStringLiteral("sellername")).toString().toHtmlEscaped();

    const QString name = row.value(nameColumn).toString().toHtmlEscaped();
    const QString address = profileAddress(platform, row.value(idColumn).toString());
    if (address.isEmpty())
        return name;
    // The address is escaped as an attribute value; the name was escaped when it was read, and
    // escaping it again would show the entities.
    return QStringLiteral("<a style=\"color: TEXTCOLOR\" href=\"") + address.toHtmlEscaped()
           + QStringLiteral("\">") + name + QStringLiteral("</a>");
}

} // namespace

QString buyerProfileLink(const QVariantMap &conversation)
{
    return profileLink(conversation, QStringLiteral("buyername"), QStringLiteral("useridbuyer"));
}

QString sellerProfileLink(const QVariantMap &conversation)
{
    return profileLink(conversation, QStringLiteral("sellername"), QStringLiteral("useridseller"));
}
