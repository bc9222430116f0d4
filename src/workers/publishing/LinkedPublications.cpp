/*
 * Keeps a journal of marketplace ids found for ads, so that a later run can still report those
 * publications. note and noteStored write the lines, platforms reads them back and checks them
 * against the database, and drop and dropLeftOver remove them. The journal holds all the state:
 * the object has only a reference to it, which must outlive the object.
 */
#include "LinkedPublications.h"

#include "ListerSql.h"
#include "PublicationJournal.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QJsonObject>
#include <QSqlQuery>

namespace {

const QString kKind = QStringLiteral("linked");

// note writes the id as text, and toString gives an empty string for a JSON number, which would
// read as ad 0.
qint64 itemOf(const QJsonObject &entry)
{
    return entry.value(QStringLiteral("item")).toString().toLongLong();
}

// The ad's id on the platform; empty when it has none or cannot be read.
QString storedId(Dbfunc *db, qint64 itemId, const QString &platform)
{
    QString statement = QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid = ? AND "
                                       "ip_platformtype = ? AND ip_active = 1");
    QVariantList values{ itemId, platform };
    // These two platforms keep their id in a column of items, so the statement has one placeholder
    // and the platform must leave the bound values.
    if (platform == QLatin1String("eBay Kleinanzeigen") || platform == QLatin1String("markt.de")) {
        statement = platform == QLatin1String("markt.de") ? QStringLiteral("SELECT marktdeid FROM items WHERE id = ?")
                                                           : QStringLiteral("SELECT itemid FROM items WHERE id = ?");
        values = { itemId };
    }
    QSqlQuery query(db->database);
    if (!FolderSql::execBound(db, query, statement, values) || !query.next())
        return QString();
    return query.value(0).toString().trimmed();
}

} // namespace

LinkedPublications::LinkedPublications(PublicationJournal &journal)
    : journal(journal)
{
}

bool LinkedPublications::note(qint64 itemId, const QString &platform, const QString &adId)
{
    const QJsonObject line{ { QStringLiteral("kind"), kKind },
                            { QStringLiteral("item"), QString::number(itemId) },
                            { QStringLiteral("platform"), platform },
                            { QStringLiteral("id"), adId } };
    // A held ad is checked again: its line is there once.
    return journal.entries(kKind).contains(line) || journal.append(line);
}

bool LinkedPublications::noteStored(Dbfunc *db, qint64 itemId, const QString &platform)
{
    const QString id = storedId(db, itemId, platform);
    // An ad without an id counts as success, since there is nothing to note.
    return id.isEmpty() || note(itemId, platform, id);
}

QStringList LinkedPublications::platforms(Dbfunc *db, qint64 itemId) const
{
    QStringList linked;
    for (const QJsonObject &entry : journal.entries(kKind)) {
        const QString platform = entry.value(QStringLiteral("platform")).toString();
        const QString id = entry.value(QStringLiteral("id")).toString();
        // A line counts only while the row holds the same id: one noted with 123 is passed over
        // once the row holds 456. The empty test is needed because storedId returns an empty
        // string on failure, which would equal an empty noted id.
        if (itemOf(entry) == itemId && !linked.contains(platform) && !id.isEmpty() && storedId(db, itemId, platform) == id)
            linked << platform;
    }
    return linked;
}

void LinkedPublications::drop(qint64 itemId)
{
    QList<QJsonObject> gone;
    for (const QJsonObject &entry : journal.entries(kKind))
        if (itemOf(entry) == itemId)
            gone << entry;
    if (!gone.isEmpty())
        journal.remove(gone);
}

void LinkedPublications::dropLeftOver(Dbfunc *db)
{
    // Lines are collected first and removed after the loop, so a query that fails halfway leaves
    // the journal untouched.
    QList<QJsonObject> gone;
    for (const QJsonObject &entry : journal.entries(kKind)) {
        QSqlQuery query(db->database);
        // Still held, wherever it lies, the check may yet end with it.
        if (!FolderSql::execBound(db, query,
                                  QStringLiteral("SELECT id FROM items WHERE id = ? AND (folder = -2 OR ")
                                      + AdHold::heldCondition() + QLatin1Char(')'),
                                  { itemOf(entry) }))
            return;   // cannot tell: every line stays
        // No row means the ad is deleted, or neither in the outbox (folder -2) nor held.
        if (!query.next())
            gone << entry;
    }
    if (!gone.isEmpty())
        journal.remove(gone);
}
