#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One article record of a shop bridge with the interface's option tags
// (extapis_fixtext): what the record says and how it becomes the columns
// of an item. Keys of the wrong JSON type read as their defaults.
class BridgeArticle
{
public:
    BridgeArticle(const QJsonObject &record, const QString &uid, const QString &fixText, bool preferLong);

    // "id" as a whole number in decimal; when that gives 0, "id" as text
    // (so the number 0 or a missing id gives an empty id).
    static QString idOf(const QJsonObject &record);
    QString articleId() const { return m_id; }
    QString externalId() const { return m_uid + QLatin1Char('_') + m_id; }

    const QJsonObject &record() const { return m_record; }
    QString text(const char *key) const;
    // "quantity" as a whole number, also as text ("5", as PHP's json_encode
    // often sends it); unknown (null, missing, anything else) is no stock
    // of 0.
    std::optional<int> quantity() const;
    // "manage_stock" true; anything else is not counted.
    bool manageStock() const;
    QString dateModified() const { return text("date_modified"); }

    // The value of an option tag: the text up to the next "]" after its
    // first occurrence (case counts); hasTag tells whether it is there.
    bool hasTag(const char *tag) const;
    QString tagValue(const char *tag) const;

    // MINPRICE[n] (price below n) and MAXPRICE[n] (price n or more) with
    // n a whole number of at least 1.
    bool outsidePriceRange() const;
    // "short_description" (or, preferred, a non-empty "description"),
    // entities decoded, SKIPDESCRIPTION[], the text rules, at most two
    // line feeds in a row.
    QString description() const;
    // "name" decoded, ADDTOTITLE[ (trimmed, after a blank), INSERTTOTITLE[.
    QString title() const;
    // "price" as a number, also as text ("99.50"); unknown (null, missing,
    // anything else) is no price of 0.
    std::optional<double> listPrice() const;
    bool hasPrice() const { return listPrice().has_value(); }
    // The whole-number price after DISCOUNT[ (ShopPrice); 0 when unknown.
    QString price() const;
    // 1 (negotiable) when the undiscounted price is 0, else 0; the record's
    // "pricetype" when it holds a whole number (also as text).
    int newPriceType() const;

    // The columns of a new item (changed false) or of the items of a known
    // article (changed: without the title under IGNORETITLE[], the
    // description under IGNOREDESC[], seourl and notes, and the price type
    // only from the record), pictures not included; a counted stock, a
    // price, a price type, a marker or a category id that cannot be read is
    // left out.
    QVariantMap columns(bool changed) const;

    // The main category id (empty without categories) and the further ones.
    QString mainCategory() const;
    QStringList extraCategories() const;

    struct Pictures
    {
        QList<QPair<QString, QString>> filled;  // column ("image", "image2" ...) and file name
        QString firstPath;                      // path of the first stored picture
    };
    // Up to twenty pictures: the record's "images" ("src"; an empty one
    // leaves its slot empty), then every ADDIMAGE[ address; each stored in
    // folder under a name from ShopPicture (an existing file is kept and
    // not fetched again). A picture that cannot be stored takes no slot.
    Pictures pictures(const QString &folder) const;

private:
    QJsonObject m_record;
    QString m_uid;
    QString m_fixText;
    bool m_preferLong = false;
    QString m_id;
};
