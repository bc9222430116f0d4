#pragma once

#include "ItemListQuery.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QVariantMap>
#include <atomic>
#include <functional>

class Dbfunc;
class QSqlError;
class QSqlQuery;

// Runs an ad list statement with its bound values on the Dbfunc's own
// connection. The rows are streamed to a callback instead of being collected,
// so a list of tens of thousands of ads never exists twice in memory.
// SQLite-style datetime() is rewritten for MySQL as Dbfunc::selectRows does;
// a locked database is retried, a lost MySQL connection reopened once.
class ItemListReader
{
    Q_DECLARE_TR_FUNCTIONS(ItemListReader)

public:
    using RowFn = std::function<void(const QSqlQuery &query)>;
    using HeaderFn = std::function<void(const QSqlRecord &record)>;

    // Calls onHeader once with the result's columns, then onRow for every row
    // in result order. False on failure, with the driver's text (or a
    // German one where the driver gave none) in Dbfunc::lastError (emptied
    // at the start), never empty.
    // With stop, the rows after the moment it turns true are left unread.
    static bool run(Dbfunc &db, const ItemListQuery &query, const HeaderFn &onHeader, const RowFn &onRow,
                    const std::atomic_bool *stop = nullptr);

    // The whole result as rows of column name -> value.
    static QList<QVariantMap> selectRows(Dbfunc &db, const ItemListQuery &query);

private:
    static QString failureText(const QSqlError &error);
};
