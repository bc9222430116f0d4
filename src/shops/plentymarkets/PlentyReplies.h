#pragma once

#include <optional>

#include "shops/InterfaceFolders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Readers of the plentymarkets replies, free of network and database (the
// fuzz driver feeds them any text).
namespace PlentyReplies {

// One page of a paged list ({"page":…, "totalsCount":…, "isLastPage":…,
// "entries":[…]}).
struct Page
{
    bool parsed = false;        // the text is a JSON object
    QString parseError;         // the parser's message when it is not
    QJsonObject object;
    bool isException = false;   // "isException" true
    QString exception;          // "class", a blank, "message"
    bool hasLastPageMark = false;
    bool isLastPage = false;    // true or null; not a boolean reads as false
    bool hasEntries = false;    // "entries" is an array
    QJsonArray entries;
    int totalsCount = 0;
};

Page readPage(const QString &text);

// The category records of a page's entries: one per entry with a non-empty
// "details" array, named by the first "de" detail, else the first detail.
QList<ShopCategory> categoryRecords(const QJsonArray &entries);

// The stock of a variation: the sum over its "stock" entries of "netStock"
// where an entry has it, else "physicalStock" (whole numbers, also as
// text); 0 for an empty "stock". Unknown without "stock" or when an entry's
// figure cannot be read: no stock of 0 on a guess.
std::optional<int> variationQuantity(const QJsonObject &variation);

// The key of a variation's item: the article id for the main variation,
// else article id "_" variation id.
QString variationKey(const QString &articleId, const QJsonObject &variation);

// A price amount ("price" member, number or text) as parsePriceText reads
// it, whole number (cut, or raised with roundUp). Unknown when the member
// holds no amount (missing, null, a foreign text): never a price of 0.
std::optional<int> priceOf(const QJsonValue &amount, bool roundUp);

// The price of a variation by its "variationSalesPrices": the first entry
// of the configured sales price id (standard price: priceSetting 0 or -10,
// the first entry) sets it; without a match the price stays as given. With
// fallback, a price still 0 takes the first entry's price (not rounded).
// Unknown when the entry that decides holds no readable amount.
std::optional<int> salesPrice(const QJsonObject &variation, int priceSetting, bool roundUp, int price, bool fallback);

} // namespace PlentyReplies
