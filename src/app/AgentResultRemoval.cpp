#include "AgentResultRemoval.h"

#include "adops/ChunkedTransaction.h"
#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemImages.h"

AgentResultRemoval::AgentResultRemoval(Dbfunc *db)
    : m_db(db)
{
}

QString AgentResultRemoval::columns()
{
    return QStringLiteral("id, itemid, folder, ") + itemPictureColumns().join(QStringLiteral(", "));
}

int AgentResultRemoval::remove(const QList<QVariantMap> &rows, const std::function<void(int)> &progress)
{
    m_error.clear();
    if (rows.isEmpty())
        return 0;
    int committed = 0;
    int written = 0;
    ChunkedTransaction chunks(m_db, [&] {
        // The rows are gone for good: now their pictures may go too.
        for (int i = committed; i < written; ++i)
            deleteItemImages(rows.at(i), m_db);
        committed = written;
    });
    if (!chunks.begin()) {
        m_error = chunks.error();
        return 0;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap &row = rows.at(i);
        const bool ok = FolderSql::execCounted(m_db, QStringLiteral("INSERT INTO items_trash (itemid, folder) VALUES (?, ?)"),
                                               { row.value(QStringLiteral("itemid")), row.value(QStringLiteral("folder")) }) >= 0
            && FolderSql::execCounted(m_db, QStringLiteral("DELETE FROM items WHERE id = ?"),
                                      { row.value(QStringLiteral("id")) }) >= 0;
        if (!ok) {
            m_error = m_db->lastError;
            return committed;
        }
        ++written;
        if (progress)
            progress(i);
        if (!chunks.next()) {
            m_error = chunks.error();
            return committed;
        }
    }
    if (!chunks.finish())
        m_error = chunks.error();
    return committed;
}

QList<QVariantMap> AgentResultRemoval::oldResults()
{
    const QString cutoff = Clock::now().addDays(-7).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return FolderSql::selectBound(m_db,
                                  QStringLiteral("SELECT ") + columns()
                                      + QStringLiteral(" FROM items WHERE readin IS NOT NULL AND folderold = -5 "
                                                       "AND marker = 0 AND questionsend = 0 AND readin < ?"),
                                  { cutoff });
}
