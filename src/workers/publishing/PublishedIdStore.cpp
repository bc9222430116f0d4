/*
 * Stores the id a marketplace gave a newly published ad, with a journal line as the safety net
 * around the database write. store() takes a fresh id and drops its line once write() has changed
 * one row, or once a hold text names both ids. settle() works through the lines that remained:
 * isStored() sorts them, and holdWithIds() writes the absent ids and holds their ad in one
 * transaction. Both paths go through write(), whose result of 1, 0 or -1 decides whether a line
 * may leave the journal, so these three meanings must stay apart.
 */
#include "PublishedIdStore.h"

#include "EbayKl_Lister.h"
#include "ListerSql.h"
#include "PublicationJournal.h"

#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiRequest.h"

#include <QDebug>
#include <QMap>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QString kEbayKl = QStringLiteral("eBay Kleinanzeigen");
const QString kMarktDe = QStringLiteral("markt.de");

// fromJson() refuses other names, because write() and isStored() treat whatever is not eBay
// Kleinanzeigen or markt.de as a platform kept in ip_items_platforms.
bool isKnownPlatform(const QString &platform)
{
    return platform == kEbayKl || platform == kMarktDe || platform == QLatin1String("shpock")
        || platform == QLatin1String("willhaben.at");
}

// shpock and willhaben keep their ids in the ad's platform row.
bool inPlatformRow(const QString &platform)
{
    return platform != kEbayKl && platform != kMarktDe;
}

// The id belongs to the account it was listed under: the ad's account
// becomes that one (where the line names it), as when a check finds the ad
// listed on the seller's other account.
void withAccount(const PublishedId &id, const QString &column, QStringList &columns, QVariantList &values)
{
    // Zero or less means the account is not known; the column is then left out of the update and
    // keeps its value.
    if (id.account <= 0)
        return;
    columns << column;
    values << id.account;
}

} // namespace

QJsonObject PublishedId::toJson() const
{
    // The numbers are written as strings because a JSON number may pass through a double, which
    // cannot hold every 64-bit integer. fromJson() reads strings too, so both sides must change
    // together.
    QJsonObject entry{ { QStringLiteral("kind"), QStringLiteral("id") },
                       { QStringLiteral("item"), QString::number(itemId) },
                       { QStringLiteral("platform"), platform },
                       { QStringLiteral("account"), QString::number(account) },
                       { QStringLiteral("id"), adId } };
    // Optional keys are left out when unset; fromJson() reads a missing row as 0 and a missing
    // time as empty, so the round trip gives the same values.
    if (platformRow > 0)
        entry.insert(QStringLiteral("row"), QString::number(platformRow));
    if (!at.isEmpty())
        entry.insert(QStringLiteral("at"), at);
    return entry;
}

bool PublishedId::fromJson(const QJsonObject &entry, PublishedId *id)
{
    // Parsed into a local first, so the caller's id stays untouched when the line is refused.
    PublishedId read;
    bool itemOk = false;
    read.itemId = entry.value(QStringLiteral("item")).toString().toLongLong(&itemOk);
    read.platform = entry.value(QStringLiteral("platform")).toString();
    read.account = entry.value(QStringLiteral("account")).toString().toLongLong();
    read.platformRow = entry.value(QStringLiteral("row")).toString().toLongLong();
    read.adId = entry.value(QStringLiteral("id")).toString();
    read.at = entry.value(QStringLiteral("at")).toString();
    // The account may be missing, but a platform row may not where the id lives in one: a shpock
    // line without "row" is refused, a markt.de line without it is accepted.
    if (!itemOk || read.itemId <= 0 || read.adId.isEmpty() || !isKnownPlatform(read.platform)
        || (inPlatformRow(read.platform) && read.platformRow <= 0))
        return false;
    *id = read;
    return true;
}

PublishedIdStore::PublishedIdStore(EbayKl_Lister &lister, Dbfunc *db, PublicationJournal &journal)
    : lister(lister)
    , db(db)
    , journal(journal)
{
}

