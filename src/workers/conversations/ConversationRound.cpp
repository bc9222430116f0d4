/*
 * Closes a conversation round: it brings the message counters of the affected ads up to date,
 * builds one notification out of the collected entries and counts the unread inbox. An ad can
 * carry a different number on each marketplace, so the counters are found by gathering the numbers
 * of one ad and counting the conversations stored under them. The count is taken afresh from the
 * table each time, which makes a repeated call harmless.
 */
#include "ConversationRound.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace {

// A NULL column reads as an empty text and is left out like one. Leaving out repeats keeps the
// number of bound values down.
void addId(QStringList &ids, const QVariant &value)
{
    const QString id = value.toString();
    if (!id.isEmpty() && !ids.contains(id))
        ids << id;
}

void writeCount(Dbfunc *db, const QString &itemId, const QStringList &ids)
{
    // Without an id the IN list would be empty, so the stored counter is left as it is.
    if (ids.isEmpty())
        return;
    QVariantList bound;
    for (const QString &id : ids)
        bound << id;
    // One count covers all the numbers: two conversations under itemid "111" and one under
    // marktdeid "222" give 3. bindMarks must yield as many marks as there are bound values.
    const int count = db->selectValue(QStringLiteral("SELECT count(id) AS M FROM conversationsx WHERE adid IN (")
                                          + FolderSql::bindMarks(ids.size()) + QLatin1Char(')'),
                                      bound)
                          .toInt();
    AdWrites(db).writeCounters(AdSelection::one(itemId.toLongLong()), { { QStringLiteral("messagecount"), count } });
}

} // namespace

namespace ConversationRound {

QString ownAdsStatement()
{
    // "+folder" keeps the folder out of the choice of index: by the folder
    // the engine would walk every active ad for each id.
    return QStringLiteral("SELECT id,itemid,marktdeid,kalaydoid,quokaid FROM items WHERE (itemid = ? OR marktdeid = ? "
                          "OR kalaydoid = ? OR quokaid = ?) AND (+folder=-9 OR +folder=-7)");
}

void updateMessageCounts(Dbfunc *db, const QStringList &adIds)
{
    QSet<QString> done;
    for (const QString &id : adIds) {
        if (id.isEmpty() || done.contains(id))
            continue;
        // Several messages for the same ad put its id in the list more than once; the set keeps
        // the look-ups to one per id.
        done.insert(id);
        // The same id is bound once for each of the four columns, in step with the four marks of
        // the statement.
        const DbRows own = db->selectRows(ownAdsStatement(), { id, id, id, id });
        for (const DbRow &row : own) {
            QStringList ids;
            for (const char *c : { "itemid", "marktdeid", "kalaydoid", "quokaid" })
                addId(ids, row.value(QLatin1String(c)));
            const QString itemId = row.value(QStringLiteral("id")).toString();
            // The numbers from platform rows join those of the item's own columns, so
            // conversations from there enter the same count.
            for (const DbRow &p : db->selectRows(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE "
                                                                "ip_parentid=? AND ip_itemid IS NOT NULL AND ip_itemid <> ''"),
                                                 { itemId.toLongLong() }))
                addId(ids, p.value(QStringLiteral("ip_itemid")));
            writeCount(db, itemId, ids);
        }
        // This look-up starts from the platform row and has no folder condition, so it also
        // reaches ads that are neither active nor paused.
        const DbRows platformRows = db->selectRows(
            QStringLiteral("SELECT ip_parentid, ip_itemid FROM ip_items_platforms WHERE (ip_itemid = ?)"), { id });
        for (const DbRow &p : platformRows) {
            QStringList ids;
            addId(ids, p.value(QStringLiteral("ip_itemid")));
            const QString parent = p.value(QStringLiteral("ip_parentid")).toString();
            const DbRows items = db->selectRows(QStringLiteral("SELECT itemid,marktdeid,kalaydoid,quokaid FROM items "
                                                               "WHERE id=?"),
                                                { parent.toLongLong() });
            if (!items.isEmpty()) {
                for (const char *c : { "itemid", "marktdeid", "kalaydoid", "quokaid" })
                    addId(ids, items.first().value(QLatin1String(c)));
            }
            writeCount(db, parent, ids);
        }
    }
}

QString notification(Dbfunc *db, const QStringList &entries)
{
    if (entries.isEmpty())
        return QString();
    QString suffix;
    const QString sound = db->getOption(QStringLiteral("MessageSound"));
    if (!sound.isEmpty()) {
        // Only a file inside the data directory.
        const QString base = QFileInfo(db->dataPath()).canonicalFilePath();
        const QFileInfo file(db->dataPath() + sound);
        // Canonical paths resolve links and "..", so the comparison is made on the real place of
        // the file. The added slash keeps "/data/app2/x.wav" from passing for "/data/app". An
        // empty base must be ruled out, as the prefix would then be just "/".
        if (file.isFile() && !base.isEmpty() && file.canonicalFilePath().startsWith(base + QLatin1Char('/')))
            suffix = QStringLiteral("§§§") + file.filePath();
    }
    // A single entry already has the form title, separator, body, so the sound simply becomes a
    // third part.
    if (entries.size() == 1)
        return entries.first() + suffix;
    return QCoreApplication::translate("MarktDe_Conversations", "Neues Interessenten") + QStringLiteral("§§§")
        + QCoreApplication::translate("MarktDe_Conversations", "Mehrere Interessenten haben Dir zu Anzeigen geschrieben!")
        + suffix;
}

int inboxUnread(Dbfunc *db)
{
    // Folder 0 leaves out conversations filed as spam, which lie in folder -50. The account
    // condition leaves out those whose account row is gone.
    return db->countRows(QStringLiteral(
        "SELECT id FROM conversationsx WHERE unread=1 AND folder=0 AND account IN (SELECT id FROM accounts)"));
}

} // namespace ConversationRound
