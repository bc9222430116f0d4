#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One entry of the activity list and, at the same time, one row of the
// history table "itemshistory". A plain value passed between threads.
struct NewsItem
{
    qint32 id = 0;
    QDateTime indate;
    QString itemid;       // several ids joined by "," for "editad"
    QString title;
    qint32 price = 0;     // whole currency units
    qint32 pricetype = 0; // see priceTypeSuffix()
    QString platform;
    QString textinfo;     // may carry the marker "WATCHNEG" and HTML
    QString infotype;     // kind code
    QString currency = QStringLiteral("€");
    QVariantMap extra;

    // Text of the entry as the activity list shows it.
    QString displayText() const;
    // Qt resource path of the entry's icon, or an empty text.
    QString iconPath() const;
    // Price with its price type, or an empty text.
    QString priceText() const;
    // True when the text carries the marker "WATCHNEG".
    bool isWatchNeg() const;
};

Q_DECLARE_METATYPE(NewsItem)
