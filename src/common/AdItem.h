#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What a reader of foreign listings (marketplace adapters, eBay import,
// shop readers) found about one ad or article. A plain value; a writer
// fills only the fields its source has.
struct AdItem
{
    QString attributes;   // "name=value" entries joined by "|"
    QString adid;
    QString adref;
    QString title;
    QString description;
    QString properties;
    QString postalcode;
    QString spare1;
    QString spare2;
    QString spare3;
    QDateTime starttime;
    QDateTime endtime;
    qint32 views = 0;
    qint32 watchers = 0;
    qint32 price = 0;     // whole currency units
    bool priceKnown = true; // false: the source's price could not be read (price means nothing then)
    qint32 pricetype = 0;
    bool commercial = false;
    bool offer = true;
    QStringList pictures; // picture URLs in their order
    QString category;
    QString categoryname;
    QString shortdescription;
    qint32 folder = 0;    // -9 active, -7 paused, -8 ended, 0 undecided
    QList<qint32> categoryids;
    QString sku;
    qint32 quantity = 0;
    bool spareflag = false;
    QString urlkey;
    QString spare4;
    QString spare5;
    QString spare6;
    QString spare7;
    QMap<QString, QString> specifics;
    QString currency;
    QString grossprice;
    QString pricereduction;
    QString netprice;
    QString modified;
    QString condition;
    QString ean;
    bool extendable = false;
    QString variations;
};

Q_DECLARE_METATYPE(AdItem)
Q_DECLARE_METATYPE(QList<AdItem>)
