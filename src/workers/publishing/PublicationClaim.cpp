#include "PublicationClaim.h"

#include "ListerSql.h"
#include "PublicationJournal.h"

#include "workers/PublicationMatch.h"

#include "db/Dbfunc.h"

#include <QJsonArray>

namespace {

QString text(const QVariantMap &item, const char *column)
{
    return item.value(QLatin1String(column)).toString();
}

QJsonObject sentJson(const SentAdText &sent)
{
    QJsonObject object{ { QStringLiteral("title"), sent.title },
                        { QStringLiteral("description"), sent.description },
                        { QStringLiteral("price"), sent.price } };
    if (!sent.madeId.isEmpty())
        object.insert(QStringLiteral("madeid"), sent.madeId);
    return object;
}

// Unset unless every text is there: what cannot be read is left to the row.
std::optional<SentAdText> sentOf(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue description = object.value(QStringLiteral("description"));
    const QJsonValue price = object.value(QStringLiteral("price"));
    if (!title.isString() || !description.isString() || !price.isString())
        return std::nullopt;
    return SentAdText{ title.toString(), description.toString(), price.toString(),
                       object.value(QStringLiteral("madeid")).toString() };
}

} // namespace

QList<PublicationClaim::Target> PublicationClaim::firstPublications(Dbfunc *db, const QVariantMap &item)
{
    QList<Target> targets;
    // An ended listing the update leaves ended is sent nowhere.
    const int folderOld = item.value(QStringLiteral("folderold")).toInt();
    const auto first = [&](const char *active, const char *state, const char *id) {
        return item.value(QLatin1String(active)).toInt() == 1 && text(item, id).isEmpty()
            && !ListerSql::endedListing(text(item, state), text(item, id), folderOld);
    };
    if (first("ebay_active", "state", "itemid"))
        targets << Target{ QStringLiteral("eBay Kleinanzeigen"), item.value(QStringLiteral("account")).toLongLong() };
    if (first("marktde_active", "marktdestate", "marktdeid"))
        targets << Target{ QStringLiteral("markt.de"), item.value(QStringLiteral("account_marktde")).toLongLong() };
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT ip_platformtype, ip_account, ip_state FROM ip_items_platforms WHERE ip_parentid = ? AND "
                       "ip_active = 1 AND (ip_itemid IS NULL OR ip_itemid = '') AND ip_platformtype IN "
                       "('shpock', 'willhaben.at') ORDER BY ip_id"),
        { item.value(QStringLiteral("id")).toLongLong() });
    for (const DbRow &row : rows) {
        if (ListerSql::endedListing(row.value(QStringLiteral("ip_state")).toString(), QString(), folderOld))
            continue;
        targets << Target{ row.value(QStringLiteral("ip_platformtype")).toString(),
                           row.value(QStringLiteral("ip_account")).toLongLong() };
    }
    // What each adapter will send, read from the row as the match reads it.
    const qint64 itemId = item.value(QStringLiteral("id")).toLongLong();
    for (Target &t : targets) {
        const QVariantMap claimed = PublicationMatch::claimedAd(db, t.platform, t.account, itemId);
        if (!claimed.isEmpty())
            t.sent = PublicationMatch::sentText(db, t.platform, claimed);
    }
    return targets;
}

QJsonObject PublicationClaim::toJson() const
{
    QJsonArray list;
    for (const Target &t : targets) {
        QJsonObject target{ { QStringLiteral("platform"), t.platform },
                            { QStringLiteral("account"), QString::number(t.account) } };
        if (t.sent)
            target.insert(QStringLiteral("sent"), sentJson(*t.sent));
        list.append(target);
    }
    QJsonObject entry{ { QStringLiteral("kind"), QStringLiteral("claim") },
                       { QStringLiteral("item"), QString::number(itemId) },
                       { QStringLiteral("at"), at },
                       { QStringLiteral("platforms"), list } };
    if (restored)
        entry.insert(QStringLiteral("restored"), QString::number(newestAd));
    return entry;
}

bool PublicationClaim::fromJson(const QJsonObject &entry, PublicationClaim *claim)
{
    PublicationClaim read;
    read.itemId = entry.value(QStringLiteral("item")).toString().toLongLong();
    read.at = entry.value(QStringLiteral("at")).toString();
    for (const QJsonValue &value : entry.value(QStringLiteral("platforms")).toArray()) {
        const QJsonObject t = value.toObject();
        read.targets << Target{ t.value(QStringLiteral("platform")).toString(),
                                t.value(QStringLiteral("account")).toString().toLongLong(),
                                sentOf(t.value(QStringLiteral("sent"))) };
    }
    const QJsonValue restored = entry.value(QStringLiteral("restored"));
    read.restored = !restored.isUndefined();
    read.newestAd = restored.toString().toLongLong();
    // A restored claim whose newest ad does not read would let the
    // listings of later ads pass as linked: it is no claim.
    if (read.itemId <= 0 || read.at.isEmpty() || read.targets.isEmpty() || (read.restored && read.newestAd <= 0))
        return false;
    *claim = read;
    return true;
}

std::optional<SentAdText> PublicationClaim::journalSentText(Dbfunc *db, qint64 itemId, const QString &platform,
                                                            qint64 account)
{
    std::optional<SentAdText> sent;
    const PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    for (const QJsonObject &entry : journal.entries(QStringLiteral("claim"))) {
        PublicationClaim claim;
        if (!fromJson(entry, &claim) || claim.itemId != itemId)
            continue;
        // The latest claim of the ad tells.
        for (const Target &t : claim.targets)
            if (t.platform == platform && t.account == account)
                sent = t.sent;
    }
    return sent;
}
