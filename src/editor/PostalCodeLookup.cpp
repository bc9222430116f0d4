/*
 * Holds the process-wide choice of postal code lookup: a pointer to an installed one, with the
 * built-in relay lookup standing in while that pointer is null.
 */
#include "PostalCodeLookup.h"

#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

namespace {

// The eBay Kleinanzeigen relay service's lookup (6 seconds at most).
class RelayPostalCodeLookup : public PostalCodeLookup
{
public:
    QString lookup(const QString &postalCode) override { return lookupZipCode(postalCode); }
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
    // Only the pointer is kept, so the installed object must live until another one or null
    // replaces it.
    g_installed = lookup;
    return before;
}
