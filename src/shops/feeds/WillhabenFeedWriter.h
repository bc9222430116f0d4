#pragma once

#include "db/DbRow.h"

#include <QString>

class FeedUpload;
class QTextStream;
class WillhabenFeedCategories;
struct WillhabenCategory;

// The ITEM element of one ad in the willhaben feed of an account. Plain
// elements (ID, DELIVERY, CONDITION, PICTUREURL) are escaped, CDATA values
// split where they hold "]]>"; plain values come out as they are.
class WillhabenFeedWriter
{
public:
    // stamp: the change stamp of ads that have none yet (UTC, ISO 8601 "Z").
    WillhabenFeedWriter(const DbRow &account, WillhabenFeedCategories &categories, FeedUpload &upload,
                        const DbRows &shortcuts, const QString &imagesPath, const QString &stamp);

    // Writes the ad; true when its empty change stamp is to be stored.
    bool writeItem(QTextStream &out, const DbRow &item, const WillhabenCategory &category);

    // The country name of an account's country code ("Deutschland" for
    // every code not known).
    static QString countryName(const QString &code);

private:
    const DbRow &m_account;
    WillhabenFeedCategories &m_categories;
    FeedUpload &m_upload;
    const DbRows &m_shortcuts;
    QString m_imagesPath;
    QString m_stamp;
};
