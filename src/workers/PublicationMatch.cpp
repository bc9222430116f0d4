#include "PublicationMatch.h"

#include "common/HtmlEntities.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"

#include <QDebug>
#include <QRegularExpression>

namespace PublicationMatch {

namespace {

QString cleaned(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString plain = text;
    plain.replace(tags, QStringLiteral(" "));
    return htmlUnescape(plain).simplified().toLower();
}

QString expanded(Dbfunc *db, const QVariantMap &item, const char *column)
{
    QString text = item.value(QLatin1String(column)).toString();
    expandTextShortcuts(item, text, db);
    return text;
}

QString postalDigits(const QString &postal)
{
    const int bracket = postal.indexOf(QLatin1Char('['));
    return (bracket < 0 ? postal : postal.left(bracket)).trimmed();
}

} // namespace

QString checkingText()
{
    return QCoreApplication::translate("EbayKl_Lister", "Veröffentlichung unterbrochen, wird geprüft");
}

bool matches(Dbfunc *db, const QVariantMap &item, const AdItem &listed)
{
    if (cleaned(expanded(db, item, "title")) != cleaned(listed.title))
        return false;
    if (qRound(item.value(QStringLiteral("price")).toDouble()) != listed.price)
        return false;
    const QString description = cleaned(expanded(db, item, "desc"));
    const QString listedDescription = cleaned(listed.description);
    if (!listedDescription.isEmpty() && !listedDescription.startsWith(description))
        return false;
    QString postal = item.value(QStringLiteral("postalcode")).toString();
    if (postal.trimmed().isEmpty())
        postal = item.value(QStringLiteral("accountpostalcode")).toString();
    const QString listedPostal = postalDigits(listed.postalcode);
    return listedPostal.isEmpty() || postalDigits(postal).isEmpty() || listedPostal == postalDigits(postal);
}

QList<QVariantMap> claimedAds(Dbfunc *db, const QString &platform, qint64 account)
{
    QString statement = QStringLiteral("SELECT items.*, accounts.postalcode AS accountpostalcode FROM items ");
    const QString claimed = QStringLiteral("items.folder = -2 AND items.is_edit = 1 AND (items.lasterror IS NULL OR "
                                           "items.lasterror = '' OR items.lasterror = '%1')")
                                .arg(Dbfunc::escapeSql(checkingText()));
    const QString acc = QString::number(account);
    if (platform == QLatin1String("eBay Kleinanzeigen")) {
        statement += QStringLiteral("LEFT JOIN accounts ON accounts.id = items.account WHERE %1 AND items.account = %2 AND "
                                    "items.ebay_active = 1 AND (items.itemid IS NULL OR items.itemid = '')")
                         .arg(claimed, acc);
    } else if (platform == QLatin1String("markt.de")) {
        statement += QStringLiteral("LEFT JOIN accounts ON accounts.id = items.account_marktde WHERE %1 AND "
                                    "items.account_marktde = %2 AND items.marktde_active = 1 AND "
                                    "(items.marktdeid IS NULL OR items.marktdeid = '')")
                         .arg(claimed, acc);
    } else {
        statement.replace(QStringLiteral(" FROM items "), QStringLiteral(", ip_items_platforms.ip_id AS ip_id FROM items "));
        statement += QStringLiteral("JOIN ip_items_platforms ON ip_items_platforms.ip_parentid = items.id "
                                    "LEFT JOIN accounts ON accounts.id = ip_items_platforms.ip_account WHERE %1 AND "
                                    "ip_items_platforms.ip_platformtype = '%2' AND ip_items_platforms.ip_account = %3 AND "
                                    "ip_items_platforms.ip_active = 1 AND (ip_items_platforms.ip_itemid IS NULL OR "
                                    "ip_items_platforms.ip_itemid = '')")
                         .arg(claimed, Dbfunc::escapeSql(platform), acc);
    }
    QList<QVariantMap> ads;
    for (const DbRow &row : db->selectRows(statement))
        ads << row.toMap();
    return ads;
}

bool pendingOrigin(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed)
{
    for (const QVariantMap &item : claimedAds(db, platform, account)) {
        if (matches(db, item, listed)) {
            qInfo() << "listing" << listed.adid << "on" << platform << "left to the recovery of ad"
                    << item.value(QStringLiteral("id")).toLongLong();
            return true;
        }
    }
    return false;
}

} // namespace PublicationMatch
