#pragma once

#include "db/AdWriteResult.h"

#include <QString>
#include <QVariantMap>

class Dbfunc;

// A sale as the end dialog reports it, and how it is filed: onto an ended
// ad, or onto an offline copy of the ad in the sale folder. The buyer's
// address overwrites the ad's contact columns, so it is written only when the
// goods are shipped, and only onto an ad that left the marketplaces (folder
// -8 or a sale folder) or onto a copy.
class Sale
{
public:
    int price = 0;              // 0 without a price
    QString platform;           // "eBay Kleinanzeigen", ..., empty: sold elsewhere
    int conversationId = 0;
    bool shipped = false;       // "Ware wird versendet"
    QString recipient;
    QString street;
    QString zip;
    QString city;
    QString country;
    QString trackingNumber;

    // -6 when the goods are shipped, -24 when not.
    int saleFolder() const { return shipped ? -6 : -24; }

    // The columns of the sale record (the shipping columns only when shipped).
    QVariantMap record(const QString &now) const;
    // Writes the record onto the item and the action-history line: what the
    // door wrote (changed holds the item) or left alone, and why.
    AdWriteResult writeTo(Dbfunc *db, int itemId) const;
    // "The sale of <title> was not entered", with what left the ad alone.
    static QString notWrittenText(const QString &title, const AdWriteResult &written);
    // An offline copy of the item (with its platform rows) in folder, read-in
    // date now, every marketplace id, state and count cleared. The new id, or
    // 0 when the copy failed (nothing is left behind then).
    static int makeOfflineCopy(Dbfunc *db, int itemId, int folder);

    static bool isSaleFolder(int folder);
};
