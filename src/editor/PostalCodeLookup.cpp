#include "PostalCodeLookup.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "folders/FolderSql.h"

#include <QUrl>

namespace {

// The relay service's lookup "ebay_zip.php", 6 seconds at most.
class RelayPostalCodeLookup : public PostalCodeLookup
{
public:
    QString lookup(const QString &postalCode) override
    {
        const QString base = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
        const QString url = FolderSql::joinUrl(base, QStringLiteral("/ebay_zip.php?zipCode="))
                            + QString::fromLatin1(QUrl::toPercentEncoding(postalCode));
        return httpRequest(url, 6);
    }
};

PostalCodeLookup *g_installed = nullptr;

} // namespace

PostalCodeLookup::~PostalCodeLookup() = default;

PostalCodeLookup &PostalCodeLookup::current()
{
    static RelayPostalCodeLookup relay;
    return g_installed ? *g_installed : relay;
}

PostalCodeLookup *PostalCodeLookup::install(PostalCodeLookup *lookup)
{
    PostalCodeLookup *before = g_installed;
    g_installed = lookup;
    return before;
}
