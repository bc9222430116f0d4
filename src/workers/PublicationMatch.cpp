/*
 * Decides whether a listing read from a marketplace came from a local ad whose publication was
 * interrupted. heldAds() builds the query for claimed ads. matchingClaims() takes its rows one by
 * one, picks the text the ad went out with and hands both to matches(), which rejects on the first
 * of title, price, description and postal code that disagrees. The synchronisation asks through
 * pendingOrigin(). Nothing here writes to the database.
 */
#include "PublicationMatch.h"

#include "publishing/ListerSql.h"
#include "publishing/PublicationClaim.h"

#include "common/HtmlEntities.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "platforms/shpock/Api_Shpock.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace PublicationMatch {

namespace {

// The text as a reader sees it: every entity decoded first (a marketplace
// may return the markup escaped), then the tags dropped and the entities of
// the markup's text decoded, blanks folded and letter case ignored.
QString cleaned(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Two decodings are needed for escaped markup: "&lt;b&gt;Rad&lt;/b&gt; &amp;amp; Helm" becomes
    // "<b>Rad</b> &amp; Helm", then loses its tags, and the second decoding turns the remaining
    // "&amp;" into "&", which gives "rad & helm".
    QString plain = htmlDecodeEntities(text);
    // A tag becomes a blank, not nothing, so that words parted by a line break tag alone do not
    // run together in titles.
    plain.replace(tags, QStringLiteral(" "));
    return htmlDecodeEntities(plain).simplified().toLower();
}

// A description compared without any white space: marketplaces change line
// breaks and the blanks around them.
QString compactDescription(const QString &text)
{
    QString plain = cleaned(text);
    // Removing the plain blank is enough, as simplified() in cleaned() has already turned tabs and
    // line breaks into single blanks.
    plain.remove(QLatin1Char(' '));
    return plain;
}

// Whether the listed description is the sent one: the same, going on after
// it (a footer), or cut short by the marketplace (perhaps with an ellipsis,
// perhaps inside a tag or an entity).
bool sameDescription(const QString &sent, QString listed)
{
    if (listed.startsWith(sent))
        return true;
    // Runs on text from compactDescription(), so lower case letters are enough for the entity
    // part. A tag cut in half is still there because cleaned() drops a tag only when it finds the
    // closing bracket.
    static const QRegularExpression cutEnd(QStringLiteral("(\\.\\.\\.|\\x{2026})+$|<[^>]*$|&#?[a-z0-9]*$"));
    listed.remove(cutEnd);
    // With "rotesradmitkorb" sent and "rotesradmi..." listed, the dots go and "rotesradmi" is a
    // beginning of the sent text, so the two agree.
    return sent.startsWith(listed);
}

QString expanded(Dbfunc *db, const QVariantMap &item, const char *column)
{
    QString text = item.value(QLatin1String(column)).toString();
    expandTextShortcuts(item, text, db);
    return text;
}

QString postalDigits(const QString &postal)
{
    // "12345[678]" gives "12345". The bracket form is the one EbayKlAdRecord::fromJson() builds,
    // so both sides of a comparison have to pass through here.
    const int bracket = postal.indexOf(QLatin1Char('['));
    return (bracket < 0 ? postal : postal.left(bracket)).trimmed();
}

} // namespace

QString checkingText()
{
    // The first argument is the translation context. A translation is looked up under it, and
    // without a matching entry the German source text is returned.
    return QCoreApplication::translate("EbayKl_Lister", "Veröffentlichung unterbrochen, wird geprüft");
}

SentAdText sentText(Dbfunc *db, const QString &platform, const QVariantMap &item)
{
    // The codes are compared exactly, including letter case; a code written differently falls
    // through to the general texts at the end.
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return Api_Ebay_Kleinanzeigen::sentText(item, db);
    if (platform == QLatin1String("markt.de"))
        return Api_MarktDe::sentText(item, db);
    if (platform == QLatin1String("shpock"))
        return Api_Shpock::sentText(item, db);
    if (platform == QLatin1String("willhaben.at"))
        return Api_Willhaben::sentText(item, db);
    // No amount is given for other platforms, and matches() passes over the price check when the
    // amount is empty.
    return SentAdText{ expanded(db, item, "title"), expanded(db, item, "desc") };
}

bool matches(Dbfunc *db, const QString &platform, const QVariantMap &item, const AdItem &listed)
{
    // Uses the row as it is now. matchingClaims() calls the other overload so that it can put the
    // text kept in the journal first.
    return matches(sentText(db, platform, item), item, listed);
}

bool matches(const SentAdText &sent, const QVariantMap &item, const AdItem &listed)
{
    if (cleaned(sent.title) != cleaned(listed.title))
        return false;
    // The listing holds whole units, so the sent amount is rounded first: "19.50" becomes 20 and
    // agrees with 20, not with 19. An amount that is not a number counts as 0.
    if (!sent.price.isEmpty() && qRound(sent.price.toDouble()) != listed.price)
        return false;
    const QString listedDescription = compactDescription(listed.description);
    if (!listedDescription.isEmpty() && !sameDescription(compactDescription(sent.description), listedDescription))
        return false;
    const QString postal = postalCode(item);
    const QString listedPostal = postalDigits(listed.postalcode);
    // A code missing on either side does not speak against the match; only two known and different
    // codes do.
    return listedPostal.isEmpty() || postal.isEmpty() || listedPostal == postal;
}

QString postalCode(const QVariantMap &item)
{
    QString postal = item.value(QStringLiteral("postalcode")).toString();
    // A code made of blanks counts as missing and gives way to the account's.
    if (postal.trimmed().isEmpty())
        postal = item.value(QStringLiteral("accountpostalcode")).toString();
    return postalDigits(postal);
}

