#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class Shopware;

// What one Shopware article becomes in an item: the gross price among its
// customer-group prices, the title with the manufacturer's name, the
// description (plain text, properties, the interface's optional text, the
// correction rules), the shop addresses and the pictures, by the settings
// of the interface the worker has loaded. Texts in the context "Shopware".
class ShopwareArticleContent
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    // entry: the article's list entry; details: the "data" of its record;
    // manufacturers and propertyGroups: the replies of the run.
    ShopwareArticleContent(Shopware &worker, const QJsonObject &entry, const QJsonObject &details,
                           const QJsonObject &manufacturers, const QJsonObject &propertyGroups);

    // The tax factor: the article's full rate, for new items and refreshes
    // alike (one price for one article).
    double taxFactor() const;
    // The whole gross price: "PRICEGROUP[key]" less its discount, else the
    // last "EK" entry, else the first entry; -1 without prices.
    qint64 price() const;
    // A gross amount as a whole number: the digits before the point, plus
    // one when the first digit after it is not 0 (six significant digits,
    // fixed notation also from one million on).
    static qint64 wholePrice(double gross);
    // "name" with the manufacturer in front or at the back.
    QString title() const;
    // The finished description with "[title]" and "[sku]" filled in.
    QString description() const;
    // The article page (new items) and the search page (refresh).
    QString articleAddress(const QString &articleId) const;
    QString searchAddress() const;
    QString articleNumber() const;

    // The builder of the description proper: the long description as plain
    // text (or the short one), the properties block, the optional text with
    // the free attributes, the correction rules.
    static void buildDescription(QString &text, const QJsonObject &entry, const QJsonObject &details,
                                 const QJsonObject &propertyGroups, const QString &rules, const QString &optionalText);

    // The article's categories in order, the main one first: "categories"
    // as an array, or as an object keyed by category id (Shopware 5's
    // article resource), then ordered by id.
    static QJsonArray categories(const QJsonObject &details);
    // A picture address of "media/<id>" as it can be fetched: a full
    // address as it stands, a path relative to the shop ("media/image/…",
    // "/media/image/…") joined with the shop's address (shopUrl without
    // its "/api" suffix).
    static QString pictureAddress(const QString &shopUrl, const QString &path);

    // Up to 20 pictures fetched through "media/<id>" and stored in folder
    // (a file already there is kept), the main one first, "MAINIMAGE[n]"
    // moved to the front; their file names.
    QStringList pictures(const QString &articleId, const QString &folder) const;

private:
    Shopware &m_worker;
    QJsonObject m_entry;
    QJsonObject m_details;
    QJsonObject m_manufacturers;
    QJsonObject m_propertyGroups;
};
