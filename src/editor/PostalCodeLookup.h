#pragma once

#include <QString>

// Where the ad editor asks the marketplace for the places of a postal code
// it has not cached yet. The default asks the eBay Kleinanzeigen relay
// service; tests install their own.
class PostalCodeLookup
{
public:
    virtual ~PostalCodeLookup();

    // The reply text, a JSON array of places ("id", "name", "lat", "lng"),
    // or an empty text on any failure. May wait in a local event loop.
    virtual QString lookup(const QString &postalCode) = 0;

    // The lookup in use.
    static PostalCodeLookup &current();
    // Replaces the lookup (not owned); null restores the default. Returns
    // the one installed before (null for the default).
    static PostalCodeLookup *install(PostalCodeLookup *lookup);
};
