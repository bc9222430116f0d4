#pragma once

#include <QString>

#include <functional>

class Dbfunc;
class QIODevice;

// Writes every table of a MySQL connection except "items_stats" as
// "<folder>/<table>.xml": a UTF-8 byte-order mark, the XML declaration,
// "<datasets>", one "\t<dataset>" per row with one line per column (columns
// in ascending name order, values in CDATA), and "</datasets>".
//
// All tables are read inside one consistent snapshot and each table in the
// order of its primary key (of all its columns without one), 100 rows per
// query, so paging neither skips nor repeats rows while others write. A
// "]]>" inside a value is split across two CDATA sections; an SQL NULL is
// written as an empty element with the attribute null="1", which an empty
// text (an empty CDATA section) never is. A value that XML cannot carry
// unchanged (a carriage return, which XML readers turn into a line feed,
// other control characters, lone surrogates) is written in Base64 of its
// UTF-8 with the attribute base64="1".
class MySqlTableDump
{
public:
    using Status = std::function<void(const QString &text, int total, int value)>;

    MySqlTableDump(Dbfunc &db, QString folder, Status status);
    // False when the snapshot or a table could not be read completely, or a
    // dump file not be written; error() then may say which.
    bool writeAll();
    QString error() const { return m_error; }

    static QByteArray cdata(const QString &value);
    static bool needsBase64(const QString &value);
    static QString quoteName(const QString &name);

private:
    bool writeTable(const QString &table, int index, int tables);
    QString orderFor(const QString &table);

    Dbfunc &m_db;
    QString m_folder;
    Status m_status;
    QString m_error;
};
