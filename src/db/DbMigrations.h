#pragma once

#include <QList>
#include <QString>

// The columns added to tables after their first release, in the order they
// are added, with the definition the migration gives them.
struct ColumnMigration
{
    QString table;
    QString column;
    QString definition;
};

namespace DbMigrations {
// Entries of one table; the MySQL form differs where its row size limit
// would otherwise be exceeded.
QList<ColumnMigration> forTable(const QString &table, bool mysql);
int count();
} // namespace DbMigrations