// Returns 1 when the id went in, 0 when no row matched and -1 on a failed statement. It opens no
// transaction of its own; holdWithIds() wraps it in one, store() does not.
int PublishedIdStore::write(Dbfunc *db, const PublishedId &id, QString *storedOther)
{
    const QString now = ListerSql::nowText();
    if (storedOther)
        storedOther->clear();
    int written = 0;
    QString stored;
    // The key for reading back a stored id is the ad itself, unless the last branch below replaces
    // it with the platform row and its parent.
    QVariantList storedKeys { id.itemId };
    if (id.platform == kEbayKl) {
        const QString seoUrl = ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("ebayklweb")),
                                                   QStringLiteral("/s-anzeige/x/"))
            + id.adId;
        QStringList columns{ QStringLiteral("itemid"),  QStringLiteral("do_update_ebay"), QStringLiteral("seourl"),
                             QStringLiteral("enddate"), QStringLiteral("starttime"),      QStringLiteral("state") };
        // The values pair with the columns by position, so both lists must grow together;
        // withAccount() appends to both or to neither. The end date is set 30 days ahead here and
        // 42 days ahead for markt.de.
        QVariantList values{ id.adId, 0, seoUrl, ListerSql::daysFromNow(30), now, QStringLiteral("ACTIVE") };
        withAccount(id, QStringLiteral("account"), columns, values);
        written = AdHold::storeId(db, id.itemId, QStringLiteral("itemid"), columns, values);
        stored = QStringLiteral("SELECT itemid FROM items WHERE id = ?");
    } else if (id.platform == kMarktDe) {
        QStringList columns{ QStringLiteral("marktdeid"), QStringLiteral("marktdestate"),
                             QStringLiteral("do_update_marktde"), QStringLiteral("enddate"), QStringLiteral("starttime") };
        QVariantList values{ id.adId, QStringLiteral("ACTIVE"), 0, ListerSql::daysFromNow(42), now };
        withAccount(id, QStringLiteral("account_marktde"), columns, values);
        written = AdHold::storeId(db, id.itemId, QStringLiteral("marktdeid"), columns, values);
        stored = QStringLiteral("SELECT marktdeid FROM items WHERE id = ?");
    } else {
        // Only into an empty row or one holding this id already.
        const QString end = ListerSql::daysFromNow(30);
        // The account is bound twice for the CASE: with 0 the row keeps its ip_account, with 7 it
        // becomes 7. The ad's id is checked next to the row's id, so a row that belongs to another
        // ad is never written.
        written = ListerSql::exec(db,
                                  QStringLiteral("UPDATE ip_items_platforms SET ip_itemid = ?, ip_state = 'ACTIVE_3', "
                                                 "ip_do_update = 0, ip_enddate = ?, ip_starttime = ?, "
                                                 "ip_account = CASE WHEN ? > 0 THEN ? ELSE ip_account END "
                                                 "WHERE ip_id = ? AND ip_parentid = ? AND (ip_itemid IS NULL OR "
                                                 "ip_itemid = '' OR ip_itemid = ?)"),
                                  { id.adId, end, now, id.account, id.account, id.platformRow, id.itemId, id.adId });
        // The dates on the ad itself follow only when the platform row took the id. The result of
        // this second write is not looked at; the return value speaks for the platform row alone.
        if (written == 1)
            AdHold::storeId(db, id.itemId, QString(), { QStringLiteral("starttime"), QStringLiteral("enddate") },
                            { now, end });
        stored = QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_id = ? AND ip_parentid = ?");
        storedKeys = { id.platformRow, id.itemId };
    }
    if (written != 0 || !storedOther)
        return written;
    // Nothing written: the row is gone, or it holds another id.
    bool ok = false;
    // A failed read must not look like a missing row, so it turns the result into -1 and the
    // caller keeps the journal line.
    const QList<QVariantMap> rows = FolderSql::selectBound(db, stored, storedKeys, &ok);
    if (!ok)
        return -1;
    // With a result of 0, an empty storedOther tells the caller that the row is gone, a filled one
    // that a different id is in the way.
    if (!rows.isEmpty())
        *storedOther = rows.first().first().toString();
    return 0;
}

QString PublishedIdStore::releaseWays()
{
    return tr("im Anzeigenausgang mit \"Inserieren abbrechen\", in \"Geplant\" mit \"Planung aufheben\", in "
              "\"Aktiv\" und \"Reserviert\" mit \"Aktualisieren\"");
}

QString PublishedIdStore::otherIdText(const PublishedId &id, const QString &stored)
{
    return tr("Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, bei ihr ist aber schon die Nummer %3 "
              "gespeichert: vielleicht sind beide Anzeigen online. Die gespeicherte Nummer bleibt; prüfe das dort, "
              "beende die überzählige Anzeige und gib diese dann frei (%4).")
        .arg(id.platform, id.adId, stored, releaseWays());
}

QString PublishedIdStore::heldText(const PublishedId &id)
{
    return tr("Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, die Nummer konnte aber nicht gespeichert "
              "werden. Sie wurde jetzt übernommen; bitte prüfen Sie die Anzeige und geben Sie sie frei (%3).")
        .arg(id.platform, id.adId, releaseWays());
}

// A failed append does not stop the database write; it only means there is no line to remove
// afterwards. False covers a failed write, a missing row and a row with another id.
bool PublishedIdStore::store(const PublishedId &id)
{
    PublishedId entry = id;
    // The time is fixed before the line is built, so the line removed below is the same one that
    // was appended.
    if (entry.at.isEmpty())
        entry.at = ListerSql::nowText();
    const QJsonObject line = entry.toJson();
    const bool journaled = journal.append(line);
    QString other;
    const int written = write(db, entry, &other);
    // For 0 or -1 the line stays at this point, which is what lets settle() try again later.
    if (written == 1 && journaled)
        journal.remove({ line });
    if (written != 0 || other.isEmpty())
        return written == 1;
    // Another listing's id is stored: the ad is held with both, and the
    // journal's line goes once the hold names them.
    const QString text = otherIdText(entry, other);
    qWarning() << "publication of ad" << entry.itemId << "on" << entry.platform << "made" << entry.adId
               << "but the row holds" << other << "; held for the seller";
    // Here exactly one held row is required: if the hold did not reach the ad, the line is the
    // remaining record of the new id and has to stay.
    if (AdHold::holdUnstoredId(db, entry.itemId, text) == 1 && journaled)
        journal.remove({ line });
    // The caller gets the conflict text through lastError, since the return value alone cannot
    // tell it from a failed statement.
    db->lastError = text;
    return false;
}

