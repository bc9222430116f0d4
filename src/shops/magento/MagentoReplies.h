#pragma once

#include "common/AdItem.h"
#include "shops/InterfaceFolders.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// The replies of a Magento 2 shop's REST interface, read without any
// network call (the client fetches, these read; fuzzed). Every reader gives
// a German reason on failure (context "Shopware") and keeps to what the
// reply holds: numbers that are no whole numbers read as 0, texts that are
// no JSON strings as empty.
//
// A product becomes an AdItem: adid the shop's id, sku, title, description,
// shortdescription, urlkey, price (gross, whole units; priceKnown false when
// the reply's price cannot be read), quantity, pictures
// (addresses below the store's media address), categoryids and, in
// specifics, every further custom attribute as "label: value".
class MagentoReplies
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    // The reply as an object; a top-level array is the object {"data": array}.
    static QJsonObject parse(const QString &reply, QString *error);

    // "base_media_url" of the first store configuration; empty with a
    // reason when the reply names none.
    static QString baseMediaUrl(const QString &reply, QString *error);

    struct Page
    {
        bool ok = false;
        QString error;
        QList<AdItem> items;
        bool hasTotal = false; // "total_count" present and not null
        int total = 0;
    };
    // The definition of an attribute code (the raw reply, empty when it
    // could not be had); asked once per code and product.
    using Definitions = std::function<QString(const QString &code)>;
    // One page of the product list. options is the interface's option
    // text ("NOVAT[]": prices as the shop gives them).
    static Page productPage(const QString &reply, const QString &mediaUrl, const QString &options,
                            const Definitions &definitions);

    // Completes item with the product reply: stock, gallery pictures (each
    // address once) and the attributes not yet in specifics (labels from
    // known definitions only). False with a reason when the reply is no
    // object.
    static bool completeProduct(const QString &reply, const QString &mediaUrl, const Definitions &known,
                                AdItem &item, QString *error);

    // The quantity of a stock item: "qty" when in stock, else 0; 1 when the
    // shop does not manage the stock. False without "is_in_stock".
    static bool stockQuantity(const QString &reply, int *quantity, QString *error);

    // Every category of the tree once, depth first, each before its
    // children: id, name (the id when the name is null) and parent id.
    static QList<ShopCategory> categories(const QString &reply, QString *error);

    // A shop price as whole units: the number with six significant digits
    // (fixed notation from one million on, so the amount stays whole), the
    // integer part, plus one when the first decimal is not 0. 0 for a
    // negative or unreadable amount.
    static int wholePrice(double amount);
    // A number as text: six significant digits, fixed notation from one
    // million on (never an exponent).
    static QString numberText(double value);
    // The picture address of a media path below the store's media address.
    static QString pictureAddress(const QString &mediaUrl, const QString &file);

private:
    static void takeAttribute(AdItem &item, const QString &code, const QJsonValue &value, bool numbers,
                              const QString &definition);
    static void addCategories(const QJsonObject &category, QList<ShopCategory> &out, int depth);
};
