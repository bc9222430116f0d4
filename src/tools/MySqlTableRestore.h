#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

// Puts the tables of a MySQL backup back into the database: the files
// "<table>.xml" that MySqlTableDump wrote (CDATA values, possibly split at
// "]]>", <col null="1"/> for NULL, base64="1" for a value in Base64).
//
// check() reads every dump through to "</datasets>" before anything is
// touched; a dump that does not read back completely refuses the whole
// restore. restore() then checks that every table and column of the dumps
// exists in the database (else nothing is touched) and replaces each
// table's rows in a transaction of its own: the table is emptied and the
// dump's rows inserted; a table that fails is rolled back and keeps its
// rows. The database's triggers are set aside meanwhile, so the rows go in
// as they were saved. "items_stats" has no dump and is left as it is.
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

    // False, with a text in why, when the folder holds no dump or one does
    // not read back completely.
    static bool check(const QString &folder, QList<Table> *tables, QString *why);

    using Status = std::function<void(const QString &text, int total, int value)>;
    // The tables that were not restored (all of them when the database does
    // not have every table and column of the dumps); empty on success.
    static QStringList restore(QSqlDatabase connection, const QList<Table> &tables, const Status &status = {},
                               QString *why = nullptr);

    // One row of a dump: its column names and values (null for NULL).
    using Row = std::function<bool(const QStringList &columns, const QVector<QVariant> &values)>;
    // Reads one dump; row is called for each row (false from it stops the
    // reading as failed). False with a text in why when the file does not
    // read back completely.
    static bool readDump(const QString &file, const Row &row, QString *why);
};
