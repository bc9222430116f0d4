#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One element of the relay's ad list ("ads" -> "value" -> "ad"), turned into
// the values the eBay Kleinanzeigen refresh compares and writes.
struct EbayKlAdRecord
{
    QString id;
    QString title;          // entities decoded
    QString status;         // "ad-status" -> "value" as sent
    int folder = -8;        // -9, -7 or -8 from the status
    QString state;          // "ACTIVE", "PAUSED" or "DELETED"
    bool knownStatus = false;
    QStringList features;
    double amount = 0;
    int price = 0;          // the amount in whole units, rounded once
    int priceType = 0;
    QString attributes;
    QString publicUrl;
    QStringList pictures;   // every "XXL" address, in order
    QString teaser;
    QString startText;
    QString endText;
    QString categoryId;
    QString categoryName;   // entities decoded
    QString description;
    QString contactName;
    QString phone;
    int adType = 0;
    int company = 0;
    QString postalCode;
    QString street;

    static EbayKlAdRecord fromJson(const QJsonObject &ad);

    QString featuresText() const { return features.join(QLatin1Char(',')); }
    // An entry of the picture list that can be downloaded.
    static bool isUsablePicture(const QString &url);
};
