#pragma once

#include "db/AdWrites.h"
#include "db/Dbfunc.h"

#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>

// The ad synchronisation's door to its Dbfunc: the same helpers, counted
// (statements per round are a figure of the benchmark), plus one transaction
// per ad. Values enter statements bound: to the "?" marks of a statement or
// condition, or as the records of insert()/update().
class SyncSql
{
public:
    explicit SyncSql(Dbfunc *db)
        : m_db(db)
    {
    }

    Dbfunc *db() const { return m_db; }

    bool exec(const QString &statement, const QVariantList &values = {});
    DbRows rows(const QString &statement, const QVariantList &values = {});
    QString value(const QString &statement, const QVariantList &values = {});
    int insert(const QVariantMap &record, const QString &table);
    bool update(const QVariantMap &record, const QString &table, const QString &condition,
                const QVariantList &conditionValues = {});
    // A statement with positional bound values; the number of rows it
    // changed, -1 on failure.
    int changeRows(const QString &statement, const QVariantList &values);

    // Writes of ads go through AdWrites, counted as one statement per batch
    // of ids; a failed write leaves its text in lastError().
    AdWriteResult setStates(const AdSelection &ads, const AdValues &items, const AdValues &platformRows = {});
    AdWriteResult moveToFolder(const AdSelection &ads, int folder);
    AdWriteResult writeTexts(const AdSelection &ads, const AdValues &items);
    AdWriteResult writeCounters(const AdSelection &ads, const AdValues &items);
    // The ids of the items rows meeting condition, with the values of its
    // marks (one read).
    QList<qlonglong> itemIds(const QString &condition, const QVariantList &values = {});
    // The ids of the items rows whose column holds one of keys and that
    // meet condition (one read per batch of keys).
    QList<qlonglong> itemIdsOf(const QString &column, const QStringList &keys, const QString &condition,
                               const QVariantList &values = {});
    // A record as the door's column values.
    static AdValues values(const QVariantMap &record);
    // The connection's last error and the statement last run, for
    // "Datenbankfehler bei %1".
    QString lastError() const { return m_db->lastError; }
    QString lastStatement() const { return m_last; }
    bool isMySql() const { return m_db->isMySql; }

    // One transaction around the writes of one ad; begin() returns false
    // when the engine refused (the writes then run one by one).
    bool begin();
    bool commit();
    void rollback();

    // Statements run through any SyncSql since the process started.
    static quint64 statementCount() { return s_count.load(); }

private:
    AdWriteResult counted(const AdSelection &ads, const AdValues &items,
                          const std::function<AdWriteResult(AdWrites &)> &write);

    Dbfunc *m_db;
    bool m_open = false;
    QString m_last;
    static std::atomic<quint64> s_count;
};
