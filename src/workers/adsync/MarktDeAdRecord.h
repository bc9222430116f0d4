#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One ad of a markt.de listing ("result" -> "myAdverts" of the ad list) and,
// for a new ad, its details ("result" of the ad's detail reply), mapped to
// the columns the synchronisation writes.
struct MarktDeAdRecord
{
    QString id;          // advertId
    QString title;       // subject, entities decoded
    int folder = -8;     // -9 online (ACTIVE, DELAYED), -7 paused, -8 otherwise
    QString state;       // "ACTIVE", "PAUSED" or "DELETED"
    int price = 0;       // whole currency units (the listing gives cents)
    int priceType = 0;   // 0 fixed, 1 negotiable, 2 give away, 3 swap, 4 best offer
    bool extendable = false;
    QString endText;     // "yyyy-MM-dd HH:mm:ss", local time
    int views = 0;
    QString contactName;
    QString phone;

    static MarktDeAdRecord fromListing(const QJsonObject &entry);
    // A JSON number of milliseconds since 1970 (UTC) as local
    // "yyyy-MM-dd HH:mm:ss"; anything else, or a number out of range, as 0.
    static QString timeText(const QJsonValue &milliseconds);

    // What the detail reply adds for a new ad.
    struct Details
    {
        QString startText;
        QString attributes;     // "id=paramValue" joined by "|"
        QString description;
        QString categoryId;
        QString categoryName;
        int adType = 0;         // 0 offer, 1 wanted
        int company = 0;
        QString postalCode;
        QString street;
        QString publicUrl;
        QStringList pictures;   // large addresses by position ("" where none)
        QString thumbnail;      // the first thumbnail address
    };
    static Details detailsOf(const QJsonObject &result);
};
