/*
 * Warns the seller when a listing met on a marketplace looks like a copy of an ad already stored.
 * The title keys are filled in first, because the candidate query built by TwinGuard searches with
 * such a key, the account and the price. Each candidate is then checked again in code, and the
 * ones that remain are named together in one text. That text also serves as the key against
 * repeats, so it is complete before the activity list is searched, and the worker's signal comes
 * last.
 */
#include "SecondListing.h"

#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "workers/PublicationMatch.h"
#include "workers/SyncSql.h"
#include "workers/publishing/ListerSql.h"
#include "workers/publishing/TwinGuard.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/TitleKey.h"

#include <QDebug>

// The two marketplaces named here keep their number in a column of the item itself, all others in
// the platform row's ip_itemid.
QString SecondListing::platformId(const QString &platform, const QVariantMap &twin)
{
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return twin.value(QStringLiteral("itemid")).toString();
    if (platform == QLatin1String("markt.de"))
        return twin.value(QStringLiteral("marktdeid")).toString();
    return twin.value(QStringLiteral("ip_itemid")).toString();
}

void SecondListing::tell(SyncSql &sql, EbayKl_Ads *worker, const QString &platform, qint64 account,
                         const AdItem &listed, Fate fate)
{
    Dbfunc *db = sql.db();
    // Without a known price a match would rest on the title alone, so such a listing is not
    // reported.
    if (!db || listed.adid.isEmpty() || !listed.priceKnown)
        return;
    // Ads stored since by their own writers (this synchronisation among
    // them) get their keys first.
    if (!TitleKey::fillMissing(db)) {
        qWarning() << "second listing check of" << listed.adid << "on" << platform << "not made:" << db->lastError;
        return;
    }
    const TwinGuard::Query query = TwinGuard::query(platform, 0, account, TitleKey::stored(listed.title), listed.price);
    bool ok = false;
    const QList<QVariantMap> candidates = FolderSql::selectBound(db, query.statement, query.values, &ok);
    if (!ok)
        return;
    const QString key = TitleKey::of(listed.title);
    const QString listedPostal = listed.postalcode.section(QLatin1Char('['), 0, 0).trimmed();
    QStringList named;
    QString itemId;
    for (const QVariantMap &twin : candidates) {
        const QString id = platformId(platform, twin);
        // A candidate that already carries the listing's own number is the same ad, not a second
        // one.
        if (id == listed.adid)
            continue;
        // Kept out for the recovery of a run of its own: the worker links it.
        if (fate == Fate::KeptOut && twin.value(QStringLiteral("is_edit")).toInt() != ListerSql::kCheckRefused)
            continue;
        // The stored title can differ from the one sent to the marketplace, so the key is built
        // again from the sent text and compared with the listing's.
        if (TitleKey::of(PublicationMatch::sentText(db, platform, twin).title) != key)
            continue;
        // The postal code rules a candidate out on eBay Kleinanzeigen alone, and just when both
        // sides have one. The listing's part ends before a bracket: "10115 [Mitte]" is compared as
        // "10115".
        const QString postal = PublicationMatch::postalCode(twin);
        if (platform == QLatin1String("eBay Kleinanzeigen") && !postal.isEmpty() && !listedPostal.isEmpty()
            && postal != listedPostal)
            continue;
        const QString title = twin.value(QStringLiteral("title")).toString().simplified().left(80);
        named << (id.isEmpty() ? tr("\"%1\" (noch ohne Nummer, zurückgehalten)").arg(title)
                               : tr("\"%1\" (AnzNr %2)").arg(title, id));
        // Several ads can be named in the text, but the entry has room for one item id: the first
        // match gets it.
        if (itemId.isEmpty())
            itemId = twin.value(QStringLiteral("id")).toString();
    }
    if (named.isEmpty())
        return;
    const QString start = listed.starttime.isValid() ? listed.starttime.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                                     : tr("Start unbekannt");
    const QString listing = tr("AnzNr %1 (\"%2\", %3 €, %4)")
                                .arg(listed.adid, listed.title.simplified().left(80))
                                .arg(listed.price)
                                .arg(start);
    const QString text = fate == Fate::ReadIn
        ? tr("Auf %1 wurde die Anzeige %2 neu eingelesen. Titel und Preis hat auch %3: vielleicht ist sie doppelt "
             "online. Prüfe das dort und beende die überzählige.")
              .arg(platform, listing, named.join(QStringLiteral(", ")))
        : tr("Auf %1 ist die Anzeige %2 online. Sie kann zu %3 gehören und wird nicht eingelesen, solange diese "
             "zurückgehalten ist. Prüfe das dort und gib die Anzeige dann frei.")
              .arg(platform, listing, named.join(QStringLiteral(", ")));
    // Once per listing and day: the activity list keeps today's entries.
    const QList<QVariantMap> told = FolderSql::selectBound(
        db, QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'warning' AND textinfo = ?"), { text }, &ok);
    // A failed look-up ends here like a found entry, so a doubtful case writes nothing. A changed
    // price, start or list of ads gives another text and with it a new entry.
    if (!ok || !told.isEmpty())
        return;
    bool shown = false;
    const NewsItem item = SyncRound::writeEntry(sql, QStringLiteral("warning"), text,
                                                listed.title.simplified().left(80), itemId, &shown);
    if (shown && worker)
        emit worker->sendaddNewsItem(item);
}
