/*
 * Reads all keys first, then fetches the rows in blocks of 500 and hands them out one by one in
 * key order. The same values are bound in both queries, so both need the same "?" marks.
 */
#include "FeedRows.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

namespace {

constexpr int kFeedRowChunk = 500;

} // namespace

FeedRows::FeedRows(Dbfunc &db, const QString &keyQuery, const QString &rowQuery, const QString &keyColumn,
                   const QVariantList &values)
    : m_db(db)
    , m_rowQuery(rowQuery)
    , m_keyColumn(keyColumn)
    , m_values(values)
{
    const DbRows keys = db.selectRows(keyQuery, values);
    m_keys.reserve(keys.size());
    for (const DbRow &key : keys) {
        bool whole = false;
        const qint64 value = key.value(keyColumn).toLongLong(&whole);
        if (whole)
            m_keys << value; // only numbers enter the row query
    }
}

bool FeedRows::next(DbRow *row)
{
    while (m_at < m_keys.size()) {
        // With 1200 keys the blocks start at 0, 500 and 1000, the last holding 200. m_at also
        // moves past vanished rows, so no block start is missed.
        if (m_at % kFeedRowChunk == 0) {
            m_chunk.clear();
            const QString keys = FolderSql::idList(m_keys.mid(m_at, kFeedRowChunk));
            for (const DbRow &r : m_db.selectRows(m_rowQuery + keys + QLatin1Char(')'), m_values))
                m_chunk.insert(r.value(m_keyColumn).toLongLong(), r);
        }
        const qlonglong key = m_keys.at(m_at++);
        // SQL returns the rows of an IN list in no promised order; looking them up by key restores
        // it.
        const auto found = m_chunk.constFind(key);
        if (found == m_chunk.constEnd())
            continue;
        *row = found.value();
        return true;
    }
    return false;
}
