#pragma once

#include <QCoreApplication>
#include <QString>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include "AdWrites.h"

class Dbfunc;
class QSqlQuery;

// Small statement helpers of the folder tree on top of Dbfunc.
namespace FolderSql {

// Prepares and runs one statement with positional bound values on the
// Dbfunc's connection, waiting while another connection holds the SQLite
// file; false on failure (logged, text in db->lastError).
bool execBound(Dbfunc *db, QSqlQuery &query, const QString &statement, const QVariantList &values = {});

// Runs one statement with positional bound values on the Dbfunc's
// connection; returns the number of affected rows, -1 on failure (logged).
int execCounted(Dbfunc *db, const QString &statement, const QVariantList &values = {});

// Whether a write on this connection can name the rows it took ("UPDATE …
// RETURNING id": SQLite from 3.35 on; MariaDB's UPDATE cannot).
bool returnsWrittenRows(Dbfunc *db);

// Runs one write ending in "RETURNING id" with positional bound values and
// gives the ids it names in *ids; false on failure (logged).
bool execReturningIds(Dbfunc *db, const QString &statement, const QVariantList &values, QList<qlonglong> *ids);

// The rows of one statement with positional bound values, each as column
// name to value; empty on failure (logged), then *ok (when given) is false.
QList<QVariantMap> selectBound(Dbfunc *db, const QString &statement, const QVariantList &values,
                               bool *ok = nullptr);

// The ids of the ads (items rows) that meet condition, with its positional
// bound values: the selection of a set-based write through AdWrites. Empty
// on failure, then *ok is false.
QList<qlonglong> itemIdsWhere(Dbfunc *db, const QString &condition, const QVariantList &values, bool *ok);

// The end of a reread after a lost COMMIT answer: on MySQL the read waits
// for the rows the lost session may still hold, so it sees how that
// transaction ended, not the state before it.
QString settledRead(const Dbfunc *db);

// The current local time as stored in the database.
QString nowText();

// "?,?,?": n marks for an IN list whose values are bound after it.
QString bindMarks(int n);

// The text with '!' and the LIKE wildcards escaped by '!', for a bound
// pattern "LIKE ? ESCAPE '!'" (the same on both engines).
QString likeEscaped(const QString &text);

// "1,2,3": the program's own ids written as digits (SQLite names every
// bound value of a statement, at a cost that grows with their square).
QString idList(const QList<qlonglong> &ids);

// Whether the value is a whole number (int, qlonglong and their unsigned
// kinds, not NULL): its digits cannot carry anything but the number.
bool isWholeNumber(const QVariant &value);

// A whole number as its digits, anything else "?" with the value appended
// to bound.
QString valueMark(const QVariant &value, QVariantList *bound);

// Gives an ad's platform row (ip_items_platforms) of one platform the
// category and attribute text (and, when catText is given, the path text):
// inserts the row only where the ad has none yet, in one statement, so that
// two threads never add two rows; otherwise updates the first row through
// AdWrites with the gate (a held ad is left alone, named in the result).
AdWriteResult setPlatformCategory(Dbfunc *db, qint64 itemId, const QString &platform, const QString &category,
                                  const QString &attributes, const QString *catText = nullptr,
                                  AdWrites::Gate gate = AdWrites::Gate::Texts);
// The same for many ads, a batch of the door's a statement. A new row is a
// write of the ad's platform rows too: it is added only where the gate lets
// the ad through (the own run's gate: an ad this workstation's run holds),
// a held ad is named in the result, one gone meanwhile as gone.
AdWriteResult setPlatformCategories(Dbfunc *db, const QList<qlonglong> &ads, const QString &platform,
                                    const QString &category, const QString &attributes,
                                    const QString *catText = nullptr, AdWrites::Gate gate = AdWrites::Gate::Texts);

// A base address without its trailing "/", followed by a path.
QString joinUrl(const QString &base, const QString &path);

} // namespace FolderSql

// A transaction on a Dbfunc's connection: rolled back unless committed.
// When no transaction could be opened (a broken connection, one already
// open), the statements would run one by one and nothing could be undone:
// isOpen() is false, the caller writes nothing, and commit() refuses with
// error() ("Datensatz konnte nicht gespeichert werden: ...", also in
// db->lastError). A commit whose answer was lost is told apart
// (answerLost()): it may have stood.
class FolderTransaction
{
    Q_DECLARE_TR_FUNCTIONS(FolderTransaction)

public:
    // Immediate (SQLite): the write lock is taken at once, waiting while
    // another connection writes, so the transaction never has to upgrade a
    // read lock later (two connections doing that lock each other out).
    enum class Lock { Deferred, Immediate };
    explicit FolderTransaction(Dbfunc *db, Lock lock = Lock::Deferred);
    ~FolderTransaction();
    FolderTransaction(const FolderTransaction &) = delete;
    FolderTransaction &operator=(const FolderTransaction &) = delete;

    bool isOpen() const { return open; }
    // False when the transaction was never opened or the commit failed
    // (then rolled back); error() says why.
    bool commit();
    void rollback();
    QString error() const { return m_error; }
    // The commit's answer was lost: what it wrote may stand (error() says
    // so); the caller rereads before it tells the seller anything else.
    bool answerLost() const;
    // The database's own words (error() without its lead-in).
    QString reason() const { return m_reason; }

private:
    void fail(const QString &reason);

    Dbfunc *db;
    bool open = false;
    bool began = false;
    QString m_error;
    QString m_reason;
};
