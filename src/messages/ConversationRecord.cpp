/*
 * Adds a message entry to a conversation's stored JSON by an optimistic read, change and
 * conditional write, without holding a lock between the steps. The text read serves as the
 * version: the update matches only while the row still holds it, and otherwise the loop starts
 * over from a fresh read.
 */
#include "ConversationRecord.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

namespace {

// Upper limit of rounds; if each one loses the race, the pauses add up to about 1.1 seconds on the
// calling thread before WriteFailed.
constexpr int kAttempts = 50;

} // namespace

ConversationRecord::Result ConversationRecord::append(Dbfunc *db, const QString &conversationId,
                                                      const QJsonObject &entry, const QVariantMap &columns)
{
    const qlonglong id = conversationId.toLongLong();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QList<QVariantMap> rows = FolderSql::selectBound(
            db, QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = ?"), { id });
        if (rows.isEmpty())
            return Result::NoRow;
        // Kept exactly as read, since the WHERE clause compares against this string and not
        // against the parsed document.
        const QString before = rows.first().value(QStringLiteral("jsontextdata")).toString();
        const QJsonDocument doc = QJsonDocument::fromJson(before.toUtf8());
        if (!doc.isObject() || !doc.object().contains(QStringLiteral("messages")))
            return Result::NotARecord;
        QJsonObject record = doc.object();
        QJsonArray messages = record.value(QStringLiteral("messages")).toArray();
        messages.append(entry);
        record.insert(QStringLiteral("messages"), messages);
        const QString after = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));

        // Values are bound by position: the new record, the extra columns in the map's key order,
        // then id and the old record.
        QString statement = QStringLiteral("UPDATE conversationsx SET jsontextdata = ?");
        QVariantList values{ after };
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            // Column names are the program's own, never outside text.
            statement += QStringLiteral(", ") + it.key() + QStringLiteral(" = ?");
            values << it.value();
        }
        // MySQL compares text by its collation (case, trailing blanks):
        // the swap must see the exact record.
        statement += db->isMySql ? QStringLiteral(" WHERE id = ? AND BINARY jsontextdata = BINARY ?")
                                 : QStringLiteral(" WHERE id = ? AND jsontextdata = ?");
        values << id << before;
        const int changed = FolderSql::execCounted(db, statement, values);
        if (changed == 1)
            return Result::Appended;
        if (changed < 0)
            return Result::WriteFailed;
        // Another writer changed the record since it was read: read again.
        QThread::msleep(5 + 5 * attempt % 40);
    }
    return Result::WriteFailed;
}
