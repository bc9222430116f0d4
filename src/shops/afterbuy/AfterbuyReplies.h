#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One catalog of a "GetShopCatalogs" reply, as read.
struct AfterbuyCatalog
{
    QString id;     // "CatalogID" as read
    QString name;   // "Name"
    qint64 parentId = 0; // "ParentID" (0 when missing or no number)
};

// One product of a "GetShopProducts" reply: the values of its "Product"
// element, prices already whole (rounded up when the first decimal is not 0).
struct AfterbuyProduct
{
    QString productId;
    QString articleNumber;    // "Anr"
    QString modified;         // "ModDate" as "yyyy-MM-dd HH:mm:ss", empty when unreadable
    QString name;
    QString shortDescription;
    QString description;
    QString stock;            // the chosen stock element's text, empty when none
    bool stockRead = false;   // the chosen stock element was there
    QString sellingPrice;     // the prices: empty when not sent or no price text
    QString dealerPrice;
    QString buyerPrice;
    QStringList catalogs;     // CatalogID and CrossCatalogID, in order, no "0", no repeats
    QStringList pictures;     // at most 20 addresses
};

// What a reply of one product page held.
struct AfterbuyProductPage
{
    QList<AfterbuyProduct> products; // the products whose end element came
    int totalPages = -1;             // "TotalNumberOfPages"; -1 when the page named none
    bool complete = false;           // read to the document's end without an XML error
    QString readError;               // the reader's message when not complete
};

// The readers of Afterbuy XML API replies. They take any text (fuzzed) and
// read element by element up to the end or the first XML error, keeping
// what they had taken until then.
namespace AfterbuyReplies {

// The reply reports success ("<CallStatus>Success</CallStatus>").
bool succeeded(const QString &reply);
// Every "ErrorLongDescription" of the reply, joined by "\r"; empty when
// there is none (also for an empty reply or no XML).
QString afterbuyErrorText(const QString &reply);
// The catalogs of a "GetShopCatalogs" reply, in reply order. *complete
// (when given) tells whether the reply was read to its end.
QList<AfterbuyCatalog> readCatalogs(const QString &reply, bool *complete = nullptr);
// The products of a "GetShopProducts" reply; stockElement names the
// element read as stock ("Quantity", "AuctionQuantity", empty for none).
AfterbuyProductPage readProducts(const QString &reply, const QString &stockElement);
// An Afterbuy price text ("1.234,56", "12,05") as a whole number, one up
// when the first decimal digit is not 0; "0" when there is no number.
QString roundedPrice(const QString &text);
// roundedPrice of a text that is a price (isPriceText); empty, unknown,
// for anything else.
QString knownPrice(const QString &text);
// Whether the description's HTML is turned into plain text.
bool looksLikeHtml(const QString &text);

} // namespace AfterbuyReplies
