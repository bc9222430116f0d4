/*
 * Decides whether the first publication of an ad would repeat another ad of the same account, and
 * answers with a refusal text or an empty string. refusal() has missing title keys filled in, runs
 * the statement built by query() for the ad's own key and for the placeholder key, then compares
 * titles as the marketplace would receive them, because the stored key just narrows the
 * candidates. The platform decides which columns the SQL reads: two platforms keep their state in
 * items itself, any other in a joined ip_items_platforms row. A failed key fill or candidate query
 * refuses the ad too.
 */
#include "TwinGuard.h"

#include <QSet>

#include "workers/PublicationMatch.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/TitleKey.h"

namespace {

// Where a platform keeps an ad's id, state, account and its own switch.
struct PlatformColumns
{
    QString id;
    QString state;
    QString account;
    QString active;
};

// These names are pasted into the SQL text by query(), so they have to stay fixed literals; the
// platform name itself is bound as a value.
PlatformColumns columnsOf(const QString &platform)
{
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return { QStringLiteral("items.itemid"), QStringLiteral("items.state"), QStringLiteral("items.account"),
                 QStringLiteral("items.ebay_active") };
    if (platform == QLatin1String("markt.de"))
        return { QStringLiteral("items.marktdeid"), QStringLiteral("items.marktdestate"),
                 QStringLiteral("items.account_marktde"), QStringLiteral("items.marktde_active") };
    return { QStringLiteral("ip_items_platforms.ip_itemid"), QStringLiteral("ip_items_platforms.ip_state"),
             QStringLiteral("ip_items_platforms.ip_account"), QStringLiteral("ip_items_platforms.ip_active") };
}

bool comparesPostalCode(const QString &platform)
{
    return platform == QLatin1String("eBay Kleinanzeigen");
}

} // namespace

TwinGuard::Query TwinGuard::query(const QString &platform, qint64 itemId, qint64 account, const QString &titleKey,
                                  int price)
{
    const PlatformColumns c = columnsOf(platform);
    // The ip_ prefix of the id column decides whether the platform row is joined, so columns from
    // a further table would need a join of their own.
    const bool inPlatformRow = c.id.startsWith(QLatin1String("ip_"));
    const QString hasId = QStringLiteral("(%1 IS NOT NULL AND %1 <> '')").arg(c.id);
    const QString onSale = QStringLiteral("(%1 LIKE 'ACTIVE%' OR %1 = 'PAUSED')").arg(c.state);
    // In folders -9 and -7 the state alone makes an ad live; elsewhere it needs a stored id too.
    // ACTIVE with an empty id in folder -2 is therefore not live, though it can still match as
    // held.
    const QString live = QStringLiteral("(%1 AND (%2 OR items.folder IN (-9, -7)))").arg(onSale, hasId);
    // A row in folder -9 without an id can be live and held at once; the CASE below tests live, so
    // such a row is reported as online.
    const QString held = QStringLiteral("(%1 AND %2 = 1 AND NOT %3)")
                             .arg(AdHold::heldCondition(QStringLiteral("items")), c.active, hasId);
    // The columns the adapters read for the title they send.
    QString statement = QStringLiteral("SELECT items.*, %1accounts.postalcode AS accountpostalcode, accounts.footer AS "
                                       "footer, CASE WHEN %2 THEN 1 ELSE 0 END AS live FROM items ")
                            .arg(inPlatformRow ? QStringLiteral("ip_items_platforms.*, ") : QString(), live);
    QVariantList values;
    if (inPlatformRow) {
        statement += QStringLiteral("JOIN ip_items_platforms ON ip_items_platforms.ip_parentid = items.id AND "
                                    "ip_items_platforms.ip_platformtype = ? ");
        values << platform;
    }
    statement += QStringLiteral("LEFT JOIN accounts ON accounts.id = %1 ").arg(c.account);
    statement += QStringLiteral("WHERE items.titlekey = ? AND items.price = ? AND items.id <> ? AND %1 = ? AND (%2 OR %3)")
                     .arg(c.account, live, held);
    // Values follow the order of the question marks: a joined platform puts its type first and
    // binds five values, the others bind four.
    values << titleKey << price << itemId << account;
    return { statement, values };
}

QString TwinGuard::onlineText()
{
    return tr("Die Anzeige ist bereits mit identischem Titel und Preis online");
}

QString TwinGuard::refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account, const QVariantMap &row)
{
    const auto unread = [db] {
        return tr("Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis online ist oder "
                  "noch geprüft wird (%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.")
            .arg(db->lastError);
    };
    // Ads stored since by their own writers get their keys first.
    if (!TitleKey::fillMissing(db))
        return unread();
    const QString sentTitle = PublicationMatch::sentText(db, platform, row).title;
    // A title with a placeholder is sent with whatever its row and the
    // shortcuts say by then: every such ad is a candidate too. One look
    // by the key's index each.
    QList<QVariantMap> candidates;
    // Should both keys be equal, the set keeps one, so the same candidates are not read twice.
    for (const QString &key : QSet<QString>{ TitleKey::stored(sentTitle), TitleKey::placeholderKey() }) {
        const Query q = query(platform, itemId, account, key, row.value(QStringLiteral("price")).toInt());
        bool ok = false;
        candidates += FolderSql::selectBound(db, q.statement, q.values, &ok);
        if (!ok)
            return unread();
    }
    // Candidates found under the placeholder key share that key whatever their title says, so the
    // comparison needs the key of the expanded text.
    const QString sent = TitleKey::of(sentTitle);
    const QString postalCode = PublicationMatch::postalCode(row);
    bool anyHeld = false;
    for (const QVariantMap &twin : candidates) {
        // What the marketplace received, or would receive, for the other ad.
        if (TitleKey::of(PublicationMatch::sentText(db, platform, twin).title) != sent)
            continue;
        // The same title and price in 10115 and 80331 are no twins on eBay Kleinanzeigen, but they
        // are on markt.de.
        if (comparesPostalCode(platform) && PublicationMatch::postalCode(twin) != postalCode)
            continue;
        if (twin.value(QStringLiteral("live")).toInt() == 1)
            return onlineText();
        // A held twin does not end the loop: a later candidate may be live, and then the definite
        // online text is the right answer.
        anyHeld = true;
    }
    if (!anyHeld)
        return QString();
    return tr("Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese "
              "Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.");
}
