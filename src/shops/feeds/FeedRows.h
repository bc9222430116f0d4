#pragma once

#include "db/DbRow.h"

#include <QHash>
#include <QString>
#include <QList>
#include <QVariantList>

class Dbfunc;

// The rows of a feed in the order the key query returns them, read a few
// hundred at a time so a large folder never sits whole in memory. The key
// query selects one whole-number column; the row query ends in "IN (",
// where the list of keys goes, and returns that column under the same name.
// Both queries take values for their "?" marks.
class FeedRows
{
public:
    FeedRows(Dbfunc &db, const QString &keyQuery, const QString &rowQuery, const QString &keyColumn,
             const QVariantList &values);

    int count() const { return m_keys.size(); }
    // The next row; false after the last. A row that vanished between the
    // two queries is passed over.
    bool next(DbRow *row);

private:
    Dbfunc &m_db;
    QString m_rowQuery;
    QString m_keyColumn;
    QVariantList m_values;
    QList<qlonglong> m_keys;
    int m_at = 0;
    QHash<qlonglong, DbRow> m_chunk;
};
