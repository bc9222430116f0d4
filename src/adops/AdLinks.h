#pragma once

#include "db/Dbfunc.h"

#include <QString>
#include <QStringList>

// The public marketplace pages of an ad. Hosts come from ServiceEndpoints
// ("ebayklweb", "marktdeweb", "quokaweb", "gebrauchtweb", "shpockweb",
// "willhabenweb", "ebayweb"); ids enter the path percent-encoded, so a
// stored id never changes the host or adds a query.
class AdLinks
{
public:
    // Each empty when the ad has no page there.
    static QString ebayKleinanzeigenPage(const DbRow &item);
    static QString marktDePage(const DbRow &item);
    static QString quokaPage(const DbRow &item);
    static QString platformRowPage(const DbRow &platformRow);
    static QString ebayItemPage(const QString &itemNumber);

    // The page of a search-agent result (seourl rules); empty when the
    // rules give none.
    static QString searchAgentAddress(const DbRow &item);

    // eBay Kleinanzeigen, markt.de and Quoka pages, then one per platform row.
    static QStringList marketplacePages(const DbRow &item, const DbRows &platformRows);

private:
    static QString page(const char *endpoint, const QString &path);
    static QString id(const QString &value);
};
