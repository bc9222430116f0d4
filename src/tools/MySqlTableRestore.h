#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class Dbfunc;

// Puts the tables of a MySQL backup back into the database: the files
// "<table>.xml" that MySqlTableDump wrote (CDATA values, possibly split at
// "]]>", <col null="1"/> for NULL, base64="1" for a value in Base64).
//
// check() reads every dump through to "</datasets>" before anything is
// touched; a dump that does not read back completely, or a table of the
// schema without its dump, refuses the whole restore. restore() then
// checks that every table and column of the dumps exists in the database
// and that every table is transactional (InnoDB, not MyISAM or Aria), else
// nothing is touched, and replaces the rows of all tables in one
// transaction: every table is emptied, then the dumps' rows inserted, and
// each table's row count compared with its dump before the commit; any
// failure (a refused row, a deadlock or lock wait time-out, a lost
// connection) rolls everything back. The database's triggers are set aside
// meanwhile, so the rows go in as they were saved; one that cannot be set
// aside refuses the restore. "items_stats" has no dump and is left as it is.
// A marker row goes into "options" inside the transaction, so that a COMMIT
// whose answer was lost can be looked up: the row is there exactly when the
// transaction stood.
class MySqlTableRestore
{
    Q_DECLARE_TR_FUNCTIONS(MySqlTableRestore)

public:
    struct Table
    {
        QString name;
        QString file;
        QStringList columns;   // every column any row of the dump names
        int rows = 0;
    };

    // The tables every backup holds a dump of: the schema's but the
    // statistics.
    static QStringList expectedTables();
    // False, with a text in why, when the folder holds no dump, lacks the
    // dump of a table of expected or one does not read back completely.
    static bool check(const QString &folder, const QStringList &expected, QList<Table> *tables, QString *why);

    // Progress: total and value count the rows of all dumps.
    using Status = std::function<void(const QString &text, int total, int value)>;
    // True once every table holds the rows of its dump; false, with a German
    // text in why, when nothing changed.
    // The transaction is the connection's own: a session lost on the way is
    // not reopened for the rest, and the restore fails.
    static bool restore(Dbfunc &db, const QList<Table> &tables, const Status &status = {}, QString *why = nullptr);
    // What a restore did: Unknown only when the answer to its COMMIT was lost
    // and the marker could not be looked up (why says so).
    enum class Outcome { Restored, Unchanged, Unknown };
    static Outcome restoreTables(Dbfunc &db, const QList<Table> &tables, const Status &status = {},
                                 QString *why = nullptr);
    // The option name of the marker row.
    static QString markerName();
    // Of names, the tables of the connection's MySQL database whose engine
    // has no transactions (or is not known; then why holds the error).
    static QStringList untransactionalTables(QSqlDatabase connection, const QStringList &names, QString *why);

    // One row of a dump: its column names and values (null for NULL).
    using Row = std::function<bool(const QStringList &columns, const QVector<QVariant> &values)>;
    // Reads one dump; row is called for each row (false from it stops the
    // reading as failed). False with a text in why when the file does not
    // read back completely.
    static bool readDump(const QString &file, const Row &row, QString *why);
};