// Searches by the marketplace's id and not by the ad, so an id counts as stored whichever row
// holds it. For the platform rows the type is compared too, because two platforms could give out
// the same number.
PublishedIdStore::Stored PublishedIdStore::isStored(const PublishedId &id)
{
    QSqlQuery query(db->database);
    bool ok = false;
    if (id.platform == kEbayKl)
        ok = FolderSql::execBound(db, query, QStringLiteral("SELECT id FROM items WHERE itemid = ?"), { id.adId });
    else if (id.platform == kMarktDe)
        ok = FolderSql::execBound(db, query, QStringLiteral("SELECT id FROM items WHERE marktdeid = ?"), { id.adId });
    else
        ok = FolderSql::execBound(db, query,
                                  QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = ? AND "
                                                 "ip_platformtype = ?"),
                                  { id.adId, id.platform });
    // Unknown is kept apart from No: taking a failed query for No would write the id again and
    // hold an ad that may be in order.
    if (!ok)
        return Stored::Unknown;
    return query.next() ? Stored::Yes : Stored::No;
}

bool PublishedIdStore::holdWithIds(qint64 itemId, const QList<PublishedId> &ids, QString &text)
{
    // Without a transaction each write would stand on its own: nothing is
    // written, the ids stay in the journal for the next pass.
    FolderTransaction transaction(db);
    if (!transaction.isOpen())
        return false;
    QStringList texts;
    bool ok = true;
    for (const PublishedId &id : ids) {
        QString other;
        const int written = write(db, id, &other);
        // One failed statement ends the loop, and the rollback below also takes back the ids
        // written before it.
        if (written < 0) {
            ok = false;
            break;
        }
        if (written == 1)
            texts << heldText(id);
        else if (!other.isEmpty())
            texts << otherIdText(id, other);
        else
            qWarning() << "publication journal: the row of ad" << itemId << "is gone; id" << id.adId << "on"
                       << id.platform << "not stored";
    }
    text = texts.join(QLatin1Char(' '));
    // No texts means that no row was found for any of the ids, so there is nothing to hold. That
    // still counts as success, with an empty text, and the caller may drop the lines.
    if (ok && !texts.isEmpty())
        ok = AdHold::holdUnstoredId(db, itemId, text) >= 0;
    if (!ok || !transaction.commit()) {
        transaction.rollback();
        return false;
    }
    return true;
}

// Works in two passes: the first sorts the lines, the second writes the absent ids ad by ad. An ad
// whose query, write or commit fails is returned, and its lines stay for the next call.
QSet<qint64> PublishedIdStore::settle()
{
    int damaged = 0;
    const QList<QJsonObject> entries = journal.entries(QStringLiteral("id"), &damaged);
    QSet<qint64> unsettled;
    if (entries.isEmpty() && damaged == 0)
        return unsettled;
    QList<QJsonObject> gone;
    // Grouped by ad, so an ad with unsaved ids from two platforms gets one transaction and one
    // text naming both, instead of a second hold replacing the first text.
    QMap<qint64, QList<PublishedId>> missing;
    QMap<qint64, QList<QJsonObject>> missingLines;
    for (const QJsonObject &entry : entries) {
        PublishedId id;
        if (!PublishedId::fromJson(entry, &id)) {
            qWarning() << "publication journal: unreadable id entry kept";
            continue;
        }
        switch (isStored(id)) {
        case Stored::Yes:
            gone << entry;
            break;
        case Stored::Unknown:
            unsettled << id.itemId;
            break;
        case Stored::No:
            missing[id.itemId] << id;
            missingLines[id.itemId] << entry;
            break;
        }
    }
    for (auto it = missing.constBegin(); it != missing.constEnd(); ++it) {
        QString text;
        if (!holdWithIds(it.key(), it.value(), text)) {
            unsettled << it.key();
            continue;
        }
        // Lines are given up only after the commit. If the program ends before the removal below,
        // the next call finds the stored ids through isStored() and just drops the lines.
        gone << missingLines.value(it.key());
        // The ad's row was gone, so there is no held ad to tell the seller about.
        if (text.isEmpty())
            continue;
        qInfo() << "publication journal: ids of ad" << it.key() << "stored, the ad is held";
        const QString title = db->selectValue(QStringLiteral("SELECT title FROM items WHERE id = ?"), { it.key() });
        lister.tell(text, QString::number(it.key()), title);
    }
    if (!gone.isEmpty() || damaged > 0)
        journal.remove(gone);
    return unsettled;
}
