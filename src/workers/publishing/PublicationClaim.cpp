/*
 * Works out where an ad is to be listed for the first time and turns that claim into JSON and
 * back. Targets for eBay Kleinanzeigen and markt.de come from the item's own columns, those for
 * Shpock and willhaben from ip_items_platforms; each carries platform, account and, where
 * readable, the texts sent. The writing and reading helpers come in pairs whose keys must stay the
 * same. noteText adds the workstation to a claim line, takenOver turns a released note into the
 * history of the next claim, and journalSentText looks up the sent texts in the journal.
 */
#include "PublicationClaim.h"

#include "ListerSql.h"
#include "PublicationJournal.h"

#include "workers/PublicationMatch.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString text(const QVariantMap &item, const char *column)
{
    return item.value(QLatin1String(column)).toString();
}

// The Shpock and willhaben rows of an ad that wait for their first listing.
const QString kFirstPlatformRows = QStringLiteral(
    "ip_active = 1 AND (ip_itemid IS NULL OR ip_itemid = '') AND ip_platformtype IN ('shpock', 'willhaben.at')");

// The platforms of the ad that have no id yet, with their accounts; an
// ended listing the update leaves ended is sent nowhere.
QList<PublicationClaim::Target> firstTargets(const QVariantMap &item, const DbRows &platformRows)
{
    QList<PublicationClaim::Target> targets;
    const int folderOld = item.value(QStringLiteral("folderold")).toInt();
    // True for a platform that is active, has no id and was not ended. With state "DELETED" and no
    // id, folderold -9 gives no target, while folderold 3 does.
    const auto first = [&](const char *active, const char *state, const char *id) {
        return item.value(QLatin1String(active)).toInt() == 1 && text(item, id).isEmpty()
            && !ListerSql::endedListing(text(item, state), text(item, id), folderOld);
    };
    // The platform names written here are compared as plain strings later, for example in
    // journalSentText, so a changed spelling would no longer match claims already noted.
    if (first("ebay_active", "state", "itemid"))
        targets << PublicationClaim::Target{ QStringLiteral("eBay Kleinanzeigen"),
                                             item.value(QStringLiteral("account")).toLongLong() };
    if (first("marktde_active", "marktdestate", "marktdeid"))
        targets << PublicationClaim::Target{ QStringLiteral("markt.de"),
                                             item.value(QStringLiteral("account_marktde")).toLongLong() };
    for (const DbRow &row : platformRows) {
        // The id is passed as empty because the queries that supply these rows select only those
        // without ip_itemid.
        if (ListerSql::endedListing(row.value(QStringLiteral("ip_state")).toString(), QString(), folderOld))
            continue;
        targets << PublicationClaim::Target{ row.value(QStringLiteral("ip_platformtype")).toString(),
                                             row.value(QStringLiteral("ip_account")).toLongLong() };
    }
    return targets;
}

// What each adapter will send, read from the row as the match reads it.
void addSentTexts(Dbfunc *db, const QVariantMap &item, QList<PublicationClaim::Target> *targets)
{
    const qint64 itemId = item.value(QStringLiteral("id")).toLongLong();
    for (PublicationClaim::Target &t : *targets) {
        // An empty row means the match finds no such claimed ad; sent then stays unset, which
        // differs from texts that are present but empty.
        const QVariantMap claimed = PublicationMatch::claimedAd(db, t.platform, t.account, itemId);
        if (!claimed.isEmpty())
            t.sent = PublicationMatch::sentText(db, t.platform, claimed);
    }
}

QJsonObject sentJson(const SentAdText &sent)
{
    QJsonObject object{ { QStringLiteral("title"), sent.title },
                        { QStringLiteral("description"), sent.description },
                        { QStringLiteral("price"), sent.price } };
    // The key is left out when there is no id, and sentOf reads a missing key back as an empty
    // string.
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
    // An empty string passes and a missing key does not: title and description without price give
    // no texts at all, not a partial set that would be compared as if it were complete.
    if (!title.isString() || !description.isString() || !price.isString())
        return std::nullopt;
    return SentAdText{ title.toString(), description.toString(), price.toString(),
                       object.value(QStringLiteral("madeid")).toString() };
}

