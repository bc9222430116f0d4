#include "FeedRows.h"

#include "db/Dbfunc.h"

namespace {

constexpr int kFeedRowChunk = 500;

} // namespace

FeedRows::FeedRows(Dbfunc &db, const QString &keyQuery, const QString &rowQuery, const QString &keyColumn)
    : m_db(db)
    , m_rowQuery(rowQuery)
    , m_keyColumn(keyColumn)
{
    const DbRows keys = db.selectRows(keyQuery);
    m_keys.reserve(keys.size());
    for (const DbRow &key : keys) {
        bool whole = false;
        const qint64 value = key.value(keyColumn).toLongLong(&whole);
        if (whole)
            m_keys << QString::number(value); // only numbers enter the row query
    }
}

bool FeedRows::next(DbRow *row)
{
    while (m_at < m_keys.size()) {
        if (m_at % kFeedRowChunk == 0) {
            m_chunk.clear();
            const QStringList keys = m_keys.mid(m_at, kFeedRowChunk);
            for (const DbRow &r : m_db.selectRows(m_rowQuery.arg(keys.join(QLatin1Char(',')))))
                m_chunk.insert(QString::number(r.value(m_keyColumn).toLongLong()), r);
        }
        const QString key = m_keys.at(m_at++);
        const auto found = m_chunk.constFind(key);
        if (found == m_chunk.constEnd())
            continue;
        *row = found.value();
        return true;
    }
    return false;
}
