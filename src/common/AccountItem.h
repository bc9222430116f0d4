#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One marketplace account, a row of the table "accounts". A plain value.
struct AccountItem
{
    qint32 id = 0;
    bool active = false;
    QString accountname;
    QString footer;
    QString platform;     // compared without regard to case
    QString myname;
    QString myphone;
    QString street;
    QString postalcode;
    QString impress;
    QString signtext;
    qint32 hasshop = 0;
    QString currency = QStringLiteral("EUR");
    QString token;
    QDateTime timestamp;  // kept with the record, not stored
    QString username;
    QString password;     // as stored, enciphered
    bool iscompany = false;
    QString extradata;    // platform-specific JSON text
    QString autoresponder;
    QString country;
    QString citylong;

    // accountname when set, otherwise username.
    QString displayName() const;
};

Q_DECLARE_METATYPE(AccountItem)