QJsonArray targetsJson(const QList<PublicationClaim::Target> &targets)
{
    QJsonArray list;
    for (const PublicationClaim::Target &t : targets) {
        // The account is written as a string because JSON numbers are commonly read as doubles,
        // which hold whole numbers exactly only up to 2^53. targetsOf converts it back.
        QJsonObject target{ { QStringLiteral("platform"), t.platform },
                            { QStringLiteral("account"), QString::number(t.account) } };
        // Without texts the key is missing; sentOf then sees an empty object and returns unset, so
        // the difference survives writing and reading.
        if (t.sent)
            target.insert(QStringLiteral("sent"), sentJson(*t.sent));
        list.append(target);
    }
    return list;
}

QList<PublicationClaim::Target> targetsOf(const QJsonValue &value)
{
    QList<PublicationClaim::Target> targets;
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonObject t = entry.toObject();
        targets << PublicationClaim::Target{ t.value(QStringLiteral("platform")).toString(),
                                             t.value(QStringLiteral("account")).toString().toLongLong(),
                                             sentOf(t.value(QStringLiteral("sent"))) };
    }
    return targets;
}

QJsonArray earlierJson(const QList<PublicationClaim::Earlier> &earlier)
{
    QJsonArray list;
    // The order of the list is kept. takenOver appends the newest claim at the end, so the oldest
    // comes first.
    for (const PublicationClaim::Earlier &e : earlier)
        list.append(QJsonObject{ { QStringLiteral("pcname"), e.workstation },
                                 { QStringLiteral("at"), e.at },
                                 { QStringLiteral("released"), e.releasedAt },
                                 { QStringLiteral("platforms"), targetsJson(e.targets) } });
    return list;
}

// An earlier claim without its time tells nothing to compare with: left out.
QList<PublicationClaim::Earlier> earlierOf(const QJsonValue &value)
{
    QList<PublicationClaim::Earlier> earlier;
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonObject e = entry.toObject();
        PublicationClaim::Earlier read{ e.value(QStringLiteral("pcname")).toString(),
                                        e.value(QStringLiteral("at")).toString(),
                                        e.value(QStringLiteral("released")).toString(),
                                        targetsOf(e.value(QStringLiteral("platforms"))) };
        if (!read.at.isEmpty())
            earlier << read;
    }
    return earlier;
}

} // namespace

// For the one ad passed in, the texts are read for every target whatever its is_edit says. The
// overload for many ads does this only for ads under one of three holds.
QList<PublicationClaim::Target> PublicationClaim::firstPublications(Dbfunc *db, const QVariantMap &item)
{
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT ip_parentid, ip_platformtype, ip_account, ip_state FROM ip_items_platforms WHERE "
                       "ip_parentid = ? AND ")
            + kFirstPlatformRows + QStringLiteral(" ORDER BY ip_id"),
        { item.value(QStringLiteral("id")).toLongLong() });
    QList<Target> targets = firstTargets(item, rows);
    addSentTexts(db, item, &targets);
    return targets;
}

// Does the same for many ads with one platform query a batch instead of one an ad. An unset result
// means a batch could not be read, and the caller must not take it for ads without platforms.
std::optional<QHash<qint64, QList<PublicationClaim::Target>>>
PublicationClaim::firstPublications(Dbfunc *db, const QList<QVariantMap> &items)
{
    // The platform rows of all of them, a statement a batch.
    QHash<qint64, DbRows> platformRows;
    // mid stops at the end of the list, so the last batch may be shorter: five ads in batches of
    // two would give 2, 2 and 1. The number of bind marks follows the batch's real size.
    for (int from = 0; from < items.size(); from += AdWrites::kBatch) {
        QVariantList ids;
        for (const QVariantMap &item : items.mid(from, AdWrites::kBatch))
            ids << item.value(QStringLiteral("id")).toLongLong();
        // Cleared first, because the test below would otherwise take an error left by an earlier
        // statement for a failure of this batch when it simply has no rows.
        db->lastError.clear();
        const DbRows rows = db->selectRows(
            QStringLiteral("SELECT ip_parentid, ip_platformtype, ip_account, ip_state FROM ip_items_platforms WHERE "
                           "ip_parentid IN (%1) AND ")
                    .arg(FolderSql::bindMarks(int(ids.size())))
                + kFirstPlatformRows + QStringLiteral(" ORDER BY ip_parentid, ip_id"),
            ids);
        // Unread rows are unknown platforms, never none.
        if (rows.isEmpty() && !db->lastError.isEmpty())
            return std::nullopt;
        // Groups the rows by ad and keeps the ip_id order of the query within each ad.
        for (const DbRow &row : rows)
            platformRows[row.value(QStringLiteral("ip_parentid")).toLongLong()] << row;
    }
    QHash<qint64, QList<Target>> targets;
    for (const QVariantMap &item : items) {
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        QList<Target> of = firstTargets(item, platformRows.value(id));
        // Only a held ad is a claimed one whose texts the match reads.
        const int hold = item.value(QStringLiteral("is_edit")).toInt();
        if (hold == ListerSql::kPublishing || hold == ListerSql::kBeingChecked || hold == ListerSql::kCheckRefused)
            addSentTexts(db, item, &of);
        // An ad without any target still gets an entry, with an empty list.
        targets.insert(id, of);
    }
    return targets;
}

