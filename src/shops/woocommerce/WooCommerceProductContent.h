#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class Shopware;

// What one WooCommerce product (an object of a product page) becomes in an
// item: description, title, price, stock and pictures, by the settings of
// the interface the worker has loaded. Texts in the context "Shopware".
class WooCommerceProductContent
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    WooCommerceProductContent(Shopware &worker, const QJsonObject &product);

    // The product's "id" as text.
    QString productId() const;
    // "short_description" (field9 1: "description"), with field5 1 the
    // properties block, the correction rules (sku as the article number),
    // and "§title§" replaced by the product's name.
    QString description() const;
    // The name, with " " and the trimmed value of "ADDTOTITLE[…]".
    QString title() const;
    // The whole gross price ("price" rounded up to a whole number).
    QString price() const;
    // False when the product names no price: "price" empty (a variable
    // product of a v3 shop whose variations are not published), missing
    // or without a digit. Such a product is never an ad at 0.
    bool hasPrice() const;
    // The stock: the sum of the variations that manage theirs, else the
    // product's own when it manages it, else 1. The variations are the
    // objects a v1 shop embeds, used as they stand, or ids fetched one by
    // one. A stock that cannot be read (a variation that did not come, a
    // variable product without its variations, a managed "stock_quantity"
    // that is null, a text or a fraction) is unknown, no value, so no
    // quantity is written and no stock action runs on a guess.
    std::optional<int> stock();
    // Why the variations of the last stock() could not be read (German,
    // naming the failed request); empty when they could or there were
    // none to read. lastError carries the same text.
    QString variationProblem() const { return m_variationProblem; }
    // The product's own stock when it manages it: "stock_quantity", or
    // unknown when that cannot be read; nothing when it does not manage
    // its stock (*managed false).
    std::optional<int> managedQuantity(bool *managed) const;

    struct Pictures
    {
        QList<QPair<QString, QString>> columns;   // ("image", name), ("image2", name), ...
        QString firstPath;                        // the first picture's file, or empty
    };
    // Downloads up to 20 pictures into folder (an existing file is
    // replaced only by a good picture); a failed one takes no column.
    Pictures pictures(const QString &folder) const;
    // The file name of a picture address (already completed).
    QString pictureName(const QString &address) const;
    // The address completed with the shop's address when it begins with "/".
    QString pictureAddress(const QString &src) const;

private:
    QString text(const char *member) const;

    // One variation's stock into *sum when it manages it; false when the
    // variation could not be read (m_variationProblem says why).
    bool addVariation(const QJsonValue &variation, bool *managed, int *sum);

    Shopware &m_worker;
    QJsonObject m_product;
    QString m_variationProblem;
};
