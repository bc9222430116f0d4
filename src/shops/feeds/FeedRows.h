#pragma once

#include "db/DbRow.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Dbfunc;

// The rows of a feed in the order the key query returns them, read a few
// hundred at a time so a large folder never sits whole in memory. The key
// query selects one whole-number column; the row query holds "%1" where the
// list of keys goes and returns that column under the same name.
class FeedRows
{
public:
    FeedRows(Dbfunc &db, const QString &keyQuery, const QString &rowQuery, const QString &keyColumn);

    int count() const { return m_keys.size(); }
    // The next row; false after the last. A row that vanished between the
    // two queries is passed over.
    bool next(DbRow *row);

private:
    Dbfunc &m_db;
    QString m_rowQuery;
    QString m_keyColumn;
    QStringList m_keys;
    int m_at = 0;
    QHash<QString, DbRow> m_chunk;
};