QJsonObject PublicationClaim::toJson() const
{
    QJsonObject entry{ { QStringLiteral("kind"), QStringLiteral("claim") },
                       { QStringLiteral("item"), QString::number(itemId) },
                       { QStringLiteral("at"), at },
                       { QStringLiteral("platforms"), targetsJson(targets) } };
    // The presence of the key is itself the flag and its value the newest ad's id. A restored
    // claim with newestAd 120 is written as "120" and read back as restored with 120; without the
    // key fromJson reads not restored.
    if (restored)
        entry.insert(QStringLiteral("restored"), QString::number(newestAd));
    if (!earlier.isEmpty())
        entry.insert(QStringLiteral("earlier"), earlierJson(earlier));
    return entry;
}

// Reads into a local claim and assigns it only after the checks, so a refused entry leaves the
// caller's claim as it was. The kind is not examined here; journalSentText asks the journal for
// claim entries beforehand.
bool PublicationClaim::fromJson(const QJsonObject &entry, PublicationClaim *claim)
{
    PublicationClaim read;
    read.itemId = entry.value(QStringLiteral("item")).toString().toLongLong();
    read.at = entry.value(QStringLiteral("at")).toString();
    read.targets = targetsOf(entry.value(QStringLiteral("platforms")));
    read.earlier = earlierOf(entry.value(QStringLiteral("earlier")));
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

// The compact form keeps the note on a single line. The workstation added under pcname is what
// takenOver later reads as the origin of the released claim.
QString PublicationClaim::noteText(const QJsonObject &line, const QString &workstation)
{
    QJsonObject note = line;
    note.insert(QStringLiteral("pcname"), workstation);
    return QString::fromUtf8(QJsonDocument(note).toJson(QJsonDocument::Compact));
}

// Returns the claims the next one has to remember, the released one last: a note with earlier
// claim A that was itself released as B gives A, B. A note that is empty or not valid JSON parses
// to an empty object, has no released key and gives an empty list.
QList<PublicationClaim::Earlier> PublicationClaim::takenOver(const QString &note)
{
    const QJsonObject noted = QJsonDocument::fromJson(note.toUtf8()).object();
    // A claim that ended, or whose run is still this workstation's, hands nothing on.
    if (!noted.contains(QStringLiteral("released")))
        return {};
    QList<Earlier> earlier = earlierOf(noted.value(QStringLiteral("earlier")));
    const Earlier released{ noted.value(QStringLiteral("pcname")).toString(), noted.value(QStringLiteral("at")).toString(),
                            noted.value(QStringLiteral("released")).toString(),
                            targetsOf(noted.value(QStringLiteral("platforms"))) };
    // The same rule as in earlierOf: a claim without its time is not handed on.
    if (!released.at.isEmpty())
        earlier << released;
    return earlier;
}

std::optional<SentAdText> PublicationClaim::journalSentText(Dbfunc *db, qint64 itemId, const QString &platform,
                                                            qint64 account)
{
    std::optional<SentAdText> sent;
    const PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    // Runs through all entries without stopping, so a later match replaces an earlier one, which
    // relies on the journal returning its oldest entries first. If the last claim naming this
    // platform and account has no texts, the result becomes unset again; a later claim that does
    // not name them changes nothing.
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