namespace {

// The claimed ads of the account on the platform, without an id there or
// (stored) only with one, one ad only when itemId > 0.
QList<QVariantMap> heldAds(Dbfunc *db, const QString &platform, qint64 account, bool stored, qint64 itemId)
{
    // The account's columns the adapters read for the texts they send.
    QString statement = QStringLiteral("SELECT items.*, accounts.postalcode AS accountpostalcode, "
                                       "accounts.footer AS footer, %1 AS storedid FROM items ");
    // Held in any folder: an ad moved out of the outbox while held is still held.
    const QString claimed = QStringLiteral("items.is_edit IN (?, ?, ?)");
    // The values must keep the order of the question marks: three states, the account, then the
    // platform code and the item id where those conditions are added.
    QVariantList values{ ListerSql::kPublishing, ListerSql::kBeingChecked, ListerSql::kCheckRefused, account };
    QString id;
    if (platform == QLatin1String("eBay Kleinanzeigen")) {
        id = QStringLiteral("items.itemid");
        statement += QStringLiteral("LEFT JOIN accounts ON accounts.id = items.account WHERE ") + claimed
            + QStringLiteral(" AND items.account = ? AND items.ebay_active = 1");
    } else if (platform == QLatin1String("markt.de")) {
        id = QStringLiteral("items.marktdeid");
        statement += QStringLiteral("LEFT JOIN accounts ON accounts.id = items.account_marktde WHERE ") + claimed
            + QStringLiteral(" AND items.account_marktde = ? AND items.marktde_active = 1");
    } else {
        id = QStringLiteral("ip_items_platforms.ip_itemid");
        // The further columns go in before FROM. The search text has to equal that part of the
        // statement, blanks included, or the row would lack "ip_id" and "ip_title".
        statement.replace(QStringLiteral(" FROM items "),
                          QStringLiteral(", ip_items_platforms.ip_id AS ip_id, ip_items_platforms.ip_title AS ip_title "
                                         "FROM items "));
        // An ad without a row for the platform drops out, while the LEFT JOIN keeps an ad whose
        // account row is gone, with empty account columns.
        statement += QStringLiteral("JOIN ip_items_platforms ON ip_items_platforms.ip_parentid = items.id "
                                    "LEFT JOIN accounts ON accounts.id = ip_items_platforms.ip_account WHERE ")
            + claimed
            + QStringLiteral(" AND ip_items_platforms.ip_account = ? AND ip_items_platforms.ip_platformtype = ? AND "
                             "ip_items_platforms.ip_active = 1");
        values << platform;
    }
    // Fills the "storedid" column named at the start. It has to wait until the branch above has
    // chosen the id column.
    statement = statement.arg(id);
    statement += stored ? QStringLiteral(" AND %1 IS NOT NULL AND %1 <> ''").arg(id)
                        : QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(id);
    if (itemId > 0) {
        statement += QStringLiteral(" AND items.id = ?");
        values << itemId;
    }
    QList<QVariantMap> ads;
    QSqlQuery query(db->database);
    // A failed query gives the same empty list as a query without a hit.
    if (!FolderSql::execBound(db, query, statement, values))
        return ads;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        // Columns are kept by name and a later one replaces an earlier one of the same name. That
        // is why the account's postal code has an alias: it must not cover the ad's own.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        ads << row;
    }
    return ads;
}

} // namespace

QList<QVariantMap> claimedAds(Dbfunc *db, const QString &platform, qint64 account)
{
    return heldAds(db, platform, account, false, 0);
}

QVariantMap claimedAd(Dbfunc *db, const QString &platform, qint64 account, qint64 itemId)
{
    // Needs an itemId above 0; with 0 the restriction is left out and the first claimed ad of the
    // account would come back.
    const QList<QVariantMap> ads = heldAds(db, platform, account, false, itemId);
    return ads.isEmpty() ? QVariantMap() : ads.first();
}

QVariantMap claimedAdWithId(Dbfunc *db, const QString &platform, qint64 account, qint64 itemId)
{
    const QList<QVariantMap> ads = heldAds(db, platform, account, true, itemId);
    return ads.isEmpty() ? QVariantMap() : ads.first();
}

QList<qint64> matchingClaims(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed)
{
    QList<qint64> claims;
    for (const QVariantMap &item : claimedAds(db, platform, account)) {
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        // The row may have been edited since the upload, so the journal's text goes first. The
        // postal code is still taken from the row.
        const std::optional<SentAdText> kept = PublicationClaim::journalSentText(db, id, platform, account);
        if (matches(kept ? *kept : sentText(db, platform, item), item, listed))
            claims << id;
    }
    return claims;
}

bool pendingOrigin(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed)
{
    const QList<qint64> claims = matchingClaims(db, platform, account, listed);
    if (claims.isEmpty())
        return false;
    // One match is enough to hold the listing back; when several ads match, the log names the
    // first.
    qInfo() << "listing" << listed.adid << "on" << platform << "left to the recovery of ad" << claims.first();
    return true;
}

bool onOffer(const AdItem &listed)
{
    return listed.folder == -9;
}

QDateTime earliestStart(const QDateTime &claimed, std::optional<qint64> clockOffset)
{
    if (!clockOffset)
        return claimed.addSecs(-kUnknownClockToleranceSeconds);
    // For a claim at 12:00:00 and a marketplace clock 300 seconds ahead this gives 12:03:00: 300
    // forward, 120 back. Without a known offset the result is 11:30:00.
    return claimed.addSecs(*clockOffset - kClockToleranceSeconds);
}

} // namespace PublicationMatch
