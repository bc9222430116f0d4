#pragma once

#include <QString>

// Column lists of the CREATE TABLE statements, written in SQLite form.
// DbSchema turns them into the MySQL form where the engines differ.
namespace DbSchemaTables {

// Tables around the ads: items, their platform rows, pictures, statistics,
// history, folders, markers and shop interfaces. Empty for other names.
QString itemTableColumns(const QString &table);
// Accounts, conversations, search agents, workstations, options, ziplist
// and the kept tables. Empty for other names.
QString accountTableColumns(const QString &table);

// "varchar(<size>)", with " NOT NULL DEFAULT ''" unless notNull is false.
QString varchar(int size, bool notNull = true);

// A run of numbered columns sharing one definition, e.g.
// numbered("image%1", 2, 20, "varchar(255) NOT NULL DEFAULT ''").
QString numbered(const QString &pattern, int first, int last, const QString &definition,
                 int fieldWidth = 0);

} // namespace DbSchemaTables
