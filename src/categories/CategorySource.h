#pragma once

#include "common/AccountItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CategoryMatchItem;
class Dbfunc;

// What the category picker asks of a marketplace's adapter, for one
// account. Every call blocks in a local event loop; a failure gives an
// empty result and a German lastError().
class CategorySource
{
public:
    virtual ~CategorySource() = default;

    // eBay Kleinanzeigen: the category tree text (category file format).
    virtual QString categoryTree() = 0;
    // The attribute description of a category: the eBay Kleinanzeigen ad
    // schema, or the markt.de generic attributes.
    virtual QString attributeDescription(const QString &categoryId) = 0;
    // Categories matching an ad title; the caller owns the records.
    virtual QList<CategoryMatchItem *> suggestions(const QString &text) = 0;
    // markt.de: whether ads of the category carry a price.
    virtual bool categoryHasPrice(const QString &categoryId) = 0;
    virtual QString lastError() const = 0;

    using Creator = std::function<CategorySource *(const QString &platform, const AccountItem &account, Dbfunc *db)>;

    // The source of the platform (a picker code: "ebay kleinanzeigen",
    // "markt.de", "quoka", "willhaben.at") for the account; db is the
    // picker's connection (not owned).
    static std::unique_ptr<CategorySource> create(const QString &platform, const AccountItem &account, Dbfunc *db);

    // Tests: one creator for every platform (empty clears it); returns the
    // one installed before.
    static Creator setOverride(Creator creator);
};
