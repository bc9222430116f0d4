#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One JTL-Wawi article as the article reader delivers it to the import.
struct JtlArticle
{
    QString articleId;       // kArtikel
    QString sku;             // cArtNr
    QString changeStamp;     // dMod as text
    int quantity = 0;
    int categoryId = 0;      // main category
    QList<int> extraCategoryIds;
    QString title;
    QString description;
    QString propertiesText;  // "• name: value" lines
    QString variantsText;    // lines of a parent's variants
    int price = 0;           // whole currency units
    bool priceKnown = true;  // false: the price column could not be read (price means nothing)
    QString priceText;       // gross
    QString netPriceText;
    QString vatText;
    QStringList pictureFiles; // file names in the ad pictures folder, at most 19
};
