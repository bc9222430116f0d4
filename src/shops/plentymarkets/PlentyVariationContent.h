#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct CurrentShopInterface;

// What the item of one active plentymarkets variation holds: quantity,
// key, categories, price, title and description (attribute block, list of
// the article's other variations, the shop's member values in
// placeholders, the interface's text rules and title tags).
class PlentyVariationContent
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    // Fetches a name reply (cache key, REST path) into *reply (empty when
    // it could not be had); false when no call is left or the shop refused
    // the request (the import stops, the source has set the reason).
    using NameSource = std::function<bool(const QString &key, const QString &path, QString *reply)>;

    struct Article
    {
        QString id;
        QJsonObject object;       // the article of the page
        QJsonArray variations;    // every entry of the variations reply
        QString mainTitle;
        QString mainDescription;
        bool several = false;
        bool roundUp = false;
    };

    struct Result
    {
        QString key;
        QString externalId;
        QString title;
        QString description;
        QString articleNumber;
        int price = 0;
        bool priceKnown = true;        // false: the variation's own price could not be read
        std::optional<int> quantity;   // unknown: the shop's figure could not be read
        QStringList categories;
    };

    PlentyVariationContent(const CurrentShopInterface &shop, NameSource names);

    // Composes the variation; price is the article's working price, carried
    // from one variation to the next. False when a name request found no
    // call left.
    bool compose(const Article &article, const QJsonObject &variation, int &price, Result &out);
    // Why the last compose failed on a name reply it could not read (empty
    // when the name source itself refused).
    QString error() const { return m_error; }

private:
    // The German value names of one attribute value entry and, when wanted,
    // the attribute's name; false when no call is left.
    bool valueNames(const QJsonObject &entry, QStringList &names, QString *attributeName);

    const CurrentShopInterface &m_shop;
    NameSource m_names;
    QString m_error;
};
